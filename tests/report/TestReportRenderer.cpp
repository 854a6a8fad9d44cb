#include "core/Money.h"
#include "report/DemoReports.h"
#include "report/ReportRenderer.h"
#include "support/Pdf.h"
#include "support/TestCase.h"

#include <QFile>
#include <QImage>
#include <QPdfWriter>
#include <QProcess>
#include <QRegularExpression>
#include <QSqlQuery>

using namespace braidmere;
using namespace braidmere::rpt;

namespace {

QStringList pagesOf(const QString& path) {
    QStringList pages = test::pdfText(path).split(u'\f');
    if (!pages.isEmpty() && pages.constLast().trimmed().isEmpty())
        pages.removeLast();
    return pages;
}

// The words of the PDF with that text, in reading order.
QList<test::PdfWord> wordsNamed(const QList<test::PdfWord>& words, const QString& text) {
    QList<test::PdfWord> found;
    for (const test::PdfWord& w : words) {
        if (w.text == text)
            found << w;
    }
    return found;
}

} // namespace

class TestReportRenderer : public test::TestCase {
    Q_OBJECT
private Q_SLOTS:
    void pagesAreNumberedOutOfTheirCount();
    void groupSumsAndGrandTotalAreExact();
    void emptyDataPrintsHeadersAndZeroTotal();
    void moneyColumnsNeedNoKindsMap();
    void computedSumsDeclareTheirKind();
    void bandIsKeptWholeOnOnePage_data();
    void bandIsKeptWholeOnOnePage();
    void bandTallerThanAPageLosesNothing();
    void growingBoxPushesWhatFollows();
    void runTimeCaptionsAndHiddenBands();
    void landscape();
    void pageBreakAfterEachRecord();
    void hierarchyFromRelatedQueries();
    void shapesLinesAndPicturesPaintInPlace();
    void fontsPrintInMetricCompatibleFaces_data();
    void fontsPrintInMetricCompatibleFaces();
    void pagesAreBuiltWhenPainted();

private:
    void setUp() override { m_db = test::openFixtureDatabase(homeFile(QStringLiteral("BRDX.db"))); }
    QString render(const ReportDefinition& definition, const ReportData& data) {
        const QString path = homeFile(QStringLiteral("%1-%2.pdf").arg(definition.name).arg(++m_files));
        const auto written = writeReportPdf(definition, data, path);
        if (!written)
            qWarning("%s", qPrintable(written.error()));
        return path;
    }
    void tearDown() override { m_db = QSqlDatabase(); }
    QSqlDatabase m_db;
    int m_files = 0;
};

void TestReportRenderer::pagesAreNumberedOutOfTheirCount() {
    test::createLedger(m_db, test::ledgerEntries({"Cash", "Checks", "Payables"}, 40, 10000));
    const ReportDefinition definition = test::ledgerReport();
    const ReportData data = test::ledgerData(m_db);
    ReportRenderer renderer(definition, data);
    QCOMPARE(renderer.pageCount(), 3);

    const QString path = render(definition, data);
    QCOMPARE(test::pdfPageCount(path), 3);
    QVERIFY(!test::pdfIsLandscape(path));
    const QStringList pages = pagesOf(path);
    QCOMPARE(pages.size(), 3);
    for (int i = 0; i < 3; ++i) {
        QVERIFY2(pages[i].contains(QStringLiteral("Page %1 of 3").arg(i + 1)), qPrintable(pages[i]));
        QVERIFY(pages[i].contains(QStringLiteral("Description"))); // the page header on every page
        QVERIFY(pages[i].contains(QStringLiteral("3/14/2026")));   // "%d" in the page footer
    }
    // The report header, with the long date, only on the first page.
    QVERIFY(pages[0].contains(QStringLiteral("Transaction Listing")));
    QVERIFY(pages[0].contains(QStringLiteral("Saturday, March 14, 2026")));
    QVERIFY(!pages[1].contains(QStringLiteral("Transaction Listing")));
    QVERIFY(pages[2].contains(QStringLiteral("Grand Total")));

    // The page footer sits at the foot of the page: its words are the lowest of every page.
    const QList<test::PdfWord> words = test::pdfWords(path);
    for (const test::PdfWord& of : wordsNamed(words, QStringLiteral("of"))) {
        for (const test::PdfWord& w : words) {
            if (w.page == of.page)
                QVERIFY2(w.box.top() <= of.box.top() + 0.5, qPrintable(w.text));
        }
        QVERIFY(of.box.bottom() > 792 - 72 - 20); // within the last 300 twips above the bottom margin
    }
}

