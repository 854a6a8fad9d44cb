/*
 * Checks, lists and deletes the children of customers kept in the AddChildren table, and reads the
 * employee pick list. Each reader runs one statement through Read on the shared connection and
 * collects its rows. DeleteChild wraps its delete in a transaction.
 */
#include "customers/ChildRecords.h"

#include "data/Connections.h"
#include "data/DataAccess.h"
#include "data/TransactionScope.h"

namespace braidmere::ChildRecords {

Result<void> CheckChild(const ChildEntry& child) {
    // The checks run in the windows' order, and the first to fail decides the message.
    if (child.name.isEmpty())
        return Failure{QStringLiteral("You must enter the Childs Name to this field.")};
    if (child.month.isEmpty())
        return Failure{QStringLiteral("You must enter the Childs Birthdate to this field.")};
    if (child.employee.isEmpty())
        return Failure{QStringLiteral("You must enter the Employees name to this field.")};
    // Exactly one gender box must be ticked: neither and both each fail.
    if (!child.female && !child.male)
        return Failure{QStringLiteral("You must enter the Gender of the Child.")};
    if (child.female && child.male)
        return Failure{QStringLiteral("You cannot have both boxes for gender checked. Please uncheck one.")};
    return success();
}

QString NewCustomerRefusal() {
    return QStringLiteral("You must enter the customer first and save customer, then add children to the "
                          "customer. Cancel now.");
}

Result<QStringList> EmployeeChoices() {
    QStringList names;
    // ifnull keeps a missing half from nulling the whole name, so a last name alone keeps its
    // trailing blank.
    Result<void> read = Read(GetConnection(),
                             {QStringLiteral("SELECT ifnull(LastName, '') || ' ' || ifnull(FirstName, '') "
                                             "FROM Employees ORDER BY EmployeeID")},
                             [&names](const DataRow& row) { names << row.text(0); });
    if (!read)
        return Failure{read.error()};
    return names;
}

Result<QList<ListedChild>> ChildrenOf(const QString& customerId) {
    QList<ListedChild> children;
    Result<void> read = Read(
        GetConnection(),
        {QStringLiteral("SELECT ChildID, ChildName FROM AddChildren WHERE CustomerID = ? ORDER BY ChildID"),
         {customerId}},
        [&children](const DataRow& row) {
            children.append({row.int64(0), row.text(1)});
        });
    if (!read)
        return Failure{read.error()};
    return children;
}

Result<void> DeleteChild(const QVariant& childId) {
    QSqlDatabase db = GetConnection();
    // A missing or null ID fails before any transaction starts.
    if (!childId.isValid() || childId.isNull())
        return Failure{QStringLiteral("No child is chosen.")};
    TransactionScope scope(db);
    if (!scope.started())
        return Failure{scope.error()};
    Result<Written> deleted =
        Write(db, {QStringLiteral("DELETE FROM AddChildren WHERE ChildID = ?"), {childId}});
    if (!deleted)
        return Failure{deleted.error()};
    // Commit is reached only when exactly one row went. Zero rows, as for a child already gone,
    // fail without a commit.
    if (deleted.value().changed != 1)
        return Failure{QStringLiteral("There is no child %1.").arg(childId.toString())};
    return scope.commit();
}

} // namespace braidmere::ChildRecords
