// The business ledger screen over every BusinessLedger row: open, and to the last row and back, each a
// whole wait to the last repaint; Add, a delete, the return from the account types; and the account types'
// save of a renamed type with its ledger rows.
#include "paths/AllPaths.h"
#include "paths/ReportPath.h"

#include "BareStatement.h"
#include "LedgerProbe.h"
#include "Steps.h"

#include "data/Connections.h"
#include "data/DataAccess.h"
#include "data/Schema.h"
#include "ledger/LedgerTotalsReport.h"
#include "ledger/screens/AccountTypeScreen.h"
#include "ledger/screens/BusinessLedgerScreen.h"
#include "record/KeysetQueries.h"
#include "record/RecordCursor.h"
#include "record/RecordSession.h"
#include "record/screens/RecordFrame.h"
#include "record/screens/RecordTextBox.h"
#include "report/screens/ReportWindow.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <set>
#include <tuple>

namespace braidmere::bench {

namespace {

RecordSource g_source; // as the frame spells the table's names
qint64 g_ledgerRows = 0;

// Lets the screen paint; false when its grid never painted.
bool painted(const LedgerProbe& screen, int paintsBefore) {
    for (int pass = 0; pass < 100 && screen.gridPaints() == paintsBefore; ++pass)
        QApplication::processEvents();
    return screen.gridPaints() > paintsBefore;
}

Result<void> expectStatus(const LedgerProbe& screen, qint64 position, const char* when) {
    const QString expected = LedgerProbe::viewing(position, g_ledgerRows);
    const QString shown = screen.screen().windowTitle();
    if (shown != expected)
        return Failure{QStringLiteral("%1 the status shows \"%2\", not \"%3\"")
                           .arg(QLatin1String(when), shown, expected)};
    return success();
}

// The rows as the ledger stands now: other paths may have added rows since the last run.
Result<void> takeRowCount() {
    RecordCursor cursor;
    if (Result<void> opened = cursor.open(LedgerProbe::source(), GetConnection()); !opened)
        return opened;
    g_source = cursor.source();
    Result<qint64> rows = cursor.count();
    if (!rows)
        return Failure{rows.error()};
    g_ledgerRows = rows.value();
    return success();
}

// The screen opened, from its making to the painted screen with its rows; then moved to its last row and
// back to the first, each a click on its button timed from the input to the last repaint it causes.
Result<void> ledgerOurs(Laps& laps) {
    if (Result<void> counted = takeRowCount(); !counted)
        return counted;
    std::unique_ptr<LedgerProbe> screen;
    bool loaded = false;
    if (Result<void> opened = timeOpen(laps, QStringLiteral("frame.open/ours"),
                                       [&]() -> QWidget* {
                                           screen = std::make_unique<LedgerProbe>();
                                           loaded = screen->load();
                                           screen->show();
                                           return &screen->screen();
                                       });
        !opened)
        return opened;
    if (!loaded)
        return Failure{QStringLiteral("the ledger did not load")};
    if (screen->gridPaints() == 0)
        return Failure{QStringLiteral("the ledger's grid never painted")};
    if (Result<void> ok = expectStatus(*screen, 1, "after opening"); !ok)
        return ok;

    for (const auto& [key, button, position, when] :
         {std::tuple{QStringLiteral("frame.last/ours"), screen->frame()->cmdLast, g_ledgerRows,
                     "on the last row"},
          std::tuple{QStringLiteral("frame.first/ours"), screen->frame()->cmdFirst, qint64(1),
                     "back on the first row"}}) {
        const int paints = screen->gridPaints();
        if (Result<void> moved = timeStep(laps, key, screen->screen(),
                                          [button = button] { QTest::mouseClick(button, Qt::LeftButton); });
            !moved)
            return moved;
        if (screen->gridPaints() == paints)
            return Failure{QStringLiteral("the grid did not paint %1").arg(QLatin1String(when))};
        if (Result<void> ok = expectStatus(*screen, position, when); !ok)
            return ok;
    }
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

// The screen's account list and its totals with the ledger's row count, kept beside the rows.
qint64 readListAndTotals() {
    {
        BareStatement accounts(floorDb(),
                               QStringLiteral("SELECT AccountTypeID, AccountNumber, AccountType FROM "
                                              "AccountType ORDER BY AccountTypeID"));
        while (accounts.step())
            accounts.readRow();
    }
    BareStatement totals(floorDb(),
                         QStringLiteral("SELECT Credits, Debits, RowCount FROM LedgerTotals LIMIT 1"));
    if (!totals.step())
        return 0;
    totals.readRow();
    return totals.int64(2);
}

// The same SQL bare: the table's columns, the account list, the totals with the row count, the first row
// and the pages of the rows the grid shows; then the last row and the pages at the end, and the first row
// again. The ledger is never counted: the last row's position is the kept count.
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
    const qint64 shown = LedgerProbe::shownRows();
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
        count = readListAndTotals();
        readPages(queries, count, 0, std::min(count, shown) - 1, pages);
        laps.lap(QStringLiteral("frame.open/floor"));
        if (count != g_ledgerRows)
            throw BareError("the floor counted " + std::to_string(count) + " ledger rows");
    });
    if (!opening)
        return opening;

