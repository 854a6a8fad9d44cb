#pragma once

#include "core/Result.h"

#include <QSqlDatabase>

namespace braidmere {

// One unit of writes on a connection: all of it happens or none of it does. Commit explicitly; the
// destructor rolls back whatever was not committed. Scopes nest (an inner scope is a savepoint), so a
// rule that writes in a scope can be called from a caller's own scope.
//
// The outermost scope takes the write lock as it starts (BEGIN IMMEDIATE), waiting out the connection's
// busy timeout while another program writes: a transaction that only asked for the lock at its first
// write would be refused at once when another copy of the program had written since it began reading.
class TransactionScope {
public:
    explicit TransactionScope(QSqlDatabase db);
    ~TransactionScope();
    TransactionScope(const TransactionScope&) = delete;
    TransactionScope& operator=(const TransactionScope&) = delete;

    // Whether the scope could start; when not, error() says why and nothing should be written.
    bool started() const { return m_state == State::Open; }
    QString error() const { return m_error; }

    Result<void> commit();
    void rollback();

private:
    enum class State { Failed, Open, Done };
    bool run(const QString& statement);

    QSqlDatabase m_db;
    QString m_name; // the savepoint of a nested scope; empty for the outermost one
    QString m_error;
    State m_state = State::Failed;
};

} // namespace braidmere
