#pragma once

#include <QHash>
#include <QString>

#include <stdexcept>

struct sqlite3;
struct sqlite3_stmt;

namespace braidmere::bench {

// A failure of the SQLite C API, with the database's own message.
class BareError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A connection through the SQLite C API alone, without Qt: the generator's fast inserts and the floors
// the program's paths are measured against. Every failure throws BareError.
class BareDatabase {
public:
    explicit BareDatabase(const QString& path);
    ~BareDatabase();
    BareDatabase(const BareDatabase&) = delete;
    BareDatabase& operator=(const BareDatabase&) = delete;

    // Runs statements that bind nothing and whose rows are not wanted.
    void exec(const char* sql);
    qint64 lastInsertId() const;
    sqlite3* handle() const { return m_db; }
    // Throws the connection's last error, prefixed by what was being done.
    [[noreturn]] void fail(const QString& what) const;

    // The statement of this text, prepared once and kept for the connection's life, as the program keeps
    // its own: a floor's next run only binds and steps. Null while the kept one is in use (a nested read
    // of the same text prepares its own). Given back, it is reset and its values unbound.
    sqlite3_stmt* takeKept(const QString& sql);
    void giveBack(sqlite3_stmt* statement);

private:
    struct Kept {
        sqlite3_stmt* statement = nullptr;
        bool inUse = false;
    };
    sqlite3* m_db = nullptr;
    QHash<QString, Kept> m_kept;
};

} // namespace braidmere::bench