    laps.restart();
    auto screen = std::make_unique<LedgerProbe>();
    const bool loaded = screen->load();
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

// ---- Add, delete, the account list and the account types' save ----

// A ledger probe made, loaded, shown and painted, untimed.
Result<void> openLedger(std::unique_ptr<LedgerProbe>& screen) {
    screen = std::make_unique<LedgerProbe>();
    if (!screen->load())
        return Failure{QStringLiteral("the ledger did not load")};
    screen->show();
    screen->fetchShown();
    if (!painted(*screen, 0))
        return Failure{QStringLiteral("the ledger's grid never painted")};
    return success();
}

// Add: the new row begun with the next payment number read. Cancel follows, untimed.
Result<void> addOurs(Laps& laps) {
    std::unique_ptr<LedgerProbe> opened;
    if (Result<void> open = openLedger(opened); !open)
        return open;
    LedgerProbe& probe = *opened;
    if (Result<void> added = timeStep(laps, QStringLiteral("ledger.add/ours"), probe.screen(),
                                      [&] { QTest::mouseClick(probe.frame()->cmdAdd, Qt::LeftButton); });
        !added)
        return added;
    const bool begun = !probe.screen().box(1)->property("text").toString().isEmpty();
    probe.frame()->cmdCancel->click();
    if (!begun)
        return Failure{QStringLiteral("Add gave the new row no payment number")};
    return nothingAsked();
}

Result<void> addFloor(Laps& laps) {
    return bare([&] {
        laps.restart();
        BareStatement largest(floorDb(), QStringLiteral("SELECT max(PaymentID) FROM BusinessLedger"));
        largest.step();
        largest.readRow();
        laps.lap(QStringLiteral("ledger.add/floor"));
    });
}

// The ledger's first row, whole, and the items posted as it, to put back after a delete.
struct DeletedLedgerRow {
    QStringList columns;
    QVariantList values;
    QList<std::pair<QString, QVariantList>> links; // table, rowids whose ledgerid named the row
};

Result<DeletedLedgerRow> keepFirstRow() {
    DeletedLedgerRow kept;
    bool found = false;
    const Result<void> first =
        Read(GetConnection(),
             {QStringLiteral("SELECT * FROM BusinessLedger ORDER BY AccountType, AccountID LIMIT 1")},
             [&](const DataRow& row) {
                 found = true;
                 for (int i = 0; i < row.columnCount(); ++i) {
                     kept.columns << schema::quoted(row.columnName(i));
                     kept.values << row.value(i);
                 }
                 return false;
             });
    if (!first)
        return Failure{first.error()};
    if (!found)
        return Failure{QStringLiteral("the ledger is empty")};
    for (const char* table : {"Echeck", "Payroll", "Supplier"}) {
        QVariantList rowids;
        const Result<void> linked =
            Read(GetConnection(),
                 {QStringLiteral("SELECT rowid FROM %1 WHERE ledgerid = ?").arg(QLatin1String(table)),
                  {kept.values.value(0)}},
                 [&](const DataRow& row) { rowids << row.value(0); });
        if (!linked)
            return Failure{linked.error()};
        kept.links.append({QLatin1String(table), rowids});
    }
    return kept;
}

Result<void> putBack(const DeletedLedgerRow& kept) {
    QStringList marks;
    for (qsizetype i = 0; i < kept.columns.size(); ++i)
        marks << QStringLiteral("?");
    const Result<Written> inserted =
        Write(GetConnection(), {QStringLiteral("INSERT INTO BusinessLedger (%1) VALUES (%2)")
                                    .arg(kept.columns.join(u','), marks.join(u',')),
                                kept.values});
    if (!inserted)
        return Failure{inserted.error()};
    for (const auto& [table, rowids] : kept.links) {
        for (const QVariant& rowid : rowids) {
            if (const Result<Written> linked = Write(
                    GetConnection(), {QStringLiteral("UPDATE %1 SET ledgerid = ? WHERE rowid = ?").arg(table),
                                      {kept.values.value(0), rowid}});
                !linked)
                return Failure{linked.error()};
        }
    }
    return success();
}

// Delete: the first row asked about (the question's answer is Yes), deleted with its links, the row after
// it shown. The row and its links are put back, untimed.
Result<void> deleteOurs(Laps& laps) {
    Result<DeletedLedgerRow> kept = keepFirstRow();
    if (!kept)
        return Failure{kept.error()};
    std::unique_ptr<LedgerProbe> opened;
    if (Result<void> open = openLedger(opened); !open)
        return open;
    LedgerProbe& probe = *opened;
    const Result<void> deleted = timeStep(laps, QStringLiteral("ledger.delete/ours"), probe.screen(), [&] {
        QTest::mouseClick(probe.screen().deleteButton(), Qt::LeftButton);
    });
    const QStringList asked = takeAsked();
    opened.reset();
    if (Result<void> back = putBack(kept.value()); !back)
        return back;
    if (!deleted)
        return deleted;
    if (asked.size() != 1)
        return Failure{QStringLiteral("the delete asked %1").arg(asked.join(u'|'))};
    return success();
}

Result<void> deleteFloor(Laps& laps) {
    Result<DeletedLedgerRow> kept = keepFirstRow();
    if (!kept)
        return Failure{kept.error()};
    const QVariant key = kept.value().values.value(0);
    Result<void> ran = bare([&] {
        laps.restart();
        floorDb().exec("BEGIN");
        for (const char* sql : {"DELETE FROM BusinessLedger WHERE AccountID = ?",
                                "UPDATE Echeck SET ledgerid = 0 WHERE ledgerid = ?",
                                "UPDATE Payroll SET ledgerid = 0 WHERE ledgerid = ?",
                                "UPDATE Supplier SET ledgerid = 0 WHERE ledgerid = ?"}) {
            BareStatement write(floorDb(), QLatin1String(sql));
            write.bind(1, key);
            write.run();
        }
        floorDb().exec("COMMIT");
        // The row shown next, and the totals.
        BareStatement next(floorDb(),
                           QStringLiteral("SELECT * FROM BusinessLedger ORDER BY AccountType, AccountID "
                                          "LIMIT 1"));
        if (next.step())
            next.readRow();
        readListAndTotals();
        laps.lap(QStringLiteral("ledger.delete/floor"));
    });
    if (Result<void> back = putBack(kept.value()); !back)
        return back;
    return ran;
}

// Back from the account types: the account list read again, the rows read again from the first, the totals.
Result<void> accountListOurs(Laps& laps) {
    std::unique_ptr<LedgerProbe> opened;
    if (Result<void> open = openLedger(opened); !open)
        return open;
    LedgerProbe& probe = *opened;
    probe.frame()->cmdLast->click();
    if (Result<void> back =
            timeStep(laps, QStringLiteral("ledger.accounts/ours"), probe.screen(),
                     [&] { QTest::mouseClick(probe.screen().accountTypesButton(), Qt::LeftButton); });
        !back)
        return back;
    if (probe.screen().accountList()->count() == 0)
        return Failure{QStringLiteral("the account list is empty")};
    (void)takeAsked(); // the account types' window, run modal
    return nothingAsked();
}

Result<void> accountListFloor(Laps& laps) {
    const KeysetQueries queries(g_source);
    return bare([&] {
        laps.restart();
        BareStatement types(floorDb(), QStringLiteral("SELECT * FROM AccountType ORDER BY AccountType, "
                                                      "AccountTypeID LIMIT 1"));
        if (types.step())
            types.readRow();
        const qint64 count = readListAndTotals();
        readRows(queries.edge(false));
        std::set<qint64> pages;
        readPages(queries, count, 0, std::min<qint64>(count, LedgerProbe::shownRows()) - 1, pages);
        laps.lap(QStringLiteral("ledger.accounts/floor"));
    });
}

// The account type renamed on its screen: the type and its ledger rows rewritten in one save. A type with a
// few hundred rows, and the one with the most.
struct RenamedType {
    QVariant key;
    QString name;
    qint64 rows = 0;
};
RenamedType g_fewHundred;
RenamedType g_largest;

Result<void> findTypes() {
    g_fewHundred = {};
    g_largest = {};
    const Result<void> types =
        Read(GetConnection(),
             {QStringLiteral("SELECT t.AccountTypeID, t.AccountType, (SELECT count(*) FROM BusinessLedger "
                             "l WHERE l.AccountTypeID = t.AccountTypeID) AS n FROM AccountType t")},
             [&](const DataRow& row) {
                 const RenamedType type{row.value(0), row.text(1), row.int64(2)};
                 if (type.rows > g_largest.rows)
                     g_largest = type;
                 // The nearest to three hundred rows.
                 if (type.rows > 0 && (g_fewHundred.rows == 0 ||
                                       std::llabs(type.rows - 300) < std::llabs(g_fewHundred.rows - 300)))
                     g_fewHundred = type;
             });
    if (!types)
        return Failure{types.error()};
    if (g_largest.rows == 0)
        return Failure{QStringLiteral("no account type has ledger rows")};
    return success();
}

// Saves the type under a new name on the account types' screen (the save timed under `key`, when given),
// then under its own name again, untimed.
Result<void> renameOurs(Laps& laps, const RenamedType& type, const QString& key) {
    auto types = std::make_unique<AccountTypeScreen>();
    types->load();
    showAsWindow(*types);
    if (Result<void> moved = types->session().moveTo(type.key); !moved)
        return moved;
    auto* name = types->findChild<RecordTextBox*>(QStringLiteral("txtFields(1)"));
    if (!name)
        return Failure{QStringLiteral("the account name box is missing")};
    name->setText(type.name + QStringLiteral(" (renamed)"));
    if (Result<void> saved =
            timeStep(laps, key, *types, [&] { QTest::mouseClick(types->frame().cmdUpdate, Qt::LeftButton); });
        !saved)
        return saved;
    name->setText(type.name);
    types->frame().cmdUpdate->click();
    return nothingAsked();
}

Result<void> renameFloor(Laps& laps, const RenamedType& type, const QString& key) {
    const auto rename = [&](const QString& to) {
        floorDb().exec("BEGIN");
        {
            BareStatement write(
                floorDb(), QStringLiteral("UPDATE AccountType SET AccountType = ? WHERE AccountTypeID = ?"));
            write.bind(1, to);
            write.bind(2, type.key);
            write.run();
        }
        {
            BareStatement rows(floorDb(),
                               QStringLiteral("UPDATE BusinessLedger SET AccountType = ? WHERE "
                                              "AccountTypeID = ? AND AccountType IS NOT ? COLLATE BINARY"));
            rows.bind(1, to);
            rows.bind(2, type.key);
            rows.bind(3, to);
            rows.run();
        }
        floorDb().exec("COMMIT");
    };
    return bare([&] {
        laps.restart();
        rename(type.name + QStringLiteral(" (renamed)"));
        laps.lap(key);
        rename(type.name);
    });
}

// "Print Ledger" over the whole ledger, from the menu's command to its first page painted: the rows'
// read started and the first page laid out, then the window made and shown. Its rows are never all read
// before the first page, nor counted.
Result<void> printLedgerOurs(Laps& laps) {
    return timeStreamedReport(
        laps, QStringLiteral("ledger.print/ours"), [] { return LedgerTotalsReport::layout(); },
        [] { return LedgerTotalsReport::rows(); });
}

// The least that shows the first page: the first rows in the print's order, on the account name's index.
Result<void> printLedgerFloor(Laps& laps) {
    emptyFloorPageCache();
    return bare([&] {
        laps.restart();
        BareStatement rows(
            floorDb(), QStringLiteral("SELECT AccountID, PaymentID, TransactionDate, TransactionAmount, "
                                      "WithdrawalAmount, DepositAmount, AccountType, TransactionDescription "
                                      "FROM BusinessLedger ORDER BY AccountType, AccountID LIMIT 60"));
        while (rows.step())
            rows.readRow();
        laps.lap(QStringLiteral("ledger.print/floor"));
    });
}

} // namespace

