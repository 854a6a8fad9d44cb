/*
 * Tests reading and writing rich text, and loading and saving documents by file. Round trips
 * through RtfWriter::write and RtfReader::read are compared with describe, which turns each
 * block's alignment, margins and indent, and each fragment's text, face, size, style flags and
 * colour, into one string. A sample written as WordPad writes it is checked word by word with
 * formatOf. Damaged input must still read to an expected text, and input that is not rich text
 * must be refused without touching the document. DocumentFile must save in a format chosen by the
 * extension, open by content before name, and leave the document unchanged when a file fails.
 */
#include "platform/DocumentFile.h"
#include "platform/RtfReader.h"
#include "platform/RtfWriter.h"
#include "support/TestCase.h"
#include "support/TestFiles.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

using namespace braidmere;

namespace {

// Several alignment flags mean the same thing, so each is reduced to one name, tested in this
// order; AlignLeft, AlignLeading and no flag at all all come out as "left".
QString alignmentName(Qt::Alignment alignment) {
    if (alignment & Qt::AlignHCenter)
        return QStringLiteral("center");
    if (alignment & Qt::AlignJustify)
        return QStringLiteral("justify");
    if (alignment & (Qt::AlignRight | Qt::AlignTrailing))
        return QStringLiteral("right");
    return QStringLiteral("left");
}

// The formatting of a run as the reader sees it, with the document's own font where the run has none.
QString describeRun(const QTextCharFormat& format, const QString& text, const QFont& defaultFont) {
    // An empty family list means the run sets no face of its own, so the document's default face
    // is reported in its place.
    const QStringList families = format.fontFamilies().toStringList();
    const QString family = families.isEmpty() ? defaultFont.family() : families.first();
    // A size is taken from the run only when the run sets one; otherwise the default font's size
    // stands in, so a run that sets 11pt and one that inherits 11pt describe alike.
    const double size =
        format.hasProperty(QTextFormat::FontPointSize) ? format.fontPointSize() : defaultFont.pointSizeF();
    QString flags;
    // Any weight heavier than Medium, such as DemiBold or Bold, counts as bold.
    if (format.fontWeight() > QFont::Medium)
        flags += u'b';
    if (format.fontItalic())
        flags += u'i';
    if (format.fontUnderline())
        flags += u'u';
    if (format.fontStrikeOut())
        flags += u's';
    // A run with no foreground brush has no colour of its own and reads "auto"; otherwise the
    // colour's name is used, such as "#1a7f37".
    const QString color = format.foreground().style() == Qt::NoBrush ? QStringLiteral("auto")
                                                                     : format.foreground().color().name();
    // For example, a bold run "bold" with no face, size or colour of its own, in a document whose
    // default font is Liberation Sans 11, gives "{bold|Liberation Sans|11pt|b|auto}".
    return QStringLiteral("{%1|%2|%3pt|%4|%5}").arg(text, family).arg(size).arg(flags, color);
}

// One line per block, with margins and indent as the block format stores them. Because each
// fragment's text is part of its line, a run that is split or joined differently shows up even
// when the formats match.
QStringList describe(const QTextDocument& document) {
    QStringList lines;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const QTextBlockFormat para = block.blockFormat();
        QString line = QStringLiteral("[%1 l%2 r%3 i%4]")
                           .arg(alignmentName(para.alignment()))
                           .arg(para.leftMargin())
                           .arg(para.rightMargin())
                           .arg(para.textIndent());
        for (auto it = block.begin(); !it.atEnd(); ++it)
            line += describeRun(it.fragment().charFormat(), it.fragment().text(), document.defaultFont());
        lines << line;
    }
    return lines;
}

// A word that is not found gives an empty format, so checks on it fail on their values. A cursor's
// format is that of the character before its position, so the position moves one past the start of
// the match to read the match's first character; for "Salon" at 0 it reads position 1.
QTextCharFormat formatOf(const QTextDocument& document, const QString& word) {
    const QTextCursor found = document.find(word);
    if (found.isNull())
        return {};
    QTextCursor at = found;
    at.setPosition(found.selectionStart() + 1);
    return at.charFormat();
}

// Each paragraph's text without formatting, to check what the reader keeps and what it drops.
QStringList blockTexts(const QTextDocument& document) {
    QStringList texts;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        texts << block.text();
    return texts;
}

