/*
 * Rewrites every stored appointment length of 24 to the day-off code 720 with one UPDATE on the
 * shared connection, and returns how many rows it changed.
 */
#include "appointments/tools/DaysOff.h"

#include "data/Connections.h"
#include "data/DataAccess.h"

namespace braidmere {

Result<int> MarkLength24AsDayOff() {
    Result<Written> marked =
        Write(GetConnection(),
              {QStringLiteral("UPDATE tbl_Appointments SET Length = ? WHERE Length = ?"), {720, 24}});
    if (!marked)
        return Failure{marked.error()};
    return int(marked.value().changed);
}

} // namespace braidmere
