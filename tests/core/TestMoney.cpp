/*
 * Data-driven Qt tests pin down how Money reads text into signed 64-bit ten-thousandths of a
 * dollar, writes it back in three text forms, rounds it to cents, and stops at the ends of its
 * range. Each slot ending in _data builds rows of inputs and expected results, and QTest feeds
 * them row by row to the slot of the same name, which fetches the columns and compares. Other
 * slots call the 128-bit rounded division directly and follow ExactMoney chains, whose products
 * and sums keep every place until a single rounding, including chains that no longer fit. Rounding
 * modes travel through the tables as int and are cast back to Rounding or RoundTo in the test
 * slot.
 */
#include "core/Decimal.h"
#include "core/Money.h"
#include "support/TestCase.h"

#include <cmath>
#include <limits>

using namespace braidmere;

// QTest runs each private slot as a test in declaration order, and a slot ending in _data supplies
// the rows for its namesake.
class TestMoney : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void parse_data();
    void parse();
    void format_data();
    void format();
    void rounding_data();
    void rounding();
    void divisionAtThe128BitExtremes();
    void scaledIsExactBeyond64Bits();
    void extremesNeverOverflow();
    void products_data();
    void products();
    void exactChainsRoundOnce();
    void exactBeyondItsRange();
    void percentOfAWhole_data();
    void percentOfAWhole();
};