// A note as WordPad writes it: generator, language and spacing words the reader passes over, a font
// table with a panose entry, a colour table, a bullet, ANSI escapes, Unicode with fallbacks, a field,
// a picture and document information.
const char kWordPadNote[] =
    "{\\rtf1\\ansi\\ansicpg1252\\deff0\\nouicompat\\deflang1033{\\fonttbl{\\f0\\fnil\\fcharset0 "
    "Calibri;}{\\f1\\froman\\fprq2\\fcharset0 Times New Roman{\\*\\panose 02020603050405020304};}"
    "{\\f2\\fnil\\fcharset2 Symbol;}}\r\n"
    "{\\colortbl ;\\red255\\green0\\blue0;\\red0\\green77\\blue187;}\r\n"
    "{\\*\\generator Riched20 10.0.19041}{\\info{\\author Pat Quill}{\\title Notes}}\\viewkind4\\uc1 \r\n"
    "\\pard\\sa200\\sl276\\slmult1\\qc\\b\\f0\\fs32\\lang9 Salon Notes\\b0\\par\r\n"
    "\\pard\\sa200\\sl276\\slmult1\\fs22 Caf\\'e9 au lait for \\i Ren\\'e9e\\i0 , \\ul underlined\\ulnone  "
    "and \\cf1 red\\cf0  text.\\par\r\n"
    "{\\pntext\\f2\\'B7\\tab}{\\*\\pn\\pnlvlblt\\pnf2\\pnindent0{\\pntxtb\\'B7}}\\fi-360\\li720 Price "
    "\\u8364?12 {\\uc2\\u8212\\'97\\'97}today\\par\r\n"
    "\\pard\\qr\\f1\\fs24 Right in Times{\\pict\\wmetafile8\\picw10\\pich10 0100090000035e00}\\par\r\n"
    "\\pard\\cf2\\f0 Greek \\u945?\\u946? and braces \\{ \\} and backslash \\\\\\par\r\n"
    "{\\field{\\*\\fldinst{HYPERLINK \"http://example.com\"}}{\\fldrslt{\\ul\\cf2 "
    "example}}}\\f0\\fs22\\par\r\n"
    "}\r\n";

} // namespace

// Each slot ending in _data fills the rows, and the slot of the same name then runs once for every
// row.
class TestRtf : public test::TestCase {
    Q_OBJECT
private Q_SLOTS:
    void roundTrip_data();
    void roundTrip();
    void readsWordProcessorFile();
    void readsOddInput_data();
    void readsOddInput();
    void refusesWhatIsNotRichText();
    void savesByExtension_data();
    void savesByExtension();
    void opensByContentThenName_data();
    void opensByContentThenName();
    void fileFailuresLeaveTheDocument();
};

void TestRtf::roundTrip_data() {
    // True loads the content as HTML, so it can carry formatting; false loads it as plain text.
    QTest::addColumn<bool>("html");
    QTest::addColumn<QString>("content");
    QTest::newRow("character styles")
        << true
        << "<p>plain <b>bold</b> <i>italic</i> <u>under</u> <s>strike</s> <b><i><u>all three</u></i></b></p>";
    QTest::newRow("faces, sizes and colours")
        << true
        << "<p><span style=\"font-family:'Liberation Serif'; font-size:18pt\">big serif</span> "
           "<span style=\"font-size:7.5pt\">small</span> <span style=\"color:#1a7f37\">green</span> "
           "<span style=\"color:#ff0000\">red</span> <span style=\"color:#1a7f37\">green again</span></p>";
    QTest::newRow("alignment and indents")
        << true
        << "<p align=center>centred</p><p align=right>right</p><p align=justify>justified</p>"
           "<p style=\"margin-left:48px; margin-right:30px; text-indent:-24px\">indented</p><p>left</p>";
    // Backslash and braces are RTF syntax, and the tab, no-break space and line separator all need
    // words of their own.
    QTest::newRow("characters that need escapes")
        << false << QString::fromUtf8("back\\slash {braces} \ttab\u00A0nbsp, line\u2028break");
    QTest::newRow("unicode")
        << false
        << QString::fromUtf8("Ren\u00E9e \u20AC12 \u03A9\u03BC\u03AD\u03B3\u03B1 \u65E5\u672C \U0001F642 "
                             "\u2018quotes\u2019 \u2026 \u00FF\u0100");
    QTest::newRow("control characters") << false
                                        << QString::fromUtf8("a\x01"
                                                             "b\x1f"
                                                             "c\x7f"
                                                             "d\x08");
    // This text makes six blocks: an empty one, "middle", two empty ones, "end", and an empty one
    // after the last line end.
    QTest::newRow("empty paragraphs") << false << "\nmiddle\n\n\nend\n";
    QTest::newRow("empty document") << false << "";
}

