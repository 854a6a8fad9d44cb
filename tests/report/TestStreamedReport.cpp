/*
 * Checks that a report fed by StreamedRows prints and shows the same as one fed by ReportData held
 * whole, and that it reads only the rows needed so far. fillLedger builds the Ledger table,
 * heldLedger and streamedLedger read it with the same SELECT and order, and wholeTablePrint is the
 * report whose text, totals and page counts the cases compare. Some cases drive ReportRenderer
 * directly (layOutMore, paintPage, paint) to show pages are laid out on demand. Others drive
 * ReportWindow for Next, Last, Cancel and the progressed signal, or call rowsFrom with a key to
 * show where a later read resumes. setUp opens an empty database for each case, so every case
 * creates its own tables.
 */
#include "core/Money.h"
#include "report/DemoReports.h"
#include "report/ReportItems.h"
#include "report/ReportRenderer.h"
#include "report/StreamedRows.h"
#include "report/screens/ReportWindow.h"
#include "support/Pdf.h"
#include "support/TestCase.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPainter>
#include <QPdfWriter>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QSignalSpy>
#include <QSqlError>
#include <QSqlQuery>

using namespace braidmere;
using namespace braidmere::rpt;

namespace {

// A whole-table print as the ledger's is: a report header with the page count, a page header, one line
// per row whose description grows, page numbers at the foot, and the sum and count of every row at the end.
ReportDefinition wholeTablePrint() {
    // The Description field grows, so a row's height depends on its text and rows per page vary.
    // "%p" and "%P" print as the page and the page count, as the footers' "Page 3 of 3" shows. The
    // report header's count on page 1 therefore depends on every row being laid out.
    return {
        .name = "rptWholeTable",
        .title = "Every Entry",
        .reportHeader = {.name = "ReportHeader",
                         .height = 600,
                         .items = {label("Every Entry", {0, 0, 4000, 300}, {.font = {.size = 14}}),
                                   label("Total PGs", {5000, 0, 1200, 240}),
                                   label("%P", {6200, 0, 1000, 240})}},
        .pageHeader = {.name = "PageHeader",
                       .height = 300,
                       .items = {heading("Account", {0, 0, 1800, 240}), heading("Date", {1800, 0, 1300, 240}),
                                 heading("Description", {3100, 0, 3600, 240}),
                                 heading("Amount", {6800, 0, 1800, 240}, {.align = Align::Right})}},
        .detail = {.name = "Detail",
                   .height = 260,
                   .items = {field("AccountType", {0, 0, 1800, 240}),
                             field("TransactionDate", {1800, 0, 1300, 240},
                                   {.format = fmt::datePattern(QStringLiteral("M/d/yyyy"))}),
                             field("TransactionDescription", {3100, 0, 3600, 240}, {.grows = true}),
                             money("Amount", {6800, 0, 1800, 240}, {.align = Align::Right})}},
        .pageFooter = {.name = "PageFooter",
                       .height = 300,
                       .items = {label("Page %p of %P", {6000, 0, 2600, 240}, {.align = Align::Right})}},
        .reportFooter = {.name = "ReportFooter",
                         .height = 600,
                         .items = {label("Entries:", {0, 100, 1200, 240}),
                                   Function{.function = Aggregate::Count, .rect = {1200, 100, 1200, 240}},
                                   label("Total", {4000, 100, 1200, 240}),
                                   Function{.field = "Amount",
                                            .rect = {6800, 100, 1800, 240},
                                            .format = fmt::dollars,
                                            .align = Align::Right}}},
    };
}

// Held and streamed reads share these kinds, so both format Amount as money and TransactionDate as
// a date the same way.
const ReportKinds kLedgerKinds{{"Amount", ColumnKind::Money}, {"TransactionDate", ColumnKind::Date}};

// The streamed read gives its order as column names rather than an ORDER BY. Its last column,
// EntryID, is rowid under another name, which makes the key unique. orderColumnMustBeSelected
// shows that each order column has to be one the SELECT returns.
StreamedRows::Query ledgerQuery() {
    return {.select = QStringLiteral("SELECT rowid AS EntryID, AccountType, TransactionDate, "
                                     "TransactionDescription, Amount FROM Ledger"),
            .order = {QStringLiteral("AccountType"), QStringLiteral("EntryID")},
            .kinds = kLedgerKinds};
}

// Writes the same SELECT with its ORDER BY spelled out, so the held rows arrive in the order the
// streamed ones use. A failed read ends the whole test run through qFatal.
ReportData heldLedger(QSqlDatabase db) {
    auto rows = ReportData::read(db,
                                 {QStringLiteral("SELECT rowid AS EntryID, AccountType, TransactionDate, "
                                                 "TransactionDescription, Amount FROM Ledger "
                                                 "ORDER BY AccountType, EntryID")},
                                 kLedgerKinds);
    if (!rows)
        qFatal("%s", qPrintable(rows.error()));
    return rows.value();
}

// As in heldLedger, a failure to open stops the run. Otherwise the StreamedRows is taken out of
// the Result.
StreamedRows streamedLedger(QSqlDatabase db) {
    auto rows = StreamedRows::open(db, ledgerQuery());
    if (!rows)
        qFatal("%s", qPrintable(rows.error()));
    return std::move(rows).value();
}

// `count` rows of $1.25 each, the account cycling through none, "Cash" and "Checks" in runs of 50 so that
// rows without an account (first in the order) span pages, and every seventh description too long for one
// line.
void fillLedger(QSqlDatabase db, int count) {
    // Worked example of (i / 50) % 3: i 1–49 gives 0 (a NULL account), 50–99 gives Cash, 100–149
    // gives Checks, and 150–199 gives NULL again. An Amount of 12500 reads as $1.25 in these
    // reports, so 400 rows total $500.00.
    QSqlQuery query(db);
    const bool made =
        query.exec(
            QStringLiteral("CREATE TABLE Ledger (AccountType TEXT COLLATE NOCASE, TransactionDate TEXT, "
                           "TransactionDescription TEXT, Amount INTEGER)")) &&
        query.exec(QStringLiteral("CREATE INDEX idx_Ledger_AccountType ON Ledger (AccountType)")) &&
        query.prepare(QStringLiteral(
            "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?) "
            "INSERT INTO Ledger SELECT CASE (i / 50) % 3 WHEN 0 THEN NULL WHEN 1 THEN 'Cash' ELSE 'Checks' "
            "END, "
            "date('2026-01-01', '+' || (i % 365) || ' days'), "
            "CASE WHEN i % 7 = 0 THEN 'Entry ' || i || ' paid in part by a check that came back and was "
            "written again the following week' ELSE 'Entry ' || i END, 12500 FROM n WHERE i <= ?"));
    // The && chain stops at the first step that fails, and lastError then names it.
    QVERIFY2(made, qPrintable(query.lastError().text()));
    // count is bound to both placeholders: one stops the recursion and one filters the insert.
    // With 0 the recursion still yields i = 1, the WHERE drops it, and the table stays empty.
    query.addBindValue(count);
    query.addBindValue(count);
    QVERIFY2(query.exec(), qPrintable(query.lastError().text()));
}

} // namespace

