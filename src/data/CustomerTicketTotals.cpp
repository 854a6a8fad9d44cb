#include "data/CustomerTicketTotals.h"

#include "data/KeptTotals.h"

namespace braidmere::tickettotals {

namespace {

// The ticket's amounts added to its customer's row, made when it is the customer's first. The first date
// only moves earlier; a ticket without a date leaves it.
QString addTicket(const char* row) {
    return QStringLiteral(
               "INSERT INTO CustomerTicketTotals (CustomerID, Tickets, FirstOn, Redeemed, CarriedOver, "
               "PackageUsed) SELECT %1.CustomerID, 1, %1.OrderDate, coalesce(%1.PaymentGiftCertificateAMT, "
               "0), "
               "coalesce(%1.CashBalance, 0), coalesce(%1.PaymentPkgAmt, 0) WHERE %1.CustomerID IS NOT NULL "
               "ON CONFLICT (CustomerID) DO UPDATE SET Tickets = Tickets + 1, FirstOn = CASE WHEN "
               "excluded.FirstOn IS NOT NULL AND (FirstOn IS NULL OR excluded.FirstOn < FirstOn) THEN "
               "excluded.FirstOn ELSE FirstOn END, Redeemed = Redeemed + excluded.Redeemed, CarriedOver = "
               "CarriedOver + excluded.CarriedOver, PackageUsed = PackageUsed + excluded.PackageUsed;")
        .arg(QLatin1String(row));
}

// The ticket's amounts taken from its customer's row. Only when the ticket may have been the first is the
// first date read again, from the customer's tickets as they now stand (through the customer and date
// index, one step); a row left with no ticket goes.
QString removeTicket(const char* row) {
    return QStringLiteral(
               "UPDATE CustomerTicketTotals SET Tickets = Tickets - 1, FirstOn = CASE WHEN %1.OrderDate IS "
               "NOT NULL AND %1.OrderDate <= FirstOn THEN (SELECT min(OrderDate) FROM Orders WHERE "
               "CustomerID "
               "= %1.CustomerID) ELSE FirstOn END, Redeemed = Redeemed - "
               "coalesce(%1.PaymentGiftCertificateAMT, "
               "0), CarriedOver = CarriedOver - coalesce(%1.CashBalance, 0), PackageUsed = PackageUsed - "
               "coalesce(%1.PaymentPkgAmt, 0) WHERE CustomerID = %1.CustomerID; DELETE FROM "
               "CustomerTicketTotals WHERE CustomerID = %1.CustomerID AND Tickets <= 0;")
        .arg(QLatin1String(row));
}

} // namespace

QStringList createStatements() {
    return kepttotals::statements(
        {{"CustomerTicketTotals_inserted",
          QStringLiteral("AFTER INSERT ON Orders BEGIN ") + addTicket("new") + QStringLiteral(" END")},
         {"CustomerTicketTotals_updated",
          QStringLiteral("AFTER UPDATE OF CustomerID, OrderDate, PaymentGiftCertificateAMT, CashBalance, "
                         "PaymentPkgAmt ON Orders BEGIN ") +
              removeTicket("old") + addTicket("new") + QStringLiteral(" END")},
         {"CustomerTicketTotals_deleted",
          QStringLiteral("AFTER DELETE ON Orders BEGIN ") + removeTicket("old") + QStringLiteral(" END")}},
        {QStringLiteral("DELETE FROM CustomerTicketTotals"),
         QStringLiteral(
             "INSERT INTO CustomerTicketTotals (CustomerID, Tickets, FirstOn, Redeemed, CarriedOver, "
             "PackageUsed) SELECT CustomerID, count(*), min(OrderDate), "
             "coalesce(sum(PaymentGiftCertificateAMT), 0), coalesce(sum(CashBalance), 0), "
             "coalesce(sum(PaymentPkgAmt), 0) FROM Orders WHERE CustomerID IS NOT NULL GROUP BY "
             "CustomerID")});
}

Result<void> Create(QSqlDatabase& db) {
    return kepttotals::Run(db, createStatements());
}

} // namespace braidmere::tickettotals