void TestReportRenderer::groupSumsAndGrandTotalAreExact() {
    // Each Cash line prints $0.34, but the sum is of the amounts, not of the printed texts: $1.0050 is
    // $1.01, not $1.02. Summed as doubles, the Checks amounts would drift below the half cent.
    test::createLedger(m_db, {{"Cash", QDate(2026, 3, 1), "Drawer", 3350},
                              {"Cash", QDate(2026, 3, 2), "Drawer", 3350},
                              {"Cash", QDate(2026, 3, 3), "Drawer", 3350},
                              {"Checks", QDate(2026, 3, 1), "Check 101", 1234567},
                              {"Checks", QDate(2026, 3, 2), "Check 102", 1234567},
                              {"Refunds", QDate(2026, 3, 9), "Returned product", -50000}});
    const QString path = render(test::ledgerReport(), test::ledgerData(m_db));
    const QString text = test::pdfText(path);

    static const QRegularExpression sumLine(QStringLiteral(R"(Sum\s+Entries:\s+(\d+)\s+(\S+))"));
    QStringList sums;
    for (auto it = sumLine.globalMatch(text); it.hasNext();) {
        const auto m = it.next();
        sums << m.captured(1) + u' ' + m.captured(2);
    }
    QCOMPARE(sums, QStringList({"3 $1.01", "2 $246.91", "1 -$5.00"}));
    QCOMPARE(text.count(QStringLiteral("$0.34")), 3);
    QVERIFY(text.contains(QStringLiteral("3/9/2026"))); // detail dates in "M/d/yyyy"
    static const QRegularExpression grand(QStringLiteral(R"(Grand Total\s+(\S+))"));
    QCOMPARE(grand.match(text).captured(1), QStringLiteral("$242.92"));

    // Groups print in the data's order, each header before its lines and its sum.
    const qsizetype cash = text.indexOf(QStringLiteral("Cash"));
    const qsizetype checks = text.indexOf(QStringLiteral("Checks"));
    QVERIFY(cash >= 0 && cash < text.indexOf(QStringLiteral("$1.01")));
    QVERIFY(text.indexOf(QStringLiteral("$1.01")) < checks);
    QVERIFY(checks < text.indexOf(QStringLiteral("Check 101")));
}

void TestReportRenderer::emptyDataPrintsHeadersAndZeroTotal() {
    test::createLedger(m_db, {});
    const QString path = render(test::ledgerReport(), test::ledgerData(m_db));
    QCOMPARE(test::pdfPageCount(path), 1);
    const QString text = test::pdfText(path);
    QVERIFY(text.contains(QStringLiteral("Transaction Listing")));
    QVERIFY(text.contains(QStringLiteral("Description")));
    QVERIFY(!text.contains(QStringLiteral("Entries:")));
    QVERIFY(text.contains(QStringLiteral("Page 1 of 1")));
    static const QRegularExpression grand(QStringLiteral(R"(Grand Total\s+(\S+))"));
    QCOMPARE(grand.match(text).captured(1), QStringLiteral("$0.00"));
}

void TestReportRenderer::bandIsKeptWholeOnOnePage_data() {
    QTest::addColumn<bool>("keepTogether");
    QTest::newRow("kept together") << true;
    QTest::newRow("allowed to split") << false;
}

