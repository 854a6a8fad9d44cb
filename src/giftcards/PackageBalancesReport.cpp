/*
 * Fills BalancesReport's shared design with the package report's columns, per-ticket amount and
 * totals. It then forwards the layout, the per-customer layout and the data requests to
 * BalancesReport with that design. The design is built in a function-local static on the first
 * call and shared by every later call.
 */
#include "giftcards/PackageBalancesReport.h"

#include "checkout/BalancesReport.h"

#include <QColor>
#include <QString>
#include <QVariant>

namespace braidmere {

namespace {

using rpt::Align;
using Shows = BalancesReport::Shows;

const BalancesReport::Design& design() {
    // The columns are laid out left to right with a 50-twip gap: each left edge is the previous
    // left edge plus its width plus 50. For example, 1250 + 2000 + 50 = 3300 and 4950 + 1400 + 50
    // = 6400.
    static const BalancesReport::Design packages{
        .name = PackageBalancesReport::kName,
        .title = QStringLiteral("Customers With Packages"),
        .heading = QStringLiteral("Customers' Package Balances"),
        .headingName = {},
        .columns = {{"CustomerID", "CustID", 0, 1200},
                    {"Customer Name", "CustCompanyName", 1250, 2000},
                    {"Current Pkg", "PackageName", 3300, 1600},
                    {"First Ticket On", "CustOrderDate", 4950, 1400, Align::Center, Shows::Date},
                    {"Total Issued Amts", "PackageIssuedAMT", 6400, 1600, Align::Center, Shows::Money},
                    {"No of Tickets:", "NumberOfOrders", 8050, 1310, Align::Right}},
        .ticketBand = QColor(224, 224, 224),
        .amounts = {{"Pkg Redeemed Amount", "PaymentPkgAmt", 3400, "Function1"}},
        .customerNameWidth = 900,
        .totals = {{"Redeemed Totals:", "CustCashBalance2"}, {"Current Balance:", "CustCashBalance3"}},
        .grandTotals = {{"Package Redeemed Totals:", "Function3", "CustCashBalance2"},
                        {"Current Balance Totals:", "Function4", "CustCashBalance3"}},
        .customerColumns = {QStringLiteral("CustID"), QStringLiteral("CustCompanyName"),
                            QStringLiteral("PackageName"), QStringLiteral("CustOrderDate"),
                            QStringLiteral("PackageIssuedAMT"), QStringLiteral("CustCashBalance"),
                            QStringLiteral("CustCashBalance2"), QStringLiteral("CustCashBalance3"),
                            QStringLiteral("NumberOfOrders")},
        .customerRow =
            [](const PrepaidBalance& b) {
                // The values must line up one to one with customerColumns' nine names. For
                // example, CustCashBalance gets carriedOver, CustCashBalance2 gets packageRedeemed
                // and CustCashBalance3 gets packageBalance().
                return QVariantList{b.customerId,
                                    b.companyName,
                                    b.packageName,
                                    b.firstTicketOn,
                                    QVariant::fromValue(b.packageIssued),
                                    QVariant::fromValue(b.carriedOver),
                                    QVariant::fromValue(b.packageRedeemed),
                                    QVariant::fromValue(b.packageBalance()),
                                    b.tickets};
            },
    };
    return packages;
}

} // namespace

ReportDefinition PackageBalancesReport::layout() {
    ReportDefinition report = BalancesReport::layout(design());
    // This is set after BalancesReport::layout has built the report, so it replaces whatever
    // header band that produced with a 30-twip band.
    report.reportHeader = {.name = QStringLiteral("ReportHeader"), .height = 30};
    return report;
}

Result<ReportDefinition> PackageBalancesReport::layoutFor(const QString& customerId) {
    // Starting from layout() rather than the bare design carries the replaced header into the
    // per-customer layout.
    return BalancesReport::layoutFor(layout(), customerId);
}

Result<ReportData> PackageBalancesReport::data(const QString& customerId, QDate from, QDate to) {
    // The same design feeds the data, so the column names read here match those the layout binds
    // to.
    return BalancesReport::data(design(), customerId, from, to);
}

} // namespace braidmere
