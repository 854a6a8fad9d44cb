/*
 * Tests PrintDataGrid, which prints a QTableView's model as shown on screen to a paint device and
 * returns the page count or an error message. The grid is split into column bands that fit the
 * usable width and row blocks that fit the usable height, and every band is printed block by
 * block, each page with its own footer. The helpers build grids with known fonts and row heights,
 * write to Letter PDFs with no device margins, and read the words back with their page and box.
 * Each test must reset the writer to finish the PDF before reading it. Sizes use 15 twips per
 * screen pixel and 20 twips per PDF point.
 */
#include "core/Money.h"
#include "support/Pdf.h"
#include "support/TestCase.h"
#include "widgets/screens/PrintDataGrid.h"

#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QImage>
#include <QPageLayout>
#include <QPdfWriter>
#include <QProcess>
#include <QStandardItemModel>
#include <QTableView>

using namespace braidmere;

namespace {

// Letter paper with 0.75-inch margins, in twips: the room the grid's columns and rows share.
constexpr double kUsableWidth = 12240 - 2 * 1080;
// 15840 - 2160 = 13680 twips, the height that row blocks are cut from.
constexpr double kUsableHeight = 15840 - 2 * 1080;

// Shows a column of money stored in ten-thousandths as currency, as the grids' formatting proxy does.
class MoneyProxy : public QIdentityProxyModel {
public:
    // The logical column whose display text is turned into currency.
    explicit MoneyProxy(int moneyColumn)
        : m_moneyColumn(moneyColumn) {}
    // Only the display role of the money column is converted, so other roles and columns pass
    // through untouched and an invalid value stays empty. For example (1000 + 7) * Money::kScale
    // shows as "$1,007.00", and the raw 10070000 must never reach the page.
    QVariant data(const QModelIndex& index, int role) const override {
        const QVariant value = QIdentityProxyModel::data(index, role);
        if (role == Qt::DisplayRole && index.column() == m_moneyColumn && value.isValid())
            return Money::fromUnits(value.toLongLong()).toCurrency();
        return value;
    }

private:
    int m_moneyColumn;
};

// A grid over a table model, in fonts whose widths are known.
struct Grid {
    // The default row height of 20 pixels is 300 twips. The minimum section size is lowered to 1
    // so that a small rowHeight is not raised to the header's own minimum.
    explicit Grid(const QStringList& captions, int rowHeight = 20) {
        model.setHorizontalHeaderLabels(captions);
        view.setModel(&model);
        view.setFont(QFont(QStringLiteral("Arial"), 10));
        QFont bold(QStringLiteral("Arial"), 10);
        bold.setBold(true);
        view.horizontalHeader()->setFont(bold);
        view.verticalHeader()->setMinimumSectionSize(1);
        view.verticalHeader()->setDefaultSectionSize(rowHeight);
    }
    // Each value becomes the display data of a new item, and appendRow hands the items to the
    // model. An invalid QVariant gives an empty cell.
    void addRow(const QList<QVariant>& values) {
        QList<QStandardItem*> items;
        for (const QVariant& value : values) {
            auto* item = new QStandardItem;
            item->setData(value, Qt::DisplayRole);
            items << item;
        }
        model.appendRow(items);
    }
    // The model is declared before the view, so the view is destroyed first and never outlives the
    // model it shows.
    QStandardItemModel model;
    QTableView view;
};

// With zero device margins the page rectangle is the whole sheet, so word positions in the PDF
// count from the paper's edge.
std::unique_ptr<QPdfWriter> letter(const QString& path) {
    auto writer = std::make_unique<QPdfWriter>(path);
    writer->setPageSize(QPageSize(QPageSize::Letter));
    writer->setPageMargins(QMarginsF(0, 0, 0, 0));
    return writer;
}

// Texts of the words on a 1-based page, in the order pdfWords gives them.
QStringList pageWords(const QList<test::PdfWord>& words, int page) {
    QStringList found;
    for (const auto& word : words) {
        if (word.page == page)
            found << word.text;
    }
    return found;
}

// The returned pointer points into words, so it is valid only while that list lives. It is null
// when no word matches exactly.
const test::PdfWord* findWord(const QList<test::PdfWord>& words, const QString& text) {
    for (const auto& word : words) {
        if (word.text == text)
            return &word;
    }
    return nullptr;
}

// The text of each page, without the layout's spacing.
QStringList pageTexts(const QString& path) {
    return test::pdfText(path).split(u'\f');
}

// Converts a fraction of the usable width to whole pixels, truncating. For example 0.6 * 10080 /
// 15 = 403.2, which gives 403 pixels.
int pixelsFor(double fractionOfUsableWidth) {
    return int(fractionOfUsableWidth * kUsableWidth / 15);
}

} // namespace