class TestStreamedReport : public test::TestCase {
    Q_OBJECT
private Q_SLOTS:
    void streamedPrintsAsHeld_data();
    void streamedPrintsAsHeld();
    void firstPageShowsBeforeTheRowsAreRead();
    void lastOfThousandsOfPages();
    void pagesLaidOutAsTheUserComesToThem();
    void lastCancelledKeepsThePagesSoFar();
    void orderColumnMustBeSelected();
    void distinctRowsFromANullLastColumn();
    void groupedRowsReadWholeFromAKey();
    void cancelLeavesNoFile_data();
    void cancelLeavesNoFile();
    void progressReachesTheEnd();

private:
    void setUp() override { m_db = test::openFixtureDatabase(homeFile(QStringLiteral("BRDX.db"))); }
    void tearDown() override { m_db = QSqlDatabase(); }
    QSqlDatabase m_db;
};

// lastAmountOnly nulls every Amount except the last row in the order. Fewer than 400 rows are
// expected to fit on one page.
void TestStreamedReport::streamedPrintsAsHeld_data() {
    QTest::addColumn<int>("rows");
    QTest::addColumn<bool>("lastAmountOnly"); // every row but the last in the order without an amount
    QTest::addColumn<QString>("total");
    // No rows still print one page, with an entry count of 0 and a total of $0.00.
    QTest::newRow("no rows") << 0 << false << "$0.00";
    // 12 rows at $1.25 make $15.00.
    QTest::newRow("one page") << 12 << false << "$15.00";
    // Runs of rows without an account, with long descriptions, across page ends.
    QTest::newRow("many pages") << 400 << false << "$500.00";
    // Whole batches of rows without an amount sum to no amount of money, not to a bare 0 that the others'
    // amounts could not be added to.
    QTest::newRow("thousands of rows, one amount at the end") << 5000 << true << "$1.25";
}