void TestReportRenderer::bandIsKeptWholeOnOnePage() {
    QFETCH(bool, keepTogether);
    QList<test::CustomerCard> customers;
    for (int i = 1; i <= 10; ++i)
        customers.push_back({QStringLiteral("C%1").arg(i, 3, 10, QChar(u'0')),
                             QStringLiteral("Last%1").arg(i), QStringLiteral("First%1").arg(i),
                             QStringLiteral("Tucson")});
    test::createCustomers(m_db, customers);
    ReportDefinition definition = test::customerCards();
    definition.detail.keepTogether = keepTogether;
    // Cards of 2880 twips do not fill pages evenly: a card meets the foot of the first page.
    const QString path = render(definition, test::customerData(m_db));
    const QList<test::PdfWord> words = test::pdfWords(path);

    // Every card has its first line ("CustomerID:") and its last line ("ExpDate:").
    const auto firsts = wordsNamed(words, QStringLiteral("CustomerID:"));
    const auto lasts = wordsNamed(words, QStringLiteral("ExpDate:"));
    QCOMPARE(firsts.size(), 10);
    QCOMPARE(lasts.size(), 10);
    int split = 0;
    for (int i = 0; i < 10; ++i) {
        if (firsts[i].page != lasts[i].page)
            ++split;
        else
            QVERIFY(lasts[i].box.top() > firsts[i].box.top());
    }
    if (keepTogether) {
        QCOMPARE(split, 0);
        QCOMPARE(test::pdfPageCount(path), 3); // four cards a page
    } else {
        QVERIFY(split > 0);
    }
    // The page count prints on every page, the values in their places.
    const QStringList pages = pagesOf(path);
    QVERIFY(pages[0].contains(QStringLiteral("Customer Database")));
    QVERIFY(pages[0].contains(QStringLiteral("Last1")));
    static const QRegularExpression total(QStringLiteral(R"(Total Pgs\s+(\d+))"));
    for (const QString& page : pages)
        QCOMPARE(total.match(page).captured(1).toInt(), test::pdfPageCount(path));
}

void TestReportRenderer::bandTallerThanAPageLosesNothing() {
    // A note long enough to need more than a page: the band goes on over the pages, every word printed.
    QStringList note;
    for (int i = 1; i <= 900; ++i)
        note << QStringLiteral("w%1").arg(i);
    test::createLedger(m_db, {{"Cash", QDate(2026, 3, 1), note.join(u' '), 10000},
                              {"Cash", QDate(2026, 3, 2), "After the note", 20000}});
    const QString path = render(test::ledgerReport(), test::ledgerData(m_db));
    QVERIFY(test::pdfPageCount(path) >= 2);
    const QList<test::PdfWord> words = test::pdfWords(path);
    QSet<QString> printed;
    for (const test::PdfWord& w : words) {
        printed.insert(w.text);
        // Each line whole on one page: the band is cut between lines, above the page footer (which starts
        // 300 twips above the bottom margin).
        if (w.text.startsWith(u'w'))
            QVERIFY2(w.box.top() > 72 && w.box.bottom() < 792 - 72 - 15, qPrintable(w.text));
    }
    for (const QString& word : note)
        QVERIFY2(printed.contains(word), qPrintable(word));
    QVERIFY(printed.contains(QStringLiteral("After")));
    QVERIFY(test::pdfText(path).contains(QStringLiteral("$3.00")));
}

void TestReportRenderer::growingBoxPushesWhatFollows() {
    test::createLedger(m_db,
                       {{"Cash", QDate(2026, 3, 1),
                         "alpha bravo charlie delta echo foxtrot golf hotel india juliet kilo lima mike "
                         "november oscar papa quebec romeo sierra tango uniform victor whiskey xray",
                         10000},
                        {"Cash", QDate(2026, 3, 2), "next", 20000}});
    ReportDefinition definition = test::ledgerReport();
    // A box that does not grow shows what fits on its line and no more.
    definition.detail.items.push_back(Field{.field = "TransactionDescription",
                                            .rect = {1584, 0, 1000, 240},
                                            .font = {.size = 6},
                                            .color = Qt::darkGray});
    const QString path = render(definition, test::ledgerData(m_db));
    const QList<test::PdfWord> words = test::pdfWords(path);

    const auto first = wordsNamed(words, QStringLiteral("alpha"));
    const auto last = wordsNamed(words, QStringLiteral("xray"));
    QCOMPARE(first.size(), 2); // the growing box and the one-line box
    QCOMPARE(last.size(), 1);  // only the growing box reaches the end
    const auto amount = wordsNamed(words, QStringLiteral("$1.00"));
    const auto nextDate = wordsNamed(words, QStringLiteral("3/2/2026"));
    QCOMPARE(amount.size(), 1);
    QCOMPARE(nextDate.size(), 1);
    // The text wrapped onto further lines; the amount stays on the first, and the next row comes after
    // the last wrapped line.
    QVERIFY(last[0].box.top() > first[0].box.top() + 10);
    QVERIFY(qAbs(amount[0].box.top() - first[0].box.top()) < 3);
    QVERIFY(nextDate[0].box.top() > last[0].box.bottom());
}

