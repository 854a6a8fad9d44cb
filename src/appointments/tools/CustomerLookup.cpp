#include "appointments/tools/CustomerLookup.h"

#include "data/BoundQuery.h"

namespace braidmere {

Result<QStringList> BookCustomers(QSqlDatabase db) {
    Result<QSqlQuery> q = RunBound(db, QStringLiteral("SELECT DISTINCT Customer FROM tbl_Appointments WHERE "
                                                      "Customer IS NOT NULL ORDER BY Customer"));
    if (!q)
        return Failure{q.error()};
    QStringList names;
    while (q.value().next())
        names << q.value().value(0).toString();
    return names;
}

QString CustomerAppointmentsSql() {
    return QStringLiteral(
        "SELECT Customer, Task, \"Date\", StartTime, Length, TanLength, Employee, Info FROM "
        "tbl_Appointments WHERE Customer = ? ORDER BY \"Date\", StartMinutes, \"Index\"");
}

int FindCustomerContaining(const QStringList& customers, const QString& typed) {
    for (int i = 0; i < customers.size(); ++i) {
        if (customers.at(i).contains(typed, Qt::CaseInsensitive))
            return i;
    }
    return -1;
}

} // namespace braidmere
