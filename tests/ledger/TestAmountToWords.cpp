// The amount in words a check prints, each worked result exact to the blank: check stock is laid out for
// it.
#include "data/CLSConnect.h"
#include "ledger/AmountToWords.h"
#include "ledger/LedgerTesting.h"
#include "support/TestCase.h"

using namespace braidmere;
using namespace braidmere::test;

// Data-driven cases for AmountToWords: worded runs once per row of worded_data, and
// belowZeroRefused checks the refusal and the rounding at zero.
class TestAmountToWords : public TestCase {
    Q_OBJECT
private Q_SLOTS:
    void worded_data();
    void worded();
    void belowZeroRefused();
};

void TestAmountToWords::worded_data() {
    QTest::addColumn<QString>("amount");
    QTest::addColumn<QString>("words");
    // Expected texts are compared exactly, blanks included: a ones or teen word is followed by two
    // blanks ("Five  and", "Ten  and"), a bare tens word by one ("Twenty and"), a tens word after
    // a hundred or thousand is lowercased, groups are joined by ", ", and "Zero dollars" appears
    // only when the whole dollars are zero.
    const std::pair<const char*, const char*> worked[] = {
        {"0", "Zero dollars and 00/100"},
        {"0.05", "Zero dollars and 05/100"},
        {"5", "Five  and 00/100"},
        {"15", "Fifteen  and 00/100"},
        {"20", "Twenty and 00/100"},
        {"21", "Twenty-One  and 00/100"},
        {"99.99", "Ninety-Nine  and 99/100"},
        {"100", "One  hundred and 00/100"},
        {"112", "One  hundred Twelve  and 00/100"},
        {"125.5", "One  hundred twenty-Five  and 50/100"},
        {"1000", "One  thousand and 00/100"},
        {"1030", "One  thousand, thirty and 00/100"},
        {"1234.56", "One  thousand, Two  hundred thirty-Four  and 56/100"},
        {"15000", "Fifteen  thousand and 00/100"},
        {"100000", "One  hundred thousand and 00/100"},
        {"1000500", "One  million, Five  hundred and 00/100"},
        {"2315678.9",
         "Two  million, Three  hundred Fifteen  thousand, Six  hundred seventy-Eight  and 90/100"},
        {"7654021.1", "Seven  million, Six  hundred fifty-Four  thousand, twenty-One  and 10/100"},
        {"1010", "One  thousand, Ten  and 00/100"},
        // Rounded to whole cents first: the next dollar, never "100/100".
        {"0.995", "One  and 00/100"},
        {"19.995", "Twenty and 00/100"},
        {"0.994", "Zero dollars and 99/100"},
    };
    // Each row is named by its amount string, so a failing row reports the amount it was given.
    for (const auto& [amount, words] : worked)
        QTest::newRow(amount) << QString::fromLatin1(amount) << QString::fromLatin1(words);
}

void TestAmountToWords::worded() {
    QFETCH(QString, amount);
    QFETCH(QString, words);
    // The parse result is dereferenced without a check, so every amount in the table must parse.
    const Result<QString> worded = AmountToWords(*Money::parse(amount));
    QVERIFY2(worded.ok(), qPrintable(worded.error()));
    QCOMPARE(worded.value(), words);
}

void TestAmountToWords::belowZeroRefused() {
    const Result<QString> worded = AmountToWords(dollars("-0.01"));
    QVERIFY(!worded.ok());
    QCOMPARE(worded.error(), QStringLiteral("A check cannot be written for an amount below zero."));
    // Less than half a cent below zero rounds to zero.
    QCOMPARE(AmountToWords(Money::fromUnits(-49)).valueOr(QString()),
             QStringLiteral("Zero dollars and 00/100"));
}

BRAIDMERE_TEST(TestAmountToWords)
#include "TestAmountToWords.moc"
