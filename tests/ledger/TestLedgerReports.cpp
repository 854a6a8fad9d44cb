// The ledger's reports printed to PDF and read back, over a small ledger whose sums are worked out by
// hand: the whole ledger and the ledger of a range, the transaction listing and the two account summaries
// of a range, and the date dialog that asks for the range.
#include "LedgerTesting.h"

#include "ledger/screens/BusinessLedgerScreen.h"
#include "ledger/screens/LedgerDatesDialog.h"
#include "report/screens/ReportWindow.h"
#include "support/PrintedReport.h"

#include <QAction>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>

using namespace braidmere;
using namespace braidmere::test;

namespace {

// Matched as a whole line, it is the heading every range report prints when the dialog is given
// 3/1/2026 and 3/31/2026.
const QString kMarchRange = QStringLiteral("For Transactions Between: 3/1/2026 and 3/31/2026");

// Fills the date dialog and presses OK; its result.
ScriptedPrompts::DialogScript datesAnswer(const QString& from, const QString& to) {
    // Run by prompts() when the dates dialog is shown; it returns the dialog's result after OK, so
    // a refused date does not come back as Accepted.
    return [from, to](QDialog& dialog) {
        auto& dates = static_cast<LedgerDatesDialog&>(dialog);
        dates.dateBox(0)->setText(from);
        dates.dateBox(1)->setText(to);
        dates.okButton()->click();
        return dates.result();
    };
}

// An exact, whole-line match; the report's text must not just contain the string.
bool holdsLine(const QStringList& lines, const QString& line) {
    return lines.contains(line);
}

} // namespace

// Each case starts from the same small ledger with the business ledger screen shown, and drives
// its Reports menu.
class TestLedgerReports : public LedgerScreenCase {
    Q_OBJECT
private Q_SLOTS:
    void printLedger_data();
    void printLedger();
    void accountSummary();
    void accountSummaryByType();
    void transactionListing();
    void datesDialog();
    void datesCancelledShowNothing();

private:
    void setUp() override {
        startLedger();
        // March 2026 in a small ledger: rent on the first day, two sales (one with its tax), a row under a
        // name no account type has any more, and supplies bought on the first day after the range.
        const qint64 rent = addAccountType(QStringLiteral("Rent"), 600, QStringLiteral("Debit"));
        // Sales is the only Credit account; Rent and Supplies are Debit, so account summaries by
        // type print Credit first and then Debit.
        const qint64 sales = addAccountType(QStringLiteral("Sales - Hair"), 400, QStringLiteral("Credit"));
        const qint64 supplies = addAccountType(QStringLiteral("Supplies"), 500, QStringLiteral("Debit"));
        addLedgerRow(QStringLiteral("Rent"), rent, nullptr, "950.00", QDate(2026, 3, 1), 5,
                     QStringLiteral("March rent"));
        addLedgerRow(QStringLiteral("Sales - Hair"), sales, "100.00", "7.00", QDate(2026, 3, 14), 9,
                     QStringLiteral("Ticket 40"));
        addLedgerRow(QStringLiteral("Sales - Hair"), sales, "45.00", nullptr, QDate(2026, 3, 31), 2,
                     QStringLiteral("Ticket 41"));
        addLedgerRow(QStringLiteral("Supplies"), supplies, nullptr, "60.25", QDate(2026, 4, 1), 3,
                     QStringLiteral("Gel"));
        // Its AccountTypeID is NULL, so the UPDATE below leaves it without an account number; the
        // summaries leave it out and the listing groups it under its name alone.
        addLedgerRow(QStringLiteral("Old Name"), QVariant(), "12.00", nullptr, QDate(2026, 3, 20), 4,
                     QStringLiteral("Before the rename"));
        // Each row carries its account's number, as a posting writes it.
        RUN_OK(GetConnection(),
               QStringLiteral("UPDATE BusinessLedger SET AccountNumber = (SELECT t.AccountNumber FROM "
                              "AccountType t WHERE t.AccountTypeID = BusinessLedger.AccountTypeID)"));
        // run() looks its menu entries up in this screen's mnuReports.
        m_ledger = qobject_cast<BusinessLedgerScreen*>(registry().show(BusinessLedgerScreen::kName));
        QVERIFY(m_ledger);
    }
    // Menu entries are found by object name; a missing one fails with the name.
    void run(const char* entry) {
        QAction* action = m_ledger->mnuReports->findChild<QAction*>(QLatin1String(entry));
        QVERIFY2(action, entry);
        action->trigger();
    }
    // The modeless report of that name, printed and closed.
    QStringList printedOpen(const QString& name, int& pages) {
        // When no report window is open, a single placeholder line is returned, so the line checks
        // that follow fail and show the report's name.
        ReportWindow* window = openReport(name);
        if (!window)
            return {QStringLiteral("<no report %1>").arg(name)};
        const PrintedReport printed(*window, homeFile(name + QStringLiteral(".pdf")),
                                    PageOrientation::Landscape);
        pages = printed.pageCount();
        // The window is closed once printed, so a later openReport in the same case does not find
        // it.
        window->close();
        return printed.lines();
    }