class TestPrintDataGrid : public test::TestCase {
    Q_OBJECT
private Q_SLOTS:
    void wideAndLongGrid();
    void columnBands_data();
    void columnBands();
    void rowsTallerThanTheRoomBelowTheHeader_data();
    void rowsTallerThanTheRoomBelowTheHeader();
    void cellsAreCutNeverWrapped();
    void emptyGridPrintsItsHeaderPage();
    void shadingAndRules_data();
    void shadingAndRules();
    void marginsWithoutRoomAreRefused();
};

void TestPrintDataGrid::wideAndLongGrid() {
    Grid grid({"Employee", "Secret", "Gross", "Notes", "Hours"});
    for (int i = 1; i <= 60; ++i)
        grid.addRow({QStringLiteral("Emp%1").arg(i), QStringLiteral("SECRET%1").arg(i),
                     qint64((1000 + i) * Money::kScale), QStringLiteral("Note%1").arg(i),
                     QStringLiteral("H%1").arg(i)});
    // The view reads through the proxy, so the printout must take its text from the view's model
    // and not from grid.model.
    MoneyProxy money(2);
    money.setSourceModel(&grid.model);
    grid.view.setModel(&money);
    // The first band holds Employee, Hours and Gross: 3000 + 3750 + 3000 = 9750 of 10080 twips.
    // The hidden Secret column takes no width.
    grid.view.setColumnWidth(0, 200); // 3000 twips
    grid.view.setColumnHidden(1, true);
    grid.view.setColumnWidth(2, 200); // 3000
    grid.view.setColumnWidth(3, 300); // 4500: no room left beside the first three
    grid.view.setColumnWidth(4, 250); // 3750
    // Moves visual section 4 (Hours) to place 1, so the visual order becomes Employee, Hours,
    // Secret, Gross, Notes.
    grid.view.horizontalHeader()->moveSection(4, 1);

    const QString path = homeFile(QStringLiteral("grid.pdf"));
    auto writer = letter(path);
    const auto printed = PrintDataGrid(grid.view, *writer, {.caption = QStringLiteral("History")});
    // Destroying the writer finishes the PDF before it is counted and read.
    writer.reset();
    // Two bands; 44 rows of 300 twips fit below the 200-twip header, so two blocks.
    QCOMPARE(printed.valueOr(0), 4);
    QCOMPARE(test::pdfPageCount(path), 4);

    const auto words = test::pdfWords(path);
    const QStringList texts = pageTexts(path);
    // Pages 1 and 2 belong to the first band and pages 3 and 4 to the second. Every page carries
    // its own "Page n of 4" footer.
    for (int page = 1; page <= 4; ++page) {
        const QStringList onPage = pageWords(words, page);
        const bool firstBand = page <= 2;
        QCOMPARE(onPage.contains(QStringLiteral("Employee")), firstBand);
        QCOMPARE(onPage.contains(QStringLiteral("Hours")), firstBand);
        QCOMPARE(onPage.contains(QStringLiteral("Gross")), firstBand);
        QCOMPARE(onPage.contains(QStringLiteral("Notes")), !firstBand);
        QVERIFY(!onPage.contains(QStringLiteral("History"))); // the caption was not asked for
        const QString text = texts.value(page - 1);
        QVERIFY2(text.contains(QStringLiteral("Page %1 of 4").arg(page)), qPrintable(text));
    }
    // Rows 1 to 44 on the first page of each band, 45 to 60 on the second.
    QCOMPARE(findWord(words, QStringLiteral("Emp44"))->page, 1);
    QCOMPARE(findWord(words, QStringLiteral("Emp45"))->page, 2);
    QCOMPARE(findWord(words, QStringLiteral("Note1"))->page, 3);
    QCOMPARE(findWord(words, QStringLiteral("Note60"))->page, 4);

    // Each column prints its own field in its on-screen place; the hidden one prints nowhere, money as shown.
    const auto* emp = findWord(words, QStringLiteral("Emp7"));
    const auto* hours = findWord(words, QStringLiteral("H7"));
    const auto* gross = findWord(words, QStringLiteral("$1,007.00"));
    QVERIFY(emp && hours && gross);
    // Equal tops show that the three words print on the same row.
    QCOMPARE(hours->box.top(), emp->box.top());
    QCOMPARE(gross->box.top(), emp->box.top());
    // Left edges in points: 1080 / 20 = 54, 4080 / 20 = 204, and 7830 / 20 = 391.5, which is the
    // margin plus the widths of the visible columns before each one.
    QVERIFY(qAbs(emp->box.left() - 1080 / 20.0) < 0.01);
    QVERIFY(qAbs(hours->box.left() - (1080 + 3000) / 20.0) < 0.01);
    QVERIFY(qAbs(gross->box.left() - (1080 + 3000 + 3750) / 20.0) < 0.01);
    const QString all = test::pdfText(path);
    QVERIFY(!all.contains(QStringLiteral("SECRET")));
    QVERIFY(!all.contains(QStringLiteral("10070000")));

    // The footer is centred on the sheet and sits at the bottom margin.
    const auto* footer = findWord(words, QStringLiteral("Page"));
    const auto* total = findWord(words, QStringLiteral("4"));
    QVERIFY(footer && total);
    // The first footer is "Page 1 of 4". The midpoint of its first and last words must lie within
    // a point of 306, half of the 612-point sheet width.
    QVERIFY(qAbs((footer->box.left() + total->box.right()) / 2 - 306) < 1.0);
    // (15840 - 1080) / 20 = 738 points from the top of the sheet.
    QVERIFY(qAbs(footer->box.top() - (15840 - 1080) / 20.0) < 3.0);
}

