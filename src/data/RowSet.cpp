/*
 * Stores read rows as one flat vector of fixed-size cells, row after row. The bytes of every text
 * and blob go into one shared buffer, which cells point into by offset and length. append turns
 * each DataRow cell into a Cell through cellOf, and value rebuilds a QVariant only on request
 * through DataRow::valueOf. replaceRow and reverseRows move and copy cells without converting
 * them.
 */
#include "data/RowSet.h"

#include "data/DataRow.h"

#include <sqlite3.h>

#include <algorithm>
#include <bit>

namespace braidmere {

void RowSet::reserve(qsizetype rows) {
    m_cells.reserve(std::size_t(rows) * std::size_t(m_columns));
}

RowSet::Cell RowSet::cellOf(const DataRow& row, int column) {
    Cell cell{.type = row.type(column)};
    switch (cell.type) {
    case SQLITE_INTEGER:
        cell.number = row.int64(column);
        break;
    case SQLITE_FLOAT:
        // A real keeps its 64 bits in the same field as a whole number; value casts them back, so
        // 1.5 returns exactly 1.5.
        cell.number = std::bit_cast<qint64>(row.real(column));
        break;
    case SQLITE_NULL:
        break;
    // Text, blobs and any other type append their bytes to the buffer's end; the offset is taken
    // before appending.
    default: {
        const QByteArrayView stored = row.bytes(column);
        cell.at = qint32(m_bytes.size());
        cell.size = qint32(stored.size());
        m_bytes.append(stored);
    }
    }
    return cell;
}

void RowSet::append(const DataRow& row, const QList<bool>& kept) {
    for (int c = 0; c < m_columns; ++c)
        m_cells.push_back(kept.isEmpty() || kept.value(c) ? cellOf(row, c) : Cell{});
}

QVariant RowSet::value(qsizetype row, int column) const {
    if (row < 0 || row >= rows() || column < 0 || column >= m_columns)
        return {};
    // Cell (r, c) sits at r * columns + c: with 3 columns, row 2 column 1 is cell 7.
    const Cell& cell = m_cells[std::size_t(row) * std::size_t(m_columns) + std::size_t(column)];
    if (cell.type == 0)
        return {};
    return DataRow::valueOf(cell.type, cell.number, std::bit_cast<double>(cell.number),
                            QByteArrayView(m_bytes.constData() + cell.at, cell.size));
}

QVariantList RowSet::rowValues(qsizetype row) const {
    QVariantList values;
    values.reserve(m_columns);
    for (int c = 0; c < m_columns; ++c)
        values << value(row, c);
    return values;
}

void RowSet::replaceRow(qsizetype row, const RowSet& other) {
    if (row < 0 || row >= rows() || other.rows() < 1 || other.m_columns != m_columns)
        return;
    // The old row's bytes stay in the buffer, unused: a row is replaced seldom (a write left it in place).
    for (int c = 0; c < m_columns; ++c) {
        Cell cell = other.m_cells[std::size_t(c)];
        if (cell.type == SQLITE_TEXT || cell.type == SQLITE_BLOB) {
            const qint32 at = qint32(m_bytes.size());
            m_bytes.append(other.m_bytes.constData() + cell.at, cell.size);
            cell.at = at;
        }
        m_cells[std::size_t(row) * std::size_t(m_columns) + std::size_t(c)] = cell;
    }
}

void RowSet::reverseRows() {
    std::reverse(m_cells.begin(), m_cells.end());
    // Each row's cells were reversed with the rows: put them back in column order.
    for (std::size_t at = 0; at < m_cells.size(); at += std::size_t(m_columns))
        std::reverse(m_cells.begin() + std::ptrdiff_t(at), m_cells.begin() + std::ptrdiff_t(at + m_columns));
}

} // namespace braidmere