void TestReportRenderer::runTimeCaptionsAndHiddenBands() {
    test::createLedger(m_db, test::ledgerEntries({"Cash"}, 2, 10000));
    ReportDefinition definition = test::ledgerReport();
    QVERIFY(definition.setCaption(u"lblTitle", QStringLiteral("Ledger for March 2026")));
    QVERIFY(definition.setSectionVisible(u"ReportFooter", false));
    QVERIFY(definition.setItemVisible(u"fnAccountCount", false));
    // A name that nothing of the kind bears says so, naming the report.
    const QString missing = QStringLiteral("The report \"%1\" has no %2 named \"%3\".");
    QCOMPARE(definition.setCaption(u"lblNoSuchLabel", QStringLiteral("x")).error(),
             missing.arg(definition.name, QStringLiteral("label"), QStringLiteral("lblNoSuchLabel")));
    // A value box has no caption.
    QCOMPARE(definition.setCaption(u"txtAccount", QStringLiteral("x")).error(),
             missing.arg(definition.name, QStringLiteral("label"), QStringLiteral("txtAccount")));
    QCOMPARE(definition.setSectionVisible(u"Section9", false).error(),
             missing.arg(definition.name, QStringLiteral("band"), QStringLiteral("Section9")));
    // A detail box bound at run time to a field of the group's row finds it on that level.
    QVERIFY(definition.setDataField(u"txtDescription", QStringLiteral("accounttype")));
    const QString text = test::pdfText(render(definition, test::ledgerData(m_db)));
    QVERIFY(text.contains(QStringLiteral("Ledger for March 2026")));
    QVERIFY(!text.contains(QStringLiteral("Transaction Listing")));
    QVERIFY(!text.contains(QStringLiteral("Grand Total")));
    QVERIFY(text.contains(QStringLiteral("Entries:")));
    QVERIFY(!text.contains(QStringLiteral("Cash entry")));
    static const QRegularExpression detail(QStringLiteral(R"(1/2/2026\s+Cash\s+\$1\.00)"));
    QVERIFY(detail.match(text).hasMatch());
    static const QRegularExpression count(QStringLiteral(R"(Entries:\s+\d)"));
    QVERIFY(!count.match(text).hasMatch());

    // A band of height 0 prints nothing either, whatever it holds.
    definition.pageFooter.height = 0;
    QVERIFY(!test::pdfText(render(definition, test::ledgerData(m_db))).contains(QStringLiteral("Page 1")));
}

void TestReportRenderer::landscape() {
    test::createLedger(m_db, test::ledgerEntries({"Cash"}, 3, 10000));
    ReportDefinition definition = test::ledgerReport();
    definition.orientation = PageOrientation::Landscape;
    // Beyond the portrait page's width, inside the landscape one.
    definition.pageHeader.items.push_back(Label{.caption = "Wideside", .rect = {11000, 0, 1500, 240}});
    const QString path = render(definition, test::ledgerData(m_db));
    QVERIFY(test::pdfIsLandscape(path));
    const auto wide = wordsNamed(test::pdfWords(path), QStringLiteral("Wideside"));
    QCOMPARE(wide.size(), 1);
    QVERIFY(wide[0].box.left() > 72 + 11000 / 20.0 - 2 && wide[0].box.right() < 792 - 72);
}

void TestReportRenderer::pageBreakAfterEachRecord() {
    test::createLedger(m_db, test::ledgerEntries({"Payroll"}, 3, 10000));
    const auto rows = [&] {
        return ReportData::read(m_db, {QStringLiteral("SELECT * FROM Ledger")},
                                {{"Amount", ColumnKind::Money}})
            .value();
    }();
    ReportDefinition definition = test::ledgerReport();
    definition.groups.clear();
    definition.detail.newPageAfter = true;
    QCOMPARE(test::pdfPageCount(render(definition, rows)), 4); // the report footer after the last break
    definition.reportFooter.visible = false;
    const QString path = render(definition, rows);
    QCOMPARE(test::pdfPageCount(path), 3); // no empty page at the end
    const QStringList pages = pagesOf(path);
    QVERIFY(pages[1].contains(QStringLiteral("Payroll entry 2")));
    QVERIFY(!pages[1].contains(QStringLiteral("Payroll entry 3")));
}

