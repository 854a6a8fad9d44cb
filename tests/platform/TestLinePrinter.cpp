/*
 * Tests LinePrinter's column-and-line printing onto a Letter-size QPdfWriter with half-inch
 * margins. Each case prints inside its own scope, so printer and writer are gone before the PDF is
 * read back. The file is checked through the test helpers for word positions, page count and text,
 * and through the pdffonts and pdftoppm tools. Positions are compared in points from the page
 * corner. Column n starts at the margin plus n−1 average character widths, and each line is 11.52
 * points below the last.
 */
#include "platform/LinePrinter.h"
#include "support/Pdf.h"
#include "support/TestCase.h"

#include <QImage>
#include <QPageLayout>
#include <QPdfWriter>
#include <QProcess>

#include <functional>

using namespace braidmere;

namespace {

using Statement = std::function<void(LinePrinter&)>;

// The sheet's printable area starts half an inch in from the paper's corner.
constexpr double kOffsetPoints = 36.0;
// One line of Arial 10 point (ascent, descent and leading), in points.
constexpr double kLinePoints = 11.52;

// The average character width of Arial 10 point, in points: the fonts' own 904 (regular) and 983 (bold)
// units of a 2048-unit em.
double columnPoints(bool bold) {
    // Worked example, regular: 904 / 2048 × 10 ≈ 4.414 points per column, so column 15 starts at
    // 36 + 14 × 4.414 ≈ 97.8. Bold: 983 / 2048 × 10 ≈ 4.800, so column 43 starts at about 237.6.
    // With the regular width instead, it would fall near 221.4, about 16 points off.
    return (bold ? 983.0 : 904.0) / 2048.0 * 10.0;
}

// Letter paper with 36-point margins on every side puts the printable area's origin at (36, 36) in
// page points, the origin the expected positions assume.
std::unique_ptr<QPdfWriter> sheet(const QString& path) {
    auto writer = std::make_unique<QPdfWriter>(path);
    writer->setPageSize(QPageSize(QPageSize::Letter));
    writer->setPageMargins(QMarginsF(kOffsetPoints, kOffsetPoints, kOffsetPoints, kOffsetPoints),
                           QPageLayout::Point);
    return writer;
}

// Returns the first word with exactly this text, or null. The pointer stays valid only while the
// list it points into lives.
const test::PdfWord* findWord(const QList<test::PdfWord>& words, const QString& text) {
    for (const auto& word : words) {
        if (word.text == text)
            return &word;
    }
    return nullptr;
}

// The names of the fonts a PDF embeds (pdffonts' first column).
QStringList pdfFonts(const QString& path) {
    // If pdffonts is missing or does not finish within 30 seconds, the list comes back short or
    // empty and the caller's contains check fails.
    QProcess process;
    process.start(QStringLiteral("pdffonts"), {path});
    process.waitForFinished(30000);
    QStringList names;
    const QStringList lines = QString::fromUtf8(process.readAllStandardOutput()).split(u'\n');
    // The first two output lines are the column headings and the dashed rule. Each later line
    // contributes its first blank-separated field, the font name.
    for (const QString& line : lines.mid(2))
        names << line.section(u' ', 0, 0, QString::SectionSkipEmpty);
    return names;
}

bool isRed(const QColor& colour) {
    // Loose bounds rather than an exact colour, so a rendered red pixel still passes after
    // rasterisation.
    return colour.red() > 200 && colour.green() < 60 && colour.blue() < 60;
}

} // namespace

// Registering the std::function type lets a whole print statement be a QTest data column.
Q_DECLARE_METATYPE(Statement)

class TestLinePrinter : public test::TestCase {
    Q_OBJECT
private Q_SLOTS:
    void zonesTabsAndBlanks_data();
    void zonesTabsAndBlanks();
    void recordSheetWithPicture();
    void fullPageGoesOnOnTheNext();
    void layoutFontsPrintInMetricCompatibleFonts();
    void documentEndsOnceAndReportsAFailedDevice();
    void numberText_data();
    void numberText();
};

