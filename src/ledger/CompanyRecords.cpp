/*
 * Serves the company information screen's source, keyed by SetupID, and reads the payer block a
 * check prints.
 */
#include "ledger/CompanyRecords.h"

#include "data/Connections.h"
#include "data/DataAccess.h"

namespace braidmere {

RecordSource CompanyRecords::source(const QStringList& columns) {
    return {
        .table = QStringLiteral("CompanyInformation"), .key = QStringLiteral("SetupID"), .columns = columns};
}

Result<CheckPayer> CompanyRecords::payer() {
    CheckPayer payer;
    const Result<void> read =
        Read(GetConnection(),
             {QStringLiteral("SELECT CompanyName, Address, City, StateOrProvince, PostalCode "
                             "FROM CompanyInformation ORDER BY SetupID LIMIT 1")},
             [&](const DataRow& row) {
                 // Only the row with the lowest SetupID is read. With no row, payer stays
                 // default-constructed and all five texts are empty.
                 payer = {row.text(0), row.text(1), row.text(2), row.text(3), row.text(4)};
             });
    if (!read)
        return read.failure();
    return payer;
}

} // namespace braidmere
