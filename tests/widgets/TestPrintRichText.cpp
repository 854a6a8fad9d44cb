/*
 * Tests PrintRichText, which lays a QTextDocument out on a painter's page inside margins given in
 * twips and returns the number of pages used or an error message. When the text runs past a page
 * it calls the supplied callback to start the next page. Records print the way the customer record
 * does: a LinePrinter prints the fields first, then the notes follow on the same painter, and the
 * callback advances the LinePrinter so both agree on the page. Each writer lives in a block, so
 * the PDF is finished before pdfWords reads it back.
 */
#include "platform/LinePrinter.h"
#include "support/Pdf.h"
#include "support/TestCase.h"
#include "widgets/PrintRichText.h"

#include <QImage>
#include <QPageLayout>
#include <QPdfWriter>
#include <QTextDocument>
#include <QUrl>

using namespace braidmere;

namespace {

// 8.5 and 11 inches at 72 points to the inch.
constexpr double kLetterWidth = 612.0, kLetterHeight = 792.0; // points
// The margins of the printed customer record, in twips.
constexpr RichTextMargins kRecordMargins{4000, 7600, 4000, 0};

// The unprintable amount becomes the device margin on every edge, in points, so the painter's area
// is smaller than the sheet. The tests check that the margins still count from the paper's edge.
std::unique_ptr<QPdfWriter> letter(const QString& path, double unprintable) {
    auto writer = std::make_unique<QPdfWriter>(path);
    writer->setPageSize(QPageSize(QPageSize::Letter));
    writer->setPageMargins(QMarginsF(unprintable, unprintable, unprintable, unprintable), QPageLayout::Point);
    return writer;
}

// Each paragraph starts with "Note<n>" so that order and page breaks can be checked. Each one ends
// with "formula", whose right edge tests the right margin.
QString notesHtml(int lines) {
    QString html = QStringLiteral("<body style=\"font-family:Arial; font-size:12pt\">");
    for (int i = 1; i <= lines; ++i)
        html += QStringLiteral("<p>Note%1 colour formula</p>").arg(i);
    return html + QStringLiteral("</body>");
}

// Keeps the words in their original order.
QList<test::PdfWord> wordsStartingWith(const QList<test::PdfWord>& words, const QString& prefix) {
    QList<test::PdfWord> found;
    for (const auto& word : words) {
        if (word.text.startsWith(prefix))
            found << word;
    }
    return found;
}

} // namespace

class TestPrintRichText : public test::TestCase {
    Q_OBJECT
private Q_SLOTS:
    void notesFollowFieldsOverSeveralPages_data();
    void notesFollowFieldsOverSeveralPages();
    void emptyNotesKeepTheCallersPage();
    void pagesAlwaysComeToAnEnd_data();
    void pagesAlwaysComeToAnEnd();
    void noRoomOrNoPageIsRefused();
};

void TestPrintRichText::notesFollowFieldsOverSeveralPages_data() {
    QTest::addColumn<double>("unprintable"); // points the printer cannot reach at each edge
    QTest::newRow("whole sheet printable") << 0.0;
    QTest::newRow("quarter-inch border") << 18.0;
}

void TestPrintRichText::notesFollowFieldsOverSeveralPages() {
    QFETCH(double, unprintable);
    const QString path = homeFile(QStringLiteral("record.pdf"));
    QTextDocument notes;
    notes.setHtml(notesHtml(120));
    int pages = 0;
    {
        auto writer = letter(path, unprintable);
        LinePrinter printer(*writer);
        printer.setFont(QStringLiteral("Arial"), 10, true);
        printer.print({" ", PrintItem::zone(), "LastName:", PrintItem::zone(), "Smith"});
        // The callback starts each new page through the LinePrinter, so printer.page() ends equal
        // to the count PrintRichText returns.
        const auto printed =
            PrintRichText(notes, printer.painter(), kRecordMargins, [&printer] { printer.newPage(); });
        QVERIFY2(printed.ok(), qPrintable(printed.error()));
        pages = printed.value();
        QCOMPARE(printer.page(), pages);
        QVERIFY(printer.endDoc().ok());
    }
    QVERIFY(pages >= 3);
    QCOMPARE(test::pdfPageCount(path), pages);

    const auto words = test::pdfWords(path);
    const auto fields = wordsStartingWith(words, QStringLiteral("Smith"));
    QCOMPARE(fields.size(), 1);
    QCOMPARE(fields[0].page, 1);
    // The field prints on page 1, wholly above the notes' 380-point top.
    QVERIFY(fields[0].box.bottom() < 7600 / 20.0);

    // Every line once, in order, inside the same margins (counted from the paper's edges) on every page: a
    // line cut by a page break would show on both pages.
    const auto lines = wordsStartingWith(words, QStringLiteral("Note"));
    QCOMPARE(lines.size(), 120);
    int page = 0;
    for (int i = 0; i < lines.size(); ++i) {
        const auto& line = lines[i];
        QCOMPARE(line.text, QStringLiteral("Note%1").arg(i + 1));
        QVERIFY(qAbs(line.box.left() - 4000 / 20.0) < 0.5);
        QVERIFY(line.box.top() >= 7600 / 20.0 - 0.5);
        // With a bottom margin of 0, lines may run down to the printable bottom: the sheet's
        // height less the unprintable border.
        QVERIFY(line.box.bottom() <= kLetterHeight - unprintable + 0.5);
        if (line.page != page) {
            QCOMPARE(line.page, page + 1);
            page = line.page;
            // The first line of each new page starts at the same height as the first line of page
            // 1, so later pages keep the 7600-twip top as well.
            QVERIFY2(qAbs(line.box.top() - lines[0].box.top()) < 1.0, qPrintable(QString::number(i)));
        }
    }
    QCOMPARE(page, pages);
    for (const auto& word : wordsStartingWith(words, QStringLiteral("formula")))
        QVERIFY(word.box.right() <= kLetterWidth - 4000 / 20.0);
}

