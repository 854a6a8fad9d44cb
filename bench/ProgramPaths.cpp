/*
 * Registers five Google Benchmark cases that time the program's own paths against a generated
 * salon. They cover startup, opening and moving through the ledger screen, recalculating a
 * ticket's totals, posting a ledger transaction and checking a user's access. registerProgramPaths
 * stores the salon and prompt collector in file-scope pointers, so it must run before any case.
 * Each run times its call through Laps and checks the outcome against the salon's known values. It
 * fails if the program prompted.
 */
#include "ProgramPaths.h"

#include "BenchPrompts.h"
#include "BenchSalon.h"
#include "LedgerScreen.h"
#include "Measure.h"

#include "checkout/PostTransaction.h"
#include "core/AppContext.h"
#include "data/Connections.h"
#include "data/DatabaseStartup.h"
#include "shell/PhoneFill.h"
#include "shell/record/screens/RecordFrame.h"
#include "tickets/RecalcTicketTotals.h"
#include "users/Auth.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QSqlQuery>

#include <memory>

namespace braidmere::bench {

namespace {

const BenchSalon* g_salon = nullptr;
BenchPrompts* g_prompts = nullptr;

// Nothing may have been asked while a path ran.
Result<void> nothingAsked() {
    // Any prompt text makes the run fail, with the prompts joined by " | ".
    const QStringList asked = g_prompts->take();
    if (asked.isEmpty())
        return success();
    return Failure{QStringLiteral("it prompted: ") + asked.join(QStringLiteral(" | "))};
}

// The program starts with no connection: each start makes them afresh.
void dropConnections() {
    // Closing and removing both named connections makes every timed start open them from nothing.
    CloseConnections();
    for (const QString& name : {AppContext::kMainConnection, AppContext::kJetConnection})
        QSqlDatabase::removeDatabase(name);
}

Result<void> startUp(Laps& laps) {
    dropConnections();
    laps.restart();
    const Result<void> started = StartDatabase();
    // The phone fill runs only after a successful start, and the lap follows both calls before
    // either result is checked.
    const Result<int> filled = started ? FillBlankPhones(GetConnection()) : Result<int>(0);
    laps.lap(QStringLiteral("startup/ours"));
    if (!started)
        return started;
    if (!filled)
        return Failure{filled.error()};
    return nothingAsked();
}

// Lets the screen paint; false when its grid never painted.
bool painted(const LedgerScreen& screen, int paintsBefore) {
    // Runs up to 100 passes of the event loop, stopping as soon as the paint count moves past the
    // given one.
    for (int pass = 0; pass < 100 && screen.gridPaints() == paintsBefore; ++pass)
        QApplication::processEvents();
    return screen.gridPaints() > paintsBefore;
}

Result<void> expectStatus(const LedgerScreen& screen, qint64 position, const char* when) {
    // E.g. position 1 expects "Record: 1".
    const QString expected = QStringLiteral("Record: %1").arg(position);
    const QString shown = screen.frame()->lblStatus->text();
    if (shown != expected)
        return Failure{QStringLiteral("%1 the status shows \"%2\", not \"%3\"")
                           .arg(QLatin1String(when), shown, expected)};
    return success();
}

// The ledger's record screen: built, loaded, shown with its rows; then moved to its last row and back
// to the first. Each step is timed twice: the frame's work, up to the grid's shown cells fetched and
// formatted, and then Qt's painting of them.
Result<void> ledgerFrame(Laps& laps) {
    const QString paint = QStringLiteral("frame.paint/ours");
    laps.restart();
    // Construction, load, show and the fetch all fall between the restart and the open lap.
    auto screen = std::make_unique<LedgerScreen>();
    if (!screen->frame()->load())
        return Failure{QStringLiteral("the ledger did not load")};
    screen->show();
    screen->fetchShown();
    laps.lap(QStringLiteral("frame.open/ours"));
    if (!painted(*screen, 0))
        return Failure{QStringLiteral("the ledger's grid never painted")};
    // All three paint laps share one key, one for the opening and one for each move.
    laps.lap(paint);
    if (Result<void> ok = expectStatus(*screen, 1, "after opening"); !ok)
        return ok;

    int paints = screen->gridPaints();
    // Restarted after the status check, so the move's lap holds only the click and the fetch.
    laps.restart();
    screen->frame()->cmdLast->click();
    screen->fetchShown();
    laps.lap(QStringLiteral("frame.last/ours"));
    if (!painted(*screen, paints))
        return Failure{QStringLiteral("the grid did not paint the last row")};
    laps.lap(paint);
    // On the last row the status must equal the salon's ledger row count.
    if (Result<void> ok = expectStatus(*screen, g_salon->ledgerRows, "on the last row"); !ok)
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
    // frame.move/ours becomes the sum of the latest last and first samples, or gets nothing if
    // either is missing.
    PathBook::instance().addSum(QStringLiteral("frame.move/ours"),
                                {QStringLiteral("frame.last/ours"), QStringLiteral("frame.first/ours")});
    // The screen is destroyed before the prompt check, so anything asked while closing it also
    // fails the run.
    screen.reset();
    return nothingAsked();
}

Result<void> recalcTicketTotals(Laps& laps) {
    laps.restart();
    const Result<TicketTotals> totals = RecalcTicketTotals(g_salon->ticketId);
    laps.lap(QStringLiteral("recalc/ours"));
    if (!totals)
        return Failure{totals.error()};
    const TicketTotals& t = totals.value();
    // The nine amounts must follow the salon's stored order, with the overall total last, which
    // the failure message reads.
    const QList<qint64> got{t.retailTotal.units(),   t.wholesaleTotal.units(), t.serviceTotal.units(),
                            t.salesTaxState.units(), t.salesTaxCounty.units(), t.salesTaxCity.units(),
                            t.subTotal.units(),      t.taxTotal.units(),       t.allTotal.units()};
    // The generator totalled the ticket as the program does: a difference is a fault in one of them.
    if (got != g_salon->ticketTotals)
        return Failure{
            QStringLiteral("ticket %1 totals to %2, the salon holds %3")
                .arg(g_salon->ticketId)
                .arg(t.allTotal.toExact(), Money::fromUnits(g_salon->ticketTotals.constLast()).toExact())};
    return nothingAsked();
}

Result<void> postTransaction(Laps& laps) {
    const LedgerPosting posting{.transactionId = g_salon->ticketId,
                                .description = g_salon->description,
                                .paymentId = QString::number(g_salon->paymentId),
                                .withdrawal = g_salon->withdrawal,
                                .deposit = g_salon->deposit,
                                .accountType = g_salon->accountType,
                                .date = g_salon->ticketDate,
                                .ticketId = g_salon->ticketId};
    laps.restart();
    const Result<qint64> posted = PostTransaction(posting);
    laps.lap(QStringLiteral("post/ours"));
    if (!posted)
        return Failure{posted.error()};
    // A posting must create a row above the salon's highest AccountID, the bound that
    // removePostings deletes above.
    if (posted.value() <= g_salon->lastAccountId)
        return Failure{QStringLiteral("the new row's AccountID %1 is not new").arg(posted.value())};
    return nothingAsked();
}

// The ledger as it was: the rows the postings added go again.
Result<void> removePostings() {
    QSqlQuery remove(GetConnection());
    // Runs once after all iterations and deletes every row above the salon's last AccountID.
    remove.prepare(QStringLiteral("DELETE FROM BusinessLedger WHERE AccountID > ?"));
    remove.addBindValue(g_salon->lastAccountId);
    if (!remove.exec())
        return Failure{QStringLiteral("the postings could not be removed")};
    return success();
}

Result<void> getUserAccess(Laps& laps) {
    laps.restart();
    const UserRights rights = Auth::GetUserAccess(g_salon->userName, g_salon->userPassword);
    laps.lap(QStringLiteral("access/ours"));
    if (!rights.isValid() || !rights.has(g_salon->area))
        return Failure{QStringLiteral("%1 is refused area %2").arg(g_salon->userName).arg(g_salon->area)};
    return nothingAsked();
}

// The name is both the benchmark's name and the key for unnamed laps and failures; times come from
// the laps and are reported in milliseconds.
void add(const char* name, Result<void> (*run)(Laps&), Result<void> (*after)() = nullptr) {
    const QString key = QString::fromLatin1(name);
    benchmark::RegisterBenchmark(name,
                                 [key, run, after](benchmark::State& state) {
                                     // A null after is passed as an empty function, so measure
                                     // skips the tidy-up.
                                     measure(state, key, run,
                                             after ? std::function<Result<void>()>(after)
                                                   : std::function<Result<void>()>());
                                 })
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
}

} // namespace

void registerProgramPaths(const BenchSalon& salon, BenchPrompts& prompts) {
    // Only pointers are kept, so the salon and prompts must stay alive for as long as the
    // benchmarks run.
    g_salon = &salon;
    g_prompts = &prompts;
    add("startup/ours", startUp);
    add("ledger_frame/ours", ledgerFrame);
    add("recalc_ticket_totals/ours", recalcTicketTotals);
    add("post_transaction/ours", postTransaction, removePostings);
    add("get_user_access/ours", getUserAccess);
}

} // namespace braidmere::bench
