/*
 * Times the bare SQL of five program paths on the salon's database file through BareDatabase and
 * BareStatement, each registered as a Google Benchmark run with manual time. registerFloorPaths
 * stores the salon in a file-wide pointer, then registers each path through add. A path's optional
 * before step opens the shared connection g_db. Its timed body reads and writes through that
 * connection and records laps under "/floor" keys. Its after step closes the connection or deletes
 * the rows it posted. A BareError thrown in a body becomes the run's Failure through guarded.
 */
#include "FloorPaths.h"

#include "BareDatabase.h"
#include "BareStatement.h"
#include "BenchSalon.h"
#include "LedgerScreen.h"
#include "Measure.h"

#include "core/PasswordHash.h"
#include "data/Schema.h"
#include "shell/record/KeysetQueries.h"

#include <QByteArray>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <set>
#include <string>

namespace braidmere::bench {

namespace {

// Set by registerFloorPaths and read by every path, so the salon it points to must outlive all the
// registered runs.
const BenchSalon* g_salon = nullptr;

// A connection as the program opens its own: write-ahead log, foreign keys, the busy timeout.
std::unique_ptr<BareDatabase> connect() {
    auto db = std::make_unique<BareDatabase>(g_salon->database);
    db->exec("PRAGMA journal_mode=WAL");
    db->exec("PRAGMA foreign_keys=ON");
    db->exec("PRAGMA busy_timeout=5000");
    return db;
}

// Returns success only when f returns normally; a thrown BareError becomes a Failure carrying its
// message, while any other exception passes through uncaught.
template <class F>
Result<void> guarded(F&& f) {
    try {
        f();
        return success();
    } catch (const BareError& error) {
        return Failure{QString::fromStdString(error.what())};
    }
}

// The start's database part: two connections, the upgrade's look at the schema (nothing to change on a
// current file), the saved queries made again, the phone fill.
Result<void> startUp(Laps& laps) {
    return guarded([&] {
        laps.restart();
        auto main = connect();
        auto second = connect();
        // The count is run for its cost alone; its result is never read.
        BareStatement empty(*main, QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type = 'table'"));
        empty.run();
        std::vector<QString> tables;
        {
            // Names are gathered first and the per-table reads run after this statement's scope
            // ends; index rows are listed but dropped by the type test.
            BareStatement master(
                *main,
                QStringLiteral("SELECT type, name FROM sqlite_master WHERE type IN ('table', 'index')"));
            while (master.step()) {
                if (qstrcmp(master.utf8(0), "table") == 0)
                    tables.push_back(master.text(1));
            }
        }
        for (const QString& table : tables) {
            BareStatement columns(*main, QStringLiteral("PRAGMA table_info(%1)").arg(schema::quoted(table)));
            columns.run();
        }
        // The index drop is committed in its own transaction before the views' transaction begins.
        main->exec("BEGIN");
        main->exec("DROP INDEX IF EXISTS \"PaymentID\"");
        main->exec("COMMIT");
        main->exec("BEGIN");
        // IF EXISTS lets each drop run whether or not the view is on file.
        for (const char* view :
             {"EmployeeHistory", "SelOrderDetails", "SelOrderDetails2", "SelOrderDetailTot"}) {
            BareStatement drop(*main, QStringLiteral("DROP VIEW IF EXISTS ") +
                                          schema::quoted(QString::fromLatin1(view)));
            drop.run();
        }
        for (const schema::View& view : schema::views()) {
            BareStatement create(*main, view.createStatement());
            create.run();
            // LIMIT 0 runs the new view's query without returning a row, so only a view whose
            // query compiles against the current tables gets through.
            BareStatement check(*main, QStringLiteral("SELECT * FROM %1 LIMIT 0")
                                           .arg(schema::quoted(QString::fromLatin1(view.name))));
            check.run();
        }
        main->exec("COMMIT");
        // SQLite's trim removes spaces, so a Phone of only spaces counts as blank, like NULL or an
        // empty string.
        BareStatement fill(
            *main, QStringLiteral("UPDATE Customers SET Phone = ? WHERE Phone IS NULL OR trim(Phone) = ''"));
        fill.bind(1, QStringLiteral("000-0000")).run();
        // One lap for the whole sequence, taken after the phone fill.
        laps.lap(QStringLiteral("startup/floor"));
    });
}

// The connection of the ledger, recalc and post runs: opened by the before step, reset by the
// after step, null between runs.
std::unique_ptr<BareDatabase> g_db;

Result<void> openFloorConnection() {
    return guarded([] { g_db = connect(); });
}

Result<void> closeFloorConnection() {
    g_db.reset();
    return success();
}

// Binds the statement's values to parameters 1 to n in their order, steps through to the end
// reading each row, and returns how many rows came; an empty result gives 0.
int readRows(const KeysetQueries::Statement& statement) {
    BareStatement query(*g_db, statement.sql);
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
        // A page already in `read` is skipped, so across a frame's moves each page costs one
        // query.
        if (!read.insert(page).second)
            continue;
        const qint64 begin = page * pageSize;
        const qint64 end = std::min(begin + pageSize, count);
        // Read from whichever end is nearer: with count 1000, page 7 has begin 896 and end 1000,
        // and 896 > 0, so it is read as 104 rows from the end; page 0 (0 > 872 false) is read from
        // the start. With count 0, last is -1, which divides to page 0, read with a length of 0.
        const bool fromEnd = begin > count - end;
        readRows(fromEnd ? queries.page(count - end, end - begin, true)
                         : queries.page(begin, end - begin, false));
    }
}

// First column of the first row as a 64-bit integer; 0 when the query returns no row.
qint64 countRows(const KeysetQueries::Statement& statement) {
    BareStatement query(*g_db, statement.sql);
    for (int i = 0; i < statement.values.size(); ++i)
        query.bind(i + 1, statement.values[i]);
    return query.step() ? query.int64(0) : 0;
}

// The ledger screen's SQL: the table's columns, the first row, the count and the pages of the rows the
// grid shows; the last row, the count (its position), the pages at the end; the first row again.
Result<void> ledgerFrame(Laps& laps) {
    return guarded([&] {
        const KeysetQueries queries(g_salon->ledgerSource);
        const qint64 shown = LedgerScreen::shownRows();
        std::set<qint64> pages;
        // Restarted after the queries and the shown-row count are built, so building them is not
        // timed.
        laps.restart();
        {
            BareStatement columns(
                *g_db,
                QStringLiteral("PRAGMA table_info(%1)").arg(schema::quoted(g_salon->ledgerSource.table)));
            columns.run();
        }
        readRows(queries.edge(false));
        // This count is reused for every page range; the later count is run for its cost and its
        // result dropped.
        const qint64 count = countRows(queries.count());
        readPages(queries, count, 0, std::min(count, shown) - 1, pages);
        laps.lap(QStringLiteral("frame.open/floor"));

        readRows(queries.edge(true));
        countRows(queries.count());
        // With count 1000 and 30 rows shown, rows 970 to 999 lie on page 7 alone. Returning to the
        // first rows then finds page 0 already read, so the first lap times the edge read only.
        readPages(queries, count, std::max<qint64>(0, count - shown), count - 1, pages);
        laps.lap(QStringLiteral("frame.last/floor"));

        readRows(queries.edge(false));
        readPages(queries, count, 0, std::min(count, shown) - 1, pages);
        laps.lap(QStringLiteral("frame.first/floor"));
        // Registers frame.move/floor in the PathBook as the sum of the last and first laps.
        PathBook::instance().addSum(
            QStringLiteral("frame.move/floor"),
            {QStringLiteral("frame.last/floor"), QStringLiteral("frame.first/floor")});
    });
}

// RecalcTicketTotals' SQL: both kinds of line read and summed, the totals written, in one transaction.
Result<void> recalcTicketTotals(Laps& laps) {
    return guarded([&] {
        laps.restart();
        // A savepoint begun outside a transaction starts one, and its RELEASE commits it, so the
        // reads and the update form one transaction.
        g_db->exec("SAVEPOINT floor");
        qint64 sum = 0;
        for (const char* table : {"OrderDetails", "OrderDetails2"}) {
            BareStatement lines(
                *g_db, QStringLiteral("SELECT SalesPrice, WholesalePrice, Quantity, Discount, StateSalesTax, "
                                      "CitySalesTax, CountySalesTax FROM %1 WHERE TicketID = ?")
                           .arg(QLatin1String(table)));
            lines.bind(1, g_salon->ticketId);
            while (lines.step())
                sum += (lines.int64(0) + lines.int64(1)) * lines.int64(2) +
                       qint64(lines.real(3) + lines.real(4) + lines.real(5) + lines.real(6));
        }
        BareStatement update(
            *g_db, QStringLiteral("UPDATE Orders SET RetailTotal = ?, WholesaleTotal = ?, ServiceTotal = ?, "
                                  "SalesTaxState = ?, SalesTaxCounty = ?, SalesTaxCity = ?, SubTotal = ?, "
                                  "TaxTotal = ?, AllTotal = ?, TicketID1 = ? WHERE TicketID = ?"));
        // The nine salon totals fill parameters 1 to 9 in the column order of the UPDATE;
        // TicketID1 and the WHERE key both take the ticket id.
        for (int i = 0; i < 9; ++i)
            update.bind(i + 1, g_salon->ticketTotals[i]);
        update.bind(10, g_salon->ticketId).bind(11, g_salon->ticketId).run();
        g_db->exec("RELEASE SAVEPOINT floor");
        // The lap is taken after RELEASE, so the commit is timed.
        laps.lap(QStringLiteral("recalc/floor"));
        benchmark::DoNotOptimize(sum);
    });
}

// PostTransaction's SQL: the account type found by name, the ledger row inserted, in one transaction.
Result<void> postTransaction(Laps& laps) {
    return guarded([&] {
        // Converted to UTF-8 before the restart, outside the timed span.
        const QByteArray accountType = g_salon->accountType.toUtf8();
        const QByteArray description = g_salon->description.toUtf8();
        const QByteArray date = g_salon->ticketDate.toString(Qt::ISODate).toUtf8();
        laps.restart();
        g_db->exec("SAVEPOINT floor");
        BareStatement find(
            *g_db,
            QStringLiteral("SELECT AccountTypeID, AccountType, CreditDebit, AccountNumber FROM AccountType "
                           "WHERE AccountType = ? ORDER BY AccountTypeID LIMIT 1"));
        find.bindUtf8(1, accountType);
        if (!find.step())
            throw BareError("the account type is missing");
        const qint64 typeId = find.int64(0);
        const QByteArray name(find.utf8(1));
        // Copied into QByteArrays so the values are held beyond the find statement's current row.
        const QByteArray creditDebit(find.utf8(2));
        const qint64 number = find.int64(3);
        BareStatement insert(
            *g_db,
            QStringLiteral("INSERT INTO BusinessLedger (TransactionID, TransactionDescription, PaymentID, "
                           "AccountNumber, AccountType, AccountTypeID, CreditDebit, TransactionAmount, "
                           "TransactionAmountNeg, DepositAmount, WithdrawalAmount, TransactionDate, "
                           "TicketID) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
        insert.bind(1, g_salon->ticketId)
            .bindUtf8(2, description)
            .bind(3, g_salon->paymentId)
            .bind(4, number);
        // TransactionAmount takes the deposit units and TransactionAmountNeg the withdrawal units;
        // the same two values then fill DepositAmount and WithdrawalAmount.
        insert.bindUtf8(5, name).bind(6, typeId).bindUtf8(7, creditDebit).bind(8, g_salon->deposit.units());
        insert.bind(9, g_salon->withdrawal.units())
            .bind(10, g_salon->deposit.units())
            .bind(11, g_salon->withdrawal.units());
        insert.bindUtf8(12, date).bind(13, g_salon->ticketId).run();
        // Read inside the savepoint and kept alive by DoNotOptimize.
        benchmark::DoNotOptimize(g_db->lastInsertId());
        g_db->exec("RELEASE SAVEPOINT floor");
        laps.lap(QStringLiteral("post/floor"));
    });
}

// The after step: deletes every BusinessLedger row whose AccountID exceeds the salon's
// lastAccountId, taking out the rows the timed posts inserted when their ids come after it, then
// closes the connection.
Result<void> removePostings() {
    return guarded([] {
        BareStatement remove(*g_db, QStringLiteral("DELETE FROM BusinessLedger WHERE AccountID > ?"));
        remove.bind(1, g_salon->lastAccountId).run();
        g_db.reset();
    });
}

// GetUserAccess' work, bare: the user file read, the user's line found, one password hash checked.
Result<void> getUserAccess(Laps& laps) {
    // Path, line prefix and password are prepared before the restart, untimed.
    const QByteArray path = g_salon->userFile.toLocal8Bit();
    const std::string prefix = "[USER]:" + g_salon->userName.toStdString() + ':';
    const QByteArray password = g_salon->userPassword.toUtf8();
    laps.restart();
    std::string text;
    // A file that does not open leaves text empty, so no line matches and the run fails.
    if (std::FILE* file = std::fopen(path.constData(), "rb")) {
        char buffer[4096];
        size_t n = 0;
        while ((n = std::fread(buffer, 1, sizeof buffer, file)) > 0)
            text.append(buffer, n);
        std::fclose(file);
    }
    bool granted = false;
    // The last occurrence is taken and must start a line; when it does not, no earlier occurrence
    // is tried.
    size_t at = text.rfind(prefix);
    if (at != std::string::npos && (at == 0 || text[at - 1] == '\n')) {
        at += prefix.size();
        // The stored hash runs from after the prefix to the next ':' (to the end when there is
        // none). Split at its first three '$': "p$1000$S$H" gives 1000 iterations, a salt from
        // base64 S and an expected key from base64 H.
        const std::string stored = text.substr(at, text.find(':', at) - at);
        const size_t a = stored.find('$');
        const size_t b = stored.find('$', a + 1);
        const size_t c = stored.find('$', b + 1);
        const int iterations = std::stoi(stored.substr(a + 1, b - a - 1));
        const QByteArray salt =
            QByteArray::fromBase64(QByteArray::fromStdString(stored.substr(b + 1, c - b - 1)));
        const QByteArray expected = QByteArray::fromBase64(QByteArray::fromStdString(stored.substr(c + 1)));
        // The derived key is asked for at the expected key's length, so the comparison is byte for
        // byte.
        granted = PasswordHash::pbkdf2Sha256(password, salt, iterations, int(expected.size())) == expected;
    }
    // Lapped whether or not a match was found, so a failed check still records its time before the
    // failure returns.
    laps.lap(QStringLiteral("access/floor"));
    if (!granted)
        return Failure{QStringLiteral("the floor found no match for %1").arg(g_salon->userName)};
    return success();
}

// Registers `run` under `name`. Each time the library calls the body, `before` runs first,
// untimed; when it fails, the failure goes to the PathBook and the run is skipped. Otherwise
// measure does the timing and calls `after`, given an empty function when there is none. Times are
// set manually and shown in milliseconds.
void add(const char* name, Result<void> (*run)(Laps&), Result<void> (*before)() = nullptr,
         Result<void> (*after)() = nullptr) {
    const QString key = QString::fromLatin1(name);
    benchmark::RegisterBenchmark(name,
                                 [key, run, before, after](benchmark::State& state) {
                                     if (before) {
                                         if (const Result<void> ready = before(); !ready) {
                                             PathBook::instance().fail(key, ready.error());
                                             state.SkipWithError(qPrintable(ready.error()));
                                             return;
                                         }
                                     }
                                     measure(state, key, run,
                                             after ? std::function<Result<void>()>(after)
                                                   : std::function<Result<void>()>());
                                 })
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
}

} // namespace

// Must be called before any registered run; startup and access have no before or after step, since
// they open their own connection or none.
void registerFloorPaths(const BenchSalon& salon) {
    g_salon = &salon;
    add("startup/floor", startUp);
    add("ledger_frame/floor", ledgerFrame, openFloorConnection, closeFloorConnection);
    add("recalc_ticket_totals/floor", recalcTicketTotals, openFloorConnection, closeFloorConnection);
    add("post_transaction/floor", postTransaction, openFloorConnection, removePostings);
    add("get_user_access/floor", getUserAccess);
}

} // namespace braidmere::bench