// A unit is a ten-thousandth of a dollar, so "12" gives 120000 and "$1,234.50" gives 12345000.
// Refused rows carry 0 units, which parse() never compares.
void TestMoney::parse_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<qint64>("units");
    QTest::newRow("whole") << "12" << true << qint64(120000);
    QTest::newRow("currency") << "$1,234.50" << true << qint64(12345000);
    QTest::newRow("parentheses") << "(5.00)" << true << qint64(-50000);
    QTest::newRow("parenthesised currency") << "($1,234.50)" << true << qint64(-12345000);
    QTest::newRow("minus before dollar") << "-$5" << true << qint64(-50000);
    QTest::newRow("minus after dollar") << "$-5" << true << qint64(-50000);
    QTest::newRow("leading point") << ".5" << true << qint64(5000);
    QTest::newRow("spaces") << "  $ 7.25 " << true << qint64(72500);
    QTest::newRow("four places") << "0.1234" << true << qint64(1234);
    // 0.12346 is 1234.6 units, past the half, so it rounds to 1235. The next rows are exact
    // halves: 0.5 units goes to even 0, 1.5 goes to 2, and -2.5 goes to -2.
    QTest::newRow("fifth place rounds up") << "0.12346" << true << qint64(1235);
    QTest::newRow("tie to even, down") << "0.00005" << true << qint64(0);
    QTest::newRow("tie to even, up") << "0.00015" << true << qint64(2);
    QTest::newRow("negative tie") << "-0.00025" << true << qint64(-2);
    QTest::newRow("empty") << "" << false << qint64(0);
    QTest::newRow("only dollar") << "$" << false << qint64(0);
    QTest::newRow("letters") << "12a" << false << qint64(0);
    QTest::newRow("two points") << "1.2.3" << false << qint64(0);
    // Twenty-four digits of dollars are far more units than 64 bits hold, so the text is refused
    // instead of wrapping.
    QTest::newRow("huge") << "999999999999999999999999" << false << qint64(0);
    QTest::newRow("huge with a long fraction")
        << "1000000000000000000000.000000000000000000000000000001" << false << qint64(0);
    // The extremes are the qint64 limits counted in units: 922337203685477.5807 is
    // 9223372036854775807. The negative side reaches one unit further, so -922337203685477.5808
    // parses while the same digits without the minus do not.
    QTest::newRow("largest amount") << "922,337,203,685,477.5807" << true << qint64(9223372036854775807);
    QTest::newRow("one unit past the largest") << "922337203685477.5808" << false << qint64(0);
    QTest::newRow("one unit above the smallest")
        << "-922337203685477.5807" << true << qint64(-9223372036854775807);
    QTest::newRow("smallest amount") << "-922337203685477.5808" << true << std::numeric_limits<qint64>::min();
    QTest::newRow("one unit below the smallest") << "-922337203685477.5809" << false << qint64(0);
    QTest::newRow("no exponent in an amount") << "1e5" << false << qint64(0);
    QTest::newRow("comma in the cents") << "1.2,5" << false << qint64(0);
    // A comma separates thousands, groups of three digits, and nothing else: "5,00" is not $500.00.
    QTest::newRow("millions in groups") << "$1,234,567.89" << true << qint64(12345678900);
    QTest::newRow("comma as a decimal point") << "5,00" << false << qint64(0);
    QTest::newRow("group of four") << "1,2345" << false << qint64(0);
    QTest::newRow("short group inside") << "12,34,567" << false << qint64(0);
    QTest::newRow("leading group of four") << "1234,567" << false << qint64(0);
    QTest::newRow("leading comma") << ",500" << false << qint64(0);
    QTest::newRow("trailing comma") << "500," << false << qint64(0);
    QTest::newRow("two commas") << "1,,000" << false << qint64(0);
    // A first group of 0 before a thousands comma is a decimal comma, most likely: "0,500" is not $500.00.
    QTest::newRow("first group of 0") << "0,500" << false << qint64(0);
    QTest::newRow("first group of 0 in parentheses") << "($0,500)" << false << qint64(0);
    QTest::newRow("first group with a leading 0") << "01,000" << false << qint64(0);
    QTest::newRow("a point after 0") << "0.500" << true << qint64(5000);
    QTest::newRow("one thousand") << "1,000" << true << qint64(10000000);
    QTest::newRow("five hundred") << "500" << true << qint64(5000000);
    QTest::newRow("dollars and cents in thousands") << "$1,234.50" << true << qint64(12345000);
    // The trailing 1 lies past the exact half unit, so it is no tie and rounds up to 1 instead of
    // to even 0.
    QTest::newRow("a tie only to the first forty places")
        << "0.00005000000000000000000000000000000000001" << true << qint64(1);
    // One sign to an amount: "(-5)" read as +$5.00.
    QTest::newRow("minus in parentheses") << "(-5)" << false << qint64(0);
    QTest::newRow("minus and dollar in parentheses") << "(-$5)" << false << qint64(0);
    QTest::newRow("plus in parentheses") << "(+5)" << false << qint64(0);
    QTest::newRow("two signs") << "-$-5" << false << qint64(0);
    // Blanks beside the parentheses, the sign or the dollar are dropped and leave the value alone.
    QTest::newRow("blanks in parentheses") << "( 5.00 )" << true << qint64(-50000);
    QTest::newRow("blanks round a sign and dollar") << "- $ 5" << true << qint64(-50000);
    // A blank within the digits stands only where a thousands comma may: each of these was read without
    // its blanks, "5 00" as $500.00.
    QTest::newRow("blank as a decimal point") << "5 00" << false << qint64(0);
    QTest::newRow("blanks among the digits and point") << "1 2 . 5" << false << qint64(0);
    QTest::newRow("blank in the cents") << "5.0 0" << false << qint64(0);
    QTest::newRow("blank before the point") << "5 .00" << false << qint64(0);
    QTest::newRow("two blanks between groups") << "1  000" << false << qint64(0);
    QTest::newRow("blank after a first group of 0") << "0 500" << false << qint64(0);
    QTest::newRow("blank and comma mixed") << "1,000 000" << false << qint64(0);
    QTest::newRow("no-break space as a decimal point") << "5\u00A000" << false << qint64(0);
    QTest::newRow("thin space as a decimal point") << "5\u200900" << false << qint64(0);
    QTest::newRow("blank thousands") << "1 000" << true << qint64(10000000);
    QTest::newRow("blank millions with cents") << "$1 234 567.89" << true << qint64(12345678900);
    QTest::newRow("no-break space thousands") << "1\u00A0000" << true << qint64(10000000);
    QTest::newRow("narrow no-break space thousands") << "(1\u202F000.50)" << true << qint64(-10005000);
    QTest::newRow("figure space thousands") << "1\u2007000" << true << qint64(10000000);
    // Only the blanks that group digits in print separate them: each of these read 1000.
    QTest::newRow("thin space between groups") << "-1\u2009000" << false << qint64(0);
    QTest::newRow("tab between groups") << "1\t000" << false << qint64(0);
    QTest::newRow("line break between groups") << "1\n000" << false << qint64(0);
    QTest::newRow("next line U+0085 between groups") << "1\u0085000" << false << qint64(0);
    QTest::newRow("ideographic space between groups") << "1\u3000000" << false << qint64(0);
    // Tabs and line breaks around the whole amount are trimmed, though the rows above refuse them
    // between digit groups.
    QTest::newRow("tab and line break round the amount") << "\t$1 000.50\r\n" << true << qint64(10005000);
}

