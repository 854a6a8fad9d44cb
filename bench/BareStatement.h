#pragma once

#include <QByteArray>
#include <QString>
#include <QVariant>

struct sqlite3_stmt;

namespace braidmere::bench {

class BareDatabase;

// One prepared statement of a BareDatabase, kept by the connection from one use to the next (see
// BareDatabase::takeKept): bind by position (from 1), step, read columns (from 0), reset to run it again.
// Every failure throws BareError.
class BareStatement {
public:
    BareStatement(BareDatabase& db, const QString& sql);
    ~BareStatement();
    BareStatement(const BareStatement&) = delete;
    BareStatement& operator=(const BareStatement&) = delete;

    BareStatement& bind(int index, qint64 value);
    BareStatement& bind(int index, int value) { return bind(index, qint64(value)); }
    BareStatement& bind(int index, double value);
    BareStatement& bind(int index, const QString& text);
    // Text already in UTF-8: what a floor binds, so that it pays no conversion.
    BareStatement& bindUtf8(int index, const QByteArray& utf8);
    // Null, whole numbers, reals and text, as the program's statements bind them.
    BareStatement& bind(int index, const QVariant& value);
    BareStatement& bindNull(int index);

    // True while there is a row.
    bool step();
    // Steps through every row; the number of rows.
    int run();
    // Ready to run again, with every value unbound.
    void reset();

    qint64 int64(int column) const;
    double real(int column) const;
    QString text(int column) const;
    // The column's UTF-8 text as SQLite holds it; valid until the next step or reset.
    const char* utf8(int column) const;
    // Reads every column of the current row as its own type, as a caller that keeps the row does.
    void readRow() const;

private:
    BareDatabase& m_db;
    sqlite3_stmt* m_stmt = nullptr;
    bool m_kept = false;
    QString m_sql;
};

} // namespace braidmere::bench