void TestPrintDataGrid::columnBands_data() {
    QTest::addColumn<QList<double>>("widths"); // parts of the usable width
    QTest::addColumn<QList<int>>("bands");     // columns on each band's page
    // Two columns at 0.6 already need 1.2 widths, so each column gets a band of its own.
    QTest::newRow("three of 60 per cent") << QList<double>{0.6, 0.6, 0.6} << QList<int>{1, 1, 1};
    // 268 + 268 pixels is 8040 twips; adding 201 pixels (3015 twips) makes 11055, which is over
    // 10080, so the third column starts a new band.
    QTest::newRow("40, 40 and 30 per cent") << QList<double>{0.4, 0.4, 0.3} << QList<int>{2, 1};
    // A column at 1.5 widths (1008 pixels, 15120 twips) still gets a band and a page of its own
    // instead of being dropped.
    QTest::newRow("one wider than the page") << QList<double>{0.2, 1.5, 0.2} << QList<int>{1, 1, 1};
    QTest::newRow("twenty bands") << QList<double>(20, 0.6) << QList<int>(20, 1);
}

void TestPrintDataGrid::columnBands() {
    QFETCH(QList<double>, widths);
    QFETCH(QList<int>, bands);
    QStringList captions;
    QList<QVariant> values;
    for (int c = 0; c < widths.size(); ++c) {
        captions << QStringLiteral("Col%1").arg(c + 1);
        values << QStringLiteral("Val%1").arg(c + 1);
    }
    Grid grid(captions);
    grid.addRow(values);
    for (int c = 0; c < widths.size(); ++c)
        grid.view.setColumnWidth(c, pixelsFor(widths[c]));

    const QString path = homeFile(QStringLiteral("bands.pdf"));
    auto writer = letter(path);
    // A single data row fits in one block, so the page count equals the number of bands.
    QCOMPARE(PrintDataGrid(grid.view, *writer, {}).valueOr(0), int(bands.size()));
    writer.reset();
    const auto words = test::pdfWords(path);
    const QStringList texts = pageTexts(path);
    int column = 0;
    for (int page = 1; page <= bands.size(); ++page) {
        const QStringList onPage = pageWords(words, page);
        // Walks the columns in order: each page must hold the next bands[page - 1] captions and
        // values, and not the column that follows them.
        for (int k = 0; k < bands[page - 1]; ++k) {
            ++column;
            QVERIFY(onPage.contains(QStringLiteral("Col%1").arg(column)));
            QVERIFY(onPage.contains(QStringLiteral("Val%1").arg(column)));
        }
        QVERIFY(!onPage.contains(QStringLiteral("Col%1").arg(column + 1)));
        QVERIFY(texts.value(page - 1).contains(QStringLiteral("Page %1 of %2").arg(page).arg(bands.size())));
    }
    // Printing never narrows the grid on screen.
    for (int c = 0; c < widths.size(); ++c)
        QCOMPARE(grid.view.columnWidth(c), pixelsFor(widths[c]));
}