void TestStreamedReport::streamedPrintsAsHeld() {
    QFETCH(int, rows);
    QFETCH(bool, lastAmountOnly);
    QFETCH(QString, total);
    fillLedger(m_db, rows);
    // The subquery finds the last row in the order: AccountType DESC puts Checks first, and rowid
    // DESC takes the highest of those. With rowid following i, for 5000 rows that is rowid 4949,
    // since 4900–4949 is the last Checks run.
    if (lastAmountOnly) {
        QSqlQuery query(m_db);
        QVERIFY2(
            query.exec(QStringLiteral("UPDATE Ledger SET Amount = NULL WHERE rowid <> (SELECT rowid FROM "
                                      "Ledger ORDER BY AccountType DESC, rowid DESC LIMIT 1)")),
            qPrintable(query.lastError().text()));
    }
    const ReportDefinition definition = wholeTablePrint();
    const QString held = homeFile(QStringLiteral("held.pdf"));
    const QString streamed = homeFile(QStringLiteral("streamed.pdf"));
    // Both PDFs come from writeReportPdf with the same definition, so their extracted text can be
    // compared whole.
    QVERIFY(writeReportPdf(definition, heldLedger(m_db), held));
    StreamedRows stream = streamedLedger(m_db);
    QVERIFY(writeReportPdf(definition, stream, streamed));

    const QString text = test::pdfText(streamed);
    QCOMPARE(text, test::pdfText(held));
    const int pages = test::pdfPageCount(streamed);
    // Under 400 rows means one page, and 400 rows or more must spread over more than 5 pages.
    QVERIFY(rows < 400 ? pages == 1 : pages > 5);
    // Pulls the footer's count and total out of the text: "Entries: 400 Total $500.00" gives 400
    // and $500.00.
    static const QRegularExpression totals(QStringLiteral(R"(Entries:\s+(\d+)\s+Total\s+(\S+))"));
    const QRegularExpressionMatch match = totals.match(text);
    QVERIFY2(match.hasMatch(), qPrintable(text.right(400)));
    QCOMPARE(match.captured(1).toInt(), rows);
    QCOMPARE(match.captured(2), total);
    // The last page's footer must agree with the file's page count.
    QVERIFY(text.contains(QStringLiteral("Page %1 of %1").arg(pages)));
    if (rows > 0) {
        // Every row once, in the order: no row lost or repeated where a page starts.
        static const QRegularExpression entry(QStringLiteral(R"(Entry (\d+)\b)"));
        QList<int> seen;
        // Every description starts with "Entry " and its row number, and contains "Entry" only
        // once. So one match per row, with as many distinct numbers as rows, rules out rows lost
        // or repeated at page breaks.
        for (auto it = entry.globalMatch(text); it.hasNext();)
            seen << it.next().captured(1).toInt();
        QCOMPARE(seen.size(), rows);
        QCOMPARE(QSet<int>(seen.begin(), seen.end()).size(), rows);
    }
}

