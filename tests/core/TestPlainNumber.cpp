// Pasted or typed numbers read to their plain form: the value a box puts in, its digits as written.
#include "core/Money.h"
#include "core/PlainNumber.h"
#include "support/TestCase.h"

using namespace braidmere;

// The slot pairs check PlainAmount and PlainWholeNumber, each on its own table of pasted texts.
class TestPlainNumber : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void amounts_data();
    void amounts();
    void wholeNumbers_data();
    void wholeNumbers();
};

// Each row pairs pasted text with its plain form: a leading minus for the sign and no dollar,
// blanks or thousands commas. An empty plain marks text that is no amount.
void TestPlainNumber::amounts_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("plain"); // empty: no amount
    QTest::newRow("currency") << "$1,234.50"
                              << "1234.50";
    // Parentheses become a leading minus, so "($5.80)" gives "-5.80" with the cents' digits
    // unchanged.
    QTest::newRow("the program's negative") << "($5.00)"
                                            << "-5.00";
    QTest::newRow("a negative of cents") << "($5.80)"
                                         << "-5.80";
    QTest::newRow("a whole negative") << "(5)"
                                      << "-5";
    QTest::newRow("minus and dollar, blanks between") << " - $ 5 "
                                                      << "-5";
    QTest::newRow("dollar and minus") << "$-5"
                                      << "-5";
    // A plus sign is dropped, and the leading point stays as written.
    QTest::newRow("a plus sign") << "+.5"
                                 << ".5";
    QTest::newRow("blank thousands") << "$1 234 567.89"
                                     << "1234567.89";
    QTest::newRow("a copied cell") << "42.10\r\n"
                                   << "42.10";
    // Digits as written: the reader of the box judges a fraction of a cent or a size.
    QTest::newRow("five places kept") << "0.12346"
                                      << "0.12346";
    QTest::newRow("trailing zeros kept") << "5.000"
                                         << "5.000";
    QTest::newRow("beyond Money's range kept") << "99999999999999999999"
                                               << "99999999999999999999";
    // None of these may give a plain form. addRow names each row after its text, and fromUtf8
    // turns the bytes into the QString under test.
    const char* none[] = {"5 00", "2.500,00", "1,000 000", "1e3",     "0x10",      "3/14/2026",
                          "(-5)", "-$-5",     "$",         "",        "  ",        ".",
                          "-",    "1.2.3",    "12abc",     "\uFF125", "5\u00A000", "5-"};
    for (const char* text : none)
        QTest::addRow("no amount: %s", text) << QString::fromUtf8(text) << QString();
}

// The one grammar of an amount: Money reads its plain form.
void TestPlainNumber::amounts() {
    QFETCH(QString, text);
    QFETCH(QString, plain);
    // Besides the plain text, Money::parse of the original must equal Money::parse of the plain
    // form, and both must be empty when no plain form exists.
    const std::optional<QString> read = PlainAmount(text);
    QCOMPARE(read.value_or(QString()), plain);
    QCOMPARE(read.has_value(), !plain.isEmpty());
    const std::optional<Money> money = Money::parse(text);
    // For the twenty-digit row both are empty: the plain form exists, but Money refuses it either
    // way.
    const std::optional<Money> ofPlain = read ? Money::parse(*read) : std::nullopt;
    QCOMPARE(money, ofPlain);
}

// Whole numbers take only an optional leading minus and digits, trimmed of surrounding blanks. A
// plus, comma, point, dollar, parentheses or inner blank gives none.
void TestPlainNumber::wholeNumbers_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("plain"); // empty: no whole number
    QTest::newRow("digits") << "42"
                            << "42";
    QTest::newRow("negative") << "-12"
                              << "-12";
    QTest::newRow("blanks round it") << " 7\n"
                                     << "7";
    // The plain form is text, so digits past the 64-bit range come back unchanged.
    QTest::newRow("beyond 64 bits kept") << "99999999999999999999"
                                         << "99999999999999999999";
    const char* none[] = {"+5", "1,000", "5.0", "1e3", "$5", "(5)", "", "-", "5-", "1 000", "\uFF12"};
    for (const char* text : none)
        QTest::addRow("none: %s", text) << QString::fromUtf8(text) << QString();
}

void TestPlainNumber::wholeNumbers() {
    QFETCH(QString, text);
    QFETCH(QString, plain);
    const std::optional<QString> read = PlainWholeNumber(text);
    QCOMPARE(read.value_or(QString()), plain);
    QCOMPARE(read.has_value(), !plain.isEmpty());
}

BRAIDMERE_TEST(TestPlainNumber)
#include "TestPlainNumber.moc"
