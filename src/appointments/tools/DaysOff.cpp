#include "appointments/tools/DaysOff.h"

#include "data/BoundQuery.h"
#include "data/Connections.h"

namespace braidmere {

Result<int> MarkLength24AsDayOff() {
    Result<QSqlQuery> q =
        RunBound(GetConnection(), QStringLiteral("UPDATE tbl_Appointments SET Length = ? WHERE Length = ?"),
                 {720, 24});
    if (!q)
        return Failure{q.error()};
    return q.value().numRowsAffected();
}

} // namespace braidmere