// layOutMore(100) lays out 100 rows and returns false while rows remain. pagesReady counts the
// pages finished so far, and pageCountText marks that count as unfinished with a '+', such as
// "4+".
void TestStreamedReport::firstPageShowsBeforeTheRowsAreRead() {
    fillLedger(m_db, 20000);
    const ReportDefinition definition = wholeTablePrint();
    StreamedRows stream = streamedLedger(m_db);
    ReportRenderer renderer(definition, stream);
    QCOMPARE(renderer.pagesReady(), 0);
    QCOMPARE(renderer.layOutMore(100).value(), false);
    QCOMPARE(renderer.rowsLaidOut(), 100);
    QVERIFY(!renderer.laidOut());
    const int ready = renderer.pagesReady();
    QVERIFY(ready >= 1);
    QCOMPARE(renderer.pageCountText(), QString::number(ready) + u'+');

    // The first page paints from what was read: its rows, and the count known so far.
    QImage image(850, 1100, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        // Scales report units to pixels by the image width over the body width, with the same
        // factor on both axes so the page keeps its proportions.
        painter.scale(image.width() / renderer.bodySize().width(),
                      image.width() / renderer.bodySize().width());
        renderer.paintPage(painter, 1);
    }
    QVERIFY(renderer.error().isEmpty());
    // Painting page 1 laid out no further rows.
    QCOMPARE(renderer.rowsLaidOut(), 100);

    // Laid out to its end, the count is that of the rows held.
    const ReportData held = heldLedger(m_db);
    ReportRenderer whole(definition, held);
    // Asking the streamed renderer for pageCount lays out the rest: afterwards laidOut is true and
    // all 20000 rows are counted.
    QCOMPARE(renderer.pageCount(), whole.pageCount());
    QVERIFY(renderer.laidOut());
    QCOMPARE(renderer.rowsLaidOut(), 20000);
    QCOMPARE(renderer.pageCountText(), QString::number(whole.pageCount()));
}

void TestStreamedReport::lastOfThousandsOfPages() {
    const int rows = 24000;
    fillLedger(m_db, rows);
    // Seven rows to a page.
    ReportDefinition definition = wholeTablePrint();
    // At seven rows a page, 24000 rows make about 3429 pages, hence the check for more than 3000.
    definition.detail.height = 1800;
    StreamedRows stream = streamedLedger(m_db);
    ReportRenderer renderer(definition, stream);
    // pageCount lays out every row before any page can be chosen.
    const int pages = renderer.pageCount();
    QVERIFY2(pages > 3000, qPrintable(QString::number(pages)));

    const QString path = homeFile(QStringLiteral("last.pdf"));
    {
        QPdfWriter writer(path);
        // paint with the last page as both first and last writes only that page to the PDF.
        QVERIFY(renderer.paint(writer, pages, pages));
    }
    const QString text = test::pdfText(path);
    QCOMPARE(test::pdfPageCount(path), 1);
    QVERIFY(text.contains(QStringLiteral("Page %1 of %1").arg(pages)));
    // The last row in the order: the accounts run none, Cash, Checks; the last "Checks" run ends at the
    // highest row number that falls in one.
    int last = rows;
    // Steps down from 24000 to the highest i in a Checks run. 24000 / 50 is 480 and 480 % 3 is 0,
    // so it moves to 23999, where 479 % 3 is 2 and the loop stops.
    while ((last / 50) % 3 != 2)
        --last;
    QVERIFY2(text.contains(QStringLiteral("Entry %1").arg(last)), qPrintable(text));
    // 24,000 entries of $1.25.
    QVERIFY(text.contains(QStringLiteral("$30,000.00")));
    QVERIFY(text.contains(QStringLiteral("24000")));
}

// The window lays out the pages the user comes to and one more, nothing while it waits; Last lays out the
// rest with progress and shows the last page.
void TestStreamedReport::pagesLaidOutAsTheUserComesToThem() {
    fillLedger(m_db, 20000);
    const ReportDefinition definition = wholeTablePrint();
    const ReportData held = heldLedger(m_db);
    // The page count comes from a held renderer, because asking the streamed window for it would
    // lay out every row.
    const int pages = ReportRenderer(definition, held).pageCount();
    ReportWindow window(definition, streamedLedger(m_db));
    window.resize(900, 700);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto* lblPage = window.findChild<QLabel*>(QStringLiteral("lblPage"));
    QVERIFY(lblPage);
    // Opening lays out only a few pages, between 2 and 19. Waiting 200 ms must lay out nothing
    // more while the window sits idle.
    const int opened = window.pagesReady();
    QVERIFY2(opened >= 2 && opened < 20, qPrintable(QString::number(opened)));
    QTest::qWait(200);
    QCOMPARE(window.pagesReady(), opened);
    QVERIFY(!window.laidOut());
    QCOMPARE(lblPage->text(), QStringLiteral("Page 1 of %1+").arg(opened));

    // Next always finds its page, past the pages laid out as the window opened.
    auto* next = window.findChild<QPushButton*>(QStringLiteral("cmdNext"));
    // Each Next moves one page and leaves more pages ready than the page shown. The loop goes two
    // pages past those ready at opening.
    for (int page = 2; page <= opened + 2; ++page) {
        next->click();
        QVERIFY2(lblPage->text().startsWith(QStringLiteral("Page %1 of ").arg(page)),
                 qPrintable(lblPage->text()));
        QVERIFY(window.pagesReady() > page);
    }
    QVERIFY(!window.laidOut());

    // progressed carries (done, total). While laying out, total is 0 and done counts rows read, so
    // the last signal from Last is (20000, 0).
    QSignalSpy progress(&window, &ReportWindow::progressed);
    window.findChild<QPushButton*>(QStringLiteral("cmdLast"))->click();
    QVERIFY(window.laidOut());
    QCOMPARE(lblPage->text(), QStringLiteral("Page %1 of %1").arg(pages));
    // The rows read were shown as they were laid out.
    QVERIFY(!progress.isEmpty());
    QCOMPARE(progress.constLast().at(0).toInt(), 20000);
    QCOMPARE(progress.constLast().at(1).toInt(), 0);
    // The progress bar hides again once Last finishes.
    QVERIFY(!window.findChild<QWidget*>(QStringLiteral("barProgress"))->isVisible());
    QVERIFY(prompts().messages().isEmpty());
}

