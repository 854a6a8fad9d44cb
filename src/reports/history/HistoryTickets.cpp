#include "reports/history/HistoryTickets.h"

#include "core/Dates.h"
#include "core/Decimal.h"
#include "core/Money.h"
#include "data/Connections.h"
#include "data/DataAccess.h"
#include "reports/TicketSpan.h"
#include "tickets/LineTables.h"

#include <QHash>

#include <algorithm>
#include <tuple>

namespace braidmere {

namespace {

// The columns of the tickets' read.
enum TicketColumn {
    kCustomerId,
    kCompanyName,
    kContactTitle,
    kContactName,
    kAddress,
    kCity,
    kRegion,
    kPostalCode,
    kCountry,
    kPhone,
    kBirthdayReminder,
    kCreditCardNumber,
    kEmail,
    kTicketId,
    kOrderDate,
    kFirstTender, // Cash, Check, DebitCard, CreditCard, PaymentGiftCertificate
};

// The columns of a lines' read.
enum LineColumn {
    kLineTicket,
    kLineKey,
    kProductName,
    kSalesPrice,
    kWholesalePrice,
    kQuantity,
    kEmployeeId,
    kDiscount,
    kStateTax,
    kCityTax,
    kCountyTax,
    kShown,
};

const QString kTicketColumns = QStringLiteral(
    "c.CustomerID, c.CompanyName, c.ContactTitle, c.ContactName, c.Address, c.City, c.Region, "
    "c.PostalCode, c.Country, c.Phone, c.BirthdayReminder, c.CreditCardNumber, c.Email, o.TicketID, "
    "o.OrderDate, o.Cash, o.\"Check\", o.DebitCard, o.CreditCard, o.PaymentGiftCertificate");

// The texts of a history's reads. `with` goes before each (a WITH clause or nothing), `tickets` is the
// FROM clause that names the ticket o, `where` its condition and `shown` whether a line is listed.
struct HistoryTexts {
    QString tickets;
    QString products;
    QString services;
};

QString linesText(ItemKind kind, const QString& with, const QString& tickets, const QString& where,
                  const QString& shown) {
    const LineTables& t = LineTables::of(kind);
    return with + QStringLiteral("SELECT l.TicketID, l.%1, l.%2, l.SalesPrice, l.WholesalePrice, l.Quantity, "
                                 "l.EmployeeID, l.Discount, l.StateSalesTax, l.CitySalesTax, "
                                 "l.CountySalesTax, %3 FROM %4 JOIN %5 l ON l.TicketID = o.TicketID WHERE %6")
                      .arg(t.lineKey, t.itemName, shown, tickets, t.lines, where);
}

HistoryTexts historyTexts(const QString& with, const QString& tickets, const QString& where,
                          const QString& shown) {
    const QString customers =
        QStringLiteral(" FROM %1 JOIN Customers c ON c.CustomerID = o.CustomerID WHERE %2")
            .arg(tickets, where);
    return {with + QStringLiteral("SELECT ") + kTicketColumns + customers,
            linesText(ItemKind::Product, with, tickets, where, shown),
            linesText(ItemKind::Service, with, tickets, where, shown)};
}

// The reads of the texts, the values of each: `shared` (the WITH clause's and the condition's),
// `lineValues` those of the lines' reads (with the shown column's before the condition's).
HistoryReads historyReads(const HistoryTexts& texts, const QVariantList& shared,
                          const QVariantList& lineValues, bool byCustomer) {
    return {{texts.tickets, shared}, {texts.products, lineValues}, {texts.services, lineValues}, byCustomer};
}

// SQLite's order of UTF-16 code units as code points (UTF-8's byte order): a surrogate of a character past
// U+FFFF after U+E000 to U+FFFF.
int codePointRank(char16_t unit) {
    if (unit >= 0xE000)
        return unit - 0x800;
    if (unit >= 0xD800)
        return unit + 0x2000;
    return unit;
}

// Two stored texts in SQLite's order of them: a null first, then by character, then the shorter first.
// `nocase` is the columns' NOCASE collation, which folds the letters A to Z and nothing else.
int storedTextOrder(const QString& a, const QString& b, bool nocase) {
    if (a.isNull() || b.isNull())
        return int(!a.isNull()) - int(!b.isNull());
    const qsizetype common = std::min(a.size(), b.size());
    for (qsizetype i = 0; i < common; ++i) {
        char16_t x = a[i].unicode();
        char16_t y = b[i].unicode();
        if (nocase) {
            if (x >= u'A' && x <= u'Z')
                x += u'a' - u'A';
            if (y >= u'A' && y <= u'Z')
                y += u'a' - u'A';
        }
        if (x != y)
            return codePointRank(x) < codePointRank(y) ? -1 : 1;
    }
    return a.size() < b.size() ? -1 : (a.size() > b.size() ? 1 : 0);
}

// A ticket as read, with its date as stored (the order's) and its lines by kind and key.
struct ReadLine {
    int kind; // 0 products, 1 services: the order the ticket's taxes are shared out in
    qint64 key;
    HistoryLine line;
    TicketLine money;
};
struct ReadTicket {
    HistoryTicket ticket;
    QString storedDate;
    std::vector<ReadLine> lines;
};

// The tickets' order: by customer (last name, first name and ID, letter case ignored) when asked, then
// by date and number.
bool historyBefore(const ReadTicket& a, const ReadTicket& b, bool byCustomer) {
    if (byCustomer) {
        for (const auto field :
             {&HistoryCustomer::companyName, &HistoryCustomer::contactName, &HistoryCustomer::customerId}) {
            if (const int order = storedTextOrder(a.ticket.customer.*field, b.ticket.customer.*field, true);
                order != 0)
                return order < 0;
        }
    }
    if (const int order = storedTextOrder(a.storedDate, b.storedDate, false); order != 0)
        return order < 0;
    return a.ticket.ticketId < b.ticket.ticketId;
}

QVariant storedDate(const DataRow& row, int column) {
    if (row.isNull(column))
        return {};
    const QString text = row.text(column);
    if (const std::optional<QDate> day = dates::fromIso(QStringView(text).left(10)))
        return *day;
    return text;
}

HistoryCustomer customerOf(const DataRow& row) {
    HistoryCustomer c;
    QString* const fields[] = {&c.customerId, &c.companyName, &c.contactTitle,     &c.contactName,
                               &c.address,    &c.city,        &c.region,           &c.postalCode,
                               &c.country,    &c.phone,       &c.birthdayReminder, &c.creditCardNumber,
                               &c.email};
    for (int i = 0; i < int(std::size(fields)); ++i)
        *fields[i] = row.text(kCustomerId + i);
    return c;
}

} // namespace

HistoryReads CustomerHistoryTickets(const QString& customerId, QDate from, QDate to) {
    static const HistoryTexts texts = historyTexts(
        QString(), QStringLiteral("Orders o"),
        QStringLiteral("o.CustomerID = ? AND o.OrderDate >= ? AND o.OrderDate < ?"), QStringLiteral("1"));
    const QVariantList values = QVariantList{customerId} + dates::dayRange(from, to);
    return historyReads(texts, values, values, false);
}

HistoryReads EmployeeHistoryTickets(const std::optional<QString>& employee, QDate from, QDate to) {
    const QVariantList range = dates::dayRange(from, to);
    if (!employee) {
        static const HistoryTexts every =
            historyTexts(QString(), QStringLiteral("Orders o"),
                         QStringLiteral("o.OrderDate >= ? AND o.OrderDate < ?"), QStringLiteral("1"));
        return historyReads(every, range, range, true);
    }
    // The tickets of those days on which the employee sold a line, whatever day the line itself carries
    // (the line grid lets a line's date be changed). Over a few months each ticket of the range is tested
    // by its own lines (the employee compared with a unary +, its collation kept, so that SQLite looks the
    // ticket's lines up by its number rather than reading every line the employee sold for each ticket);
    // over a longer range the numbers of the tickets the employee's lines name are read once from the
    // index of the employee's lines, and those tickets looked up by number.
    static const HistoryTexts byTicket = historyTexts(
        QString(), QStringLiteral("Orders o"),
        QStringLiteral(
            "o.OrderDate >= ? AND o.OrderDate < ? AND (EXISTS (SELECT 1 FROM OrderDetails d WHERE "
            "d.TicketID = o.TicketID AND +d.EmployeeID = ?) OR EXISTS (SELECT 1 FROM OrderDetails2 d "
            "WHERE d.TicketID = o.TicketID AND +d.EmployeeID = ?))"),
        QStringLiteral("l.EmployeeID = ?"));
    static const HistoryTexts byEmployee = historyTexts(
        QString(), QStringLiteral("Orders o"),
        QStringLiteral("o.OrderDate >= ? AND o.OrderDate < ? AND o.TicketID IN (SELECT TicketID FROM "
                       "OrderDetails WHERE EmployeeID = ? UNION ALL SELECT TicketID FROM OrderDetails2 WHERE "
                       "EmployeeID = ?)"),
        QStringLiteral("l.EmployeeID = ?"));
    // Past about four months of ten years the employee's own lines are the fewer to read.
    constexpr int kByEmployeeShare = 30;
    QSqlDatabase db = GetConnection();
    const HistoryTexts& one = SpansMuchOfHistory(db, from, to, kByEmployeeShare) ? byEmployee : byTicket;
    const QVariantList chosen = range + QVariantList{*employee, *employee};
    return historyReads(one, chosen, QVariantList{*employee} + chosen, true);
}

Result<void> ReadHistoryTickets(const HistoryReads& reads, HistoryTotals totals,
                                const std::function<Result<void>(const HistoryTicket&)>& each) {
    std::vector<ReadTicket> tickets;
    QHash<qint64, std::size_t> byId;
    Result<void> read = Read(GetConnection(), reads.tickets, [&](const DataRow& row) {
        ReadTicket& t = tickets.emplace_back();
        t.ticket.customer = customerOf(row);
        t.ticket.ticketId = row.int64(kTicketId);
        t.storedDate = row.text(kOrderDate);
        t.ticket.orderDate = storedDate(row, kOrderDate);
        for (std::size_t i = 0; i < kTenderCount; ++i)
            t.ticket.tenders[i] = row.text(kFirstTender + int(i));
        byId.insert(t.ticket.ticketId, tickets.size() - 1);
        return true;
    });
    if (!read)
        return read;

    QString failed;
    TicketLine::Columns columns;
    columns.at = {kSalesPrice, kWholesalePrice, kQuantity, kDiscount, kStateTax, kCityTax, kCountyTax};
    for (const ItemKind kind : {ItemKind::Product, ItemKind::Service}) {
        read = Read(
            GetConnection(), kind == ItemKind::Product ? reads.products : reads.services,
            [&](const DataRow& row) {
                const qint64 ticketId = row.int64(kLineTicket);
                const auto ticket = byId.constFind(ticketId);
                if (ticket == byId.constEnd())
                    return true; // a ticket of no customer
                Result<TicketLine> money = TicketLine::fromRow(row, columns, kind);
                if (!money) {
                    failed = QStringLiteral("Ticket %1: %2").arg(ticketId).arg(money.error());
                    return false;
                }
                // The amounts shown are the ones the line's money was read as; an empty cell
                // shows empty.
                const TicketLine& parsed = money.value();
                const auto shownAs = [&row](int column, const QVariant& value) {
                    return row.isNull(column) ? QVariant() : value;
                };
                tickets[*ticket].lines.push_back(
                    {.kind = kind == ItemKind::Product ? 0 : 1,
                     .key = row.int64(kLineKey),
                     .line = {.productName = row.text(kProductName),
                              .salesPrice = shownAs(kSalesPrice, QVariant::fromValue(parsed.salesPrice)),
                              .backBar = shownAs(kWholesalePrice, QVariant::fromValue(parsed.wholesalePrice)),
                              .quantity = shownAs(kQuantity, parsed.quantity.toText()),
                              .employeeId = row.text(kEmployeeId),
                              .shown = row.int64(kShown) != 0},
                     .money = parsed});
                return true;
            });
        if (!read)
            return read;
        if (!failed.isNull())
            return Failure{failed};
    }

    // The tickets in the history's order, each whole with its lines and their amounts.
    std::vector<std::size_t> order(tickets.size());
    for (std::size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return historyBefore(tickets[a], tickets[b], reads.byCustomer);
    });
    std::vector<TicketLine> money;
    for (const std::size_t i : order) {
        ReadTicket& t = tickets[i];
        std::sort(t.lines.begin(), t.lines.end(), [](const ReadLine& a, const ReadLine& b) {
            return std::tie(a.kind, a.key) < std::tie(b.kind, b.key);
        });
        money.clear();
        t.ticket.lines.reserve(t.lines.size());
        for (ReadLine& line : t.lines) {
            money.push_back(line.money);
            t.ticket.lines.push_back(std::move(line.line));
        }
        const Result<std::vector<HistoryAmount>> amounts = HistoryAmounts(totals, money);
        if (!amounts)
            return Failure{QStringLiteral("Ticket %1: %2").arg(t.ticket.ticketId).arg(amounts.error())};
        for (std::size_t l = 0; l < t.ticket.lines.size(); ++l)
            t.ticket.lines[l].amount = amounts.value()[l];
        if (Result<void> handed = each(t.ticket); !handed)
            return handed;
        t = {}; // let go of it
    }
    return success();
}

} // namespace braidmere