    BusinessLedgerScreen* m_ledger = nullptr;
};

void TestLedgerReports::printLedger_data() {
    QTest::addColumn<bool>("byDate");
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<QString>("totals");
    // Every row by account name; the Old Name row first, the supplies of April last.
    QTest::newRow("Print Ledger") << false
                                  << QStringList{"5 4 3/20/2026 $12.00 $12.00 Old Name Before the rename",
                                                 "1 5 3/1/2026 $950.00 Rent March rent",
                                                 "2 9 3/14/2026 $100.00 $7.00 $100.00 Sales - Hair Ticket 40",
                                                 "3 2 3/31/2026 $45.00 $45.00 Sales - Hair Ticket 41",
                                                 "4 3 4/1/2026 $60.25 Supplies Gel"}
                                  << "$157.00 $1,017.25 $157.00";
    // Both end days of March whole; April's row left out.
    QTest::newRow("Print Ledger by Date")
        << true
        << QStringList{"5 4 3/20/2026 $12.00 $12.00 Old Name Before the rename",
                       "1 5 3/1/2026 $950.00 Rent March rent",
                       "2 9 3/14/2026 $100.00 $7.00 $100.00 Sales - Hair Ticket 40",
                       "3 2 3/31/2026 $45.00 $45.00 Sales - Hair Ticket 41"}
        << "$157.00 $957.00 $157.00";
}

// Both entries print a report named DTRLedgerTotals; the by-date entry first asks for the range,
// so its answer is queued before the menu entry runs.
void TestLedgerReports::printLedger() {
    QFETCH(bool, byDate);
    QFETCH(QStringList, rows);
    QFETCH(QString, totals);
    if (byDate)
        prompts().answerDialog(datesAnswer(QStringLiteral("3/1/2026"), QStringLiteral("3/31/2026")));
    // Built before run() and asked afterwards, so it holds what the menu entry printed.
    const PrintedReport printed(prompts(), homeFile(QStringLiteral("ledger.pdf")),
                                QStringLiteral("Ledger Report"));
    run(byDate ? "mnuPrintLedgerByDate" : "mnuPrintLedger");
    QVERIFY2(printed.printed(), qPrintable(printed.error()));
    QCOMPARE(printed.name(), QStringLiteral("DTRLedgerTotals"));
    const QStringList lines = printed.lines();
    // The header is matched as the report prints it, word for word.
    QVERIFY2(holdsLine(lines, QStringLiteral("TransactioID Payment ID Trans Date Trans Amt With Amt Dep Amt "
                                             "AccountType Description")),
             qPrintable(lines.join(u'\n')));
    // The rows in order, one after the other.
    const qsizetype first = lines.indexOf(rows.first());
    QVERIFY2(first >= 0, qPrintable(lines.join(u'\n')));
    QCOMPARE(lines.mid(first, rows.size()), rows);
    QVERIFY2(holdsLine(lines, QStringLiteral("Sum Transaction Amt Sum Withdrawal Amt Sum Deposit Amt")),
             qPrintable(lines.join(u'\n')));
    // Whole ledger: transactions 12+100+45 = 157.00, withdrawals 950+7+60.25 = 1,017.25, deposits
    // 157.00; by date, April's 60.25 drops out, giving 957.00.
    QVERIFY2(holdsLine(lines, QStringLiteral("TOTALS-> ") + totals), qPrintable(lines.join(u'\n')));
    QVERIFY2(holdsLine(lines, QStringLiteral("Total PGs 1")), qPrintable(lines.join(u'\n')));
}

