#pragma once

#include "books/LedgerRepost.h"
#include "core/Money.h"
#include "core/Result.h"
#include "record/RecordSource.h"

#include <QDate>
#include <QString>
#include <QVariant>
#include <QtGlobal>

#include <optional>

namespace braidmere {

// An invoice as stored, as its Post and a check written from it take it.
struct StoredPayable {
    qint64 businessId = 0; // the record ID
    qint64 supplierId = 0; // the vendor's address-book entry; 0 when typed in directly
    QString name;
    QString invoiceNumber;
    Money amountDue;
    Money balance;
    std::optional<QDate> due; // nothing when empty or no date
    qint64 ledgerId = 0;      // 0: not posted
};

// The amounts typed on an invoice, as the boxes show them.
struct PayableAmounts {
    QString amountDue;
    QString paid;
    QString paid1;
    QString paid2;
    QString paid3;
};

// The vendor invoices (`Supplier` rows): the payables screen's source, its balance, and what
// its Post and its checks read.
class PayableRecords {
public:
    // Every invoice by payee name (the index on Supplier(Name)), the record ID breaking ties.
    static RecordSource source(const QStringList& columns);

    // The balance still due: the amount invoiced less the amount paid and the three payments, each box
    // read in whole cents within a row's range (an empty box is 0), the difference exact. A negative
    // balance (paid beyond the invoice) stands. Refused, naming the box: an amount that is no amount, has
    // a fraction of a cent or is beyond a row's range; and a balance beyond a row's range.
    static Result<Money> balance(const PayableAmounts& typed);
    // Why a stored invoice's amount due (one kept from before amounts were whole cents) is not posted.
    static QString unpostableAmountText(Money amountDue);

    // The stored invoice; nothing when it is no longer on file.
    static Result<std::optional<StoredPayable>> read(qint64 businessId);

    // The invoice as the re-post rule knows it: `Supplier` by `BusinessID`, its `ledgerid`.
    static LedgerItem ledgerItem(qint64 businessId);
};

} // namespace braidmere
