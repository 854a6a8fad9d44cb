#pragma once

#include "core/Money.h"
#include "core/Result.h"
#include "tickets/GiftCredit.h"

#include <QDate>
#include <QSqlDatabase>
#include <QString>

#include <vector>

namespace braidmere {

// What a customer holds in prepaid value. The customer record keeps only the totals ever issued
// (GiftCardBalance, PackageIssuedAmt); what was used is on the tickets; what is left is worked out from
// both on demand, over all of the customer's tickets whatever their date, and never stored. A total that
// was never set, and a sum over tickets that hold no amount, count as 0.
struct PrepaidBalance {
    QString customerId;
    QString companyName; // the last name
    QString packageName;
    QDate firstTicketOn; // the earliest ticket's date
    qint64 tickets = 0;
    Money giftIssued;      // GiftCardBalance
    Money giftRedeemed;    // the tickets' PaymentGiftCertificateAMT
    Money carriedOver;     // the tickets' CashBalance: change kept on the gift value
    Money packageIssued;   // PackageIssuedAmt
    Money packageRedeemed; // the tickets' PaymentPkgAmt

    Money giftBalance() const { return GiftBalance(giftIssued, giftRedeemed, carriedOver); }
    // Carry-over does not enter the package balance.
    Money packageBalance() const { return packageIssued - packageRedeemed; }
};

// The balances of every customer who has at least one ticket, by CustomerID; with a customer ID, of
// that customer alone (nothing when the customer has no ticket). A customer without tickets has no
// balance line, as the balance reports list them.
Result<std::vector<PrepaidBalance>> PrepaidBalances(QSqlDatabase db, const QString& customerId = {});

} // namespace braidmere
