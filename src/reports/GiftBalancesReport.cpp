#include "reports/GiftBalancesReport.h"

#include "checkout/PrepaidBalances.h"
#include "core/Dates.h"
#include "data/Connections.h"
#include "report/ReportItems.h"

#include <QColor>

namespace braidmere {

namespace {

using namespace rpt;

const QColor kGreyBand(224, 224, 224);
const QColor kYellowBand(255, 255, 192);

// Columns across the page (twips from the left margin).
constexpr int kIdLeft = 0, kNameLeft = 1400, kFirstLeft = 4000, kIssuedLeft = 5600, kCountLeft = 7400;
constexpr int kTicketLeft = 0, kDateLeft = 1400, kCarryLeft = 3400, kRedeemLeft = 6000, kAmountWidth = 2400;
constexpr int kWidth = 9360;

// A labelled all-time value of the group footer or the report footer: the caption right-aligned before
// a boxed amount.
void addTotalLine(std::vector<ReportItem>& items, const char* caption, ReportItem value, int top) {
    items.push_back(heading(caption, {3400, top, 3400, 240}, {.align = Align::Right}));
    items.push_back(std::move(value));
}

} // namespace

ReportDefinition GiftBalancesReport::layout() {
    const ValueFormat day = fmt::datePattern(QStringLiteral("M/d/yyyy"));
    ReportDefinition report{
        .name = kName,
        .title = QStringLiteral("Customers with Orders"),
        .maximized = true,
        .pageHeader = {.name = QStringLiteral("PageHeader"),
                       .height = 500,
                       .items = {heading("Customers'  Gift Certificate Balances", {1800, 60, 5760, 330},
                                         {.name = QStringLiteral("lblTitle"),
                                          .font = {.size = 12},
                                          .align = Align::Center}),
                                 label("Date:", {7700, 100, 500, 240}), label("%d", {8200, 100, 1160, 240})}},
        .detail = {.name = QStringLiteral("Details"),
                   .height = 260,
                   .items = {field("TicketID", {kTicketLeft, 0, 1300, 240}),
                             field("OrderDate", {kDateLeft, 0, 1500, 240}, {.format = day}),
                             money("CashBalance", {kCarryLeft, 0, kAmountWidth, 240},
                                   {.align = Align::Center}),
                             money("PaymentGiftCertificateAMT", {kRedeemLeft, 0, kAmountWidth, 240},
                                   {.align = Align::Center})}},
        .pageFooter = {.name = QStringLiteral("PageFooter"),
                       .height = 300,
                       .items = {label("Page #", {0, 40, 800, 240}),
                                 label("Page: %p", {7900, 40, 1460, 240}, {.align = Align::Right})}},
    };

    ReportSection header{.name = QStringLiteral("Section1"), .height = 1000};
    header.items = {
        Shape{.rect = {0, 0, kWidth, 300}, .fill = kGreyBand},
        heading("CustomerID", {kIdLeft, 30, 1300, 240}),
        heading("Customer Name", {kNameLeft, 30, 2500, 240}),
        heading("First Ticket On", {kFirstLeft, 30, 1500, 240}, {.align = Align::Center}),
        heading("Total Issued Amts", {kIssuedLeft, 30, 1700, 240}, {.align = Align::Center}),
        heading("No of Tickets:", {kCountLeft, 30, 1960, 240}, {.align = Align::Right}),
        field("CustID", {kIdLeft, 360, 1300, 240}),
        field("CustCompanyName", {kNameLeft, 360, 2500, 240}),
        field("CustOrderDate", {kFirstLeft, 360, 1500, 240}, {.format = day, .align = Align::Center}),
        money("GiftCardBalance", {kIssuedLeft, 360, 1700, 240}, {.align = Align::Center}),
        field("NumberOfOrders", {kCountLeft, 360, 1960, 240}, {.align = Align::Right}),
        Shape{.rect = {0, 680, kWidth, 300}, .fill = kYellowBand},
        heading("Ticket #", {kTicketLeft, 710, 1300, 240}),
        heading("Ticket Date(s)", {kDateLeft, 710, 1500, 240}),
        heading("Cash Balance CarryOver", {kCarryLeft, 710, kAmountWidth, 240}, {.align = Align::Center}),
        heading("Gift Redeemed Amount", {kRedeemLeft, 710, kAmountWidth, 240}, {.align = Align::Center}),
    };

    ReportSection footer{.name = QStringLiteral("Section2"), .height = 1500};
    footer.items = {
        label("Totals By Date for Customer", {0, 60, 2500, 240}),
        field("CustCompanyName", {2500, 60, 1300, 240}),
        Function{.name = QStringLiteral("Function1"),
                 .field = QStringLiteral("CashBalance"),
                 .rect = {kCarryLeft, 60, kAmountWidth, 240},
                 .format = fmt::dollars,
                 .align = Align::Center},
        Function{.name = QStringLiteral("Function2"),
                 .field = QStringLiteral("PaymentGiftCertificateAMT"),
                 .rect = {kRedeemLeft, 60, kAmountWidth, 240},
                 .format = fmt::dollars,
                 .align = Align::Center},
        Line{.rect = {kCarryLeft + 500, 320, kAmountWidth - 1000, 0}},
        Line{.rect = {kRedeemLeft + 500, 320, kAmountWidth - 1000, 0}},
    };
    const Look boxed{.align = Align::Right, .border = true};
    addTotalLine(footer.items, "Carryover Totals:", money("CustCashBalance", {7000, 480, 2000, 240}, boxed),
                 480);
    addTotalLine(footer.items, "Redeemed Totals:", money("CustCashBalance2", {7000, 780, 2000, 240}, boxed),
                 780);
    addTotalLine(footer.items, "Current Balance:", money("CustCashBalance3", {7000, 1080, 2000, 240}, boxed),
                 1080);
    footer.items.push_back(Line{.rect = {0, 1420, kWidth, 0}});
    report.groups = {ReportGroup{.header = std::move(header), .footer = std::move(footer)}};

    const auto grandTotal = [](const char* name, const char* field, int top) {
        return Function{.name = QString::fromLatin1(name),
                        .field = QString::fromLatin1(field),
                        .rect = {7000, top, 2000, 240},
                        .format = fmt::dollars,
                        .align = Align::Right,
                        .border = true};
    };
    report.reportFooter = {.name = QStringLiteral("ReportFooter"), .height = 1000};
    std::vector<ReportItem>& totals = report.reportFooter.items;
    addTotalLine(totals, "CashCarryover Totals:", grandTotal("Function3", "CustCashBalance", 100), 100);
    addTotalLine(totals, "GiftCertificateRedeemed Totals:", grandTotal("Function4", "CustCashBalance2", 400),
                 400);
    addTotalLine(totals, "Current Balance Totals:", grandTotal("Function5", "CustCashBalance3", 700), 700);
    return report;
}

Result<ReportDefinition> GiftBalancesReport::layoutFor(const QString& customerId, bool details) {
    ReportDefinition report = layout();
    // The totals over every customer mean nothing for one.
    for (Result<void> set : {report.setSectionVisible(u"ReportFooter", customerId.isEmpty()),
                             report.setSectionVisible(u"Details", details)}) {
        if (!set)
            return Failure{set.error()};
    }
    return report;
}

Result<ReportData> GiftBalancesReport::data(const QString& customerId, QDate from, QDate to) {
    QSqlDatabase db = GetConnection();
    const Result<std::vector<PrepaidBalance>> balances = PrepaidBalances(db, customerId);
    if (!balances)
        return Failure{balances.error()};
    ReportData customers({QStringLiteral("CustID"), QStringLiteral("CustCompanyName"),
                          QStringLiteral("CustOrderDate"), QStringLiteral("GiftCardBalance"),
                          QStringLiteral("CustCashBalance"), QStringLiteral("CustCashBalance2"),
                          QStringLiteral("CustCashBalance3"), QStringLiteral("NumberOfOrders")});
    for (const PrepaidBalance& b : balances.value()) {
        customers.addRow({b.customerId, b.companyName, b.firstTicketOn, QVariant::fromValue(b.giftIssued),
                          QVariant::fromValue(b.carriedOver), QVariant::fromValue(b.giftRedeemed),
                          QVariant::fromValue(b.giftBalance()), b.tickets});
    }

    // Both end days whole, also for a ticket whose date carries a time of day.
    QString sql =
        QStringLiteral("SELECT CustomerID, OrderDate, TicketID, CashBalance, PaymentGiftCertificateAMT "
                       "FROM Orders WHERE OrderDate >= ? AND OrderDate < ? ");
    QVariantList values = dates::dayRange(from, to);
    if (!customerId.isEmpty()) {
        sql += QStringLiteral("AND CustomerID = ? ");
        values << customerId;
    }
    sql += QStringLiteral("ORDER BY OrderDate, TicketID");
    Result<ReportData> tickets =
        ReportData::read(db, {sql, values},
                         {{QStringLiteral("OrderDate"), ColumnKind::Date},
                          {QStringLiteral("CashBalance"), ColumnKind::Money},
                          {QStringLiteral("PaymentGiftCertificateAMT"), ColumnKind::Money}});
    if (!tickets)
        return Failure{tickets.error()};
    return ReportData::relate(std::move(customers), tickets.value(), u"CustID", u"CustomerID");
}

} // namespace braidmere