// Every row prints "TOP" first and then its statement. The rows expect zones every 14 columns (1,
// 15, 29, 43): "LastName:", nine characters from column 15, ends before 29, but "Emergency
// Contact", seventeen, runs past 29 and pushes the value to 43.
void TestLinePrinter::zonesTabsAndBlanks_data() {
    QTest::addColumn<bool>("bold");
    QTest::addColumn<Statement>("statement");
    QTest::addColumn<int>("column"); // where MARK starts, from 1
    QTest::addColumn<int>("line");   // lines below the statement's first

    using I = PrintItem;
    // The items are copied into a QList captured by value, because the initializer_list's storage
    // ends when the row is added while the statement runs later.
    auto row = [](const char* name, bool bold, std::initializer_list<PrintItem> items, int column, int line) {
        const QList<PrintItem> list(items);
        QTest::newRow(name) << bold << Statement([list](LinePrinter& p) { p.print(list); }) << column << line;
    };
    row("caption in the second zone", true, {" ", I::zone(), "MARK"}, 15, 0);
    row("value after a short caption", true, {" ", I::zone(), "LastName:", I::zone(), "MARK"}, 29, 0);
    row("value after a caption wider than its zone", true,
        {" ", I::zone(), "Emergency Contact", I::zone(), "MARK"}, 43, 0);
    row("zone from the first column", true, {I::zone(), "Email:", I::zone(), "MARK"}, 29, 0);
    row("zone from the first column, regular", false, {I::zone(), "MARK"}, 15, 0);
    row("tab", true, {"Product Total-> ", I::tab(30), "MARK"}, 30, 0);
    row("tab past its column goes to the next line", true,
        {"2", "Extra long deluxe colour and highlight service", I::tab(30), "MARK"}, 30, 1);
    row("tab at its own column stays", false, {I::tab(15), I::tab(15), "MARK"}, 15, 0);
    row("tab below one", false, {I::tab(0), "MARK"}, 1, 0);
    row("blanks", true, {I::spc(14), I::spc(0), "MARK"}, 15, 0);
    row("tab character in a text", false, {"a\tMARK"}, 15, 0);
    // A trailing zone leaves the line open: "x" sits at column 1, the zone moves to 15, and the
    // next print continues there on the same line.
    QTest::newRow("zone at the end keeps the line") << true << Statement([](LinePrinter& p) {
        p.print({"x", PrintItem::zone()});
        p.print({"MARK"});
    }) << 15 << 0;
    QTest::newRow("stay keeps the line") << false << Statement([](LinePrinter& p) {
        p.print({PrintItem::tab(20), PrintItem::stay()});
        p.print({"MARK"});
    }) << 20 << 0;
    // The "\r\n" ends the line, so MARK starts at column 1 one line down.
    QTest::newRow("line break in a text")
        << false << Statement([](LinePrinter& p) { p.print({"first\r\nMARK"}); }) << 1 << 1;
}

void TestLinePrinter::zonesTabsAndBlanks() {
    QFETCH(bool, bold);
    QFETCH(Statement, statement);
    QFETCH(int, column);
    QFETCH(int, line);

    const QString path = homeFile(QStringLiteral("zones.pdf"));
    {
        auto writer = sheet(path);
        LinePrinter printer(*writer);
        printer.setFont(QStringLiteral("Arial"), 10, bold);
        printer.print({"TOP"});
        statement(printer);
        QVERIFY(printer.endDoc().ok());
    }
    const auto words = test::pdfWords(path);
    const auto* top = findWord(words, QStringLiteral("TOP"));
    const auto* mark = findWord(words, QStringLiteral("MARK"));
    QVERIFY(top && mark);
    QCOMPARE(mark->page, 1);
    // A column is the average character width: an error in it moves column 43 by many points.
    const double expectedX = kOffsetPoints + (column - 1) * columnPoints(bold);
    QVERIFY2(qAbs(mark->box.left() - expectedX) < 1.0,
             qPrintable(QStringLiteral("x %1, expected %2").arg(mark->box.left()).arg(expectedX)));
    // The statement starts on the line after "TOP", so MARK lies 1 + line text heights below it.
    QCOMPARE(qRound((mark->box.top() - top->box.top()) / kLinePoints), 1 + line);
}