void TestRtf::roundTrip() {
    QFETCH(bool, html);
    QFETCH(QString, content);
    QTextDocument source;
    // The source gets a fixed default font; back gets none, so every run it reads must still
    // report the same face and size.
    source.setDefaultFont(QFont(QStringLiteral("Liberation Sans"), 11));
    if (html)
        source.setHtml(content);
    else
        source.setPlainText(content);

    const QByteArray rtf = RtfWriter::write(source);
    // All non-ASCII text must leave as escapes, so every byte stays below 0x80.
    QVERIFY(rtf.startsWith("{\\rtf1\\ansi"));
    for (char c : rtf)
        QVERIFY2(uchar(c) < 0x80, "rich text is plain ASCII");

    QTextDocument back;
    QVERIFY(RtfReader::read(rtf, back).ok());
    QCOMPARE(back.toPlainText(), source.toPlainText());
    // The plain text can agree while formatting or run boundaries differ, so both are compared.
    QCOMPARE(describe(back), describe(source));
    // What the program reads it writes again unchanged.
    QCOMPARE(RtfWriter::write(back), rtf);
}

void TestRtf::readsWordProcessorFile() {
    QTextDocument document;
    // The reader has to skip the font table, colour table, generator, information, picture and
    // field instruction, and take only the field's result.
    QVERIFY(RtfReader::read(QByteArray(kWordPadNote), document).ok());

    QCOMPARE(blockTexts(document),
             (QStringList{QStringLiteral("Salon Notes"),
                          QString::fromUtf8("Caf\u00E9 au lait for Ren\u00E9e, underlined and red text."),
                          QString::fromUtf8("\u00B7\tPrice \u20AC12 \u2014today"),
                          QStringLiteral("Right in Times"),
                          QString::fromUtf8("Greek \u03B1\u03B2 and braces { } and backslash \\"),
                          QStringLiteral("example")}));

    const QTextBlock title = document.begin();
    QCOMPARE(title.blockFormat().alignment(), Qt::AlignHCenter);
    const QTextCharFormat titleFormat = formatOf(document, QStringLiteral("Salon"));
    QCOMPARE(titleFormat.fontWeight(), int(QFont::Bold));
    // \fs counts half-points, so \fs32 is 16pt here, and \fs22 gives the 11pt checked further on.
    QCOMPARE(titleFormat.fontPointSize(), 16.0);
    QCOMPARE(titleFormat.fontFamilies().toStringList(), QStringList{QStringLiteral("Calibri")});

    const QTextCharFormat cafe = formatOf(document, QStringLiteral("au lait"));
    QCOMPARE(cafe.fontWeight(), int(QFont::Normal));
    QVERIFY(!cafe.fontItalic());
    QCOMPARE(cafe.fontPointSize(), 11.0);
    QVERIFY(formatOf(document, QString::fromUtf8("Ren\u00E9e")).fontItalic());
    QVERIFY(formatOf(document, QStringLiteral("underlined")).fontUnderline());
    QVERIFY(!formatOf(document, QStringLiteral(" and ")).fontUnderline());
    QCOMPARE(formatOf(document, QStringLiteral("red")).foreground().color(), QColor(255, 0, 0));
    QCOMPARE(formatOf(document, QStringLiteral(" text")).foreground().style(), Qt::NoBrush);

    // The title, the café paragraph and then the list item.
    const QTextBlock bullet = title.next().next();
    QCOMPARE(bullet.blockFormat().leftMargin(), 48.0); // 720 twips
    // \fi-360 twips is -24 pixels by the same rate of 20 twips to the point and 96 pixels to 72
    // points.
    QCOMPARE(bullet.blockFormat().textIndent(), -24.0);

    const QTextBlock right = bullet.next();
    QCOMPARE(right.blockFormat().alignment(), Qt::AlignRight);
    QCOMPARE(formatOf(document, QStringLiteral("Times")).fontFamilies().toStringList(),
             QStringList{QStringLiteral("Times New Roman")});
    // \fs24 is 12pt.
    QCOMPARE(formatOf(document, QStringLiteral("Times")).fontPointSize(), 12.0);

    // The colour table's first entry is empty, so \cf1 is 255,0,0 and \cf2 is 0,77,187.
    QCOMPARE(formatOf(document, QStringLiteral("Greek")).foreground().color(), QColor(0, 77, 187));
    const QTextCharFormat link = formatOf(document, QStringLiteral("example"));
    QVERIFY(link.fontUnderline());
    // The link takes its underline and colour from the field result group.
    QCOMPARE(link.foreground().color(), QColor(0, 77, 187));
    // Nothing of the generator, the information, the picture or the field's instruction shows.
    for (const char* hidden : {"Riched", "Pat Quill", "0100", "HYPERLINK", "panose", "0202"})
        QVERIFY2(!document.toPlainText().contains(QLatin1String(hidden)), hidden);
}