void TestLedgerReports::accountSummary() {
    prompts().answerDialog(datesAnswer(QStringLiteral("3/1/2026"), QStringLiteral("3/31/2026")));
    run("mnuAccountSummary");
    // The first prompt recorded, before any report, carries the text "frmfindledger".
    QCOMPARE(prompts().shown().front().text, QStringLiteral("frmfindledger"));
    int pages = 0;
    const QStringList lines = printedOpen(QStringLiteral("rptAccountSummary"), pages);
    QCOMPARE(pages, 1);
    const QString all = lines.join(u'\n');
    QVERIFY2(holdsLine(lines, QStringLiteral("Account Summary Pg# 1 Total Pgs 1")), qPrintable(all));
    QVERIFY2(holdsLine(lines, kMarchRange), qPrintable(all));
    QVERIFY2(holdsLine(lines, QStringLiteral(
                                  "Account Number Account Name Total Withdrawals Total Deposits Balance")),
             qPrintable(all));
    // Old Name's row and April's supplies stay out; Rent has no deposit.
    const QStringList rows{QStringLiteral("400 Sales - Hair $7.00 $145.00 $138.00"),
                           QStringLiteral("600 Rent $950.00 $0.00 -$950.00"),
                           QStringLiteral("Grand Total $957.00 $145.00 -$812.00")};
    const qsizetype first = lines.indexOf(rows.first());
    QVERIFY2(first >= 0, qPrintable(all));
    QCOMPARE(lines.mid(first, rows.size()), rows);
    QVERIFY2(!all.contains(u"Old Name") && !all.contains(u"Supplies"), qPrintable(all));
    // The page footer may be printed as its own line or inside a longer line; either passes.
    QVERIFY2(holdsLine(lines, QStringLiteral("Page 1 of 1")) || all.contains(u"Page 1 of 1"),
             qPrintable(all));
}

// Same range and sums as the account summary, grouped under Credit and Debit, each with its own
// Sum line and record count.
void TestLedgerReports::accountSummaryByType() {
    prompts().answerDialog(datesAnswer(QStringLiteral("3/1/2026"), QStringLiteral("3/31/2026")));
    run("mnuAccountTypeSummary");
    int pages = 0;
    const QStringList lines = printedOpen(QStringLiteral("rptAccountSummaryByType"), pages);
    const QString all = lines.join(u'\n');
    QVERIFY2(holdsLine(lines, kMarchRange), qPrintable(all));
    const QStringList rows{QStringLiteral("Credit"),
                           QStringLiteral("400 Sales - Hair $7.00 $145.00 $138.00"),
                           QStringLiteral("Sum $7.00 $145.00 $138.00"),
                           QStringLiteral("Summary for 'Account Type' = 1 detail records"),
                           QStringLiteral("Debit"),
                           QStringLiteral("600 Rent $950.00 $0.00 -$950.00"),
                           QStringLiteral("Sum $950.00 $0.00 -$950.00"),
                           QStringLiteral("Summary for 'Account Type' = 1 detail records"),
                           QStringLiteral("Grand Total $957.00 $145.00 -$812.00")};
    const qsizetype first = lines.indexOf(rows.first());
    QVERIFY2(first >= 0, qPrintable(all));
    QCOMPARE(lines.mid(first, rows.size()), rows);
}

void TestLedgerReports::transactionListing() {
    prompts().answerDialog(datesAnswer(QStringLiteral("3/1/2026"), QStringLiteral("3/31/2026")));
    run("mnuTransactionReport");
    int pages = 0;
    const QStringList lines = printedOpen(QStringLiteral("rptTransactionListReport"), pages);
    const QString all = lines.join(u'\n');
    QVERIFY2(holdsLine(lines, QStringLiteral("Transaction Listing Pg# 1 Total Pgs 1")), qPrintable(all));
    QVERIFY2(holdsLine(lines, kMarchRange), qPrintable(all));
    // Grouped by the account each row carries, the renamed row's too; each row with its own balance, an
    // amount never given left blank.
    const QStringList rows{QStringLiteral("Old Name"),
                           QStringLiteral("3/20/2026 Before the rename $12.00 $12.00"),
                           QStringLiteral("Sum $0.00 $12.00 $12.00"),
                           QStringLiteral("Summary for 'Account Type' = 1 detail records"),
                           QStringLiteral("600 Rent"),
                           QStringLiteral("3/1/2026 March rent $950.00 -$950.00"),
                           QStringLiteral("Sum $950.00 $0.00 -$950.00"),
                           QStringLiteral("Summary for 'Account Type' = 1 detail records"),
                           QStringLiteral("400 Sales - Hair"),
                           QStringLiteral("3/14/2026 Ticket 40 $7.00 $100.00 $93.00"),
                           QStringLiteral("3/31/2026 Ticket 41 $45.00 $45.00"),
                           QStringLiteral("Sum $7.00 $145.00 $138.00"),
                           QStringLiteral("Summary for 'Account Type' = 2 detail records"),
                           QStringLiteral("Grand Total $957.00 $157.00 -$800.00")};
    const qsizetype first = lines.indexOf(rows.first());
    QVERIFY2(first >= 0, qPrintable(all));
    QCOMPARE(lines.mid(first, rows.size()), rows);
}