// Only the validity is compared for a refused row. The units are read only when parsing should
// succeed, because money is empty otherwise.
void TestMoney::parse() {
    QFETCH(QString, text);
    QFETCH(bool, valid);
    QFETCH(qint64, units);
    const auto money = Money::parse(text);
    QCOMPARE(money.has_value(), valid);
    if (valid)
        QCOMPARE(money->units(), units);
}

void TestMoney::format_data() {
    QTest::addColumn<qint64>("units");
    QTest::addColumn<QString>("currency");
    QTest::addColumn<QString>("dollars");
    QTest::addColumn<QString>("plain");
    QTest::newRow("zero") << qint64(0) << "$0.00"
                          << "$0.00"
                          << "0.00";
    QTest::newRow("thousands") << qint64(12345000) << "$1,234.50"
                               << "$1,234.50"
                               << "1234.50";
    QTest::newRow("millions") << qint64(12345678900) << "$1,234,567.89"
                              << "$1,234,567.89"
                              << "1234567.89";
    QTest::newRow("negative") << qint64(-50000) << "($5.00)"
                              << "-$5.00"
                              << "-5.00";
    QTest::newRow("half cent rounds away") << qint64(125) << "$0.01"
                                           << "$0.01"
                                           << "0.01";
    QTest::newRow("negative half cent") << qint64(-125) << "($0.01)"
                                        << "-$0.01"
                                        << "-0.01";
    QTest::newRow("below half cent") << qint64(49) << "$0.00"
                                     << "$0.00"
                                     << "0.00";
    // -49 units is -0.49 of a cent, which rounds to zero cents and is shown with neither minus nor
    // parentheses.
    QTest::newRow("tiny negative shows zero") << qint64(-49) << "$0.00"
                                              << "$0.00"
                                              << "0.00";
    // 9999950 units is 99999.5 cents, a tie that rounds up to 100000 cents. The carry opens a new
    // thousands group, giving $1,000.00.
    QTest::newRow("999.995") << qint64(9999950) << "$1,000.00"
                             << "$1,000.00"
                             << "1000.00";
}

// Each QTEST compares a result with the current row's column of that name.
void TestMoney::format() {
    QFETCH(qint64, units);
    const Money money = Money::fromUnits(units);
    QTEST(money.toCurrency(), "currency");
    QTEST(money.toDollars(), "dollars");
    QTEST(money.toPlain(), "plain");
}