void TestRtf::readsOddInput_data() {
    QTest::addColumn<QByteArray>("rtf");
    QTest::addColumn<QString>("text");
    // Input that is cut short still counts as read, and all text up to the cut is kept.
    QTest::newRow("cut short in a group") << QByteArray("{\\rtf1 Hello {\\b bold") << "Hello bold";
    QTest::newRow("ends on a backslash") << QByteArray("{\\rtf1 abc\\") << "abc";
    // An escape cut short or not made of hex digits keeps its characters as text: "a4" and "azzb".
    QTest::newRow("hex escape cut short") << QByteArray("{\\rtf1 a\\'4") << "a4";
    QTest::newRow("bad hex escape") << QByteArray("{\\rtf1 a\\'zzb}") << "azzb";
    // \bin4 skips the next four bytes, "{}\x", unread, so the braces among them open and close no
    // group.
    QTest::newRow("binary data passed over") << QByteArray("{\\rtf1 a{\\pict\\bin4 {}\\x} b}") << "a b";
    // When \bin counts past the end, everything after it is dropped.
    QTest::newRow("binary length beyond the end") << QByteArray("{\\rtf1 a\\bin999999 bc}") << "a";
    QTest::newRow("fallback counts") << QByteArray("{\\rtf1\\uc2 \\u8364\\'80\\'80 x\\uc0\\u8364 y}")
                                     << QString::fromUtf8("\u20AC x\u20ACy");
    // Skipping stops when a group opens, so "ab" is kept.
    QTest::newRow("fallback cut by a group")
        << QByteArray("{\\rtf1\\uc3\\u8364{}ab}") << QString::fromUtf8("\u20ACab");
    // A negative value counts from 65536: -4064 + 65536 = 0xF020.
    QTest::newRow("negative unicode") << QByteArray("{\\rtf1 \\u-4064?}") << QString(QChar(0xF020));
    QTest::newRow("characters the document keeps for itself")
        << QByteArray("{\\rtf1 a\\u-4?b\\u-560?c\\u-559?d}") << "abcd";
    QTest::newRow("unknown font and huge size") << QByteArray("{\\rtf1\\fs99999999999 big\\f77 x}") << "bigx";
    QTest::newRow("unknown starred destination") << QByteArray("{\\rtf1 a{\\*\\mystery secret}b}") << "ab";
    QTest::newRow("text after the document") << QByteArray("{\\rtf1 a}trailing") << "a";
    QTest::newRow("symbol words") << QByteArray("{\\rtf1 \\ldblquote q\\rdblquote\\emdash\\bullet\\~x}")
                                  << QString::fromUtf8("\u201Cq\u201D\u2014\u2022\u00A0x");
    // A backslash before a line end acts as \par.
    QTest::newRow("paragraph by escaped line end") << QByteArray("{\\rtf1 one\\\r\ntwo}") << "one\ntwo";
}

// Paragraph separators are turned into line feeds so the raw text can be compared with the row's
// text.
void TestRtf::readsOddInput() {
    QFETCH(QByteArray, rtf);
    QFETCH(QString, text);
    QTextDocument document;
    QVERIFY(RtfReader::read(rtf, document).ok());
    // The raw text keeps no-break spaces.
    QCOMPARE(document.toRawText().replace(QChar::ParagraphSeparator, u'\n'), text);
}

void TestRtf::refusesWhatIsNotRichText() {
    QTextDocument document;
    document.setPlainText(QStringLiteral("kept"));
    // Text without the rich-text header, and a header with a misspelt word, are both refused, and
    // the document keeps "kept".
    QVERIFY(!RtfReader::read("plain words", document).ok());
    QVERIFY(!RtfReader::read("{\\rtx1 close}", document).ok());
    QCOMPARE(document.toPlainText(), QStringLiteral("kept"));
    QTextCursor cursor(&document);
    // Inserting at a cursor goes through the same check.
    QVERIFY(!RtfReader::insert("<b>html</b>", cursor).ok());
    QCOMPARE(document.toPlainText(), QStringLiteral("kept"));
}