void TestReportRenderer::hierarchyFromRelatedQueries() {
    // A customer level with a ticket level under it, as a parent and a child query related in code.
    QSqlQuery query(m_db);
    QVERIFY(query.exec(QStringLiteral("CREATE TABLE Customers (CustID TEXT, CustCompanyName TEXT)")));
    QVERIFY(query.exec(QStringLiteral("INSERT INTO Customers VALUES ('A1', 'Abbott'), ('B2', 'Baker')")));
    QVERIFY(query.exec(QStringLiteral("CREATE TABLE Orders (TicketID INTEGER, CustomerID TEXT, PaymentPkgAmt "
                                      "INTEGER)")));
    QVERIFY(query.exec(QStringLiteral("INSERT INTO Orders VALUES (11, 'A1', 250000), (12, 'a1', NULL), "
                                      "(13, 'A1', 125000), (21, 'B2', 99900)")));
    const auto customers =
        ReportData::read(m_db, {QStringLiteral("SELECT * FROM Customers ORDER BY CustID")});
    const auto orders = ReportData::read(m_db, {QStringLiteral("SELECT * FROM Orders ORDER BY TicketID")},
                                         {{"PaymentPkgAmt", ColumnKind::Money}});
    QVERIFY(customers && orders);
    const ReportData data = ReportData::relate(customers.value(), orders.value(), u"CustID", u"CustomerID");

    const ReportDefinition definition{
        .name = "rptCustPackages",
        .title = "Customers With Packages",
        .groups = {{.header = {.height = 300,
                               .items = {Field{.field = "CustCompanyName", .rect = {0, 0, 3000, 240}}}},
                    .footer = {.height = 300,
                               .items = {Label{.caption = "Totals for", .rect = {0, 0, 1500, 240}},
                                         Field{.field = "CustCompanyName", .rect = {1500, 0, 1500, 240}},
                                         Function{.field = "PaymentPkgAmt",
                                                  .function = Aggregate::CountValues,
                                                  .rect = {3000, 0, 600, 240}},
                                         Function{.field = "PaymentPkgAmt",
                                                  .rect = {4000, 0, 1800, 240},
                                                  .format = fmt::dollars}}}}},
        .detail = {.height = 260,
                   .items = {Field{.field = "TicketID", .rect = {288, 0, 1000, 240}},
                             Field{.field = "PaymentPkgAmt", .rect = {4000, 0, 1800, 240}}}},
        .reportFooter = {.height = 300,
                         .items = {Label{.caption = "Tickets:", .rect = {0, 0, 1200, 240}},
                                   Function{.function = Aggregate::Count, .rect = {1200, 0, 600, 240}},
                                   Function{.field = "PaymentPkgAmt",
                                            .rect = {4000, 0, 1800, 240},
                                            .format = fmt::dollars}}},
    };
    const QString text = test::pdfText(render(definition, data));
    static const QRegularExpression totals(QStringLiteral(R"(Totals for\s+(\w+)\s+(\d+)\s+(\S+))"));
    QStringList groups;
    for (auto it = totals.globalMatch(text); it.hasNext();) {
        const auto m = it.next();
        groups << QStringList{m.captured(1), m.captured(2), m.captured(3)}.join(u' ');
    }
    // Two of Abbott's three tickets hold a package amount; the footer names the group's own customer.
    QCOMPARE(groups, QStringList({"Abbott 2 $37.50", "Baker 1 $9.99"}));
    static const QRegularExpression grand(QStringLiteral(R"(Tickets:\s+(\d+)\s+(\S+))"));
    const auto m = grand.match(text);
    QCOMPARE(m.captured(1), QStringLiteral("4"));
    QCOMPARE(m.captured(2), QStringLiteral("$47.49"));
    // An amount in a box without a format prints as money.
    QVERIFY(text.contains(QStringLiteral("$25.00")));
}