void TestLinePrinter::recordSheetWithPicture() {
    // The printed record: a photo in the corner, fourteen empty lines, then captions and values in zones.
    const QString path = homeFile(QStringLiteral("record.pdf"));
    {
        auto writer = sheet(path);
        LinePrinter printer(*writer);
        printer.setFont(QStringLiteral("Arial"), 10, true);
        printer.print();
        QImage photo(20, 20, QImage::Format_RGB32);
        photo.fill(Qt::red);
        // 2500 twips is 2500 / 20 = 125 points, so the photo spans 36 to 161 points on both axes,
        // above the text that starts at 208.8.
        printer.paintPicture(photo, 0, 0, 2500, 2500);
        for (int i = 0; i < 14; ++i)
            printer.print();
        printer.print({" ", PrintItem::zone(), "LastName:", PrintItem::zone(), "Smith"});
        printer.print({" ", PrintItem::zone(), "FirstName:", PrintItem::zone(), "Ann"});
        // A print statement with no trailing zone, tab or stay returns the print position to
        // column zero.
        QCOMPARE(printer.currentX(), 0.0);
        QVERIFY(printer.endDoc().ok());
    }
    QCOMPARE(test::pdfPageCount(path), 1);
    const auto words = test::pdfWords(path);
    const auto* last = findWord(words, QStringLiteral("LastName:"));
    const auto* smith = findWord(words, QStringLiteral("Smith"));
    const auto* ann = findWord(words, QStringLiteral("Ann"));
    QVERIFY(last && smith && ann);
    // Fifteen lines down, below the 2500-twip photo.
    QVERIFY(qAbs(last->box.top() - (kOffsetPoints + 15 * kLinePoints)) < 1.5);
    QVERIFY(last->box.top() > kOffsetPoints + 2500 / 20.0);
    QVERIFY(qAbs(ann->box.top() - last->box.top() - kLinePoints) < 0.5);
    // "Smith" and "Ann" both follow a caption that fits its zone, so both start in the third zone
    // at the same x.
    QVERIFY(qAbs(smith->box.left() - ann->box.left()) < 0.01);

    // The photo covers exactly its 2500-twip square from the printable area's corner.
    const QString image = homeFile(QStringLiteral("record"));
    QCOMPARE(QProcess::execute(QStringLiteral("pdftoppm"),
                               {QStringLiteral("-r"), QStringLiteral("72"), QStringLiteral("-png"),
                                QStringLiteral("-singlefile"), path, image}),
             0);
    const QImage page(image + QStringLiteral(".png"));
    QVERIFY(!page.isNull());
    // At 72 dpi one pixel is one point, so pixel coordinates equal page points. The checks use
    // pixel 38 and 159 inside the photo, 164 just right of it, and 33 just above it.
    const int inside = int(kOffsetPoints + 2), far = int(kOffsetPoints + 125 - 2);
    QVERIFY(isRed(page.pixelColor(inside, inside)));
    QVERIFY(isRed(page.pixelColor(far, far)));
    QVERIFY(!isRed(page.pixelColor(int(kOffsetPoints + 125 + 3), inside)));
    QVERIFY(!isRed(page.pixelColor(inside, int(kOffsetPoints - 3))));
}

void TestLinePrinter::fullPageGoesOnOnTheNext() {
    const QString path = homeFile(QStringLiteral("lines.pdf"));
    int perPage = 0;
    {
        auto writer = sheet(path);
        LinePrinter printer(*writer);
        // The lines per page come from the printer's own printable height and text height,
        // truncated, so the expectations follow whatever page the writer reports.
        perPage = int(printer.scaleHeight() / printer.textHeight());
        QVERIFY(perPage > 40);
        // Three lines past a full page must land on page 2, and the first of them must start at
        // the same height as L1.
        for (int i = 1; i <= perPage + 3; ++i)
            printer.print({QStringLiteral("L%1").arg(i)});
        QCOMPARE(printer.page(), 2);
        QVERIFY(printer.endDoc().ok());
    }
    QCOMPARE(test::pdfPageCount(path), 2);
    const auto words = test::pdfWords(path);
    for (int i = 1; i <= perPage + 3; ++i) {
        const auto* word = findWord(words, QStringLiteral("L%1").arg(i));
        QVERIFY2(word, qPrintable(QStringLiteral("L%1 missing").arg(i)));
        QCOMPARE(word->page, i <= perPage ? 1 : 2);
    }
    // The next page starts at the top of its printable area.
    QVERIFY(qAbs(findWord(words, QStringLiteral("L%1").arg(perPage + 1))->box.top() -
                 findWord(words, QStringLiteral("L1"))->box.top()) < 0.5);

    // A page filled to its last line gets no empty page after it.
    const QString full = homeFile(QStringLiteral("full.pdf"));
    {
        auto writer = sheet(full);
        LinePrinter printer(*writer);
        // Exactly one page's worth of lines must not start a second, empty page.
        for (int i = 1; i <= perPage; ++i)
            printer.print({QStringLiteral("L%1").arg(i)});
        QVERIFY(printer.endDoc().ok());
    }
    QCOMPARE(test::pdfPageCount(full), 1);
}

