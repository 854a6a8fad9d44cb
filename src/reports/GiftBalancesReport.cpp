#include "reports/GiftBalancesReport.h"

#include "checkout/PrepaidBalances.h"
#include "core/Dates.h"
#include "data/BoundQuery.h"
#include "data/Connections.h"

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

Label heading(const char* caption, int left, int top, int width, Align align = Align::Left) {
    return Label{.caption = QString::fromLatin1(caption),
                 .rect = {left, top, width, 240},
                 .font = {.bold = true},
                 .align = align};
}

Field money(const char* field, int left, int top, int width, Align align, bool border = false) {
    return Field{.name = QString::fromLatin1(field),
                 .field = QString::fromLatin1(field),
                 .rect = {left, top, width, 240},
                 .format = fmt::dollars,
                 .align = align,
                 .border = border};
}

Field text(const char* field, int left, int top, int width) {
    return Field{.name = QString::fromLatin1(field),
                 .field = QString::fromLatin1(field),
                 .rect = {left, top, width, 240}};
}

// A labelled all-time value of the group footer or the report footer: the caption right-aligned before
// a boxed amount.
std::vector<ReportItem> totalLine(const char* caption, ReportItem value, int top) {
    return {Label{.caption = QString::fromLatin1(caption),
                  .rect = {3400, top, 3400, 240},
                  .font = {.bold = true},
                  .align = Align::Right},
            std::move(value)};
}

} // namespace

ReportDefinition GiftBalancesReport::layout() {
    ReportDefinition report{
        .name = kName,
        .title = QStringLiteral("Customers with Orders"),
        .maximized = true,
        .pageHeader = {.name = QStringLiteral("PageHeader"),
                       .height = 500,
                       .items = {Label{.name = QStringLiteral("lblTitle"),
                                       .caption = QStringLiteral("Customers'  Gift Certificate Balances"),
                                       .rect = {1800, 60, 5760, 330},
                                       .font = {.size = 12, .bold = true},
                                       .align = Align::Center},
                                 Label{.caption = QStringLiteral("Date:"), .rect = {7700, 100, 500, 240}},
                                 Label{.caption = QStringLiteral("%d"), .rect = {8200, 100, 1160, 240}}}},
        .detail = {.name = QStringLiteral("Details"),
                   .height = 260,
                   .items = {text("TicketID", kTicketLeft, 0, 1300),
                             Field{.name = QStringLiteral("OrderDate"),
                                   .field = QStringLiteral("OrderDate"),
                                   .rect = {kDateLeft, 0, 1500, 240},
                                   .format = fmt::datePattern(QStringLiteral("M/d/yyyy"))},
                             money("CashBalance", kCarryLeft, 0, kAmountWidth, Align::Center),
                             money("PaymentGiftCertificateAMT", kRedeemLeft, 0, kAmountWidth,
                                   Align::Center)}},
        .pageFooter = {.name = QStringLiteral("PageFooter"),
                       .height = 300,
                       .items = {Label{.caption = QStringLiteral("Page #"), .rect = {0, 40, 800, 240}},
                                 Label{.caption = QStringLiteral("Page: %p"),
                                       .rect = {7900, 40, 1460, 240},
                                       .align = Align::Right}}},
    };

    ReportSection header{.name = QStringLiteral("Section1"), .height = 1000};
    header.items = {
        Shape{.rect = {0, 0, kWidth, 300}, .fill = kGreyBand},
        heading("CustomerID", kIdLeft, 30, 1300),
        heading("Customer Name", kNameLeft, 30, 2500),
        heading("First Ticket On", kFirstLeft, 30, 1500, Align::Center),
        heading("Total Issued Amts", kIssuedLeft, 30, 1700, Align::Center),
        heading("No of Tickets:", kCountLeft, 30, 1960, Align::Right),
        text("CustID", kIdLeft, 360, 1300),
        text("CustCompanyName", kNameLeft, 360, 2500),
        Field{.name = QStringLiteral("CustOrderDate"),
              .field = QStringLiteral("CustOrderDate"),
              .rect = {kFirstLeft, 360, 1500, 240},
              .format = fmt::datePattern(QStringLiteral("M/d/yyyy")),
              .align = Align::Center},
        money("GiftCardBalance", kIssuedLeft, 360, 1700, Align::Center),
        Field{.name = QStringLiteral("NumberOfOrders"),
              .field = QStringLiteral("NumberOfOrders"),
              .rect = {kCountLeft, 360, 1960, 240},
              .align = Align::Right},
        Shape{.rect = {0, 680, kWidth, 300}, .fill = kYellowBand},
        heading("Ticket #", kTicketLeft, 710, 1300),
        heading("Ticket Date(s)", kDateLeft, 710, 1500),
        heading("Cash Balance CarryOver", kCarryLeft, 710, kAmountWidth, Align::Center),
        heading("Gift Redeemed Amount", kRedeemLeft, 710, kAmountWidth, Align::Center),
    };

    ReportSection footer{.name = QStringLiteral("Section2"), .height = 1500};
    footer.items = {
        Label{.caption = QStringLiteral("Totals By Date for Customer"), .rect = {0, 60, 2500, 240}},
        text("CustCompanyName", 2500, 60, 1300),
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
    for (auto&& item :
         totalLine("Carryover Totals:", money("CustCashBalance", 7000, 480, 2000, Align::Right, true), 480))
        footer.items.push_back(std::move(item));
    for (auto&& item :
         totalLine("Redeemed Totals:", money("CustCashBalance2", 7000, 780, 2000, Align::Right, true), 780))
        footer.items.push_back(std::move(item));
    for (auto&& item :
         totalLine("Current Balance:", money("CustCashBalance3", 7000, 1080, 2000, Align::Right, true), 1080))
        footer.items.push_back(std::move(item));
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
    for (auto&& item :
         totalLine("CashCarryover Totals:", grandTotal("Function3", "CustCashBalance", 100), 100))
        report.reportFooter.items.push_back(std::move(item));
    for (auto&& item :
         totalLine("GiftCertificateRedeemed Totals:", grandTotal("Function4", "CustCashBalance2", 400), 400))
        report.reportFooter.items.push_back(std::move(item));
    for (auto&& item :
         totalLine("Current Balance Totals:", grandTotal("Function5", "CustCashBalance3", 700), 700))
        report.reportFooter.items.push_back(std::move(item));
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

    // Both end days whole, also for a ticket whose date carries a time of day: before the day after.
    QString sql =
        QStringLiteral("SELECT CustomerID, OrderDate, TicketID, CashBalance, PaymentGiftCertificateAMT "
                       "FROM Orders WHERE OrderDate >= ? AND OrderDate < ? ");
    QVariantList values{dates::toIso(from), dates::toIso(to.addDays(1))};
    if (!customerId.isEmpty()) {
        sql += QStringLiteral("AND CustomerID = ? ");
        values << customerId;
    }
    sql += QStringLiteral("ORDER BY OrderDate, TicketID");
    Result<QSqlQuery> query = RunBound(db, sql, values);
    if (!query)
        return Failure{query.error()};
    Result<ReportData> tickets = ReportData::fromQuery(
        query.value(), {{QStringLiteral("OrderDate"), ColumnKind::Date},
                        {QStringLiteral("CashBalance"), ColumnKind::Money},
                        {QStringLiteral("PaymentGiftCertificateAMT"), ColumnKind::Money}});
    if (!tickets)
        return Failure{tickets.error()};
    return ReportData::relate(std::move(customers), tickets.value(), u"CustID", u"CustomerID");
}

} // namespace braidmere