void TestReportRenderer::shapesLinesAndPicturesPaintInPlace() {
    QImage red(40, 20, QImage::Format_RGB32);
    red.fill(QColor(255, 0, 0));
    ReportDefinition definition{
        .name = "rptShapes",
        .reportHeader =
            {.height = 1440,
             .items = {Shape{.rect = {0, 0, 1440, 720}, .fill = QColor(139, 170, 228)},
                       Picture{.name = "imgPhoto", .rect = {2880, 0, 1440, 720}},
                       Line{.rect = {0, 1000, 4320, 0}, .color = QColor(0, 160, 0), .thickness = 60}}},
    };
    QVERIFY(definition.setPicture(u"imgPhoto", red));
    const QString path = render(definition, ReportData());
    // Read the page back as pixels, one to a point: the body starts one inch (72 points) in.
    const QString png = homeFile(QStringLiteral("shapes"));
    QCOMPARE(QProcess::execute(QStringLiteral("pdftoppm"),
                               {QStringLiteral("-r"), QStringLiteral("72"), QStringLiteral("-png"),
                                QStringLiteral("-singlefile"), path, png}),
             0);
    const QImage page(png + QStringLiteral(".png"));
    QCOMPARE(page.size(), QSize(612, 792));
    const auto near = [](QColor actual, QColor expected) {
        return qAbs(actual.red() - expected.red()) < 8 && qAbs(actual.green() - expected.green()) < 8 &&
               qAbs(actual.blue() - expected.blue()) < 8;
    };
    QVERIFY(near(page.pixelColor(108, 90), QColor(139, 170, 228))); // the band, 72..144 x 72..108
    QVERIFY(near(page.pixelColor(150, 90), Qt::white));
    QVERIFY(near(page.pixelColor(252, 90), QColor(255, 0, 0)));  // the picture stretched over 216..288
    QVERIFY(near(page.pixelColor(180, 122), QColor(0, 160, 0))); // the rule at 72 + 1000 twips
    QVERIFY(near(page.pixelColor(180, 127), Qt::white));
}

void TestReportRenderer::fontsPrintInMetricCompatibleFaces_data() {
    QTest::addColumn<QString>("family");
    QTest::addColumn<double>("size");
    QTest::addColumn<QString>("face");
    QTest::addColumn<int>("twips");
    QTest::newRow("Arial") << "Arial" << 9.75 << "Liberation Sans" << 195;
    QTest::newRow("Times New Roman") << "Times New Roman" << 20.25 << "Liberation Serif" << 405;
    QTest::newRow("Courier New") << "Courier New" << 10.0 << "Liberation Mono" << 200;
    QTest::newRow("Verdana") << "verdana" << 9.75 << "Liberation Sans" << 195;
    QTest::newRow("MS Sans Serif") << "MS Sans Serif" << 13.5 << "Liberation Sans" << 270;
    QTest::newRow("the report's font") << "" << 0.0 << "Liberation Serif" << 165;
}

void TestReportRenderer::fontsPrintInMetricCompatibleFaces() {
    QFETCH(QString, family);
    QFETCH(double, size);
    QFETCH(QString, face);
    QFETCH(int, twips);
    const QFont font = ReportRenderer::printFont({.family = family, .size = size, .bold = true},
                                                 {.family = QStringLiteral("Times New Roman"), .size = 8.25});
    // The face is installed: positions read back from a PDF depend on its widths.
    QCOMPARE(QFontInfo(font).family(), face);
    QCOMPARE(font.pixelSize(), twips);
    QVERIFY(font.bold());
}

BRAIDMERE_TEST(TestReportRenderer)
// A report query that names no kinds still reads its amounts as money, through aliases too, and a column
// computed in C++ with Money prints beside them.
void TestReportRenderer::moneyColumnsNeedNoKindsMap() {
    QSqlQuery query(m_db);
    QVERIFY(
        query.exec(QStringLiteral("CREATE TABLE BusinessLedger (TransactionDescription TEXT, DepositAmount "
                                  "INTEGER, TransactionDate TEXT)")));
    QVERIFY(query.exec(QStringLiteral("INSERT INTO BusinessLedger VALUES ('Cut', 125000, '2026-03-14'), "
                                      "('Tint', 30000, '2026-03-15')")));
    Result<ReportData> rows = ReportData::read(
        m_db, {QStringLiteral("SELECT TransactionDescription AS Description, DepositAmount AS "
                              "Amount, TransactionDate FROM BusinessLedger ORDER BY TransactionDate")});
    QVERIFY2(rows, qPrintable(rows.error()));
    QCOMPARE(rows.value().value(0, u"Amount").value<Money>(), Money::fromCents(1250));
    QCOMPARE(rows.value().value(1, u"TransactionDate").toDate(), QDate(2026, 3, 15));
    // A 10 per cent commission on each amount.
    rows.value().addComputedColumn(QStringLiteral("Commission"), [](const ReportData& data, qsizetype row) {
        return QVariant::fromValue(data.value(row, u"Amount").value<Money>().scaled(10, 100));
    });

    const ReportDefinition definition{
        .name = "rptDeposits",
        .detail =
            {.height = 300,
             .items = {Field{.field = "Description", .rect = {0, 0, 2000, 240}},
                       Field{.field = "Amount", .rect = {2000, 0, 2000, 240}, .format = fmt::currency},
                       Field{.field = "Commission", .rect = {4000, 0, 2000, 240}, .format = fmt::dollars}}},
        .reportFooter = {
            .height = 300,
            .items = {
                Function{.field = "Amount", .rect = {2000, 0, 2000, 240}, .format = fmt::currency},
                Function{.field = "Commission", .rect = {4000, 0, 2000, 240}, .format = fmt::dollars}}}};
    const QString text = test::pdfText(render(definition, rows.value()));
    QVERIFY2(text.contains(QRegularExpression(QStringLiteral("Cut +\\$12\\.50 +\\$1\\.25"))),
             qPrintable(text));
    QVERIFY2(text.contains(QRegularExpression(QStringLiteral("Tint +\\$3\\.00 +\\$0\\.30"))),
             qPrintable(text));
    QVERIFY2(text.contains(QRegularExpression(QStringLiteral("\\$15\\.50 +\\$1\\.55"))), qPrintable(text));
    QVERIFY(!text.contains(QStringLiteral("125,000")));
}

