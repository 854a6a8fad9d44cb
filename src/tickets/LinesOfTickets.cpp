/*
 * Reads the product and service lines of the tickets a condition picks and hands them to a
 * callback one ticket at a time. Each kind runs its own query, ordered by ticket and then line
 * key, and a KindLines reads it in batches. ReadLinesOfTickets merges the two ordered streams by
 * always taking the lowest ticket at their heads. The other functions build conditions for it: a
 * single ticket, a listed set of tickets, or a date range narrowed to a range of ticket IDs.
 */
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
    // This holds every column of the row as read, and it is filled only when the reading asks for
    // keepStored.
    QVariantList stored; // when kept
};

// The line's day from the first ten characters of its date, read without making a string.
QDate lineDay(const DataRow& row, int column) {
    const QByteArrayView stored = row.utf8(column);
    if (stored.isNull())
        return {};
    // Up to ten bytes are widened into a fixed buffer, so a stored date followed by a time yields
    // only its date part.
    std::array<char16_t, 10> day{};
    const qsizetype length = std::min<qsizetype>(stored.size(), qsizetype(day.size()));
    for (qsizetype i = 0; i < length; ++i)
        day[size_t(i)] = char16_t(uchar(stored[i]));
    // A byte above 0x7f is not ASCII, so the value is decoded as UTF-8 and its first ten
    // characters are taken. A null column or a text that does not parse gives an invalid QDate.
    if (std::any_of(day.begin(), day.begin() + length, [](char16_t c) { return c > 0x7f; }))
        return dates::fromIso(QString::fromUtf8(stored).left(10)).value_or(QDate());
    return dates::fromIso(QStringView(day.data(), length)).value_or(QDate());
}

// Where the line's money stands among the columns read (LineColumn), in the order of TicketLine::Columns.
const TicketLine::Columns& readLineColumns() {
    // These are the positions of the line's money columns within TicketLineColumns, which is the
    // order that TicketLine::fromRow receives them in.
    static const TicketLine::Columns columns{{int(LineColumn::SalesPrice), int(LineColumn::WholesalePrice),
                                              int(LineColumn::QuantitySold), int(LineColumn::Discount),
                                              int(LineColumn::StateSalesTax), int(LineColumn::CitySalesTax),
                                              int(LineColumn::CountySalesTax)}};
    return columns;
}

// The lines of one kind of the tickets the condition picks, read by ticket a batch at a time, so that a
// year of lines is never held.
class KindLines {
public:
    KindLines(ItemKind kind, LineReading reading)
        : m_kind(kind)
        , m_reading(reading) {}

    // The caller's condition text goes into the WHERE clause and its values are bound. The ORDER
    // BY keeps each ticket's lines together, which take relies on.
    Result<void> start(QSqlDatabase& db, const Statement& condition) {
        const LineTables& t = LineTables::of(m_kind);
        const QString sql =
            QStringLiteral("SELECT %1 FROM %2 WHERE %3 ORDER BY TicketID, %4")
                .arg(TicketLineColumns(m_kind).join(QStringLiteral(", ")), t.lines, condition.sql, t.lineKey);
        return m_reader.start(db, {sql, condition.values});
    }

    // Whether a line is left to take, reading the next batch when the last is used up.
    Result<bool> ready() {
        // This loops while the batch is used up, so a batch that adds no line leads to another
        // read rather than a false answer.
        while (m_at == m_batch.size()) {
            if (!m_reader.reading())
                return false;
            m_batch.clear();
            m_at = 0;
            const Result<bool> read = m_reader.next(kBatch, [this](const DataRow& row) { add(row); });
            if (!read)
                return Failure{read.error()};
            // add cannot return an error through the reader, so the first row that failed to
            // convert is reported once the batch is done.
            if (!m_failed.isNull())
                return Failure{m_failed};
        }
        return true;
    }
    // This is valid only after ready() has returned true.
    qint64 nextTicket() const { return m_batch[m_at].ticket; }

    // Appends the ticket's lines of this kind, the next to take.
    Result<void> take(qint64 ticket, LinesOfTicket& into) {
        for (;;) {
            const Result<bool> more = ready();
            if (!more)
                return Failure{more.error()};
            // It stops at the end of the lines or at the first line of a later ticket, and leaves
            // that line for the next call.
            if (!more.value() || nextTicket() != ticket)
                return success();
            ReadLine& line = m_batch[m_at];
            into.lines.push_back(line.line);
            into.dates.push_back(line.date);
            if (m_reading.keepStored)
                into.stored.push_back(std::move(line.stored));
            ++m_at;
        }
    }

private:
    static constexpr qint64 kBatch = 512;

    void add(const DataRow& row) {
        // After one failure the remaining rows are skipped, so the error reported is the first
        // one.
        if (!m_failed.isNull())
            return;
        const qint64 ticket = row.int64(int(LineColumn::Ticket));
        Result<TicketLine> line = TicketLine::fromRow(row, readLineColumns(), m_kind);
        if (!line) {
            switch (m_reading.name) {
            case NameInFailure::Ticket:
                m_failed = QStringLiteral("Ticket %1: %2").arg(ticket).arg(line.error());
                break;
            case NameInFailure::Line:
                m_failed =
                    QStringLiteral("the line \"%1\": %2").arg(row.text(int(LineColumn::Name)), line.error());
                break;
            case NameInFailure::Nothing:
                m_failed = line.error();
                break;
            }
            return;
        }
        ReadLine& read =
            m_batch.emplace_back(ReadLine{ticket, lineDay(row, int(LineColumn::Date)), line.value(), {}});
        if (m_reading.keepStored) {
            read.stored.reserve(row.columnCount());
            for (int c = 0; c < row.columnCount(); ++c)
                read.stored << row.value(c);
        }
    }

