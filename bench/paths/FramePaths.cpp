// The ledger's record screen in the middle of its rows: a row clicked in the grid, that row saved with its
// order unchanged, and the grid scrolled on from it a screenful at a time, each beside the same SQL bare.
#include "paths/AllPaths.h"

#include "BareStatement.h"
#include "Gestures.h"
#include "LedgerProbe.h"
#include "Steps.h"

#include "data/Connections.h"
#include "data/DataAccess.h"
#include "ledger/screens/BusinessLedgerScreen.h"
#include "record/KeysetQueries.h"
#include "record/RecordCursor.h"
#include "record/RecordTableModel.h"
#include "record/screens/RecordFrame.h"
#include "record/screens/RecordTextBox.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTableView>
#include <QTest>

#include <algorithm>
#include <memory>
#include <optional>
#include <vector>

namespace braidmere::bench {

namespace {

// How far the grid scrolls on from the middle row, in screenfuls.
constexpr int kScreenfuls = 10;

KeysetQueries g_queries{RecordSource()}; // the frame's own, over the table's names as it spells them
qint64 g_frameRows = 0;                  // every row of the ledger
qint64 g_middle = 0;                     // the middle row's place, from 0
QVariant g_key;                          // and its key
QString g_description;                   // its description as the salon has it
QVariantList g_terms;                    // its order values

Result<void> findMiddle();

QString changedDescription() {
    return g_description + QStringLiteral(" (checked)");
}

Result<void> restoreDescription(const QVariant& key, const QString& description) {
    const Result<Written> restored =
        Write(GetConnection(),
              {QStringLiteral("UPDATE BusinessLedger SET TransactionDescription = ? WHERE AccountID = ?"),
               // A description never given goes back as NULL: the binder binds a null text so.
               {description, key}});
    return restored ? success() : restored.failure();
}

bool settle(const LedgerProbe& screen, const QString& status) {
    for (int pass = 0; pass < 100 && screen.screen().windowTitle() != status; ++pass)
        QApplication::processEvents();
    return screen.screen().windowTitle() == status;
}

// The ledger screen as a person finds it before reaching for the bar (not timed): built, loaded, shown and
// painted, and the order sampled, as the grid does in idle time after opening.
Result<void> frameOpen(std::unique_ptr<LedgerProbe>& screen) {
    screen = std::make_unique<LedgerProbe>();
    if (!screen->load())
        return Failure{QStringLiteral("the ledger did not load")};
    screen->show();
    RecordTableModel* rows = screen->frame()->gridRows();
    QApplication::processEvents();
    QElapsedTimer sampling;
    sampling.start();
    const bool samples = g_frameRows >= RecordTableModel::kSampleAbove;
    while (samples && !rows->isSampled() && sampling.elapsed() < 30000)
        QApplication::processEvents();
    if (samples && !rows->isSampled())
        return Failure{QStringLiteral("the grid did not sample the ledger's order")};
    return success();
}

// The description of the ledger row with this key as the salon has it, to be put back after a save.
Result<QString> descriptionOf(const QVariant& key) {
    const Result<QVariant> stored = ReadValue(
        GetConnection(),
        {QStringLiteral("SELECT TransactionDescription FROM BusinessLedger WHERE AccountID = ?"), {key}});
    if (!stored)
        return stored.failure();
    return stored.value().toString();
}

// Opened (not timed), then, each timed from the input to the end of its last repaint: the bar's handle
// dragged to the middle row (the grid's window moves there, the new screenful's cells are fetched,
// formatted and painted), the row it reached clicked, its description changed (not timed) and saved, and
// the grid scrolled on from it a screenful at a time by the wheel. The drag reaches the row nearest the
// middle that the bar's pixels allow; the floor reads at the middle row itself, which costs the same.
Result<void> frameOurs(Laps& laps) {
    if (Result<void> found = findMiddle(); !found)
        return found;
    std::unique_ptr<LedgerProbe> screen;
    if (Result<void> opened = frameOpen(screen); !opened)
        return opened;
    QScrollBar* bar = screen->frame()->gridScrollBar();
    if (Result<void> dragged = timeStep(laps, QStringLiteral("frame.drag/ours"), screen->screen(),
                                        [&] { dragHandle(*bar, int(g_middle)); });
        !dragged)
        return dragged;
    const qint64 reached = bar->value();
    if (bar->maximum() > 0 && reached == 0)
        return Failure{QStringLiteral("the drag did not move the bar")};
    const int row = screen->frame()->gridRows()->rowOf(reached);
    if (row < 0)
        return Failure{QStringLiteral("the bar did not bring the row it reached into the grid")};

    QTableView* grid = screen->grid();
    const QPoint cell = grid->visualRect(grid->model()->index(row, 0)).center();
    if (Result<void> clicked =
            timeStep(laps, QStringLiteral("frame.click/ours"), screen->screen(),
                     [&] { QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell); });
        !clicked)
        return clicked;
    if (!settle(*screen, LedgerProbe::viewing(reached + 1, g_frameRows)))
        return Failure{
            QStringLiteral("the row clicked did not become current: %1").arg(screen->screen().windowTitle())};
    const QVariant clickedKey = screen->frame()->session().cursor().currentKey();
    const Result<QString> clickedDescription = descriptionOf(clickedKey);
    if (!clickedDescription)
        return clickedDescription.failure();