void TestLinePrinter::layoutFontsPrintInMetricCompatibleFonts() {
    const QString path = homeFile(QStringLiteral("fonts.pdf"));
    {
        auto writer = sheet(path);
        LinePrinter printer(*writer);
        printer.print({"Default"});
        // The font is changed attribute by attribute, with the name in lower case, and then with
        // setFont. fontName must return the name as set, even though the PDF embeds a
        // metric-compatible substitute.
        printer.setFontName(QStringLiteral("arial"));
        printer.setFontSize(8);
        printer.setFontItalic(true);
        printer.print({"Check"});
        printer.setFont(QStringLiteral("Times New Roman"), 12);
        printer.print({"Serif"});
        printer.setFont(QStringLiteral("Courier New"), 9, true);
        printer.print({"Mono"});
        QCOMPARE(printer.fontName(), QStringLiteral("Courier New"));
        QVERIFY(printer.endDoc().ok());
    }
    const QStringList fonts = pdfFonts(path);
    for (const char* font :
         {"LiberationSans", "LiberationSans-Italic", "LiberationSerif", "LiberationMono-Bold"})
        QVERIFY2(fonts.contains(QLatin1String(font)), qPrintable(fonts.join(u' ')));
    // The four words must come out in print order as the first four non-empty text lines.
    QCOMPARE(test::pdfText(path, false).split(u'\n', Qt::SkipEmptyParts).mid(0, 4),
             QStringList({"Default", "Check", "Serif", "Mono"}));
}

void TestLinePrinter::documentEndsOnceAndReportsAFailedDevice() {
    const QString path = homeFile(QStringLiteral("pages.pdf"));
    {
        auto writer = sheet(path);
        LinePrinter printer(*writer);
        printer.print({"one"});
        // newPage moves to page 2 and resets the vertical position to the top of the printable
        // area.
        printer.newPage();
        QCOMPARE(printer.page(), 2);
        QCOMPARE(printer.currentY(), 0.0);
        printer.print({"two"});
        QVERIFY(printer.endDoc().ok());
        QVERIFY(!printer.isActive());
        // After endDoc the printer is inactive. A later print adds nothing to the file, and a
        // second endDoc still reports success.
        printer.print({"lost"}); // after the end: nothing, and no crash
        QVERIFY(printer.endDoc().ok());
    }
    QCOMPARE(test::pdfPageCount(path), 2);
    QVERIFY(!test::pdfText(path).contains(QStringLiteral("lost")));

    // The writer's folder does not exist, so the printer is inactive from the start, ignores
    // printing, and endDoc reports the failure.
    QPdfWriter nowhere(home() + QStringLiteral("/missing/folder/out.pdf"));
    LinePrinter printer(nowhere);
    QVERIFY(!printer.isActive());
    printer.print({"ignored"});
    QVERIFY(!printer.endDoc().ok());
}

// The rows expect a leading blank for non-negative values and a minus sign in its place otherwise.
// There is always one trailing blank, no leading zero before the point (0.5 gives " .5 "), and no
// decimals on whole numbers.
void TestLinePrinter::numberText_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("whole") << 5.0 << " 5 ";
    QTest::newRow("negative") << -2.5 << "-2.5 ";
    QTest::newRow("fraction below one") << 0.5 << " .5 ";
    QTest::newRow("zero") << 0.0 << " 0 ";
    QTest::newRow("ticket number") << 104233.0 << " 104233 ";
}

void TestLinePrinter::numberText() {
    QFETCH(double, value);
    QFETCH(QString, text);
    QCOMPARE(LinePrinter::numberText(value), text);
}

BRAIDMERE_TEST(TestLinePrinter)
#include "TestLinePrinter.moc"
