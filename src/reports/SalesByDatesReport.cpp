#include "reports/SalesByDatesReport.h"

#include "core/Dates.h"
#include "data/Connections.h"
#include "data/DataAccess.h"
#include "report/ReportItems.h"
#include "tickets/LinesOfTickets.h"
#include "tickets/TicketTotals.h"

#include "core/TypedValues.h"

#include <QColor>

#include <algorithm>
#include <vector>

namespace braidmere {

namespace {

using namespace rpt;

const QColor kSalesDarkBlue(0, 0, 64);
const QColor kSalesYellowBand(255, 255, 192);
const QColor kSalesGreyBand(224, 224, 224);
constexpr int kSalesBand = 285;
constexpr int kSalesWidth = 9360;
constexpr int kSalesCaptionLeft = 3600, kSalesCaptionWidth = 3300, kSalesAmountLeft = 7000,
              kSalesAmountWidth = 2360;

struct DetailLine {
    const char* caption;
    const char* field;
};

struct SalesLayout {
    const QString* name;
    const char* title;
    const char* font;
    std::vector<const char*> notes;
    std::vector<DetailLine> lines;
    int bands;
    int ruleAbove; // the band a rule runs across the top of; -1 for a rule at the foot, 0 for none
    std::vector<DetailLine> totals;
};

SalesLayout salesLayout(SalesKind kind) {
    switch (kind) {
    case SalesKind::Products:
        return {&screens::DataReport4,
                "Products Sold by Salon",
                "Times New Roman",
                {"Product and Backbar totals shown include sales tax"},
                {{"Product Total This Ticket:", "retail_total"},
                 {"Backbar Total This Ticket:", "wholesale_total"},
                 {"Product Tax This Ticket", "retail_tax"},
                 {"BackBar Tax This Ticket", "wholesale_tax"}},
                4,
                -1,
                {{"Total Of All Products Sold", "retail_total"},
                 {"BackBar Totals by Dates", "wholesale_total"},
                 {"Product Tax Totals", "retail_tax"},
                 {"BackBar Tax Totals", "wholesale_tax"}}};
    case SalesKind::Services:
        return {
            &screens::DataReport6,
            "Services Sold by Salon",
            "Arial",
            {"Service totals include any sales tax"},
            {{"Service Total This Ticket:", "service_total"}, {"Sales Tax Services", "service_tax"}},
            3,
            2,
            {{"Total Of All Services Sold", "service_total"}, {"Total Of All Service Tax", "service_tax"}}};
    case SalesKind::All:
        break;
    }
    return {&screens::DataReport7,
            "Products and Services Sold by Salon",
            "Arial",
            {"All Products ,Service and Backbar totals include sales tax.",
             "Taxes are totaled for County,State and City for Products, Backbar and Services."},
            {{"Service Total This Ticket:", "servicetotal"},
             {"Product Total This Ticket:", "retailtotal"},
             {"Backbar Total This Ticket:", "wholesaletotal"},
             {"Product Tax This Ticket", "retail_tax"},
             {"BackBar Tax This Ticket", "wholesale_tax"},
             {"Service Tax This Ticket", "service_tax"}},
            6,
            0,
            {{"Service Totals by Dates", "servicetotal"},
             {"Product Totals by Dates", "retailtotal"},
             {"BackBar Totals by Dates", "wholesaletotal"},
             {"Product Tax Totals", "retail_tax"},
             {"BackBar Tax Totals", "wholesale_tax"},
             {"Service Tax Totals", "service_tax"}}};
}

const QString& rangeLabel() {
    static const QString name = QStringLiteral("lblRptDateRange");
    return name;
}

// A ticket's money, line by line, as its totals work it out from all its lines.
Result<std::vector<LineMoney>> ticketMoney(const LinesOfTicket& ticket) {
    Result<TicketTotals> totals = TicketTotals::fromLines(ticket.lines);
    if (!totals)
        return Failure{QStringLiteral("Ticket %1: %2").arg(ticket.ticket).arg(totals.error())};
    return std::move(totals.value().lines);
}

QVariant moneyValue(Money m) {
    return QVariant::fromValue(m);
}
QVariant dayValue(QDate date) {
    return date.isValid() ? QVariant(date) : QVariant(QMetaType(QMetaType::QDate));
}

// Products or services: the sums of each ticket's lines of that kind, by line date, for the lines dated in
// the range. The products' back bar is every back bar of those days, a service line's included: the
// ticket's back-bar total and its ledger rows hold them all, and the services' figures hold none.
Result<ReportData> linesByTicketAndDate(QSqlDatabase& db, ItemKind kind, QDate from, QDate to) {
    static const QString withProductLine = QStringLiteral(
        "TicketID IN (SELECT TicketID FROM OrderDetails WHERE TicketDate >= ? AND TicketDate < ? UNION "
        "SELECT TicketID FROM OrderDetails2 WHERE TicketDate >= ? AND TicketDate < ? "
        "AND WholesalePrice <> 0)");
    static const QString withServiceLine = QStringLiteral(
        "TicketID IN (SELECT TicketID FROM OrderDetails2 WHERE TicketDate >= ? AND TicketDate < ?)");
    const QVariantList range = dates::dayRange(from, to);
    const QVariantList days = kind == ItemKind::Product ? range + range : range;

    ReportData rows(kind == ItemKind::Product
                        ? QStringList{QStringLiteral("TicketID"), QStringLiteral("TicketDate"),
                                      QStringLiteral("retail_total"), QStringLiteral("retail_tax"),
                                      QStringLiteral("wholesale_total"), QStringLiteral("wholesale_tax")}
                        : QStringList{QStringLiteral("TicketID"), QStringLiteral("TicketDate"),
                                      QStringLiteral("service_total"), QStringLiteral("service_tax")});
    struct Sums {
        QDate date;
        Money saleTotal, saleTax, backBarTotal, backBarTax;
    };
    std::vector<Sums> byDate; // in date order
    const Result<void> read = ReadLinesOfTickets(
        db, {kind == ItemKind::Product ? withProductLine : withServiceLine, days},
        [&](const LinesOfTicket& ticket) -> Result<void> {
            const Result<std::vector<LineMoney>> lines = ticketMoney(ticket);
            if (!lines)
                return lines.failure();
            byDate.clear();
            for (size_t i = 0; i < ticket.lines.size(); ++i) {
                const QDate date = ticket.dates[i];
                const LineMoney& m = lines.value()[i];
                const bool ofTheKind = ticket.lines[i].kind == kind;
                const bool backBarOfAService = kind == ItemKind::Product && !ofTheKind &&
                                               (!m.backBar.isZero() || !m.backBarTax.sum().isZero());
                if ((!ofTheKind && !backBarOfAService) || !date.isValid() || date < from || date > to)
                    continue;
                auto s = std::lower_bound(byDate.begin(), byDate.end(), date,
                                          [](const Sums& e, QDate d) { return e.date < d; });
                if (s == byDate.end() || s->date != date)
                    s = byDate.insert(s, Sums{.date = date});
                if (ofTheKind) {
                    s->saleTotal += m.saleTotal();
                    s->saleTax += m.saleTax.sum();
                }
                s->backBarTotal += m.backBarTotal();
                s->backBarTax += m.backBarTax.sum();
            }
            for (const Sums& s : byDate) {
                if (kind == ItemKind::Product)
                    rows.addRow({ticket.ticket, dayValue(s.date), moneyValue(s.saleTotal),
                                 moneyValue(s.saleTax), moneyValue(s.backBarTotal),
                                 moneyValue(s.backBarTax)});
                else
                    rows.addRow(
                        {ticket.ticket, dayValue(s.date), moneyValue(s.saleTotal), moneyValue(s.saleTax)});
            }
            return success();
        });
    if (!read)
        return read.failure();
    return rows;
}

// A ticket's three taxes as its lines share them, and the dates of its service lines in order.
struct TicketTaxes {
    qint64 ticket;
    Money retailTax, wholesaleTax, serviceTax;
    std::vector<QDate> serviceDates;
};

// Every ticket dated in the range with its stored totals and its lines' taxes, once per date of its
// service lines.
Result<ReportData> ticketsWithTaxes(QSqlDatabase& db, QDate from, QDate to) {
    const QVariantList days = dates::dayRange(from, to);
    static const QString inRange =
        QStringLiteral("TicketID IN (SELECT TicketID FROM Orders WHERE OrderDate >= ? AND OrderDate < ?)");
    std::vector<TicketTaxes> taxes; // in ticket order, those with lines
    const Result<void> read =
        ReadLinesOfTickets(db, {inRange, days}, [&](const LinesOfTicket& ticket) -> Result<void> {
            const Result<std::vector<LineMoney>> lines = ticketMoney(ticket);
            if (!lines)
                return lines.failure();
            TicketTaxes t{.ticket = ticket.ticket};
            for (size_t i = 0; i < ticket.lines.size(); ++i) {
                const LineMoney& m = lines.value()[i];
                // Every back bar's tax, a service line's included, as the stored back-bar total holds every
                // back bar with its tax and the products' report counts them.
                t.wholesaleTax += m.backBarTax.sum();
                if (ticket.lines[i].kind == ItemKind::Product) {
                    t.retailTax += m.saleTax.sum();
                } else {
                    t.serviceTax += m.saleTax.sum();
                    if (std::find(t.serviceDates.begin(), t.serviceDates.end(), ticket.dates[i]) ==
                        t.serviceDates.end())
                        t.serviceDates.push_back(ticket.dates[i]);
                }
            }
            std::sort(t.serviceDates.begin(), t.serviceDates.end());
            taxes.push_back(std::move(t));
            return success();
        });
    if (!read)
        return read.failure();

    ReportData rows({QStringLiteral("TicketID"), QStringLiteral("TicketDate"), QStringLiteral("RetailTotal"),
                     QStringLiteral("WholesaleTotal"), QStringLiteral("ServiceTotal"),
                     QStringLiteral("retail_tax"), QStringLiteral("wholesale_tax"),
                     QStringLiteral("service_tax")});
    static const QString stored =
        QStringLiteral("SELECT TicketID, RetailTotal, WholesaleTotal, ServiceTotal FROM Orders "
                       "WHERE OrderDate >= ? AND OrderDate < ? ORDER BY OrderDate, TicketID");
    static const TicketTaxes none{.ticket = 0, .serviceDates = {QDate()}};
    const Result<void> listed = Read(db, {stored, days}, [&](const DataRow& row) {
        const qint64 ticket = row.int64(0);
        const auto found = std::lower_bound(taxes.begin(), taxes.end(), ticket,
                                            [](const TicketTaxes& t, qint64 id) { return t.ticket < id; });
        const TicketTaxes& t = found != taxes.end() && found->ticket == ticket ? *found : none;
        const std::vector<QDate>& serviceDates = t.serviceDates.empty() ? none.serviceDates : t.serviceDates;
        for (QDate date : serviceDates)
            rows.addRow({ticket, dayValue(date), moneyValue(values::storedMoney(row.value(1))),
                         moneyValue(values::storedMoney(row.value(2))),
                         moneyValue(values::storedMoney(row.value(3))), moneyValue(t.retailTax),
                         moneyValue(t.wholesaleTax), moneyValue(t.serviceTax)});
    });
    if (!listed)
        return listed.failure();
    return rows;
}

} // namespace

const QString& SalesByDatesReport::name(SalesKind kind) {
    return *salesLayout(kind).name;
}

ReportDefinition SalesByDatesReport::layout(SalesKind kind) {
    const SalesLayout s = salesLayout(kind);
    const Look blue{.color = kSalesDarkBlue};
    ReportDefinition report{
        .name = *s.name,
        .title = kind == SalesKind::Products   ? QStringLiteral("Braidmere -Products")
                 : kind == SalesKind::Services ? QStringLiteral("Braidmere -Services")
                                               : QStringLiteral("Braidmere - Products and Services"),
        .maximized = true,
    };

    report.reportHeader = {.name = QStringLiteral("Section4"), .height = 360 + 300 * int(s.notes.size())};
    report.reportHeader.items.push_back(heading(s.title, {0, 0, kSalesWidth, 330},
                                                {.font = {.family = QString::fromLatin1(s.font),
                                                          .size = kind == SalesKind::Products ? 12 : 9.75,
                                                          .bold = true}}));
    for (size_t i = 0; i < s.notes.size(); ++i)
        report.reportHeader.items.push_back(label(s.notes[i], {0, 360 + 300 * int(i), kSalesWidth, 240},
                                                  {.color = i == 1 ? QColor(Qt::blue) : QColor(Qt::black)}));

    report.pageHeader = {
        .name = QStringLiteral("Section2"),
        .height = 900,
        .items = {label("Pg#", {0, 0, 900, 240}, blue), label("%p", {900, 0, 900, 240}, blue),
                  label("%D", {5000, 0, 4360, 240}, {.align = Align::Right}),
                  label("Total Pgs", {0, 300, 900, 240}, blue), label("%P", {900, 300, 900, 240}, blue),
                  heading("", {0, 600, kSalesWidth, 240}, {.name = rangeLabel()})}};

    report.detail = {.name = QStringLiteral("Section1"), .height = kSalesBand * s.bands + 60};
    std::vector<ReportItem>& items = report.detail.items;
    for (int band = 0; band < s.bands; ++band)
        items.push_back(Shape{.rect = {0, band * kSalesBand, kSalesWidth, kSalesBand},
                              .fill = band % 2 == 0 ? kSalesYellowBand : kSalesGreyBand});
    items.push_back(label("TicketID:", {60, 20, 900, 240}));
    items.push_back(field("TicketID", {1000, 20, 1400, 240}));
    items.push_back(label("Date:", {60, kSalesBand + 20, 900, 240}));
    items.push_back(field("TicketDate", {60, 2 * kSalesBand + 20, 1600, 240},
                          {.format = fmt::datePattern(QStringLiteral("M/d/yyyy"))}));
    for (size_t i = 0; i < s.lines.size(); ++i) {
        const int top = int(i) * kSalesBand + 20;
        items.push_back(label(s.lines[i].caption, {kSalesCaptionLeft, top, kSalesCaptionWidth, 240}));
        items.push_back(money(s.lines[i].field, {kSalesAmountLeft, top, kSalesAmountWidth, 240},
                              {.align = Align::Right}));
    }
    if (s.ruleAbove > 0)
        items.push_back(Line{.rect = {0, s.ruleAbove * kSalesBand, kSalesWidth, 0}});
    else if (s.ruleAbove < 0)
        items.push_back(Line{.rect = {0, s.bands * kSalesBand + 30, kSalesWidth, 0}});

    report.pageFooter = {.name = QStringLiteral("Section3"), .height = 0};
    report.reportFooter = {.name = QStringLiteral("Section5"), .height = 300 * int(s.totals.size()) + 120};
    for (size_t i = 0; i < s.totals.size(); ++i) {
        const int top = 120 + 300 * int(i);
        report.reportFooter.items.push_back(
            heading(s.totals[i].caption, {kSalesCaptionLeft - 1000, top, kSalesCaptionWidth + 1000, 240}));
        report.reportFooter.items.push_back(Function{.name = QStringLiteral("Function%1").arg(i + 1),
                                                     .field = QString::fromLatin1(s.totals[i].field),
                                                     .rect = {kSalesAmountLeft, top, kSalesAmountWidth, 240},
                                                     .format = fmt::dollars,
                                                     .align = Align::Right});
    }
    return report;
}

Result<ReportDefinition> SalesByDatesReport::layoutFor(SalesKind kind, const QString& rangeCaption) {
    ReportDefinition report = layout(kind);
    if (Result<void> set = report.setCaption(rangeLabel(), rangeCaption); !set)
        return Failure{set.error()};
    return report;
}

Result<ReportData> SalesByDatesReport::data(SalesKind kind, QDate from, QDate to) {
    QSqlDatabase db = GetConnection();
    switch (kind) {
    case SalesKind::Products:
        return linesByTicketAndDate(db, ItemKind::Product, from, to);
    case SalesKind::Services:
        return linesByTicketAndDate(db, ItemKind::Service, from, to);
    case SalesKind::All:
        break;
    }
    return ticketsWithTaxes(db, from, to);
}

} // namespace braidmere
