#include "customers/ChildRecords.h"

#include "core/TransactionScope.h"
#include "data/BoundQuery.h"
#include "data/Connections.h"

#include <QSqlQuery>

namespace braidmere::ChildRecords {

Result<void> CheckChild(const ChildEntry& child) {
    if (child.name.isEmpty())
        return Failure{QStringLiteral("You must enter the Childs Name to this field.")};
    if (child.month.isEmpty())
        return Failure{QStringLiteral("You must enter the Childs Birthdate to this field.")};
    if (child.employee.isEmpty())
        return Failure{QStringLiteral("You must enter the Employees name to this field.")};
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
    Result<QSqlQuery> query =
        RunBound(GetConnection(),
                 QStringLiteral("SELECT ifnull(LastName, '') || ' ' || ifnull(FirstName, '') FROM Employees "
                                "ORDER BY EmployeeID"));
    if (!query)
        return Failure{query.error()};
    QStringList names;
    while (query.value().next())
        names << query.value().value(0).toString();
    return names;
}

Result<QList<ListedChild>> ChildrenOf(const QString& customerId) {
    Result<QSqlQuery> query = RunBound(
        GetConnection(),
        QStringLiteral("SELECT ChildID, ChildName FROM AddChildren WHERE CustomerID = ? ORDER BY ChildID"),
        {customerId});
    if (!query)
        return Failure{query.error()};
    QList<ListedChild> children;
    while (query.value().next())
        children.append({query.value().value(0).toLongLong(), query.value().value(1).toString()});
    return children;
}

Result<void> DeleteChild(const QVariant& childId) {
    QSqlDatabase db = GetConnection();
    if (!childId.isValid() || childId.isNull())
        return Failure{QStringLiteral("No child is chosen.")};
    TransactionScope scope(db);
    if (!scope.started())
        return Failure{scope.error()};
    Result<QSqlQuery> deleted =
        RunBound(db, QStringLiteral("DELETE FROM AddChildren WHERE ChildID = ?"), {childId});
    if (!deleted)
        return Failure{deleted.error()};
    if (deleted.value().numRowsAffected() != 1)
        return Failure{QStringLiteral("There is no child %1.").arg(childId.toString())};
    deleted.value().finish();
    return scope.commit();
}

} // namespace braidmere::ChildRecords
