#pragma once

#include <QByteArray>
#include <QList>
#include <QVariant>
#include <QVariantList>

#include <vector>

namespace braidmere {

class DataRow;

// Rows read and kept, each cell as SQLite gives it (whole numbers and reals as such, text and blobs as
// their bytes in one buffer) and made a value, as DataRow::value makes it, only when it is asked for: a
// grid that shows a few rows of those read converts only the cells it paints.
class RowSet {
public:
    explicit RowSet(int columns = 0)
        : m_columns(columns) {}

    int columns() const { return m_columns; }
    qsizetype rows() const { return m_columns > 0 ? qsizetype(m_cells.size()) / m_columns : 0; }
    void reserve(qsizetype rows);
    // Adds the row read; of its columns, only those marked in `kept` (every one when it is empty) are
    // kept, the others read as an empty value.
    void append(const DataRow& row, const QList<bool>& kept = {});
    // A cell as DataRow::value gives it: whole numbers as qlonglong, reals as double, text as QString,
    // blobs as QByteArray, a null as a null QString; an invalid value for a column not kept or out of range.
    QVariant value(qsizetype row, int column) const;
    // A whole row's values, in column order.
    QVariantList rowValues(qsizetype row) const;
    // Puts the first row of `other` (as many columns) in the place of this row.
    void replaceRow(qsizetype row, const RowSet& other);
    // The rows in the opposite order (a page read backwards).
    void reverseRows();

private:
    struct Cell {
        qint64 number = 0; // a whole number, or a real's bits
        qint32 at = 0;     // text and blobs: where their bytes start in m_bytes, and how many
        qint32 size = 0;
        int type = 0; // SQLite's type of the value; 0 for a column not kept
    };
    Cell cellOf(const DataRow& row, int column);

    int m_columns;
    std::vector<Cell> m_cells; // row by row, m_columns each
    QByteArray m_bytes;
};

} // namespace braidmere