void TestPrintDataGrid::rowsTallerThanTheRoomBelowTheHeader_data() {
    QTest::addColumn<bool>("header");
    QTest::addColumn<QList<int>>("rowPages"); // the page of each row
    // A row taller than the page is cut to one twip under it: with the header above it no longer fits, so the
    // first page carries the header alone and every later page one row.
    QTest::newRow("header") << true << QList<int>{2, 3, 4};
    QTest::newRow("no header") << false << QList<int>{1, 2, 3};
}

void TestPrintDataGrid::rowsTallerThanTheRoomBelowTheHeader() {
    QFETCH(bool, header);
    QFETCH(QList<int>, rowPages);
    // 13680 / 15 + 50 = 962 pixels, or 14430 twips, which is taller than the whole usable height.
    Grid grid({"Customer"}, int(kUsableHeight / 15) + 50);
    for (int i = 1; i <= 3; ++i)
        grid.addRow({QStringLiteral("Row%1").arg(i)});

    const QString path = homeFile(QStringLiteral("tall.pdf"));
    auto writer = letter(path);
    // The page count expected is the page of the last row.
    QCOMPARE(PrintDataGrid(grid.view, *writer, {.printHeader = header}).valueOr(0), int(rowPages.last()));
    writer.reset();
    const auto words = test::pdfWords(path);
    for (int i = 1; i <= 3; ++i)
        QCOMPARE(findWord(words, QStringLiteral("Row%1").arg(i))->page, rowPages[i - 1]);
    // The header caption appears on every page only when printHeader is set.
    for (int page = 1; page <= rowPages.last(); ++page)
        QCOMPARE(pageWords(words, page).contains(QStringLiteral("Customer")), header);
}

void TestPrintDataGrid::cellsAreCutNeverWrapped() {
    Grid grid({"Name", "Memo"});
    grid.addRow({QStringLiteral("Ann"), QStringLiteral("Supercalifragilistic expialidocious formula notes")});
    grid.addRow({QVariant(), QStringLiteral("Short")});
    grid.addRow({QStringLiteral("Bob"), QVariant()});
    grid.view.setColumnWidth(0, 100);
    // The memo column's right edge is at (1080 + 1500 + 1200) / 20 = 189 points.
    grid.view.setColumnWidth(1, 80); // 1200 twips: less than the first word

    const QString path = homeFile(QStringLiteral("cut.pdf"));
    auto writer = letter(path);
    QCOMPARE(PrintDataGrid(grid.view, *writer, {}).valueOr(0), 1);
    writer.reset();
    const auto words = test::pdfWords(path);
    const auto* ann = findWord(words, QStringLiteral("Ann"));
    QVERIFY(ann);
    QStringList memo;
    for (const auto& word : words) {
        // Any other word on Ann's line is a piece of the memo. There must be exactly one, a proper
        // prefix of the first word longer than three characters, and no later word anywhere, so
        // the text was cut at the column edge and not wrapped.
        if (word.box.top() == ann->box.top() && word.text != u"Ann") {
            memo << word.text;
            QVERIFY(word.box.right() <= (1080 + 1500 + 1200) / 20.0 + 0.01);
        }
    }
    QCOMPARE(memo.size(), 1);
    QVERIFY(memo[0].size() > 3);
    QVERIFY(QStringLiteral("Supercalifragilistic").startsWith(memo[0]));
    QVERIFY(memo[0] != u"Supercalifragilistic");
    const QString text = test::pdfText(path, false);
    QVERIFY(!text.contains(QStringLiteral("expialidocious")));
    // Empty values print empty cells.
    QVERIFY(findWord(words, QStringLiteral("Short")) && findWord(words, QStringLiteral("Bob")));
}

void TestPrintDataGrid::emptyGridPrintsItsHeaderPage() {
    Grid grid({"Date", "Net Pay"});
    const QString path = homeFile(QStringLiteral("empty.pdf"));
    // Prints through PrintTarget::pdf instead of a writer the test owns, and with printCaption
    // set, so the caption is printed.
    const auto printed = PrintDataGrid(
        grid.view, PrintTarget::pdf(path),
        {.landscape = true, .printCaption = true, .caption = QStringLiteral("Payroll History")});
    QCOMPARE(printed.valueOr(0), 1);
    QCOMPARE(test::pdfPageCount(path), 1);
    QVERIFY(test::pdfIsLandscape(path));
    const QString text = test::pdfText(path);
    for (const char* expected : {"Payroll History", "Date", "Net Pay", "Page 1 of 1"})
        QVERIFY2(text.contains(QLatin1String(expected)), qPrintable(text));

    // A device used for one print-out keeps its own orientation afterwards.
    const QString again = homeFile(QStringLiteral("again.pdf"));
    auto writer = letter(again);
    // The print-out is landscape even on a portrait writer, and afterwards the writer's layout is
    // portrait again.
    QCOMPARE(PrintDataGrid(grid.view, *writer, {.landscape = true}).valueOr(0), 1);
    QCOMPARE(writer->pageLayout().orientation(), QPageLayout::Portrait);
    writer.reset();
    QVERIFY(test::pdfIsLandscape(again));
}

