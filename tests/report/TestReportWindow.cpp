/*
 * Tests ReportWindow against a ledger fixture. Each case first queues answers on the test case's
 * prompts() recorder: a dialog callback, a print target, or a file name. It then drives the window
 * through the static showReport or through its buttons, found by object name. Finally it checks
 * what prompts() recorded as shown and told, and which PDF, if any, was written into the home
 * folder. Answers have to be queued before the action that asks for them. setUp rebuilds the
 * fixture database and its ledger before every case, so each report reads the same rows.
 */
#include "report/DemoReports.h"
#include "report/screens/ReportPreview.h"
#include "report/screens/ReportWindow.h"
#include "support/Pdf.h"
#include "support/PrintedReport.h"
#include "support/TestCase.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTest>

using namespace braidmere;

namespace {

// Finds the push button by object name among the widget's descendants and clicks it. When no
// button matches, QVERIFY2 fails the test with the name as its message and returns from this
// helper only.
void click(QWidget& window, const char* name) {
    auto* button = window.findChild<QPushButton*>(QString::fromLatin1(name));
    QVERIFY2(button, name);
    button->click();
}

// The exact single message printerThatIsNotThere expects when the chosen printer cannot be used.
const char* kPrintError = "A printing error has occurred. You may not have a Printer installed.";

} // namespace

// Each slot is one QtTest case, and each _data slot feeds rows through QFETCH to the slot of the
// same name.
class TestReportWindow : public test::TestCase {
    Q_OBJECT
private Q_SLOTS:
    void printGoesToTheChosenTarget_data();
    void printGoesToTheChosenTarget();
    void cancelledPrintWritesNothing();
    void printerThatIsNotThere();
    void saveAsPdf();
    void saveAsPdfIntoMissingFolder();
    void emptyData_data();
    void emptyData();
    void rowsOrLayoutThatFailedAreSaid_data();
    void rowsOrLayoutThatFailedAreSaid();
    void modelessMaximisedPreviewPages();
    void pagesPaintAsTheyComeIntoView();

private:
    // Opens the fixture database in the test's home folder and writes ledger entries for three
    // accounts before each case.
    void setUp() override {
        m_db = test::openFixtureDatabase(homeFile(QStringLiteral("BRDX.db")));
        test::createLedger(m_db, test::ledgerEntries({"Cash", "Checks", "Payables"}, 40, 10000));
    }
    // Assigning an empty QSqlDatabase drops this copy of the connection handle between cases.
    void tearDown() override { m_db = QSqlDatabase(); }
    QSqlDatabase m_db;
};

// A from and to of 0 mean no page range. pages is the expected PDF page count; it is left at 0 in
// the landscape row because that branch reads the count from the file instead.
void TestReportWindow::printGoesToTheChosenTarget_data() {
    QTest::addColumn<bool>("landscape");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<int>("pages");
    QTest::newRow("portrait, every page") << false << 0 << 0 << 3;
    // Pages 2 to 3 of the three-page portrait report give a two-page file, and page 1's footer
    // must be absent because from is 2.
    QTest::newRow("a page range") << false << 2 << 3 << 2;
    QTest::newRow("landscape chosen in the dialog") << true << 0 << 0 << 0;
}