void TestLedgerReports::datesDialog() {
    // Dates that do not read are refused and the dialog stays; a short date is written out on leaving its
    // box; the dialog opens again with the dates typed last.
    prompts().answerDialog([](QDialog& dialog) {
        auto& dates = static_cast<LedgerDatesDialog&>(dialog);
        // Only the Account Summary's dialog is answered; any other is rejected.
        if (dates.caption()->text() != u"Enter Date range for Account Summary Report.")
            return int(QDialog::Rejected);
        dates.dateBox(0)->setText(QStringLiteral("3/1/26"));
        // FocusOut is sent by hand, so each box's leave handling runs without real focus; the one
        // event serves both boxes.
        QFocusEvent left(QEvent::FocusOut);
        QCoreApplication::sendEvent(dates.dateBox(0), &left);
        dates.dateBox(1)->setText(QStringLiteral("March"));
        QCoreApplication::sendEvent(dates.dateBox(1), &left);
        dates.okButton()->click();
        // If OK was taken despite "March", or the box's text changed, the dialog is reported
        // accepted and the checks that no report opened fail; otherwise Cancel closes it.
        if (dates.result() == QDialog::Accepted || dates.dateBox(1)->text() != u"March")
            return int(QDialog::Accepted);
        dates.cancelButton()->click();
        return dates.result();
    });
    run("mnuAccountSummary");
    // Exactly one message: the refusal of the unreadable date, and nothing else.
    QCOMPARE(prompts().takeMessages(), QStringList{QStringLiteral("Please enter valid dates.")});
    QVERIFY(!openReport(QStringLiteral("rptAccountSummary")));
    QString shownFirst;
    // The second dialog records what its first box shows on opening, and completes only the second
    // date before OK.
    prompts().answerDialog([&shownFirst](QDialog& dialog) {
        auto& dates = static_cast<LedgerDatesDialog&>(dialog);
        shownFirst = dates.dateBox(0)->text();
        dates.dateBox(1)->setText(QStringLiteral("3/31/2026"));
        dates.okButton()->click();
        return dates.result();
    });
    run("mnuTransactionReport");
    // The "3/1/26" typed last time comes back written out in full.
    QCOMPARE(shownFirst, QStringLiteral("3/1/2026"));
    ReportWindow* report = openReport(QStringLiteral("rptTransactionListReport"));
    QVERIFY(report);
    QCOMPARE(report->windowTitle(), QStringLiteral("Braidmere - rptTransactionListReport (DataReport)"));
    QCOMPARE(report->definition().orientation, PageOrientation::Landscape);
    report->close();
}

// For each of the four entries that ask for a range, Cancel must end the entry with no message at
// all.
void TestLedgerReports::datesCancelledShowNothing() {
    for (const char* entry :
         {"mnuPrintLedgerByDate", "mnuTransactionReport", "mnuAccountSummary", "mnuAccountTypeSummary"}) {
        prompts().answerDialog([](QDialog& dialog) {
            static_cast<LedgerDatesDialog&>(dialog).cancelButton()->click();
            return dialog.result();
        });
        run(entry);
    }
    QCOMPARE(prompts().takeMessages(), QStringList());
    // The by-date ledger is printed rather than opened as a window in printLedger, so only the
    // three windowed reports are looked for.
    for (const char* name : {"rptTransactionListReport", "rptAccountSummary", "rptAccountSummaryByType"})
        QVERIFY(!openReport(QLatin1String(name)));
}

BRAIDMERE_TEST(TestLedgerReports)
#include "TestLedgerReports.moc"