// 250 units is 2.5 cents. HalfEven picks the even neighbour, HalfAwayFromZero moves away from zero
// for either sign, and HalfUp moves toward positive, so -2.5 cents becomes -2.
void TestMoney::rounding_data() {
    QTest::addColumn<qint64>("units");
    QTest::addColumn<int>("rounding");
    QTest::addColumn<qint64>("cents");
    const int even = int(Rounding::HalfEven);
    const int away = int(Rounding::HalfAwayFromZero);
    const int up = int(Rounding::HalfUp);
    QTest::newRow("even: 2.5c to 2c") << qint64(250) << even << qint64(2);
    QTest::newRow("even: 3.5c to 4c") << qint64(350) << even << qint64(4);
    QTest::newRow("away: 2.5c to 3c") << qint64(250) << away << qint64(3);
    QTest::newRow("away: -2.5c to -3c") << qint64(-250) << away << qint64(-3);
    QTest::newRow("up: 2.5c to 3c") << qint64(250) << up << qint64(3);
    QTest::newRow("up: -2.5c to -2c") << qint64(-250) << up << qint64(-2);
    // Past the tie, -2.51 cents goes to the nearer -3 under HalfUp as well.
    QTest::newRow("up: -2.51c to -3c") << qint64(-251) << up << qint64(-3);
    QTest::newRow("even: 2.51c to 3c") << qint64(251) << even << qint64(3);
}

void TestMoney::rounding() {
    QFETCH(qint64, units);
    QFETCH(int, rounding);
    QFETCH(qint64, cents);
    // The result is compared as a whole Money, so roundedToCents must give exactly the units of
    // that many cents.
    QCOMPARE(Money::fromUnits(units).roundedToCents(Rounding(rounding)), Money::fromCents(cents));
}

// Each row divides n by d and rounds the quotient by its mode. The extremes matter because -2^127
// has no positive counterpart in 128 bits.
void TestMoney::divisionAtThe128BitExtremes() {
    // Neither operand's sign is flipped on the way, so the lowest 128-bit value divides like any other.
    const __int128 lowest = __int128(static_cast<unsigned __int128>(1) << 127);
    const __int128 half = __int128(1) << 126; // half the size of the lowest value
    const auto even = Rounding::HalfEven;
    const auto away = Rounding::HalfAwayFromZero;
    const auto up = Rounding::HalfUp;
    const auto toward = Rounding::TowardZero;
    struct Case {
        const char* what;
        __int128 n;
        __int128 d;
        Rounding rounding;
        __int128 expected;
    };
    // Exact quotients come first: -2^127 by itself is 1, by -2 is 2^126 (half), and by 2 is
    // -2^126. C++ division of lowest by 3 truncates toward zero, so the rounded rows step one away
    // from that truncated value.
    const Case cases[] = {
        {"lowest by itself", lowest, lowest, even, 1},
        {"lowest by -2", lowest, -2, even, half},
        {"lowest by 2", lowest, 2, even, -half},
        // 2^127 / 3 leaves 2 of 3: more than half, one further from zero.
        {"lowest by 3", lowest, 3, even, lowest / 3 - 1},
        {"lowest by -3", lowest, -3, even, -(lowest / 3) + 1},
        {"lowest by -3, toward zero", lowest, -3, toward, -(lowest / 3)},
        {"1 by lowest", 1, lowest, even, 0},
        // Half the size over the lowest: a tie of a negative quotient.
        {"tie by lowest, half even", half, lowest, even, 0},
        {"tie by lowest, half away", half, lowest, away, -1},
        {"tie by lowest, half up", half, lowest, up, 0},
        {"tie and one by lowest, half up", half + 1, lowest, up, -1},
        {"negative tie by lowest, half up", -half, lowest, up, 1},
    };
    // QVERIFY2 reports the failing row by its what text.
    for (const Case& c : cases)
        QVERIFY2(divideRounded128(c.n, c.d, c.rounding) == c.expected, c.what);
}