    auto* description = screen->screen().findChild<RecordTextBox*>(QStringLiteral("txtFields(8)"));
    if (!description)
        return Failure{QStringLiteral("the description box is missing")};
    QTest::mouseClick(screen->frame()->cmdEdit, Qt::LeftButton);
    description->setText(clickedDescription.value() + QStringLiteral(" (checked)"));
    const Result<void> saved = timeStep(laps, QStringLiteral("frame.save/ours"), screen->screen(), [&] {
        QTest::mouseClick(screen->frame()->cmdUpdate, Qt::LeftButton);
    });
    const auto putBack = [&] { return restoreDescription(clickedKey, clickedDescription.value()); };
    if (!saved) {
        (void)putBack();
        return saved;
    }
    if (!screen->frame()->cmdUpdate->isHidden()) {
        (void)putBack();
        return Failure{QStringLiteral("the save did not end the edit")};
    }

    // A screenful's turn of the wheel over the grid: as many notches as the screenful has rows over the
    // rows a notch scrolls.
    const int screenful = std::max(1, grid->verticalScrollBar()->pageStep());
    const int lines = std::max(1, QApplication::wheelScrollLines());
    const int notches = (screenful + lines - 1) / lines;
    for (int turn = 1; turn <= kScreenfuls; ++turn) {
        if (Result<void> scrolled = timeStep(laps, QStringLiteral("frame.scroll/ours"), screen->screen(),
                                             [&] { turnWheel(*grid->viewport(), notches); });
            !scrolled) {
            (void)putBack();
            return scrolled;
        }
    }
    if (bar->maximum() > bar->value() + screenful * kScreenfuls && bar->value() <= reached) {
        (void)putBack();
        return Failure{QStringLiteral("the wheel did not scroll the grid on")};
    }

