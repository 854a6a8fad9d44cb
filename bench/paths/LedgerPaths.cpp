// The ledger's record screen over every BusinessLedger row: open, to the last row and back, and Qt's
// painting after each step.
#include "paths/AllPaths.h"

#include "BareStatement.h"
#include "LedgerScreen.h"

#include "data/Connections.h"
#include "data/Schema.h"
#include "record/KeysetQueries.h"
#include "record/RecordCursor.h"
#include "record/screens/RecordFrame.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>

#include <algorithm>
#include <memory>
#include <set>

namespace braidmere::bench {

namespace {

RecordSource g_source; // as the frame spells the table's names
qint64 g_ledgerRows = 0;

// Lets the screen paint; false when its grid never painted.
bool painted(const LedgerScreen& screen, int paintsBefore) {
    for (int pass = 0; pass < 100 && screen.gridPaints() == paintsBefore; ++pass)
        QApplication::processEvents();
    return screen.gridPaints() > paintsBefore;
}

Result<void> expectStatus(const LedgerScreen& screen, qint64 position, const char* when) {
    const QString expected = QStringLiteral("Record: %1").arg(position);
    const QString shown = screen.frame()->lblStatus->text();
    if (shown != expected)
        return Failure{QStringLiteral("%1 the status shows \"%2\", not \"%3\"")
                           .arg(QLatin1String(when), shown, expected)};
    return success();
}

// The rows as the ledger stands now: other paths may have added rows since the last run.
Result<void> takeRowCount() {
    RecordCursor cursor;
    if (Result<void> opened = cursor.open(LedgerScreen::source(), GetConnection()); !opened)
        return opened;
    g_source = cursor.source();
    Result<qint64> rows = cursor.count();
    if (!rows)
        return Failure{rows.error()};
    g_ledgerRows = rows.value();
    return success();
}

// The screen built, loaded, shown with its rows; then moved to its last row and back to the first. Each
// step is timed twice: the frame's work, up to the grid's shown cells fetched and formatted, and then
// Qt's painting of them.
Result<void> ledgerOurs(Laps& laps) {
    if (Result<void> counted = takeRowCount(); !counted)
        return counted;
    const QString paint = QStringLiteral("frame.paint/ours");
    laps.restart();
    auto screen = std::make_unique<LedgerScreen>();
    if (!screen->frame()->load())
        return Failure{QStringLiteral("the ledger did not load")};
    screen->show();
    screen->fetchShown();
    laps.lap(QStringLiteral("frame.open/ours"));
    if (!painted(*screen, 0))
        return Failure{QStringLiteral("the ledger's grid never painted")};
    laps.lap(paint);
    if (Result<void> ok = expectStatus(*screen, 1, "after opening"); !ok)
        return ok;

    int paints = screen->gridPaints();
    laps.restart();
    screen->frame()->cmdLast->click();
    screen->fetchShown();
    laps.lap(QStringLiteral("frame.last/ours"));
    if (!painted(*screen, paints))
        return Failure{QStringLiteral("the grid did not paint the last row")};
    laps.lap(paint);
    if (Result<void> ok = expectStatus(*screen, g_ledgerRows, "on the last row"); !ok)
        return ok;

    paints = screen->gridPaints();
    laps.restart();
    screen->frame()->cmdFirst->click();
    screen->fetchShown();
    laps.lap(QStringLiteral("frame.first/ours"));
    if (!painted(*screen, paints))
        return Failure{QStringLiteral("the grid did not paint the first row")};
    laps.lap(paint);
    if (Result<void> ok = expectStatus(*screen, 1, "back on the first row"); !ok)
        return ok;
    PathBook::instance().addSum(QStringLiteral("frame.move/ours"),
                                {QStringLiteral("frame.last/ours"), QStringLiteral("frame.first/ours")});
    screen.reset();
    return nothingAsked();
}

int readRows(const KeysetQueries::Statement& statement) {
    BareStatement query(floorDb(), statement.sql);
    for (int i = 0; i < statement.values.size(); ++i)
        query.bind(i + 1, statement.values[i]);
    int rows = 0;
    while (query.step()) {
        query.readRow();
        ++rows;
    }
    return rows;
}

// The pages the grid reads to show rows first to last, as its model reads them: pages of 128 rows
// counted from the start of the order, each read from the nearer end, each once.
void readPages(const KeysetQueries& queries, qint64 count, qint64 first, qint64 last,
               std::set<qint64>& read) {
    const qint64 pageSize = 128;
    for (qint64 page = first / pageSize; page <= last / pageSize; ++page) {
        if (!read.insert(page).second)
            continue;
        const qint64 begin = page * pageSize;
        const qint64 end = std::min(begin + pageSize, count);
        const bool fromEnd = begin > count - end;
        readRows(fromEnd ? queries.page(count - end, end - begin, true)
                         : queries.page(begin, end - begin, false));
    }
}

qint64 countRows(const KeysetQueries::Statement& statement) {
    BareStatement query(floorDb(), statement.sql);
    for (int i = 0; i < statement.values.size(); ++i)
        query.bind(i + 1, statement.values[i]);
    return query.step() ? query.int64(0) : 0;
}

// The same SQL bare: the table's columns, the first row, the count and the pages of the rows the grid
// shows; then the last row and the pages at the end, and the first row again. The rows are counted
// once: the last row's position is that count.
//
// The screen's move to the last row starts from the caches its opening and painting leave, and its move
// back from those its move and painting leave: Qt's work, not SQLite's. Run back to back, the floor's
// reads would find the caches warm from each other and measure less than the screen can ever start from.
// So the same screen is opened and moved here too, untimed, and each floor step runs where the screen's
// own would; that work is timed under a key no line shows, so that the floor runs about as often as the
// screen.
Result<void> ledgerFloor(Laps& laps) {
    if (Result<void> counted = takeRowCount(); !counted)
        return counted;
    const KeysetQueries queries(g_source);
    const qint64 shown = LedgerScreen::shownRows();
    const QString around = QStringLiteral("frame.move.around/floor");
    std::set<qint64> pages;
    qint64 count = 0;
    Result<void> opening = bare([&] {
        laps.restart();
        {
            BareStatement columns(
                floorDb(), QStringLiteral("PRAGMA table_info(%1)").arg(schema::quoted(g_source.table)));
            columns.run();
        }
        readRows(queries.edge(false));
        count = countRows(queries.count());
        readPages(queries, count, 0, std::min(count, shown) - 1, pages);
        laps.lap(QStringLiteral("frame.open/floor"));
        if (count != g_ledgerRows)
            throw BareError("the floor counted " + std::to_string(count) + " ledger rows");
    });
    if (!opening)
        return opening;

    laps.restart();
    auto screen = std::make_unique<LedgerScreen>();
    const bool loaded = screen->frame()->load();
    if (loaded) {
        screen->show();
        screen->fetchShown();
    }
    const bool opened = loaded && painted(*screen, 0);
    laps.lap(around);
    if (!opened)
        return Failure{QStringLiteral("the ledger did not open")};

    Result<void> last = bare([&] {
        laps.restart();
        readRows(queries.edge(true));
        readPages(queries, count, std::max<qint64>(0, count - shown), count - 1, pages);
        laps.lap(QStringLiteral("frame.last/floor"));
    });
    if (!last)
        return last;

    laps.restart();
    const int paints = screen->gridPaints();
    screen->frame()->cmdLast->click();
    screen->fetchShown();
    const bool moved = painted(*screen, paints);
    laps.lap(around);
    if (!moved)
        return Failure{QStringLiteral("the grid did not paint the last row")};

    Result<void> first = bare([&] {
        laps.restart();
        readRows(queries.edge(false));
        readPages(queries, count, 0, std::min(count, shown) - 1, pages);
        laps.lap(QStringLiteral("frame.first/floor"));
        PathBook::instance().addSum(
            QStringLiteral("frame.move/floor"),
            {QStringLiteral("frame.last/floor"), QStringLiteral("frame.first/floor")});
    });
    laps.restart();
    screen.reset();
    laps.lap(around);
    if (!first)
        return first;
    return nothingAsked();
}

} // namespace

Result<void> addLedgerPaths(Paths& paths) {
    if (Result<void> counted = takeRowCount(); !counted)
        return counted;

    paths.run(QStringLiteral("ledger_frame/ours"), {.run = ledgerOurs});
    paths.run(QStringLiteral("ledger_frame/floor"), floorSide(ledgerFloor));
    paths.line({QStringLiteral("ledger screen: open"), QStringLiteral("frame.open/ours"),
                QStringLiteral("frame.open/floor"), kOpenMs, kMaxRatio});
    paths.line({QStringLiteral("ledger screen: to the last row and back"), QStringLiteral("frame.move/ours"),
                QStringLiteral("frame.move/floor"), kStepMs, kMaxRatio});
    // Qt drawing the rows after each of those steps: no SQL, so no floor.
    paths.line({QStringLiteral("ledger screen: painting after each step"), QStringLiteral("frame.paint/ours"),
                QString(), kStepMs, 0});
    return success();
}

} // namespace braidmere::bench