void TestMoney::scaledIsExactBeyond64Bits() {
    // 900 trillion ten-thousandths times 1000 overflows 64 bits; the 128-bit intermediate does not.
    const Money big = Money::fromUnits(900'000'000'000'000'000LL);
    // Scaling by 1000/1000 must give back the same amount, which only holds if the product 9e20 is
    // kept in 128 bits.
    QCOMPARE(big.scaled(1000, 1000), big);
    // 10.00 * 7.5% = 0.75; 10.01 * 7.5% = 0.750750 -> 0.7508 (half even at four places)
    QCOMPARE(Money::fromCents(1000).scaled(75, 1000), Money::fromCents(75));
    QCOMPARE(Money::fromCents(1001).scaled(75, 1000).units(), qint64(7508));
    // Sums of amounts stay exact where doubles drift.
    Money sum;
    for (int i = 0; i < 10; ++i)
        sum += *Money::parse(u"0.1");
    QCOMPARE(sum, Money::fromDollars(1));
    // 0.1 * 3 as a double is a little above 0.3, yet fromDouble lands on 3000 units, exactly 0.30.
    QCOMPARE(Money::fromDouble(0.1 * 3).units(), qint64(3000));
    // Rounding by a divisor near the top of 128 bits: 0.9455... read at two places, halves on either side.
    QCOMPARE(decimal::parseScaled(u"9455555555555555555555555555555477.5555557e-34", 2),
             std::optional<qint64>(95));
    // Just under 94.5 at two places, so it goes down to 94 however many nines follow.
    QCOMPARE(decimal::parseScaled(u"9449999999999999999999999999999999.9999999e-34", 2),
             std::optional<qint64>(94));
    // The sign is kept through the rounding: -94.55 and more goes to -95, mirroring the first
    // case.
    QCOMPARE(decimal::parseScaled(u"-9455555555555555555555555555555477.5555557e-34", 2),
             std::optional<qint64>(-95));
}

// At the ends of the range the operators stop at the end instead of wrapping to the other sign, and the
// checked forms refuse.
void TestMoney::extremesNeverOverflow() {
    const Money smallest = Money::fromUnits(std::numeric_limits<qint64>::min());
    const Money largest = Money::fromUnits(std::numeric_limits<qint64>::max());
    const Money unit = Money::fromUnits(1);
    // Negating the smallest has no qint64 result, so it gives the largest instead.
    QCOMPARE(-smallest, largest);
    QCOMPARE(smallest.abs(), largest);
    // Negating the largest stays in range and lands one unit above the smallest.
    QCOMPARE(-largest, smallest + unit);
    QCOMPARE(largest + unit, largest);
    QCOMPARE(smallest - unit, smallest);
    // The smallest doubled would wrap to zero; it stays at the smallest.
    QCOMPARE(smallest + smallest, smallest);
    QCOMPARE(largest * 2, largest);
    QCOMPARE(smallest * -1, largest);
    Money sum = largest;
    sum += largest;
    QCOMPARE(sum, largest);
    sum = smallest;
    sum -= largest;
    QCOMPARE(sum, smallest);
    // plus and minus return an optional that is empty exactly where the operators would stop at an
    // end.
    QVERIFY(!largest.plus(unit));
    QVERIFY(!smallest.minus(unit));
    QCOMPARE(largest.minus(unit)->units(), std::numeric_limits<qint64>::max() - 1);
    // -9223372036854775808 + 9223372036854775807 is -1 unit, well inside the range, so it has a
    // value.
    QCOMPARE(smallest.plus(largest)->units(), qint64(-1));
    QCOMPARE(largest.scaled(3, 1), largest);
    // scaled by -1 overflows on the smallest just as negation does, and stops at the largest.
    QCOMPARE(smallest.scaled(-1, 1), largest);
    // Every text form of the extremes.
    QCOMPARE(smallest.toExact(), QStringLiteral("-922337203685477.5808"));
    QCOMPARE(smallest.toCurrency(), QStringLiteral("($922,337,203,685,477.58)"));
    QCOMPARE(largest.toDollars(), QStringLiteral("$922,337,203,685,477.58"));
    // The smallest is 0.08 of a cent past a whole cent, below the half, so it rounds toward zero
    // to ...5800.
    QCOMPARE(smallest.roundedToCents(Rounding::HalfAwayFromZero).units(), qint64(-9223372036854775800));
    // A number of dollars beyond the range stops at the ends, and NaN is none.
    QCOMPARE(Money::fromDouble(1e20), largest);
    QCOMPARE(Money::fromDouble(-std::numeric_limits<double>::infinity()), smallest);
    QCOMPARE(Money::fromDouble(std::nan("")), Money());
    // -1e14 dollars is -1e18 units, inside the range, so this one is not held at an end.
    QCOMPARE(Money::fromDouble(-1e14).units(), qint64(-1'000'000'000'000'000'000));
}

// Each row multiplies a parsed amount by a Quantity, or by a Percent when the quantity column is
// empty, and rounds the product once by RoundTo. The expected text is toExact's, which carries no
// trailing zeros.
void TestMoney::products_data() {
    QTest::addColumn<QString>("amount");
    QTest::addColumn<QString>("quantity"); // empty: times the per cent
    QTest::addColumn<QString>("percent");
    QTest::addColumn<int>("rounding");
    QTest::addColumn<QString>("expected");
    const int places = int(RoundTo::FourPlacesHalfEven);
    const int cents = int(RoundTo::CentsHalfAwayFromZero);
    const int up = int(RoundTo::CentsHalfUp);
    QTest::newRow("7.5% of 10.01, four places") << "10.01"
                                                << ""
                                                << "7.5" << places << "0.7508";
    QTest::newRow("7.5% of 10.01, cents") << "10.01"
                                          << ""
                                          << "7.5" << cents << "0.75";
    // 20 times 0.33333333 is 6.6666666, which rounds up to 6.6667 at four places.
    QTest::newRow("a third of 20, four places") << "20"
                                                << ""
                                                << "33.333333" << places << "6.6667";
    // 33.33 times 0.08875 is 2.9580375, past the half cent, so 2.96.
    QTest::newRow("8.875% of 33.33, cents") << "33.33"
                                            << ""
                                            << "8.875" << cents << "2.96";
    QTest::newRow("half of 0.0001: a tie to even") << "0.0001"
                                                   << ""
                                                   << "50" << places << "0";
    // Half of 0.0003 is 0.00015, a tie at four places, going to even 0.0002.
    QTest::newRow("half of 0.0003: a tie to even") << "0.0003"
                                                   << ""
                                                   << "50" << places << "0.0002";
    QTest::newRow("1.115 once, cents") << "1.115"
                                       << "1"
                                       << "" << cents << "1.12";
    QTest::newRow("-1.115 once, cents away from zero") << "-1.115"
                                                       << "1"
                                                       << "" << cents << "-1.12";
    // -1.115 is a tie at the cent, and HalfUp moves it toward positive, to -1.11.
    QTest::newRow("-1.115 once, cents half up") << "-1.115"
                                                << "1"
                                                << "" << up << "-1.11";
    QTest::newRow("1.115 once, cents half up") << "1.115"
                                               << "1"
                                               << "" << up << "1.12";
    // 0.335 times 3 is exactly 1.005, a tie rounded away to 1.01. Rounding 0.335 to 0.34 first
    // would have given 1.02.
    QTest::newRow("0.335 three times, cents") << "0.335"
                                              << "3"
                                              << "" << cents << "1.01";
    QTest::newRow("19.995 x 2.5, four places") << "19.995"
                                               << "2.5"
                                               << "" << places << "49.9875";
    // The exact 49.9875 is past the half cent, so 49.99. The return row mirrors it to -49.99 away
    // from zero.
    QTest::newRow("19.995 x 2.5, cents") << "19.995"
                                         << "2.5"
                                         << "" << cents << "49.99";
    QTest::newRow("a return: 19.995 x -2.5") << "19.995"
                                             << "-2.5"
                                             << "" << cents << "-49.99";
    // 0.00005 is half of the last kept place, and half even takes it to 0.
    QTest::newRow("0.0001 x 0.5: a tie to even") << "0.0001"
                                                 << "0.5"
                                                 << "" << places << "0";
}

// The ternary picks the times overload: a Percent for rows with an empty quantity, a Quantity
// otherwise. Every row's texts must parse, since the optionals are dereferenced unchecked.
void TestMoney::products() {
    QFETCH(QString, amount);
    QFETCH(QString, quantity);
    QFETCH(QString, percent);
    QFETCH(int, rounding);
    QFETCH(QString, expected);
    const Money money = *Money::parse(amount);
    const Money product = quantity.isEmpty() ? money.times(*Percent::parse(percent), RoundTo(rounding))
                                             : money.times(*Quantity::parse(quantity), RoundTo(rounding));
    QCOMPARE(product.toExact(), expected);
}

// A price times a quantity less a discount, and the taxes on it, rounded once where the caller says.
void TestMoney::exactChainsRoundOnce() {
    // 19.995 times 2.5 is held exactly as 49.9875, without rounding.
    const ExactMoney gross = ExactMoney(*Money::parse(u"19.995")).times(*Quantity::parse(u"2.5"));
    // 49.9875 less 33.333333 % of it: 33.325000166625.
    const ExactMoney net = gross - gross.times(*Percent::parse(u"33.333333"));
    // 33.325000166625 at four places is 33.3250, written 33.325.
    QCOMPARE(net.rounded(RoundTo::FourPlacesHalfEven)->toExact(), QStringLiteral("33.325"));
    // 0.500166 of a cent past 33.32 is more than half, so it rounds to 33.33.
    QCOMPARE(net.rounded(RoundTo::CentsHalfAwayFromZero)->toExact(), QStringLiteral("33.33"));
    // centsBelow goes to the cent at or below the value, 33.32, however large the fraction.
    QCOMPARE(net.centsBelow()->toExact(), QStringLiteral("33.32"));
    // Sums of products at different places stay exact: 1/3 of a cent three times is one cent.
    const ExactMoney third = ExactMoney(Money::fromCents(1)).times(*Percent::parse(u"33.333333"));
    // The three add exactly to 0.0099999999, which rounds to 0.0100 at four places. Rounding each
    // third first would give 0.0033 three times, 0.0099.
    QCOMPARE((third + third + third).rounded(RoundTo::FourPlacesHalfEven)->toExact(), QStringLiteral("0.01"));
    // The comparison is exact: two thirds, 0.0066666666, is below a cent.
    QVERIFY(third + third < ExactMoney(Money::fromCents(1)));
    QVERIFY(ExactMoney(Money::fromCents(-1)) < third);
    // A negative amount's cents below lie further from zero.
    QCOMPARE((ExactMoney() - third).centsBelow()->toExact(), QStringLiteral("-0.01"));
    // A whole number of cents, -0.07, stays where it is.
    QCOMPARE(ExactMoney(Money::fromCents(-7)).centsBelow()->toExact(), QStringLiteral("-0.07"));
}

void TestMoney::exactBeyondItsRange() {
    // A product whose rounded amount is beyond the range stops at its end, as the operators do.
    QCOMPARE(Money::largest().times(*Quantity::parse(u"2"), RoundTo::FourPlacesHalfEven), Money::largest());
    QCOMPARE(Money::largest().times(*Quantity::parse(u"-2"), RoundTo::CentsHalfAwayFromZero),
             Money::smallest());
    // Exactly, the same product fits but its rounding does not.
    const ExactMoney doubled = ExactMoney(Money::largest()).times(*Quantity::parse(u"2"));
    // fits() is true because the exact chain still holds the value, but rounded() gives nothing
    // because the amount passes Money's range.
    QVERIFY(doubled.fits());
    QVERIFY(!doubled.rounded(RoundTo::FourPlacesHalfEven));
    QVERIFY(ExactMoney(Money::largest()) < doubled);
    // A chain beyond 128 bits is kept as "does not fit", through every later step.
    const Percent most = Percent::fromUnits(std::numeric_limits<qint64>::max());
    // The largest amount times the largest Percent twice goes past what the chain can hold.
    const ExactMoney huge = ExactMoney(Money::largest()).times(most).times(most);
    QVERIFY(!huge.fits());
    // Even huge less itself is not taken as zero: the does-not-fit state passes to the result.
    QVERIFY(!(huge - huge).fits());
    QVERIFY(!(huge + ExactMoney()).rounded(RoundTo::CentsHalfUp));
    QVERIFY(!huge.centsBelow());
    // An amount too large to bring to another's places is still ordered by its size and sign.
    const ExactMoney large = ExactMoney(Money::largest()).times(most);
    // The extra Percent factor puts small at more places than large, so comparing them must not
    // depend on rescaling large.
    const ExactMoney small = ExactMoney(Money::fromUnits(1)).times(most).times(Percent::fromUnits(1));
    QVERIFY(small < large);
    QVERIFY(ExactMoney() - large < small);
}

// A profit as a per cent of its revenue: exact, then rounded once to a millionth of a per cent.
void TestMoney::percentOfAWhole_data() {
    QTest::addColumn<QString>("part");
    QTest::addColumn<QString>("times"); // the part times this quantity first; empty for none
    QTest::addColumn<QString>("whole");
    QTest::addColumn<int>("rounding");
    QTest::addColumn<QString>("expected"); // empty: nothing
    const int away = int(Rounding::HalfAwayFromZero);
    const int even = int(Rounding::HalfEven);
    // 3 over 12 is exactly 25 %.
    QTest::newRow("3 of 12") << "3"
                             << ""
                             << "12" << away << "25";
    // 1/3 is 33.3333333 %, whose seventh place is below half, so 33.333333. For 2/3, 66.6666666
    // rounds up to 66.666667.
    QTest::newRow("1 of 3") << "1"
                            << ""
                            << "3" << away << "33.333333";
    QTest::newRow("2 of 3") << "2"
                            << ""
                            << "3" << away << "66.666667";
    QTest::newRow("a loss: -5 of 20") << "-5"
                                      << ""
                                      << "20" << away << "-25";
    QTest::newRow("more than the whole: 30 of 20") << "30"
                                                   << ""
                                                   << "20" << away << "150";
    // 10 x 2.5 is 25, at more places than the whole's.
    QTest::newRow("a product of 100") << "10"
                                      << "2.5"
                                      << "100" << away << "25";
    // 1 of 200,000,000 is half a millionth of a per cent.
    QTest::newRow("a tie, away from zero") << "1"
                                           << ""
                                           << "200000000" << away << "0.000001";
    QTest::newRow("a tie, to even") << "1"
                                    << ""
                                    << "200000000" << even << "0";
    QTest::newRow("a negative tie, away from zero") << "-1"
                                                    << ""
                                                    << "200000000" << away << "-0.000001";
    // A whole of zero gives no per cent, written as the empty expected text.
    QTest::newRow("of nothing") << "5"
                                << ""
                                << "0" << away << "";
    // 900,000,000,000 over 0.0001 is 9e17 per cent, and the empty expected text means percentOf
    // gives no value for it.
    QTest::newRow("beyond a Percent") << "900000000000"
                                      << ""
                                      << "0.0001" << away << "";
}

void TestMoney::percentOfAWhole() {
    QFETCH(QString, part);
    QFETCH(QString, times);
    QFETCH(QString, whole);
    QFETCH(int, rounding);
    QFETCH(QString, expected);
    // Every part, times and whole text must parse, since each optional is dereferenced unchecked.
    ExactMoney exactPart(*Money::parse(part));
    if (!times.isEmpty())
        exactPart = exactPart.times(*Quantity::parse(times));
    const std::optional<Percent> percent =
        exactPart.percentOf(ExactMoney(*Money::parse(whole)), Rounding(rounding));
    // An empty percent becomes an empty string, matching the empty expected text of the no-value
    // rows.
    QCOMPARE(percent ? percent->toText() : QString(), expected);
}

BRAIDMERE_TEST(TestMoney)
#include "TestMoney.moc"