// Clicking Cancel on the first progressed signal stops Last early. The label keeps its '+' count,
// Last stays enabled for another try, and nothing is told.
void TestStreamedReport::lastCancelledKeepsThePagesSoFar() {
    fillLedger(m_db, 20000);
    ReportWindow window(wholeTablePrint(), streamedLedger(m_db));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto* lblPage = window.findChild<QLabel*>(QStringLiteral("lblPage"));
    QVERIFY(lblPage);
    connect(&window, &ReportWindow::progressed, &window,
            [&] { window.findChild<QPushButton*>(QStringLiteral("cmdCancel"))->click(); });
    window.findChild<QPushButton*>(QStringLiteral("cmdLast"))->click();
    QVERIFY(!window.laidOut());
    QVERIFY2(lblPage->text().startsWith(QStringLiteral("Page 1 of ")), qPrintable(lblPage->text()));
    QVERIFY(lblPage->text().endsWith(u'+'));
    QVERIFY(window.findChild<QPushButton*>(QStringLiteral("cmdLast"))->isEnabled());
    QVERIFY(prompts().messages().isEmpty());
}

// rowid is a table column but the SELECT returns it as EntryID, so opening fails and names it. A
// SELECT joined to a table that does not exist also fails at open, naming that table.
void TestStreamedReport::orderColumnMustBeSelected() {
    fillLedger(m_db, 3);
    StreamedRows::Query query = ledgerQuery();
    query.order = {QStringLiteral("AccountType"), QStringLiteral("rowid")};
    const auto rows = StreamedRows::open(m_db, query);
    QVERIFY(!rows);
    QVERIFY2(rows.error().contains(QStringLiteral("rowid")), qPrintable(rows.error()));

    query = ledgerQuery();
    query.select += QStringLiteral(" JOIN Missing");
    const auto broken = StreamedRows::open(m_db, query);
    QVERIFY(!broken);
    QVERIFY2(broken.error().contains(QStringLiteral("Missing")), qPrintable(broken.error()));
}

