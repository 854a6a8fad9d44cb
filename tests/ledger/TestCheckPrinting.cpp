// The printed check: every line's text exact to the blank (check stock is laid out for it), and the check
// printed from the register read back from PDF, each value where its run of blanks puts it.
#include "ledger/CheckLayout.h"
#include "ledger/ChecksTesting.h"
#include "support/Pdf.h"

#include <QProcess>

using namespace braidmere;
using namespace braidmere::test;

namespace {

// A blank of Liberation Sans (Arial's metrics), italic or not, is 569/2048 of the type size.
constexpr double kBlankEm = 569.0 / 2048.0;

QString spaces(int count) {
    return QString(count, u' ');
}

PrintedCheck printedCheck(const QString& signature) {
    return {.date = QStringLiteral("3/2/2026"),
            .companyName = QStringLiteral("Braidmere Salon"),
            .address = QStringLiteral("12 Elm St"),
            .city = QStringLiteral("Dayton"),
            .state = QStringLiteral("OH"),
            .zip = QStringLiteral("45402"),
            .aba = QStringLiteral("041000124"),
            .numberCaption = QStringLiteral("#"),
            .checkNumber = QStringLiteral("1001"),
            .payToCaption = QStringLiteral("Pay To"),
            .payee = QStringLiteral("Acme Color"),
            .wordsFirst = QStringLiteral("One  hundred twenty-Five  and 50/100"),
            .wordsSecond = QStringLiteral("stored words"),
            .amount = QStringLiteral("$125.50"),
            .signature = signature};
}

const test::PdfWord* wordStarting(const QList<test::PdfWord>& words, const QString& start) {
    for (const test::PdfWord& word : words) {
        if (word.text.startsWith(start))
            return &word;
    }
    return nullptr;
}

} // namespace

class TestCheckPrinting : public ChecksScreenCase {
    Q_OBJECT
private Q_SLOTS:
    void everyLine_data();
    void everyLine();
    void printedFromTheRegister();

private:
    void setUp() override {
        startLedger();
        addCompany(QStringLiteral("Braidmere Salon"));
        const qint64 check = addCheck({"100", "2026-03-02", "1001", "Acme Color", "125.5", "color order"});
        RUN_OK(GetConnection(), QStringLiteral("UPDATE Echeck SET Signature = ? WHERE RowKey = ?"),
               {QStringLiteral("Pat Lee, Salon Owner"), check});
    }
};

void TestCheckPrinting::everyLine_data() {
    QTest::addColumn<QString>("signature");
    QTest::addColumn<QString>("signatureLine");
    const QString twenty = QStringLiteral("Pat Lee, Salon Owner");
    QTest::newRow("a signature of 20 characters") << twenty << spaces(120) + twenty + QString(180, u'-');
    QTest::newRow("no signature") << QString() << spaces(120) + QString(200, u'-');
    QTest::newRow("a signature of 200 characters") << QString(200, u'S') << spaces(120) + QString(200, u'S');
    QTest::newRow("a signature past 200 characters: no line") << QString(201, u'S') << QString();
}

void TestCheckPrinting::everyLine() {
    QFETCH(QString, signature);
    QFETCH(QString, signatureLine);
    const QList<CheckLine> lines = CheckLines(printedCheck(signature));
    QStringList texts;
    QList<double> sizes;
    for (const CheckLine& line : lines) {
        texts << line.text;
        sizes << line.points;
    }
    QStringList expected{
        QString(),
        spaces(150) + "3/2/2026",
        spaces(53) + "Braidmere Salon",
        spaces(53) + "12 Elm St",
        spaces(53) + "Dayton OH 45402",
        QString(),
        spaces(207) + "041000124",
        spaces(150) + "#1001",
        spaces(53) + "Pay To" + spaces(5) + "Acme Color",
        spaces(53) + "One  hundred twenty-Five  and 50/100",
        spaces(150) + "$125.50",
        spaces(53) + "stored words" + spaces(50) + "$125.50",
        QString(),
        QString(),
        QString(),
    };
    // Line 1 in the printer's own font; the ABA number at 6 point; the rest Arial 8 point italic.
    QList<double> expectedSizes{0, 8, 8, 8, 8, 8, 6, 8, 8, 8, 8, 8, 8, 8, 8};
    if (!signatureLine.isEmpty()) {
        expected << signatureLine;
        expectedSizes << 8;
    }
    QCOMPARE(texts, expected);
    QCOMPARE(sizes, expectedSizes);
    // Line 13 is a tab to column 6 and the line's end.
    QCOMPARE(lines.at(12).tabColumn, 6);
}

