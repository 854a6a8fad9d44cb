#include "appointments/tools/DaysOff.h"

#include "data/BoundQuery.h"

namespace braidmere {

Result<int> MarkLength24AsDayOff(QSqlDatabase db) {
    Result<QSqlQuery> q =
        RunBound(db, QStringLiteral("UPDATE tbl_Appointments SET Length = ? WHERE Length = ?"), {720, 24});
    if (!q)
        return Failure{q.error()};
    return q.value().numRowsAffected();
}

} // namespace braidmere
