#pragma once

#include <QByteArray>
#include <QString>

#include <sqlite3.h>

#include <atomic>
#include <chrono>
#include <thread>

namespace braidmere::test {

// Another desk holding a database file's write lock, on a connection and a thread of its own, for a
// while: from the moment the constructor returns (the lock is held by then, unless held() says it could
// not be taken) until `holdMs` later, when it commits nothing and lets go. The destructor waits for that.
class OtherDeskHolding {
public:
    OtherDeskHolding(const QString& path, int holdMs) {
        std::atomic<int> state{0}; // 1: held, -1: could not be taken
        m_thread = std::thread([file = path.toUtf8(), holdMs, &state] {
            sqlite3* db = nullptr;
            if (sqlite3_open_v2(file.constData(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK ||
                sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK) {
                sqlite3_close(db);
                state = -1;
                return;
            }
            state = 1; // the constructor returns: `state` is not touched again
            std::this_thread::sleep_for(std::chrono::milliseconds(holdMs));
            sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
            sqlite3_close(db);
        });
        while (state == 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        m_held = state == 1;
    }
    ~OtherDeskHolding() { m_thread.join(); }
    OtherDeskHolding(const OtherDeskHolding&) = delete;
    OtherDeskHolding& operator=(const OtherDeskHolding&) = delete;

    bool held() const { return m_held; }

private:
    std::thread m_thread;
    bool m_held = false;
};

} // namespace braidmere::test