void TestPrintDataGrid::shadingAndRules_data() {
    QTest::addColumn<bool>("gridLines");
    QTest::newRow("grid lines") << true;
    QTest::newRow("no grid lines") << false;
}

void TestPrintDataGrid::shadingAndRules() {
    QFETCH(bool, gridLines);
    Grid grid({"A", "B"});
    grid.addRow({QStringLiteral("x"), QStringLiteral("y")});
    grid.view.setColumnWidth(0, 100); // 1500 twips
    grid.view.setColumnWidth(1, 100);
    const QString path = homeFile(QStringLiteral("rules.pdf"));
    auto writer = letter(path);
    QCOMPARE(PrintDataGrid(grid.view, *writer, {.gridLines = gridLines}).valueOr(0), 1);
    writer.reset();

    // At 600 dots to the inch a twip is 5/12 of a dot: the page from (1080, 1080) twips on.
    const QString image = homeFile(QStringLiteral("rules"));
    // At 600 dots to the inch, 1080 twips is 450 dots. The crop of 1500 by 400 dots covers 3600 by
    // 960 twips, enough for both 1500-twip columns and the 200 + 300-twip rows.
    QCOMPARE(QProcess::execute(QStringLiteral("pdftoppm"),
                               {QStringLiteral("-r"), QStringLiteral("600"), QStringLiteral("-x"),
                                QStringLiteral("450"), QStringLiteral("-y"), QStringLiteral("450"),
                                QStringLiteral("-W"), QStringLiteral("1500"), QStringLiteral("-H"),
                                QStringLiteral("400"), QStringLiteral("-png"), QStringLiteral("-singlefile"),
                                path, image}),
             0);
    const QImage page(image + QStringLiteral(".png"));
    QVERIFY(!page.isNull());
    // Maps twips on the sheet to a pixel of the crop. For example x = 2580 gives (2580 - 1080) *
    // 600 / 1440 = 625.
    auto at = [&page](double xTwips, double yTwips) {
        return qGray(page.pixel(int((xTwips - 1080) * 600 / 1440), int((yTwips - 1080) * 600 / 1440)));
    };
    // The header row (200 twips) is grey, the data row white, inside the cells.
    QVERIFY(qAbs(at(1080 + 1000, 1080 + 180) - 224) <= 2);
    // y = 1080 + 450 is the middle of the 300-twip data row.
    QVERIFY(at(1080 + 1000, 1080 + 200 + 250) >= 250);
    // The rule between the two columns, down the data row.
    const int rule = std::min(
        {at(1080 + 1500, 1080 + 350), at(1080 + 1500 + 1, 1080 + 350), at(1080 + 1500 - 1, 1080 + 350)});
    QCOMPARE(rule < 128, gridLines);
}

void TestPrintDataGrid::marginsWithoutRoomAreRefused() {
    Grid grid({"A"});
    grid.addRow({QStringLiteral("x")});
    const QString path = homeFile(QStringLiteral("none.pdf"));
    auto writer = letter(path);
    // Left and right margins of 4.5 each are refused with this message, and a NaN or negative
    // margin is refused too. None of these refusals leaves the writer out of portrait.
    const auto printed = PrintDataGrid(grid.view, *writer, {.leftMargin = 4.5, .rightMargin = 4.5});
    QCOMPARE(printed.error(), QStringLiteral("The margins leave no room on the page for the grid."));
    QVERIFY(!PrintDataGrid(grid.view, *writer, {.topMargin = qQNaN()}).ok());
    QVERIFY(!PrintDataGrid(grid.view, *writer, {.bottomMargin = -1}).ok());
    QCOMPARE(writer->pageLayout().orientation(), QPageLayout::Portrait);
}

BRAIDMERE_TEST(TestPrintDataGrid)
#include "TestPrintDataGrid.moc"
