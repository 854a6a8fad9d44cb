#include "tickets/LinesOfTickets.h"

#include "core/Dates.h"
#include "data/DataAccess.h"
#include "tickets/LineTables.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <algorithm>
#include <array>

namespace braidmere {

namespace {

// A line as read, before its ticket's lines are put together.
struct ReadLine {
    qint64 ticket;
    QDate date;
    TicketLine line;
};

// The line's day from the first ten characters of its date, read without making a string.
QDate lineDay(const DataRow& row, int column) {
    const QByteArrayView stored = row.utf8(column);
    if (stored.isNull())
        return {};
    std::array<char16_t, 10> day{};
    const qsizetype length = std::min<qsizetype>(stored.size(), qsizetype(day.size()));
    for (qsizetype i = 0; i < length; ++i)
        day[size_t(i)] = char16_t(uchar(stored[i]));
    if (std::any_of(day.begin(), day.begin() + length, [](char16_t c) { return c > 0x7f; }))
        return dates::fromIso(QString::fromUtf8(stored).left(10)).value_or(QDate());
    return dates::fromIso(QStringView(day.data(), length)).value_or(QDate());
}

// The columns every line statement gives, in this order: the line's money from the third on.
const TicketLine::Columns& readLineColumns() {
    static const TicketLine::Columns columns{{2, 3, 4, 5, 6, 7, 8}};
    return columns;
}

// The lines of one kind of the tickets the condition picks, read by ticket a batch at a time, so that a
// year of lines is never held.
class KindLines {
public:
    KindLines(ItemKind kind, NameTicket name)
        : m_kind(kind)
        , m_name(name) {}

    Result<void> start(QSqlDatabase& db, const Statement& condition) {
        const LineTables& t = LineTables::of(m_kind);
        const QString sql =
            QStringLiteral("SELECT TicketID, TicketDate, SalesPrice, WholesalePrice, Quantity, "
                           "Discount, StateSalesTax, CitySalesTax, CountySalesTax FROM %1 WHERE "
                           "%2 ORDER BY TicketID, %3")
                .arg(t.lines, condition.sql, t.lineKey);
        return m_reader.start(db, {sql, condition.values});
    }

    // Whether a line is left to take, reading the next batch when the last is used up.
    Result<bool> ready() {
        while (m_at == m_batch.size()) {
            if (!m_reader.reading())
                return false;
            m_batch.clear();
            m_at = 0;
            const Result<bool> read = m_reader.next(kBatch, [this](const DataRow& row) { add(row); });
            if (!read)
                return Failure{read.error()};
            if (!m_failed.isNull())
                return Failure{m_failed};
        }
        return true;
    }
    qint64 nextTicket() const { return m_batch[m_at].ticket; }

    // Appends the ticket's lines of this kind, the next to take.
    Result<void> take(qint64 ticket, LinesOfTicket& into) {
        for (;;) {
            const Result<bool> more = ready();
            if (!more)
                return Failure{more.error()};
            if (!more.value() || nextTicket() != ticket)
                return success();
            into.lines.push_back(m_batch[m_at].line);
            into.dates.push_back(m_batch[m_at].date);
            ++m_at;
        }
    }

private:
    static constexpr qint64 kBatch = 512;

    void add(const DataRow& row) {
        if (!m_failed.isNull())
            return;
        Result<TicketLine> line = TicketLine::fromRow(row, readLineColumns(), m_kind);
        if (!line) {
            m_failed = m_name == NameTicket::InFailure
                           ? QStringLiteral("Ticket %1: %2").arg(row.int64(0)).arg(line.error())
                           : line.error();
            return;
        }
        m_batch.push_back({row.int64(0), lineDay(row, 1), line.value()});
    }

    ItemKind m_kind;
    NameTicket m_name;
    RowReader m_reader;
    std::vector<ReadLine> m_batch;
    size_t m_at = 0;
    QString m_failed;
};

} // namespace

Result<void> ReadLinesOfTickets(QSqlDatabase db, const Statement& condition, const EachTicketLines& each,
                                NameTicket name) {
    KindLines products(ItemKind::Product, name);
    KindLines services(ItemKind::Service, name);
    for (KindLines* kind : {&products, &services}) {
        if (Result<void> started = kind->start(db, condition); !started)
            return started;
    }
    // Both are read in ticket order: each ticket's product lines, then its service lines.
    LinesOfTicket ticket;
    for (;;) {
        const Result<bool> product = products.ready();
        if (!product)
            return Failure{product.error()};
        const Result<bool> service = services.ready();
        if (!service)
            return Failure{service.error()};
        if (!product.value() && !service.value())
            return success();
        ticket.ticket = !product.value()   ? services.nextTicket()
                        : !service.value() ? products.nextTicket()
                                           : std::min(products.nextTicket(), services.nextTicket());
        ticket.lines.clear();
        ticket.dates.clear();
        for (KindLines* kind : {&products, &services}) {
            if (Result<void> taken = kind->take(ticket.ticket, ticket); !taken)
                return taken;
        }
        if (Result<void> handled = each(ticket); !handled)
            return handled;
    }
}

Statement TicketsListed(const std::vector<qint64>& tickets) {
    static const QString listed = QStringLiteral("TicketID IN (SELECT value FROM json_each(?))");
    QJsonArray numbers;
    for (qint64 ticket : tickets)
        numbers.append(ticket);
    return {listed, {QString::fromUtf8(QJsonDocument(numbers).toJson(QJsonDocument::Compact))}};
}

Result<QVariantList> TicketsWithLinesDated(QSqlDatabase db, const std::vector<ItemKind>& kinds,
                                           const QVariantList& days) {
    QVariantList ends{QVariant(), QVariant()};
    for (ItemKind kind : kinds) {
        // From the index on (TicketDate, TicketID) alone.
        const QString bounds =
            QStringLiteral(
                "SELECT min(TicketID), max(TicketID) FROM %1 WHERE TicketDate >= ? AND TicketDate < ?")
                .arg(LineTables::of(kind).lines);
        const Result<void> read = Read(db, {bounds, days}, [&](const DataRow& row) {
            if (!row.isNull(0) && (ends[0].isNull() || row.int64(0) < ends[0].toLongLong()))
                ends[0] = row.int64(0);
            if (!row.isNull(1) && (ends[1].isNull() || row.int64(1) > ends[1].toLongLong()))
                ends[1] = row.int64(1);
        });
        if (!read)
            return Failure{read.error()};
    }
    return ends;
}

Result<Statement> LinesDatedInTicketOrder(QSqlDatabase db, ItemKind kind, const QVariantList& days) {
    const Result<QVariantList> ends = TicketsWithLinesDated(db, {kind}, days);
    if (!ends)
        return Failure{ends.error()};
    // "+" keeps SQLite off the date index, whose order is not the tickets'.
    static const QString dated =
        QStringLiteral("TicketID >= ? AND TicketID <= ? AND +TicketDate >= ? AND +TicketDate < ?");
    return Statement{dated, ends.value() + days};
}

} // namespace braidmere