void TestPrintRichText::emptyNotesKeepTheCallersPage() {
    const QString path = homeFile(QStringLiteral("empty.pdf"));
    QTextDocument notes;
    {
        auto writer = letter(path, 0);
        LinePrinter printer(*writer);
        printer.print({"Fields"});
        // An empty document adds no page: the count is 1 and the only text is the LinePrinter's
        // "Fields".
        const auto printed = PrintRichText(notes, printer.painter(), kRecordMargins);
        QCOMPARE(printed.valueOr(0), 1);
        QVERIFY(printer.endDoc().ok());
    }
    QCOMPARE(test::pdfPageCount(path), 1);
    QCOMPARE(test::pdfText(path, false).trimmed(), QStringLiteral("Fields"));
}

void TestPrintRichText::pagesAlwaysComeToAnEnd_data() {
    QTest::addColumn<QString>("html");
    QTest::addColumn<double>("top"); // twips
    QTest::newRow("picture taller than the page")
        << "<p>Before</p><img src=\"tall.png\" width=\"100\" height=\"3000\"><p>After</p>" << 3600.0;
    QTest::newRow("room for less than a line")
        << "<p style=\"font-size:24pt\">Before</p><p style=\"font-size:24pt\">After</p>"
        << kLetterHeight * 20 - 100;
}

void TestPrintRichText::pagesAlwaysComeToAnEnd() {
    QFETCH(QString, html);
    QFETCH(double, top);
    const QString path = homeFile(QStringLiteral("end.pdf"));
    QTextDocument notes;
    QImage tall(10, 300, QImage::Format_RGB32);
    tall.fill(Qt::blue);
    // The image is registered under the URL the HTML uses before setHtml, so the img tag finds it.
    notes.addResource(QTextDocument::ImageResource, QUrl(QStringLiteral("tall.png")), tall);
    notes.setHtml(html);
    int pages = 0;
    {
        auto writer = letter(path, 0);
        QPainter painter(writer.get());
        const auto printed = PrintRichText(notes, painter, {4000, top, 4000, 0});
        QVERIFY2(printed.ok(), qPrintable(printed.error()));
        pages = printed.value();
    }
    QVERIFY(pages >= 2 && pages < 200);
    QCOMPARE(test::pdfPageCount(path), pages);
    const QString text = test::pdfText(path, false);
    QVERIFY(text.contains(QStringLiteral("Before")) && text.contains(QStringLiteral("After")));
}

void TestPrintRichText::noRoomOrNoPageIsRefused() {
    QTextDocument notes;
    notes.setPlainText(QStringLiteral("Notes"));

    const QString path = homeFile(QStringLiteral("narrow.pdf"));
    {
        auto writer = letter(path, 0);
        LinePrinter printer(*writer);
        printer.print({"Fields"});
        // 7000 + 7000 = 14000 twips is more than the 12240-twip sheet width, so there is no room.
        // The refusal prints nothing, and the page keeps only "Fields".
        const auto printed = PrintRichText(notes, printer.painter(), {7000, 3600, 7000, 0});
        QCOMPARE(printed.error(), QStringLiteral("The margins leave no room on the page for the text."));
        QVERIFY(printer.endDoc().ok());
    }
    QCOMPARE(test::pdfText(path, false).trimmed(), QStringLiteral("Fields"));

    QImage screen(100, 100, QImage::Format_RGB32);
    QPainter onScreen(&screen);
    // A painter on an image and a painter that was never begun are both refused.
    QVERIFY(!PrintRichText(notes, onScreen, kRecordMargins).ok());
    QPainter idle;
    QVERIFY(!PrintRichText(notes, idle, kRecordMargins).ok());
}

BRAIDMERE_TEST(TestPrintRichText)
#include "TestPrintRichText.moc"