Result<void> addLedgerPaths(Paths& paths) {
    if (Result<void> counted = takeRowCount(); !counted)
        return counted;

    paths.run(QStringLiteral("ledger_frame/ours"), {.run = ledgerOurs});
    paths.run(QStringLiteral("ledger_frame/floor"), floorSide(ledgerFloor));
    paths.line({QStringLiteral("ledger screen: open"), QStringLiteral("frame.open/ours"),
                QStringLiteral("frame.open/floor"), kOpenMs, kNoRatio});
    paths.line({QStringLiteral("ledger screen: to the last row and back"), QStringLiteral("frame.move/ours"),
                QStringLiteral("frame.move/floor"), kStepMs, kNoRatio});
    paths.add(QStringLiteral("ledger.add"), QStringLiteral("ledger screen: Add"), kStepMs, {.run = addOurs},
              floorSide(addFloor), kNoRatio);
    paths.add(QStringLiteral("ledger.delete"), QStringLiteral("ledger screen: delete a row"), kStepMs,
              {.run = deleteOurs}, floorSide(deleteFloor), kNoRatio);
    paths.add(
        QStringLiteral("ledger.accounts"),
        QStringLiteral("ledger screen: back from the account types (the account list, the rows, the totals)"),
        kOpenMs, {.run = accountListOurs}, floorSide(accountListFloor), kNoRatio);
    if (Result<void> found = findTypes(); !found)
        return found;
    paths.add(
        QStringLiteral("ledger.rename"),
        QStringLiteral("account types: rename a type of %1 ledger rows").arg(g_fewHundred.rows), kStepMs,
        {.run =
             [](Laps& laps) { return renameOurs(laps, g_fewHundred, QStringLiteral("ledger.rename/ours")); }},
        floorSide([](Laps& laps) {
            return renameFloor(laps, g_fewHundred, QStringLiteral("ledger.rename/floor"));
        }),
        kNoRatio);
    paths.add(QStringLiteral("ledger.print"),
              QStringLiteral("Print Ledger, every ledger row: to its first page on screen"), kReportMs,
              {.run = printLedgerOurs}, floorSide(printLedgerFloor), kNoRatio);
    // A bulk rewrite of a large share of the ledger, not an interaction: measured, held to no budget.
    paths.add(QStringLiteral("ledger.rename_largest"),
              QStringLiteral("account types: rename the largest type (%1 ledger rows)").arg(g_largest.rows),
              0,
              {.run =
                   [](Laps& laps) {
                       return renameOurs(laps, g_largest, QStringLiteral("ledger.rename_largest/ours"));
                   }},
              floorSide([](Laps& laps) {
                  return renameFloor(laps, g_largest, QStringLiteral("ledger.rename_largest/floor"));
              }));
    return success();
}

} // namespace braidmere::bench
