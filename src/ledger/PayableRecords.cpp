#include "ledger/PayableRecords.h"

#include "books/CurrencyOrZero.h"
#include "core/Dates.h"
#include "core/TypedValues.h"
#include "data/Connections.h"
#include "data/DataAccess.h"

namespace braidmere {

RecordSource PayableRecords::source(const QStringList& columns) {
    return {.table = QStringLiteral("Supplier"),
            .key = QStringLiteral("BusinessID"),
            .columns = columns,
            .order = {{QStringLiteral("Name")}}};
}

Result<Money> PayableRecords::balance(const PayableAmounts& typed) {
    Money left;
    bool first = true;
    for (const QString* text : {&typed.amountDue, &typed.paid, &typed.paid1, &typed.paid2, &typed.paid3}) {
        const Result<Money> amount = CurrencyOrZero(text->trimmed());
        if (!amount)
            return amount.failure();
        left = first ? amount.value() : left - amount.value();
        first = false;
    }
    return left;
}

Result<std::optional<StoredPayable>> PayableRecords::read(qint64 businessId) {
    std::optional<StoredPayable> payable;
    static const QString sql = QStringLiteral(
        "SELECT SupplierID, Name, InvoiceNumber, AmountDue, Balance, Due, ledgerid FROM Supplier "
        "WHERE BusinessID = ?");
    const Result<void> read = Read(GetConnection(), {sql, {businessId}}, [&](const DataRow& row) {
        payable = StoredPayable{.businessId = businessId,
                                .supplierId = row.isNull(0) ? 0 : row.int64(0),
                                .name = row.text(1),
                                .invoiceNumber = row.text(2),
                                .amountDue = values::storedMoney(row.value(3)),
                                .balance = values::storedMoney(row.value(4)),
                                .due = dates::fromIso(row.text(5)),
                                .ledgerId = row.isNull(6) ? 0 : row.int64(6)};
    });
    if (!read)
        return read.failure();
    return payable;
}

LedgerItem PayableRecords::ledgerItem(qint64 businessId) {
    return {.table = QStringLiteral("Supplier"),
            .key = QStringLiteral("BusinessID"),
            .id = businessId,
            .ledgerColumn = QStringLiteral("ledgerid")};
}

} // namespace braidmere