void TestReportWindow::printGoesToTheChosenTarget() {
    QFETCH(bool, landscape);
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(int, pages);
    const QString pdf = homeFile(QStringLiteral("printed.pdf"));
    PrintTarget target =
        PrintTarget::pdf(pdf, landscape ? PageOrientation::Landscape : PageOrientation::Portrait);
    target.fromPage = from;
    target.toPage = to;
    // The dialog callback plays the user: it presses cmdPrint inside the modal window and ends it
    // as accepted. The print prompt that this raises takes the target queued by answerPrint.
    prompts().answerDialog([](QDialog& dialog) {
        click(dialog, "cmdPrint");
        return int(QDialog::Accepted);
    });
    prompts().answerPrint(target);

    // showReport runs the window modally, so every prompt it caused is recorded by the time it
    // returns true.
    QVERIFY(ReportWindow::showReport(test::ledgerReport(), test::ledgerData(m_db)));

    // The window ran modal through Prompts, under its given name and caption; the print dialog offered
    // the report's pages.
    const auto& shown = prompts().shown();
    // Exactly two prompts: the window's own exec and the print dialog it raised.
    QCOMPARE(shown.size(), 2);
    QCOMPARE(shown[0].kind, QStringLiteral("exec"));
    QCOMPARE(shown[0].text, QStringLiteral("rptDemoLedger"));
    QCOMPARE(shown[0].title, QStringLiteral("Ledger by Account"));
    QCOMPARE(shown[1].kind, QStringLiteral("print"));
    QCOMPARE(shown[1].text, QStringLiteral("Ledger by Account"));
    QVERIFY(prompts().messages().isEmpty());

    QVERIFY(QFile::exists(pdf));
    QCOMPARE(test::pdfIsLandscape(pdf), landscape);
    const QString text = test::pdfText(pdf);
    // Landscape rows carry no expected count, so the footer has to agree with whatever count the
    // file has; a four-page file needs "Page 4 of 4".
    if (landscape) {
        // Laid out again for the wider page: fewer, longer pages, and the count says so.
        const int count = test::pdfPageCount(pdf);
        QVERIFY(count >= 3);
        QVERIFY(text.contains(QStringLiteral("Page %1 of %1").arg(count)));
    } else {
        QCOMPARE(test::pdfPageCount(pdf), pages);
        QVERIFY(text.contains(QStringLiteral("Page 3 of 3")));
        // Page 1's footer is printed only when the range starts at page 0 or 1; from 2 leaves it
        // out.
        QCOMPARE(text.contains(QStringLiteral("Page 1 of 3")), from <= 1);
    }
}

// answerPrint(std::nullopt) plays a cancelled print dialog: that dialog is the only prompt,
// nothing is told, and no PDF appears in home.
void TestReportWindow::cancelledPrintWritesNothing() {
    ReportWindow window(test::ledgerReport(), test::ledgerData(m_db));
    prompts().answerPrint(std::nullopt);
    click(window, "cmdPrint");
    QCOMPARE(prompts().shown().size(), 1);
    QVERIFY(prompts().messages().isEmpty());
    QVERIFY(QDir(home()).entryList({QStringLiteral("*.pdf")}, QDir::Files).isEmpty());
}

// A named printer that is not installed must produce kPrintError exactly once.
void TestReportWindow::printerThatIsNotThere() {
    ReportWindow window(test::ledgerReport(), test::ledgerData(m_db));
    prompts().answerPrint(PrintTarget::printer(QStringLiteral("No Such Printer")));
    click(window, "cmdPrint");
    // Told once, not reported as printed.
    QCOMPARE(prompts().messages(), QStringList({kPrintError}));
}

// The answered file name has no extension, and the saved file is expected under the same name with
// ".pdf" added, with 3 pages and the report title in its Title info.
void TestReportWindow::saveAsPdf() {
    ReportWindow window(test::ledgerReport(), test::ledgerData(m_db));
    prompts().answerFile(homeFile(QStringLiteral("March ledger")));
    click(window, "cmdSavePdf");
    QCOMPARE(prompts().shown().size(), 1);
    QCOMPARE(prompts().shown()[0].kind, QStringLiteral("file"));
    const QString pdf = homeFile(QStringLiteral("March ledger.pdf"));
    QVERIFY(QFile::exists(pdf));
    QCOMPARE(test::pdfPageCount(pdf), 3);
    QCOMPARE(test::pdfInfo(pdf, QStringLiteral("Title")), QStringLiteral("Ledger by Account"));
    QVERIFY(test::pdfText(pdf).contains(QStringLiteral("Page 2 of 3")));
}

// Saving below folders that do not exist must be told as an unwritable file, naming the full path.
void TestReportWindow::saveAsPdfIntoMissingFolder() {
    ReportWindow window(test::ledgerReport(), test::ledgerData(m_db));
    const QString pdf = homeFile(QStringLiteral("no/such/folder/ledger.pdf"));
    prompts().answerFile(pdf);
    click(window, "cmdSavePdf");
    QCOMPARE(prompts().messages(),
             QStringList({QStringLiteral("The file %1 could not be written.").arg(pdf)}));
}

