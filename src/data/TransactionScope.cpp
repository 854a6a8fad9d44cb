#include "data/TransactionScope.h"

#include "core/DatabaseError.h"

#include <QSqlError>
#include <QSqlQuery>

#include <atomic>

namespace braidmere {

namespace {

std::atomic<int> g_savepointCounter{0};

// SQLite's result code for "cannot start a transaction within a transaction".
const QString kGenericError = QStringLiteral("1");

} // namespace

TransactionScope::TransactionScope(QSqlDatabase db)
    : m_db(std::move(db)) {
    if (!m_db.isOpen()) {
        m_error = QStringLiteral("The database is not open.");
        return;
    }
    QSqlQuery begin(m_db);
    if (begin.exec(QStringLiteral("BEGIN IMMEDIATE"))) {
        m_state = State::Open;
        return;
    }
    // Refused because a transaction is already open on this connection: this scope nests in it.
    // Any other refusal (the lock still held by another program after the busy timeout) is the
    // scope's failure.
    if (begin.lastError().nativeErrorCode() != kGenericError) {
        m_error = DatabaseErrorText(begin.lastError());
        return;
    }
    m_name = QStringLiteral("scope_%1").arg(++g_savepointCounter);
    if (run(QStringLiteral("SAVEPOINT ") + m_name))
        m_state = State::Open;
}

TransactionScope::~TransactionScope() {
    rollback();
}

bool TransactionScope::run(const QString& statement) {
    QSqlQuery query(m_db);
    if (query.exec(statement))
        return true;
    m_error = DatabaseErrorText(query.lastError());
    return false;
}

Result<void> TransactionScope::commit() {
    if (m_state != State::Open)
        return Failure{m_error.isEmpty() ? QStringLiteral("The transaction is not open.") : m_error};
    if (!run(m_name.isEmpty() ? QStringLiteral("COMMIT") : QStringLiteral("RELEASE SAVEPOINT ") + m_name)) {
        rollback();
        return Failure{m_error};
    }
    m_state = State::Done;
    return success();
}

void TransactionScope::rollback() {
    if (m_state != State::Open)
        return;
    m_state = State::Done;
    const QString error = m_error;
    if (m_name.isEmpty()) {
        run(QStringLiteral("ROLLBACK"));
    } else {
        run(QStringLiteral("ROLLBACK TO SAVEPOINT ") + m_name);
        run(QStringLiteral("RELEASE SAVEPOINT ") + m_name);
    }
    if (!error.isEmpty())
        m_error = error;
}

} // namespace braidmere