// A DISTINCT's rows told apart by a ticket and its line's employee, who may be missing: a page that starts on
// the ticket's line without one reads that line and the ticket's others, not only the tickets after it.
void TestStreamedReport::distinctRowsFromANullLastColumn() {
    QSqlQuery query(m_db);
    QVERIFY(query.exec(QStringLiteral("CREATE TABLE Lines (TicketID INTEGER, EmployeeID TEXT)")));
    QVERIFY(
        query.exec(QStringLiteral("INSERT INTO Lines VALUES (1, 'Bea'), (1, NULL), (1, 'Ann'), (1, 'Ann'), "
                                  "(2, NULL), (3, 'Cy'), (3, NULL)")));
    auto stream =
        StreamedRows::open(m_db, {.select = QStringLiteral("SELECT DISTINCT TicketID, EmployeeID FROM Lines"),
                                  .order = {QStringLiteral("TicketID"), QStringLiteral("EmployeeID")}});
    QVERIFY2(stream, qPrintable(stream.error()));
    // Turns a read into "ticket/employee" strings, a null employee giving an empty name. A failed
    // read becomes its error text alone, so the comparison shows it.
    const auto readFrom = [&](const QVariantList& key, qint64 count) {
        QStringList read;
        const Result<ReportData> rows = stream.value().rowsFrom(key, count);
        if (!rows)
            return QStringList{rows.error()};
        for (qsizetype row = 0; row < rows.value().rowCount(); ++row)
            read << rows.value().value(row, u"TicketID").toString() + u'/' +
                        rows.value().value(row, u"EmployeeID").toString();
        return read;
    };
    // Keys are inclusive, and a NULL employee sorts before names. Starting at (1, null) reads all
    // six distinct rows, with Ann's duplicate once.
    QCOMPARE(readFrom({1, QVariant()}, 10), (QStringList{"1/", "1/Ann", "1/Bea", "2/", "3/", "3/Cy"}));
    QCOMPARE(readFrom({2, QVariant()}, 2), (QStringList{"2/", "3/"}));
    QCOMPARE(readFrom({1, QStringLiteral("Bea")}, 2), (QStringList{"1/Bea", "2/"}));
}

// Grouped rows: a page read from a key holds whole groups (every line of each), a group by a null or by
// names differing only in case is one, and the first pass gives the same groups in the same order.
void TestStreamedReport::groupedRowsReadWholeFromAKey() {
    QSqlQuery query(m_db);
    QVERIFY(
        query.exec(QStringLiteral("CREATE TABLE Sold (ServiceID INTEGER, Price INTEGER, Name TEXT COLLATE "
                                  "NOCASE, Day TEXT)")));
    QVERIFY(query.exec(QStringLiteral(
        "INSERT INTO Sold VALUES (1, 25, 'Cut', 'a'), (1, 25, 'CUT', 'b'), (1, 25, NULL, 'c'), (1, 30, "
        "'Cut', "
        "'d'), (2, 60, 'Color', 'e'), (2, 60, 'Color', 'f'), (2, 60, 'Color', 'g'), (1, 25, 'Cut', 'z')")));
    // The where clause with its bound 'y' drops the row for day 'z', so the Cut group at 25 counts
    // 2 lines, not 3. Under NOCASE, 'Cut' and 'CUT' are one group and the NULL name is a group of
    // its own.
    auto stream = StreamedRows::open(
        m_db, {.select = QStringLiteral("SELECT ServiceID, Price, Name, count(*) AS Lines FROM Sold"),
               .where = QStringLiteral("Day < ?"),
               .values = {QStringLiteral("y")},
               .order = {QStringLiteral("ServiceID"), QStringLiteral("Price"), QStringLiteral("Name")},
               .group = QStringLiteral("ServiceID, Price, Name")});
    QVERIFY2(stream, qPrintable(stream.error()));
    // Names are lower-cased because either spelling may stand for a NOCASE group.
    const auto listed = [](const Result<ReportData>& rows) {
        if (!rows)
            return QStringList{rows.error()};
        QStringList read;
        for (qsizetype row = 0; row < rows.value().rowCount(); ++row)
            read << QStringLiteral("%1/%2/%3 x%4")
                        .arg(rows.value().value(row, u"ServiceID").toString(),
                             rows.value().value(row, u"Price").toString(),
                             rows.value().value(row, u"Name").toString().toLower(),
                             rows.value().value(row, u"Lines").toString());
        return read;
    };
    // Four groups in key order: the NULL name first, then Cut at 25, Cut at 30, and Color.
    const QStringList all{"1/25/ x1", "1/25/cut x2", "1/30/cut x1", "2/60/color x3"};
    QCOMPARE(listed(stream.value().readAll()), all);
    QCOMPARE(listed(stream.value().rowsFrom({1, 25, QVariant()}, 10)), all);
    // A key spelled 'cut' still finds the 'Cut'/'CUT' group. With a count of 2 the read returns
    // that group and the next one, each whole.
    QCOMPARE(listed(stream.value().rowsFrom({1, 25, QStringLiteral("cut")}, 2)), all.mid(1, 2));
    QCOMPARE(listed(stream.value().rowsFrom({1, 30, QStringLiteral("Cut")}, 5)), all.mid(2));
}

