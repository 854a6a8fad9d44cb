#pragma once

#include "core/ColumnKind.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QHash>
#include <QString>
#include <QVariant>

#include <optional>
#include <vector>

struct sqlite3_stmt;

namespace braidmere {

// The row a read stands on, read straight from SQLite: valid only while the read hands it on. The one row
// type of the data folder's reads (see DataAccess.h).
class DataRow {
public:
    explicit DataRow(sqlite3_stmt* statement)
        : m_statement(statement) {}

    bool isNull(int column) const;
    qint64 int64(int column) const;
    double real(int column) const;
    // Text as stored (UTF-8); a null reads as a null QString.
    QString text(int column) const;
    // The value as SQLite holds it, typed as QtSql gives it: whole numbers as qlonglong, reals as double,
    // text as QString, blobs as QByteArray, a null as a null QString.
    QVariant value(int column) const;
    // The column's SQLite type (SQLITE_INTEGER, SQLITE_FLOAT, SQLITE_TEXT, SQLITE_BLOB or SQLITE_NULL),
    // and its bytes as stored (UTF-8 for text), for a reader that keeps them as they are.
    int type(int column) const;
    QByteArrayView bytes(int column) const;
    // The value's bytes as text (UTF-8; a number as its digits), in one call: a null view for a null.
    QByteArrayView utf8(int column) const;
    int columnCount() const;
    QString columnName(int column) const;
    // The kind of the table column the statement's column reads (through views and aliases); nothing for a
    // column it computes (a sum, an expression), which must be given its kind.
    std::optional<ColumnKind> columnKind(int column) const;

    // What value() gives for a value of this SQLite type held as these parts (a whole number, a real, or
    // the bytes of a text or blob): rows kept as stored (RowSet) make their values through it too.
    static QVariant valueOf(int type, qint64 integer, double real, QByteArrayView bytes);

private:
    sqlite3_stmt* m_statement;
};

// Texts that repeat down one read (a staff member's name, a task), each made once: the rows that share a
// text share its string, so reading them, and later freeing them, costs one allocation per distinct text
// rather than one per row. Kept for one read; texts read through it compare and behave as row.text's.
class SharedTexts {
public:
    QString text(const DataRow& row, int column);

private:
    QHash<QByteArray, QString> m_made; // by the bytes as stored
};

// Each value of a read as DataRow::value gives it, a text equal to the one its column gave on the row
// before sharing that row's string: ids, names and dates repeat down a report's rows, which then cost no
// allocation each. Kept for one read.
class RepeatedTexts {
public:
    QVariant value(const DataRow& row, int column);

private:
    std::vector<QString> m_last; // by column; null until the column gives a text
};

} // namespace braidmere
