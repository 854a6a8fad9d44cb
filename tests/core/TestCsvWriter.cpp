// The comma-separated writer every export uses.
#include "core/CsvWriter.h"
#include "core/Money.h"
#include "support/TestCase.h"
#include "support/TestFiles.h"

#include <QDir>
#include <QFile>

using namespace braidmere;

// Each row of field_data pairs a cell value with the exact text CsvWriter::field must return for
// it. linesAndEncoding checks whole records and the bytes written, and failedWriteLeavesNoFile
// checks a failed write.
class TestCsvWriter : public test::TestCase {
    Q_OBJECT
private Q_SLOTS:
    void field_data();
    void field();
    void linesAndEncoding();
    void failedWriteLeavesNoFile();
};

// Quoting rows: a comma, a double quote, a line break or a blank at either end wraps the field in
// double quotes, and each inner quote is doubled. For example, 12" mirror becomes "12"" mirror".
// An apostrophe alone needs no quoting.
void TestCsvWriter::field_data() {
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QString>("written");

    QTest::newRow("plain text") << QVariant(QStringLiteral("Hair dryer")) << QStringLiteral("Hair dryer");
    QTest::newRow("comma") << QVariant(QStringLiteral("Chair, black")) << QStringLiteral("\"Chair, black\"");
    QTest::newRow("quote") << QVariant(QStringLiteral("12\" mirror")) << QStringLiteral("\"12\"\" mirror\"");
    QTest::newRow("line break") << QVariant(QStringLiteral("two\r\nlines"))
                                << QStringLiteral("\"two\r\nlines\"");
    QTest::newRow("edge blanks") << QVariant(QStringLiteral(" pad ")) << QStringLiteral("\" pad \"");
    QTest::newRow("apostrophe") << QVariant(QStringLiteral("O'Neil")) << QStringLiteral("O'Neil");
    // A text whose first character, after any blanks or byte-order mark, is =, +, @ or a tab gains
    // a leading apostrophe. These rows expect the same for a minus, unless what follows it reads
    // as a number, as the "negative number as text" row shows.
    QTest::newRow("formula") << QVariant(QStringLiteral("=SUM(A1:A9)")) << QStringLiteral("'=SUM(A1:A9)");
    QTest::newRow("plus") << QVariant(QStringLiteral("+1+2")) << QStringLiteral("'+1+2");
    QTest::newRow("minus command") << QVariant(QStringLiteral("-2+3+cmd|' /C calc'!A0"))
                                   << QStringLiteral("'-2+3+cmd|' /C calc'!A0");
    QTest::newRow("at") << QVariant(QStringLiteral("@SUM(1)")) << QStringLiteral("'@SUM(1)");
    QTest::newRow("tab") << QVariant(QStringLiteral("\t=1")) << QStringLiteral("'\t=1");
    // The apostrophe is added before quoting is decided, so =A1,B1 becomes '=A1,B1, and its comma
    // then wraps the result in quotes.
    QTest::newRow("formula with comma")
        << QVariant(QStringLiteral("=A1,B1")) << QStringLiteral("\"'=A1,B1\"");
    QTest::newRow("negative number as text") << QVariant(QStringLiteral("-12.5")) << QStringLiteral("-12.5");
    // A spreadsheet trims the blanks before a field, and then runs what follows.
    QTest::newRow("blank, formula") << QVariant(QStringLiteral(" =1+1")) << QStringLiteral("' =1+1");
    QTest::newRow("blanks, at, comma")
        << QVariant(QStringLiteral("   @SUM(1,2)")) << QStringLiteral("\"'   @SUM(1,2)\"");
    // Here the edge blank causes quoting but no apostrophe is added, because the text after the
    // blank is a plain number.
    QTest::newRow("blank, number") << QVariant(QStringLiteral(" -5")) << QStringLiteral("\" -5\"");
    // A byte-order mark before the sign is dropped, as the blanks are, and what follows runs. (The
    // database keeps no text that begins with one, so only an export of other text meets it.)
    QTest::newRow("byte-order mark, formula")
        << QVariant(QStringLiteral("\uFEFF=1+1")) << QStringLiteral("'\uFEFF=1+1");
    // Sign characters outside ASCII are guarded like their ASCII forms: the fullwidth minus, the
    // small plus and the minus sign each gain the apostrophe.
    QTest::newRow("byte-order mark, fullwidth minus")
        << QVariant(QStringLiteral("\uFEFF\uFF0D2+3")) << QStringLiteral("'\uFEFF\uFF0D2+3");
    QTest::newRow("small plus") << QVariant(QStringLiteral("\uFE621+1")) << QStringLiteral("'\uFE621+1");
    QTest::newRow("minus sign") << QVariant(QStringLiteral("\u22122+3")) << QStringLiteral("'\u22122+3");
    // As with " -5", a byte-order mark before a plain negative number gets no apostrophe. This one
    // is not quoted either, since it has no edge blank.
    QTest::newRow("byte-order mark, number")
        << QVariant(QStringLiteral("\uFEFF-5")) << QStringLiteral("\uFEFF-5");
    QTest::newRow("integer") << QVariant(42) << QStringLiteral("42");
    QTest::newRow("negative integer") << QVariant(qint64(-7)) << QStringLiteral("-7");
    QTest::newRow("double") << QVariant(2.5) << QStringLiteral("2.5");
    QTest::newRow("negative double") << QVariant(-0.125) << QStringLiteral("-0.125");
    // Money is written with a point and no trailing zero, so 1250 cents gives 12.5, not 12.50.
    QTest::newRow("money") << QVariant::fromValue(Money::fromCents(1250)) << QStringLiteral("12.5");
    QTest::newRow("negative money") << QVariant::fromValue(-Money::fromCents(1234567))
                                    << QStringLiteral("-12345.67");
    // A null value and an empty string both give an empty field with no quotes.
    QTest::newRow("null") << QVariant() << QString();
    QTest::newRow("empty text") << QVariant(QString()) << QString();
}

void TestCsvWriter::field() {
    QFETCH(QVariant, value);
    QFETCH(QString, written);
    QCOMPARE(CsvWriter::field(value), written);
}

// If the writer followed the German default locale, 1.5 would come out as 1,5; the expected bytes
// keep the point. The expected bytes also show that every line ends in CR LF and that text is
// UTF-8 with no byte-order mark (é is C3 A9). A null last value leaves a trailing comma.
void TestCsvWriter::linesAndEncoding() {
    // A locale whose decimal point is a comma changes nothing.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    CsvWriter csv;
    csv.addLine(QStringLiteral("Export (example)"));
    csv.addRecord({QStringLiteral("Item"), QStringLiteral("Price")});
    csv.addRecord({QStringLiteral("Café chair"), 1.5, QVariant()});
    const QString path = home() + QStringLiteral("/out.csv");
    QVERIFY(csv.writeTo(path).ok());
    QCOMPARE(test::readFile(path), QByteArray("Export (example)\r\n"
                                              "Item,Price\r\n"
                                              "Caf\xc3\xa9 chair,1.5,\r\n"));
}

// The folder named in the path does not exist, so writeTo must fail, name the path in its error
// and leave no file behind.
void TestCsvWriter::failedWriteLeavesNoFile() {
    const QString path = home() + QStringLiteral("/missing folder/out.csv");
    CsvWriter csv;
    csv.addRecord({QStringLiteral("new")});
    const Result<void> written = csv.writeTo(path);
    QVERIFY(!written.ok());
    QVERIFY(written.error().contains(path));
    QVERIFY(!QFile::exists(path));
}

BRAIDMERE_TEST(TestCsvWriter)
#include "TestCsvWriter.moc"
