/*
 * Builds the gift certificate balances report by filling one BalancesReport::Design and passing it
 * to BalancesReport's builders for the layout, the one-customer layout and the data. The design
 * lives in a function-local static, so layout() and data() read the same column names, captions
 * and customer row mapping. layoutFor() starts from the full layout, lets BalancesReport narrow it
 * to the customer, and then sets whether the "Details" band shows. The first failure along that
 * path is returned in place of the layout.
 */
#include "reports/GiftBalancesReport.h"

#include "checkout/BalancesReport.h"

#include <QColor>
#include <QString>
#include <QVariant>

namespace braidmere {

namespace {

using rpt::Align;
using Shows = BalancesReport::Shows;

// The static is built on the first call only, and C++ makes that initialization thread-safe. The
// returned reference stays valid for the rest of the program.
const BalancesReport::Design& design() {
    static const BalancesReport::Design gifts{
        .name = GiftBalancesReport::kName,
        .title = QStringLiteral("Customers with Orders"),
        .heading = QStringLiteral("Customers'  Gift Certificate Balances"),
        .headingName = QStringLiteral("lblTitle"),
        .columns = {{"CustomerID", "CustID", 0, 1300},
                    {"Customer Name", "CustCompanyName", 1400, 2500},
                    {"First Ticket On", "CustOrderDate", 4000, 1500, Align::Center, Shows::Date},
                    {"Total Issued Amts", "GiftCardBalance", 5600, 1700, Align::Center, Shows::Money},
                    {"No of Tickets:", "NumberOfOrders", 7400, 1960, Align::Right}},
        .ticketBand = QColor(255, 255, 192),
        .amounts = {{"Cash Balance CarryOver", "CashBalance", 3400, "Function1"},
                    {"Gift Redeemed Amount", "PaymentGiftCertificateAMT", 6000, "Function2"}},
        .customerNameWidth = 1300,
        .totals = {{"Carryover Totals:", "CustCashBalance"},
                   {"Redeemed Totals:", "CustCashBalance2"},
                   {"Current Balance:", "CustCashBalance3"}},
        .grandTotals = {{"CashCarryover Totals:", "Function3", "CustCashBalance"},
                        {"GiftCertificateRedeemed Totals:", "Function4", "CustCashBalance2"},
                        {"Current Balance Totals:", "Function5", "CustCashBalance3"}},
        .customerColumns = {QStringLiteral("CustID"), QStringLiteral("CustCompanyName"),
                            QStringLiteral("CustOrderDate"), QStringLiteral("GiftCardBalance"),
                            QStringLiteral("CustCashBalance"), QStringLiteral("CustCashBalance2"),
                            QStringLiteral("CustCashBalance3"), QStringLiteral("NumberOfOrders")},
        .customerRow =
            [](const PrepaidBalance& b) {
                // The eight values must keep the order of customerColumns. For example, the fourth
                // value, giftIssued, fills GiftCardBalance, and the balance from giftBalance()
                // fills CustCashBalance3.
                return QVariantList{b.customerId,
                                    b.companyName,
                                    b.firstTicketOn,
                                    QVariant::fromValue(b.giftIssued),
                                    QVariant::fromValue(b.carriedOver),
                                    QVariant::fromValue(b.giftRedeemed),
                                    QVariant::fromValue(b.giftBalance()),
                                    b.tickets};
            },
    };
    return gifts;
}

} // namespace

// Each call builds a fresh definition, so callers may change it freely.
ReportDefinition GiftBalancesReport::layout() {
    return BalancesReport::layout(design());
}

// An empty customer ID asks BalancesReport for every customer's layout.
Result<ReportDefinition> GiftBalancesReport::layoutFor(const QString& customerId, bool details) {
    Result<ReportDefinition> report = BalancesReport::layoutFor(layout(), customerId);
    if (!report)
        return report;
    // A failed visibility change discards the layout, and only its error is passed on.
    if (Result<void> set = report.value().setSectionVisible(u"Details", details); !set)
        return Failure{set.error()};
    return report;
}

Result<ReportData> GiftBalancesReport::data(const QString& customerId, QDate from, QDate to) {
    // It uses the same design as layout(), so the data's column names match the layout's fields.
    return BalancesReport::data(design(), customerId, from, to);
}

} // namespace braidmere
