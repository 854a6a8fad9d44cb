#include "staff/RentalPeriods.h"

#include "core/Dates.h"
#include "core/TransactionScope.h"
#include "data/Connections.h"
#include "data/DataAccess.h"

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
        if (Result<Written> deleted =
                Write(db, {QStringLiteral("DELETE FROM BoothRental1 WHERE RowKey = ?"), {key}});
            !deleted)
            return Failure{deleted.error()};
    }
    return scope.commit();
}

Result<Range> ReadRange(const QString& from, const QString& to) {
    const QString first = from.trimmed();
    const QString last = to.trimmed();
    if (first.isEmpty() && last.isEmpty())
        return Failure{QStringLiteral(
            "Choose contractor from Drop Down List, Enter a range of dates:Example  4/5/02 to 5/5/02")};
    const auto day = [](const QString& text, const char* which, const char* example) -> Result<QDate> {
        if (text.isEmpty())
            return Failure{QStringLiteral("Enter the %1 date of the range, for example %2.")
                               .arg(QLatin1String(which), QLatin1String(example))};
        const std::optional<QDate> read = dates::parse(text);
        if (!read || !read->isValid())
            return Failure{
                QStringLiteral("The %1 date of the range, \"%2\", is not a date. Enter it as in %3.")
                    .arg(QLatin1String(which), text, QLatin1String(example))};
        return *read;
    };
    const Result<QDate> begin = day(first, "first", "4/5/02");
    if (!begin)
        return Failure{begin.error()};
    const Result<QDate> end = day(last, "last", "5/5/02");
    if (!end)
        return Failure{end.error()};
    return Range{begin.value(), end.value()};
}

} // namespace braidmere::RentalPeriods