void TestCheckPrinting::printedFromTheRegister() {
    CheckRegisterScreen* screen = openChecks();
    QVERIFY(screen);
    const QString pdf = homeFile(QStringLiteral("check.pdf"));
    screen->checkTarget = PrintTarget::pdf(pdf);
    // Text typed into the payer block prints, and is stored nowhere.
    const QStringList before = dataDump(GetConnection());
    typeInto(screen, 6, QStringLiteral("99 Typed Lane"));
    screen->printButton()->click();
    QCOMPARE(prompts().messages(), QStringList());
    QCOMPARE(dataDump(GetConnection()), before);
    QCOMPARE(pdfPageCount(pdf), 1);

    const QList<test::PdfWord> words = pdfWords(pdf);
    const QString amount = shown(screen, 4);
    QVERIFY(!amount.isEmpty());
    const QStringList starts{QStringLiteral("3/2/2026"), QStringLiteral("Braidmere"), QStringLiteral("99"),
                             QStringLiteral("Dayton"),   QStringLiteral("041000124"), QStringLiteral("#1001"),
                             QStringLiteral("Pay"),      QStringLiteral("stored"),    amount,
                             QStringLiteral("Pat")};
    QList<const test::PdfWord*> found;
    for (const QString& start : starts) {
        const test::PdfWord* word = wordStarting(words, start);
        QVERIFY2(word, qPrintable(start + QStringLiteral(" not printed")));
        found << word;
    }
    // One line each, in order down the page.
    for (int i = 1; i < found.size(); ++i)
        QVERIFY2(found.at(i)->box.top() > found.at(i - 1)->box.top() + 1,
                 qPrintable(starts.at(i) + QStringLiteral(" is not below ") + starts.at(i - 1)));
    // Each value after its run of blanks, measured from the company name's 53 blanks at 8 point.
    const double blank8 = 8 * kBlankEm;
    const double blank6 = 6 * kBlankEm;
    const double left = found.at(1)->box.left() - 53 * blank8;
    const std::pair<int, double> columns[] = {{0, 150 * blank8}, {2, 53 * blank8},  {3, 53 * blank8},
                                              {4, 207 * blank6}, {5, 150 * blank8}, {6, 53 * blank8},
                                              {7, 53 * blank8},  {8, 150 * blank8}, {9, 120 * blank8}};
    for (const auto& [index, offset] : columns)
        QVERIFY2(qAbs(found.at(index)->box.left() - (left + offset)) < 1.5,
                 qPrintable(QStringLiteral("%1 at %2, expected %3")
                                .arg(starts.at(index))
                                .arg(found.at(index)->box.left())
                                .arg(left + offset)));
    // The ABA number in the smaller type.
    QVERIFY(found.at(4)->box.height() < found.at(0)->box.height() * 0.85);
    // The signature runs into its hyphens.
    QVERIFY(wordStarting(words, QStringLiteral("Owner---")));
    // Arial prints in Liberation Sans, italic.
    QProcess fonts;
    fonts.start(QStringLiteral("pdffonts"), {pdf});
    QVERIFY(fonts.waitForFinished());
    QVERIFY(
        QString::fromUtf8(fonts.readAllStandardOutput()).contains(QStringLiteral("LiberationSans-Italic")));
}

BRAIDMERE_TEST(TestCheckPrinting)
#include "TestCheckPrinting.moc"