    screen.reset();
    if (Result<void> restored = putBack(); !restored)
        return restored;
    return nothingAsked();
}

int readAllFrame(const KeysetQueries::Statement& statement, qint64 limit = -1) {
    BareStatement query(floorDb(), statement.sql);
    for (int i = 0; i < statement.values.size(); ++i)
        query.bind(i + 1, statement.values[i]);
    int rows = 0;
    while ((limit < 0 || rows < limit) && query.step()) {
        query.readRow();
        ++rows;
    }
    return rows;
}

// The row at this place of the frame's order (not timed): its values in the order of selectColumns, and
// its description; none past the last row.
struct FrameRow {
    QVariantList values;
    QString description;
};
Result<std::optional<FrameRow>> frameRowAt(const KeysetQueries& queries, qint64 place) {
    std::optional<FrameRow> found;
    const Result<void> read = Read(GetConnection(), queries.page(place, 1, false), [&](const DataRow& row) {
        found.emplace();
        for (int column = 0; column < row.columnCount(); ++column) {
            found->values << row.value(column);
            if (row.columnName(column).compare(u"TransactionDescription", Qt::CaseInsensitive) == 0)
                found->description = row.text(column);
        }
        return false;
    });
    if (!read)
        return read.failure();
    return found;
}

// The order values of the row at this place (not timed).
Result<QVariantList> termsAt(const KeysetQueries& queries, qint64 place) {
    const Result<std::optional<FrameRow>> row = frameRowAt(queries, place);
    if (!row)
        return Failure{row.error()};
    if (!row.value())
        return Failure{QStringLiteral("the ledger has no row %1").arg(place)};
    return queries.termValues(row.value()->values);
}

// Up to `take` rows from `skip` rows after the row with these order values, as the grid reads them: the
// ranges passed whole counted, then read from the offset left.
void readAfter(const KeysetQueries& queries, const QVariantList& terms, qint64 skip, qint64 take) {
    for (KeysetQueries::Range& range : queries.ranges(terms, true)) {
        if (skip > 0) {
            range.count.values.last() = skip;
            BareStatement count(floorDb(), range.count.sql);
            for (int i = 0; i < range.count.values.size(); ++i)
                count.bind(i + 1, range.count.values[i]);
            const qint64 inRange = count.step() ? count.int64(0) : 0;
            if (inRange < skip) {
                skip -= inRange;
                continue;
            }
        }
        QVariantList& values = range.rows.values;
        values[values.size() - 2] = take;
        values.last() = skip;
        skip = 0;
        take -= readAllFrame(range.rows, take);
        if (take <= 0)
            return;
    }
}

// The least SQL bare: the screenful at the middle read; the row read by its key; the write in its
// transaction and the row read back; the rows after the middle row read on from its order values.
Result<void> frameFloor(Laps& laps) {
    if (Result<void> found = findMiddle(); !found)
        return found;
    // The pages of the rows shown from the middle on: the first read on from the sampled row before it,
    // each next one from the last row of the one before. Their starting rows are found untimed.
    const KeysetQueries& queries = g_queries;
    const qint64 pageSize = RecordTableModel::kPageSize;
    const qint64 spacing = RecordTableModel::kSampleSpacing;
    const qint64 shown = std::max(1, LedgerProbe::shownRows());
    const qint64 firstPage = g_middle / pageSize;
    const qint64 lastPage = (g_middle + shown - 1) / pageSize;
    // A ledger too small to be sampled has its far pages read from the nearer end.
    const qint64 begin = firstPage * pageSize;
    const qint64 end = std::min(begin + pageSize, g_frameRows);
    const qint64 sampled = g_frameRows >= RecordTableModel::kSampleAbove ? begin / spacing : 0;
    const bool fromSample = sampled > 0 && begin - sampled * spacing < std::min(begin, g_frameRows - end);
    Result<QVariantList> sampleTerms = fromSample ? termsAt(queries, sampled * spacing - 1) : QVariantList();
    if (!sampleTerms)
        return Failure{sampleTerms.error()};
    QList<QVariantList> pageEnds;
    for (qint64 page = firstPage; page < lastPage; ++page) {
        Result<QVariantList> lastOfPage = termsAt(queries, (page + 1) * pageSize - 1);
        if (!lastOfPage)
            return Failure{lastOfPage.error()};
        pageEnds << lastOfPage.value();
    }

    // Each step's reads run back to back, warm from the step before, as the screen's own are: the least
    // SQL each step needs, with nothing else between.
    const KeysetQueries::Statement byKey = queries.byKey(g_key);
    Result<void> dragged = bare([&] {
        laps.restart();
        if (fromSample)
            readAfter(queries, sampleTerms.value(), begin - sampled * spacing, end - begin);
        else
            readAllFrame(begin > g_frameRows - end ? queries.page(g_frameRows - end, end - begin, true)
                                                   : queries.page(begin, end - begin, false));
        for (const QVariantList& lastOfPage : std::as_const(pageEnds)) {
            qint64 wanted = pageSize;
            for (const KeysetQueries::Statement& step : queries.neighbourSteps(lastOfPage, true, wanted)) {
                wanted -= readAllFrame(step, wanted);
                if (wanted <= 0)
                    break;
            }
        }
        laps.lap(QStringLiteral("frame.drag/floor"));
    });
    if (!dragged)
        return dragged;

    Result<void> keyed = bare([&] {
        laps.restart();
        readAllFrame(byKey);
        laps.lap(QStringLiteral("frame.click/floor"));
    });
    if (!keyed)
        return keyed;

    Result<void> ran = bare([&] {
        laps.restart();
        floorDb().exec("BEGIN");
        {
            BareStatement write(floorDb(),
                                QStringLiteral("UPDATE BusinessLedger SET TransactionDescription = ? "
                                               "WHERE AccountID = ?"));
            write.bind(1, changedDescription());
            write.bind(2, g_key);
            write.run();
        }
        floorDb().exec("COMMIT");
        readAllFrame(byKey);
        laps.lap(QStringLiteral("frame.save/floor"));

        // A screenful (`shown` rows) at a time, each read on from where the one before stopped.
        const std::vector<KeysetQueries::Statement> steps =
            queries.neighbourSteps(g_terms, true, qint64(kScreenfuls + 1) * shown);
        size_t next = 0;
        std::unique_ptr<BareStatement> reading;
        const auto readOn = [&](qint64 rows) {
            while (rows > 0) {
                if (!reading) {
                    if (next == steps.size())
                        return;
                    reading = std::make_unique<BareStatement>(floorDb(), steps[next].sql);
                    for (int i = 0; i < steps[next].values.size(); ++i)
                        reading->bind(i + 1, steps[next].values[i]);
                    ++next;
                }
                if (reading->step()) {
                    reading->readRow();
                    --rows;
                } else {
                    reading.reset();
                }
            }
        };
        readOn(shown); // the screenful the save left in view
        for (int screenful = 1; screenful <= kScreenfuls; ++screenful) {
            laps.restart();
            readOn(shown);
            laps.lap(QStringLiteral("frame.scroll/floor"));
        }
    });
    if (!ran)
        return ran;
    return restoreDescription(g_key, g_description);
}

// The middle row as the ledger stands now: other paths may have added rows since the last run.
Result<void> findMiddle() {
    RecordCursor cursor;
    if (Result<void> opened = cursor.open(LedgerProbe::source(), GetConnection()); !opened)
        return opened;
    g_queries = cursor.queries();
    Result<qint64> rows = cursor.count();
    if (!rows)
        return Failure{rows.error()};
    g_frameRows = rows.value();
    g_middle = g_frameRows / 2;
    const Result<std::optional<FrameRow>> middle = frameRowAt(cursor.queries(), g_middle);
    if (!middle)
        return Failure{middle.error()};
    if (!middle.value())
        return Failure{QStringLiteral("the ledger has no middle row")};
    g_key = middle.value()->values.value(0);
    g_description = middle.value()->description;
    g_terms = cursor.queries().termValues(middle.value()->values);
    return success();
}

} // namespace

Result<void> addFramePaths(Paths& paths) {
    if (Result<void> found = findMiddle(); !found)
        return found;

    paths.run(QStringLiteral("frame_middle/ours"), {.run = frameOurs});
    paths.run(QStringLiteral("frame_middle/floor"), floorSide(frameFloor));
    paths.line({QStringLiteral("ledger screen: drag the bar to the middle"),
                QStringLiteral("frame.drag/ours"), QStringLiteral("frame.drag/floor"), kStepMs, kNoRatio});
    paths.line({QStringLiteral("ledger screen: click a middle row"), QStringLiteral("frame.click/ours"),
                QStringLiteral("frame.click/floor"), kStepMs, kNoRatio});
    paths.line({QStringLiteral("ledger screen: save a middle row"), QStringLiteral("frame.save/ours"),
                QStringLiteral("frame.save/floor"), kStepMs, kNoRatio});
    paths.line({QStringLiteral("ledger screen: scroll on a screenful (ten in a row)"),
                QStringLiteral("frame.scroll/ours"), QStringLiteral("frame.scroll/floor"), kStepMs,
                kNoRatio});
    return success();
}

} // namespace braidmere::bench
