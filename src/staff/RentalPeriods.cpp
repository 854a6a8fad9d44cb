/*
 * Reads the booth-rental contractors for the pick list, deletes rent periods inside one
 * transaction, and reads the report's date range with this screen's own request for one.
 */
#include "staff/RentalPeriods.h"

#include "core/Dates.h"
#include "data/Connections.h"
#include "data/DataAccess.h"
#include "data/TransactionScope.h"

namespace braidmere::RentalPeriods {

Result<QList<Contractor>> Contractors() {
    QList<Contractor> contractors;
    const Result<void> read =
        Read(GetConnection(),
             {QStringLiteral("SELECT RowKey, ifnull(LastName, '') FROM BoothRental ORDER BY RowKey")},
             [&contractors](const DataRow& row) {
                 contractors.append({row.int64(0), row.text(1)});
             });
    if (!read)
        return Failure{read.error()};
    return contractors;
}

Result<void> Delete(const QVariantList& keys) {
    QSqlDatabase db = GetConnection();
    TransactionScope scope(db);
    if (!scope.started())
        return Failure{scope.error()};
    for (const QVariant& key : keys) {
        // Returning here skips the commit, so the deletes already run in this scope are never
        // committed. With an empty key list, no delete runs and the commit still happens.
        if (Result<Written> deleted =
                Write(db, {QStringLiteral("DELETE FROM BoothRental1 WHERE RowKey = ?"), {key}});
            !deleted)
            return Failure{deleted.error()};
    }
    return scope.commit();
}

Result<Range> ReadRange(const QString& from, const QString& to) {
    return DateRangeText::Read(
        from, to,
        QStringLiteral(
            "Choose contractor from Drop Down List, Enter a range of dates:Example  4/5/02 to 5/5/02"));
}

} // namespace braidmere::RentalPeriods