// whileLayingOut cancels at the first layout step rather than during painting. olderFile puts a
// file at the path first, which must survive unchanged.
void TestStreamedReport::cancelLeavesNoFile_data() {
    QTest::addColumn<bool>("whileLayingOut");
    QTest::addColumn<bool>("olderFile");
    QTest::newRow("laying out, no file before") << true << false;
    QTest::newRow("painting, no file before") << false << false;
    QTest::newRow("painting, an older file") << false << true;
}

void TestStreamedReport::cancelLeavesNoFile() {
    QFETCH(bool, whileLayingOut);
    QFETCH(bool, olderFile);
    fillLedger(m_db, 2500); // more than the window lays out before it opens, and a batch
    const QString path = homeFile(QStringLiteral("out/every entry.pdf"));
    QVERIFY(QDir().mkpath(homeFile(QStringLiteral("out"))));
    if (olderFile) {
        QFile older(path);
        QVERIFY(older.open(QIODevice::WriteOnly));
        older.write("older");
    }
    ReportWindow window(wholeTablePrint(), streamedLedger(m_db));
    QVERIFY(!window.laidOut());
    int pagesPainted = 0;
    // Steps with total above 0 are painting steps, and their done counts pages painted. Cancel
    // fires at the first layout step, or when the third page has been painted.
    const auto canceller = connect(&window, &ReportWindow::progressed, &window, [&](int done, int total) {
        if (total > 0)
            pagesPainted = done;
        if ((whileLayingOut && total == 0) || (!whileLayingOut && total > 0 && done == 3))
            window.findChild<QPushButton*>(QStringLiteral("cmdCancel"))->click();
    });
    // The cancelled print must fail with said set, leaving no new file and the older file's bytes
    // as they were.
    const Result<void> printed = window.printTo(PrintTarget::pdf(path));
    QVERIFY(!printed);
    QVERIFY(printed.failure().said);
    // pagesPainted stays 0 when cancelled while laying out, since no painting step came, and is 3
    // when cancelled at the third page.
    QCOMPARE(pagesPainted, whileLayingOut ? 0 : 3);
    const QStringList left = QDir(homeFile(QStringLiteral("out"))).entryList(QDir::Files);
    if (olderFile) {
        QCOMPARE(left, QStringList{QStringLiteral("every entry.pdf")});
        QFile older(path);
        QVERIFY(older.open(QIODevice::ReadOnly));
        QCOMPARE(older.readAll(), QByteArray("older"));
    } else {
        QCOMPARE(left, QStringList());
    }
    // The window prints whole afterwards.
    disconnect(canceller);
    // With the canceller disconnected, the same window prints the whole report, one PDF page per
    // page it counts.
    QVERIFY(window.printTo(PrintTarget::pdf(path)));
    QCOMPARE(test::pdfPageCount(path), window.pageCount());
}

void TestStreamedReport::progressReachesTheEnd() {
    fillLedger(m_db, 3000);
    ReportWindow window(wholeTablePrint(), streamedLedger(m_db));
    QSignalSpy progress(&window, &ReportWindow::progressed);
    const QString path = homeFile(QStringLiteral("whole.pdf"));
    QVERIFY(window.printTo(PrintTarget::pdf(path)));
    const int pages = window.pageCount();
    QCOMPARE(test::pdfPageCount(path), pages);
    QVERIFY(!progress.isEmpty());
    // The last painting step is (pages, pages).
    QCOMPARE(progress.constLast().at(0).toInt(), pages);
    QCOMPARE(progress.constLast().at(1).toInt(), pages);
    // Laying out, the rows read so far rise to all of them.
    int rowsSeen = 0;
    // Keeps the highest row count among the layout steps, those with a total of 0.
    for (const QList<QVariant>& step : progress) {
        if (step.at(1).toInt() == 0)
            rowsSeen = std::max(rowsSeen, step.at(0).toInt());
    }
    // Accepts 0 when no layout step was sent during the print; if any were sent, the last must
    // have reached all 3000 rows.
    QVERIFY(rowsSeen == 0 || rowsSeen == 3000);
    // The progress bar is hidden once printing ends.
    QVERIFY(!window.findChild<QWidget*>(QStringLiteral("barProgress"))->isVisible());
}

BRAIDMERE_TEST(TestStreamedReport)
#include "TestStreamedReport.moc"