// whenEmpty holds the enum as an int for the QTest column. shows is showReport's expected result,
// and messages is what prompts() must have recorded.
void TestReportWindow::emptyData_data() {
    QTest::addColumn<int>("whenEmpty");
    QTest::addColumn<bool>("shows");
    QTest::addColumn<QStringList>("messages");
    QTest::newRow("shown") << int(WhenEmpty::Show) << true << QStringList();
    QTest::newRow("refused with the caller's message")
        << int(WhenEmpty::Refuse) << false << QStringList({"There are no referrals to report."});
    // Tell returns false without a message, leaving the wording to the caller.
    QTest::newRow("caller told") << int(WhenEmpty::Tell) << false << QStringList();
}

// ReportData built from a column name alone has no rows and is the empty input here.
void TestReportWindow::emptyData() {
    QFETCH(int, whenEmpty);
    QFETCH(bool, shows);
    QFETCH(QStringList, messages);
    int pages = 0;
    // Only a shown window reaches the dialog callback, which records its page count and rejects.
    // Rows that are not shown leave pages at 0.
    if (shows) {
        prompts().answerDialog([&](QDialog& dialog) {
            pages = static_cast<ReportWindow&>(dialog).pageCount();
            return int(QDialog::Rejected);
        });
    }
    ReportShowOptions options;
    options.whenEmpty = WhenEmpty(whenEmpty);
    options.emptyMessage = {.text = "There are no referrals to report.", .icon = PromptIcon::Warning};
    QCOMPARE(ReportWindow::showReport(test::ledgerReport(), ReportData({"AccountType"}), options), shows);
    QCOMPARE(prompts().messages(), messages);
    // An empty report that is shown still lays out one page.
    QCOMPARE(pages, shows ? 1 : 0);
    // Refuse shows the caller's message with the caller's Warning icon, as the first recorded
    // prompt.
    if (!messages.isEmpty())
        QCOMPARE(prompts().shown()[0].icon, PromptIcon::Warning);
}

// Each row chooses whether the layout Result, the rows Result, or both fail. message is the single
// text expected to be told; an empty message means the window is shown instead.
void TestReportWindow::rowsOrLayoutThatFailedAreSaid_data() {
    QTest::addColumn<QString>("rowsFailure");   // empty: the rows were read
    QTest::addColumn<QString>("layoutFailure"); // empty: the layout was made
    QTest::addColumn<QString>("failureTitle");
    QTest::addColumn<QString>("message"); // empty: the report is shown
    QTest::newRow("both made") << ""
                               << "" << QString() << QString();
    QTest::newRow("rows not read, said alone") << "no such table: Orders"
                                               << "" << QString() << "no such table: Orders";
    // Given a failureTitle, the rows' error is told inside the unexpected-error wording, under
    // that title.
    QTest::newRow("rows not read, as the screen's unexpected error")
        << "no such table: Orders"
        << ""
        << "Customers' Gift Certificate Balances"
        << "An unexpected error has occured: no such table: Orders";
    QTest::newRow("layout not made") << ""
                                     << "The report has no band Totals." << QString()
                                     << "The report has no band Totals.";
    // When both fail, only the rows' error is told.
    QTest::newRow("both failed: the rows' first")
        << "no such table: Orders"
        << "The report has no band Totals." << QString() << "no such table: Orders";
}

void TestReportWindow::rowsOrLayoutThatFailedAreSaid() {
    QFETCH(QString, rowsFailure);
    QFETCH(QString, layoutFailure);
    QFETCH(QString, failureTitle);
    QFETCH(QString, message);
    bool shown = false;
    if (message.isEmpty()) {
        prompts().answerDialog([&](QDialog&) {
            shown = true;
            return int(QDialog::Rejected);
        });
    }
    // Each Result holds either the value or a Failure carrying the row's text, so showReport sees
    // every combination the data rows list.
    const Result<ReportDefinition> layout =
        layoutFailure.isEmpty() ? Result<ReportDefinition>(test::ledgerReport()) : Failure{layoutFailure};
    const Result<ReportData> rows =
        rowsFailure.isEmpty() ? Result<ReportData>(ReportData({"AccountType"})) : Failure{rowsFailure};
    QCOMPARE(ReportWindow::showReport(layout, rows, {.failureTitle = failureTitle}), message.isEmpty());
    QCOMPARE(shown, message.isEmpty());
    // Exactly one message when the window is not shown, and none when it is.
    QCOMPARE(prompts().takeMessages(), message.isEmpty() ? QStringList() : QStringList{message});
    // The last recorded prompt carries the title passed in the options.
    if (!failureTitle.isEmpty())
        QCOMPARE(prompts().shown().last().title, failureTitle);
}