// A sum the query computes has no table column behind it: without a declared kind a money box refuses
// it, and the report says so rather than print it 10,000 times too large.
void TestReportRenderer::computedSumsDeclareTheirKind() {
    QSqlQuery query(m_db);
    QVERIFY(query.exec(QStringLiteral("CREATE TABLE BusinessLedger (DepositAmount INTEGER)")));
    QVERIFY(query.exec(QStringLiteral("INSERT INTO BusinessLedger VALUES (125000), (30000)")));
    const ReportDefinition definition{
        .name = "rptTotal",
        .detail = {.height = 300,
                   .items = {Field{.field = "Total", .rect = {0, 0, 2000, 240}, .format = fmt::currency}}}};

    const Result<ReportData> bare =
        ReportData::read(m_db, {QStringLiteral("SELECT sum(DepositAmount) AS Total FROM BusinessLedger")});
    QVERIFY(bare);
    const Result<void> refused =
        writeReportPdf(definition, bare.value(), homeFile(QStringLiteral("refused.pdf")));
    QVERIFY(!refused);
    QVERIFY2(refused.error().contains(QStringLiteral("155000")), qPrintable(refused.error()));

    const Result<ReportData> declared =
        ReportData::read(m_db, {QStringLiteral("SELECT sum(DepositAmount) AS Total FROM BusinessLedger")},
                         {{"Total", ColumnKind::Money}});
    QVERIFY(declared);
    QVERIFY(test::pdfText(render(definition, declared.value())).contains(QStringLiteral("$15.50")));
}

#include "TestReportRenderer.moc"

// Only heights are worked out to count the pages; a page's values are formatted when it is painted. A
// page whose values can all be shown paints while another cannot; the whole report refuses before it
// paints anything, and a PDF file of that name keeps what it held.
void TestReportRenderer::pagesAreBuiltWhenPainted() {
    const ReportDefinition definition = test::amountLines();
    const ReportData rows = test::amountsEndingInABareNumber(400);
    ReportRenderer renderer(definition, rows);
    QCOMPARE(renderer.pageCount(), 10); // 400 lines, 43 to a page
    QVERIFY(renderer.error().isEmpty());

    const QString first = homeFile(QStringLiteral("first.pdf"));
    {
        QPdfWriter writer(first);
        QVERIFY(renderer.paint(writer, 1, 1));
    }
    QVERIFY(renderer.error().isEmpty());
    const QString text = test::pdfText(first);
    QVERIFY2(text.contains(QStringLiteral("$43.00")) && !text.contains(QStringLiteral("$44.00")),
             qPrintable(text));
    QCOMPARE(test::pdfPageCount(first), 1);

    const QString all = homeFile(QStringLiteral("all.pdf"));
    {
        QFile older(all);
        QVERIFY(older.open(QIODevice::WriteOnly));
        older.write("an older report");
    }
    const Result<void> refused = writeReportPdf(definition, rows, all);
    QVERIFY(!refused);
    QVERIFY2(refused.error().contains(QStringLiteral("155000")), qPrintable(refused.error()));
    QFile kept(all);
    QVERIFY(kept.open(QIODevice::ReadOnly));
    QCOMPARE(kept.readAll(), QByteArray("an older report"));
}
