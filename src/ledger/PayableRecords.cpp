/*
 * Describes and reads the vendor invoices kept in the Supplier table, keyed by BusinessID. source
 * and ledgerItem only name the table, its key and columns, for the record screen and the re-post
 * code. read fetches one stored invoice. balance works out the balance due from the typed boxes.
 * unpostableAmountText words the refusal for a stored amount due.
 */
#include "ledger/PayableRecords.h"

#include "core/Dates.h"
#include "core/TypedEntry.h"
#include "core/TypedValues.h"
#include "data/Connections.h"
#include "data/DataAccess.h"

#include <utility>

namespace braidmere {

// The columns are passed through as given, and the rows are ordered by Name.
RecordSource PayableRecords::source(const QStringList& columns) {
    return {.table = QStringLiteral("Supplier"),
            .key = QStringLiteral("BusinessID"),
            .columns = columns,
            .order = {{QStringLiteral("Name")}}};
}

Result<Money> PayableRecords::balance(const PayableAmounts& typed) {
    // The invoiced amount comes first and each later box is subtracted from it. For example,
    // 500.00 invoiced with 100.00 paid, 50.00 at 30 days and the rest empty gives 350.00. 500.00
    // invoiced with 600.00 paid gives −100.00.
    const std::pair<const QString*, QStringView> boxes[] = {{&typed.amountDue, u"Amount Invoiced"},
                                                            {&typed.paid, u"amount paid on account"},
                                                            {&typed.paid1, u"amount paid at 30 Days"},
                                                            {&typed.paid2, u"amount paid at 60 Days"},
                                                            {&typed.paid3, u"amount paid at 90 Days"}};
    // Each amount is within a row's range, so the difference is exact in Money (no saturation).
    Money left;
    // Starts left at the invoiced amount rather than subtracting it from zero.
    bool first = true;
    for (const auto& [text, caption] : boxes) {
        // An empty box counts as 0. Any other failure returns at once, with the box's caption in
        // the message.
        const Result<Money> amount = TypedCents(*text, caption, EmptyAmount::Zero);
        if (!amount)
            return amount.failure();
        left = first ? amount.value() : left - amount.value();
        first = false;
    }
    // Each box is within range, but the difference of several can still exceed it, so the result
    // is checked once more.
    if (!IsRowAmount(left))
        return Failure{QStringLiteral("The Balance Due of %1 would be more than %2 either way.")
                           .arg(left.toCurrency(), kLargestRowAmount.toCurrency())};
    return left;
}

QString PayableRecords::unpostableAmountText(Money amountDue) {
    return QStringLiteral("The Amount Invoiced %1 is not whole cents within %2 either way; type it again "
                          "and save the invoice.")
        .arg(amountDue.toExact(), kLargestRowAmount.toCurrency());
}

// No matching row leaves payable empty. If several rows match, each one overwrites the last, so
// the last row read is kept.
Result<std::optional<StoredPayable>> PayableRecords::read(qint64 businessId) {
    std::optional<StoredPayable> payable;
    static const QString sql = QStringLiteral(
        "SELECT SupplierID, Name, InvoiceNumber, AmountDue, Balance, Due, ledgerid FROM Supplier "
        "WHERE BusinessID = ?");
    const Result<void> read = Read(GetConnection(), {sql, {businessId}}, [&](const DataRow& row) {
        // A null SupplierID or ledgerid becomes 0, the value StoredPayable uses for "typed in
        // directly" and "not posted".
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

// Names the table, key column and ledger column that the re-post code uses for this invoice.
LedgerItem PayableRecords::ledgerItem(qint64 businessId) {
    return {.table = QStringLiteral("Supplier"),
            .key = QStringLiteral("BusinessID"),
            .id = businessId,
            .ledgerColumn = QStringLiteral("ledgerid")};
}

} // namespace braidmere