void TestRtf::savesByExtension_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("start");
    // Any name that is not .htm, .html or .txt is saved as rich text; the "note.HTM" row shows
    // that case does not matter.
    QTest::newRow("rich text") << "note.rtf" << QByteArray("{\\rtf1");
    QTest::newRow("no extension is rich text") << "note" << QByteArray("{\\rtf1");
    QTest::newRow("unknown extension is rich text") << "note.doc" << QByteArray("{\\rtf1");
    QTest::newRow("web page") << "note.HTM" << QByteArray("<!DOCTYPE");
    QTest::newRow("web page, long name") << "note.html" << QByteArray("<!DOCTYPE");
    // Plain text loses the bold, so the file starts with the words themselves.
    QTest::newRow("plain text") << "note.txt" << QByteArray("Bold ");
}

void TestRtf::savesByExtension() {
    QFETCH(QString, name);
    QFETCH(QByteArray, start);
    QTextDocument document;
    document.setHtml(QString::fromUtf8("<p><b>Bold</b> caf\u00E9</p><p align=center>second</p>"));
    const QString path = homeFile(name);
    QVERIFY(DocumentFile::save(path, document).ok());
    QVERIFY2(test::readFile(path).startsWith(start), qPrintable(name));

    QTextDocument back;
    QVERIFY(DocumentFile::load(path, back).ok());
    QCOMPARE(back.toPlainText(), document.toPlainText());
    // The kind the name chooses decides whether the bold and the centred last block must survive
    // reloading.
    const bool formatted = DocumentFile::kindForSaving(path) != DocumentFile::Kind::PlainText;
    QCOMPARE(formatOf(back, QStringLiteral("Bold")).fontWeight() == QFont::Bold, formatted);
    QCOMPARE(back.lastBlock().blockFormat().alignment() == Qt::AlignHCenter, formatted);
}

void TestRtf::opensByContentThenName_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("bold"); // whether "Word" comes out bold
    // The content is looked at first, so a rich-text header wins over a .txt name.
    QTest::newRow("rich text under any name")
        << "letter.txt" << QByteArray("{\\rtf1 {\\b Word} x}") << "Word x" << true;
    QTest::newRow("web page") << "page.htm" << QByteArray("<html><body><b>Word</b> y</body></html>")
                              << "Word y" << true;
    // HTML in a .txt file is kept as literal text.
    QTest::newRow("markup in a text file stays text")
        << "page.txt" << QByteArray("<b>Word</b>") << "<b>Word</b>" << false;
    // The byte-order mark is removed before decoding.
    QTest::newRow("UTF-8 with a byte-order mark") << "u.txt" << QByteArray("\xEF\xBB\xBFWord caf\xC3\xA9")
                                                  << QString::fromUtf8("Word caf\u00E9") << false;
    // Bytes that are not valid UTF-8 are read as Windows code page 1252, where 0x80 is the euro
    // sign and 0x93 and 0x94 are curly quotes.
    QTest::newRow("Windows Latin-1 text")
        << "w.txt" << QByteArray("Word caf\xE9 \x80 \x93q\x94")
        << QString::fromUtf8("Word caf\u00E9 \u20AC \u201Cq\u201D") << false;
}

void TestRtf::opensByContentThenName() {
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    QFETCH(bool, bold);
    test::writeFile(homeFile(name), bytes);
    QTextDocument document;
    QVERIFY(DocumentFile::load(homeFile(name), document).ok());
    QCOMPARE(document.toPlainText(), text);
    QCOMPARE(formatOf(document, QStringLiteral("Word")).fontWeight() == QFont::Bold, bold);
}

void TestRtf::fileFailuresLeaveTheDocument() {
    QTextDocument document;
    document.setPlainText(QStringLiteral("kept"));
    // A failed load names the file in its error and leaves the document as it was.
    const auto missing = DocumentFile::load(homeFile(QStringLiteral("missing.rtf")), document);
    QVERIFY(!missing.ok());
    QVERIFY2(missing.error().contains(QStringLiteral("missing.rtf")), qPrintable(missing.error()));
    QCOMPARE(document.toPlainText(), QStringLiteral("kept"));

    // Saving into a folder that does not exist fails with a message about the file, and creates no
    // folders on the way.
    const auto nowhere = DocumentFile::save(homeFile(QStringLiteral("no/such/folder/x.rtf")), document);
    QVERIFY(!nowhere.ok());
    QVERIFY2(nowhere.error().startsWith(QStringLiteral("The file \"")), qPrintable(nowhere.error()));
    QVERIFY(!QFile::exists(homeFile(QStringLiteral("no"))));
}

BRAIDMERE_TEST(TestRtf)
#include "TestRtf.moc"
