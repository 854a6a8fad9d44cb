/*
 * Checks how entered text becomes a money amount or a bounded whole number, or else a refusal
 * whose message names the field. Each _data table feeds rows to its matching slot, which calls
 * TypedCents or TypedWholeNumber and inspects the Result: the value when the text is taken,
 * otherwise a part of the error text. Rows cover currency symbols, grouping, signs, blanks,
 * precision limits and range limits.
 */
#include "core/TypedEntry.h"
#include "support/TestCase.h"

#include <limits>

using namespace braidmere;

class TestTypedEntry : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void cents_data();
    void cents();
    void wholeNumbers_data();
    void wholeNumbers();
};

void TestTypedEntry::cents_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("emptyIsZero");
    QTest::addColumn<qint64>("cents");    // when taken
    QTest::addColumn<QString>("refusal"); // a part of the message when refused
    // Dollar signs and thousands commas are accepted, so $1,234.56 becomes 123456 cents.
    QTest::newRow("currency") << "$1,234.56" << false << qint64(123456) << QString();
    // Extra places that are all zero add nothing and are taken, while a nonzero digit past the
    // cents, as in 100.005, is refused.
    QTest::newRow("trailing zeros") << "100.000" << false << qint64(10000) << QString();
    // Parentheses mark a negative amount: (5.00) is -500 cents.
    QTest::newRow("negative") << "(5.00)" << false << qint64(-500) << QString();
    // The limit is the same both ways: 999,999,999.99 either way is taken, and one cent more is
    // refused.
    QTest::newRow("largest") << "999999999.99" << false << qint64(99999999999) << QString();
    QTest::newRow("smallest") << "-999,999,999.99" << false << qint64(-99999999999) << QString();
    // With EmptyAmount::Zero, blank text counts as empty and gives zero; with Refused, the error
    // asks for the field by name.
    QTest::newRow("empty taken as zero") << "  " << true << qint64(0) << QString();
    QTest::newRow("empty refused") << "" << false << qint64(0) << "Please enter the Check Amount.";
    QTest::newRow("half a cent") << "100.005" << false << qint64(0) << "whole cents";
    QTest::newRow("four places") << "12.3456" << false << qint64(0) << "whole cents";
    // Money itself keeps four places: a fifth would round away unseen.
    QTest::newRow("beyond four places") << "1.00001" << false << qint64(0) << "whole cents";
    QTest::newRow("a cent too many") << "1,000,000,000.00" << false << qint64(0) << "may not be more than";
    QTest::newRow("trillions") << "461168601842738" << false << qint64(0) << "may not be more than";
    // The refusal quotes the text as it was typed.
    QTest::newRow("no amount") << "12a" << false << qint64(0) << "\"12a\" is not an amount";
    QTest::newRow("exponent") << "1e3" << false << qint64(0) << "is not an amount";
}

void TestTypedEntry::cents() {
    QFETCH(QString, text);
    QFETCH(bool, emptyIsZero);
    QFETCH(qint64, cents);
    QFETCH(QString, refusal);
    const Result<Money> typed =
        TypedCents(text, u"Check Amount", emptyIsZero ? EmptyAmount::Zero : EmptyAmount::Refused);
    if (refusal.isEmpty()) {
        // QVERIFY2 prints the error, so a row refused by mistake shows why.
        QVERIFY2(typed.ok(), qPrintable(typed.error()));
        QCOMPARE(typed.value(), Money::fromCents(cents));
    } else {
        QVERIFY(!typed.ok());
        QVERIFY2(typed.error().contains(refusal), qPrintable(typed.error()));
        // Every refusal names the field, here Check Amount.
        QVERIFY2(typed.error().contains(u"Check Amount"), qPrintable(typed.error()));
    }
}

void TestTypedEntry::wholeNumbers_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<qint64>("lowest");
    QTest::addColumn<qint64>("highest");
    QTest::addColumn<bool>("taken");
    QTest::addColumn<qint64>("number");
    // Surrounding blanks are trimmed, and both bounds are inclusive.
    QTest::newRow("digits") << " 42 " << qint64(0) << qint64(99) << true << qint64(42);
    QTest::newRow("bounds") << "99" << qint64(0) << qint64(99) << true << qint64(99);
    QTest::newRow("negative allowed") << "-3" << qint64(-10) << qint64(10) << true << qint64(-3);
    QTest::newRow("negative refused") << "-100" << qint64(0) << qint64(99) << false << qint64(0);
    QTest::newRow("above") << "100" << qint64(0) << qint64(99) << false << qint64(0);
    QTest::newRow("fraction") << "1.5" << qint64(0) << qint64(99) << false << qint64(0);
    // With the upper bound at the qint64 maximum, these refusals come from reading the text, not
    // from the range check.
    QTest::newRow("exponent") << "1e308" << qint64(0) << std::numeric_limits<qint64>::max() << false
                              << qint64(0);
    QTest::newRow("beyond 64 bits") << "99999999999999999999" << qint64(0)
                                    << std::numeric_limits<qint64>::max() << false << qint64(0);
    // A leading plus sign is refused, though a minus sign is accepted.
    QTest::newRow("plus sign") << "+5" << qint64(0) << qint64(99) << false << qint64(0);
    QTest::newRow("empty") << "" << qint64(0) << qint64(99) << false << qint64(0);
}

void TestTypedEntry::wholeNumbers() {
    QFETCH(QString, text);
    QFETCH(qint64, lowest);
    QFETCH(qint64, highest);
    QFETCH(bool, taken);
    QFETCH(qint64, number);
    const Result<qint64> typed = TypedWholeNumber(text, u"Dependents", lowest, highest);
    QCOMPARE(typed.ok(), taken);
    if (taken)
        QCOMPARE(typed.value(), number);
    else
        QVERIFY2(typed.error().contains(u"Dependents"), qPrintable(typed.error()));
}

BRAIDMERE_TEST(TestTypedEntry)
#include "TestTypedEntry.moc"
