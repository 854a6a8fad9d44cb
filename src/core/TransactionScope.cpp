/*
 * Wraps a unit of work in a uniquely named SQL savepoint, so scopes can nest inside one another or
 * inside an outer transaction. The constructor opens it, commit releases it, and anything left
 * uncommitted is rolled back by the destructor. The first error met stays in m_error.
 */
#include "core/TransactionScope.h"

#include "core/DatabaseError.h"

#include <QSqlError>
#include <QSqlQuery>

#include <atomic>

namespace braidmere {

namespace {
std::atomic<int> g_savepointCounter{0};
}

TransactionScope::TransactionScope(QSqlDatabase db)
    : m_db(std::move(db))
    , m_name(QStringLiteral("scope_%1").arg(++g_savepointCounter)) {
    if (!m_db.isOpen()) {
        m_error = QStringLiteral("The database is not open.");
        return;
    }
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
    if (!run(QStringLiteral("RELEASE SAVEPOINT ") + m_name)) {
        rollback();
        return Failure{m_error};
    }
    m_state = State::Done;
    return success();
}

void TransactionScope::rollback() {
    if (m_state != State::Open)
        return;
    // Marked done first, so a second rollback, from commit and then the destructor, does nothing.
    m_state = State::Done;
    // Keeps the earlier error so that a failing rollback statement, which overwrites m_error,
    // cannot hide it.
    const QString error = m_error;
    run(QStringLiteral("ROLLBACK TO SAVEPOINT ") + m_name);
    run(QStringLiteral("RELEASE SAVEPOINT ") + m_name);
    if (!error.isEmpty())
        m_error = error;
}

} // namespace braidmere