    ItemKind m_kind;
    LineReading m_reading;
    RowReader m_reader;
    std::vector<ReadLine> m_batch;
    size_t m_at = 0;
    QString m_failed;
};

} // namespace

// add and readLineColumns index rows by LineColumn positions, so this column order has to line up
// with them. Each list is built once and returned by reference.
const QStringList& TicketLineColumns(ItemKind kind) {
    static const auto columnsOf = [](ItemKind of) {
        const LineTables& t = LineTables::of(of);
        return QStringList{t.lineKey,
                           QStringLiteral("TicketID"),
                           t.itemKey,
                           t.itemName,
                           QStringLiteral("CategoryName"),
                           QStringLiteral("Quantity"),
                           QStringLiteral("UnitPrice"),
                           QStringLiteral("SalesPrice"),
                           QStringLiteral("WholesalePrice"),
                           QStringLiteral("Discount"),
                           QStringLiteral("StateSalesTax"),
                           QStringLiteral("CitySalesTax"),
                           QStringLiteral("CountySalesTax"),
                           QStringLiteral("TicketDate"),
                           QStringLiteral("EmployeeID")};
    };
    static const QStringList products = columnsOf(ItemKind::Product);
    static const QStringList services = columnsOf(ItemKind::Service);
    return kind == ItemKind::Product ? products : services;
}

// Example: product lines on tickets 3 and 5 and service lines on tickets 4 and 5 give three calls,
// for 3 (products only), 4 (services only) and 5 (the product lines, then the service lines).
Result<void> ReadLinesOfTickets(QSqlDatabase db, const Statement& condition, const EachTicketLines& each,
                                LineReading reading) {
    KindLines products(ItemKind::Product, reading);
    KindLines services(ItemKind::Service, reading);
    // Both queries are started before anything is read, because the merge below draws on both
    // together.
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
        // When one kind is used up, the other kind's head ticket is taken; otherwise the lower of
        // the two head tickets is taken.
        ticket.ticket = !product.value()   ? services.nextTicket()
                        : !service.value() ? products.nextTicket()
                                           : std::min(products.nextTicket(), services.nextTicket());
        // The same LinesOfTicket is reused each round, so its lists are emptied before the next
        // ticket fills them.
        ticket.lines.clear();
        ticket.dates.clear();
        ticket.stored.clear();
        for (KindLines* kind : {&products, &services}) {
            if (Result<void> taken = kind->take(ticket.ticket, ticket); !taken)
                return taken;
        }
        // A failure from the callback ends the whole read and is returned as it is.
        if (Result<void> handled = each(ticket); !handled)
            return handled;
    }
}

Result<LinesOfTicket> ReadTicketLines(QSqlDatabase db, qint64 ticketId, LineReading reading) {
    static const QString oneTicket = QStringLiteral("TicketID = ?");
    // A ticket with no lines comes back with its number set and empty lists, because the callback
    // never runs.
    LinesOfTicket lines{.ticket = ticketId};
    const Result<void> read = ReadLinesOfTickets(
        db, {oneTicket, {ticketId}},
        [&](const LinesOfTicket& t) {
            lines = t;
            return success();
        },
        reading);
    if (!read)
        return Failure{read.error()};
    return lines;
}

// The IDs are bound as one JSON array to a single placeholder, so any number of tickets needs only
// one value. An empty list binds "[]" and picks nothing.
Statement TicketsListed(const std::vector<qint64>& tickets) {
    static const QString listed = QStringLiteral("TicketID IN (SELECT value FROM json_each(?))");
    QJsonArray numbers;
    for (qint64 ticket : tickets)
        numbers.append(ticket);
    return {listed, {QString::fromUtf8(QJsonDocument(numbers).toJson(QJsonDocument::Compact))}};
}

// This gives the lowest and highest TicketID that has a line dated from days[0] up to but not
// including days[1], over all the kinds given. Example: products 7..40 and services 3..22 give [3,
// 40]; with no such line both ends stay null.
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

// The ticket range is taken from the dates, so the walk in ticket order covers only those IDs, and
// each line's date is still tested. If no line matched, the null ends make the TicketID
// comparisons never true, so nothing is picked.
Result<Statement> LinesDatedInTicketOrder(QSqlDatabase db, ItemKind kind, const QVariantList& days) {
    const Result<QVariantList> ends = TicketsWithLinesDated(db, {kind}, days);
    if (!ends)
        return Failure{ends.error()};
    // "+" keeps SQLite off the date index, whose order is not the tickets'.
    static const QString dated =
        QStringLiteral("TicketID >= ? AND TicketID <= ? AND +TicketDate >= ? AND +TicketDate < ?");
    // The values follow the four placeholders in order: the two ends, then the two days.
    return Statement{dated, ends.value() + days};
}

} // namespace braidmere