// Nine customer cards lay out on three pages. A modeless showReport returns without going through
// Prompts, so the test finds the open window by its report name.
void TestReportWindow::modelessMaximisedPreviewPages() {
    QList<test::CustomerCard> customers;
    for (int i = 1; i <= 9; ++i)
        customers.push_back({QStringLiteral("C%1").arg(i), QStringLiteral("Last%1").arg(i), {}, {}});
    test::createCustomers(m_db, customers);
    ReportShowOptions options;
    options.modal = false;
    QVERIFY(ReportWindow::showReport(test::customerCards(), test::customerData(m_db), options));
    QVERIFY(prompts().shown().isEmpty()); // modeless: nothing went through Prompts

    ReportWindow* window = test::openReport(QStringLiteral("DataReportCustomers"));
    QVERIFY(window);
    QCOMPARE(window->windowTitle(), QStringLiteral("Customers Database"));
    QVERIFY(window->windowState().testFlag(Qt::WindowMaximized));
    auto* preview = window->findChild<ReportPreview*>(QStringLiteral("preview"));
    auto* lblPage = window->findChild<QLabel*>(QStringLiteral("lblPage"));
    QVERIFY(preview && lblPage);
    QCOMPARE(preview->pageCount(), 3);
    QCOMPARE(lblPage->text(), QStringLiteral("Page 1 of 3"));
    // Last and then Previous must move the label from page 1 to page 3 and then to page 2.
    click(*window, "cmdLast");
    QCOMPARE(lblPage->text(), QStringLiteral("Page 3 of 3"));
    click(*window, "cmdPrevious");
    QCOMPARE(lblPage->text(), QStringLiteral("Page 2 of 3"));

    // Closing the window releases it.
    QPointer<ReportWindow> closed = window;
    // The QPointer turns null once the window is deleted. QTRY_VERIFY keeps the event loop running
    // until that happens or time runs out, since the release need not finish inside the click.
    click(*window, "cmdClose");
    QTRY_VERIFY(closed.isNull());
}

// A page is laid out and painted when it comes into view: a value that cannot be shown on the last page
// is told when that page is shown, once, and not before.
void TestReportWindow::pagesPaintAsTheyComeIntoView() {
    // Ten pages of amounts, the last holding a value that cannot be shown.
    ReportWindow window(test::amountLines(), test::amountsEndingInABareNumber(400));
    window.resize(900, 700);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto* preview = window.findChild<ReportPreview*>(QStringLiteral("preview"));
    auto* lblPage = window.findChild<QLabel*>(QStringLiteral("lblPage"));
    QVERIFY(preview && lblPage);
    // Page 1 is shown and painted, and nothing has been told yet.
    QCOMPARE(lblPage->text(), QStringLiteral("Page 1 of 10"));
    window.repaint();
    QApplication::processEvents();
    QVERIFY(prompts().messages().isEmpty());

    click(window, "cmdLast");
    QCOMPARE(lblPage->text(), QStringLiteral("Page 10 of 10"));
    window.repaint();
    // QTRY_COMPARE waits for the message that painting page 10 produces. The next check prints
    // that message if it lacks the expected value.
    QTRY_COMPARE(prompts().messages().size(), 1);
    QVERIFY2(prompts().messages()[0].contains(QStringLiteral("155000")), qPrintable(prompts().messages()[0]));

    // Zooming keeps the page in view; showing the page again tells nothing more.
    const double fitted = preview->zoomFactor();
    click(window, "cmdZoomIn");
    QVERIFY(qFuzzyCompare(preview->zoomFactor(), fitted * 1.25));
    QCOMPARE(lblPage->text(), QStringLiteral("Page 10 of 10"));
    // Leaving page 10 and coming back repaints it, but the message count has to stay at one.
    click(window, "cmdFirst");
    click(window, "cmdLast");
    window.repaint();
    QApplication::processEvents();
    QCOMPARE(prompts().messages().size(), 1);
}

BRAIDMERE_TEST(TestReportWindow)
#include "TestReportWindow.moc"
