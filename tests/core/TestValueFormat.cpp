/*
 * Checks formatValue row by row: each row pairs a value with a format name, formatNamed turns the
 * name into a ValueFormat, and formats() compares the text that comes back. bareNumbersAreNoMoney
 * gives plain integers and doubles to the dollars and currency formats and expects an error that
 * names the number. Only a Money value is printed as money. Each call returns a Result<QString>,
 * so success is checked before the text is read.
 */
#include "core/Decimal.h"
#include "core/Money.h"
#include "core/ValueFormat.h"
#include "support/TestCase.h"

using namespace braidmere;

namespace {

// Maps the names used in the data rows to formats. Any name not listed, such as "M/dd/yy", is
// taken as a date pattern, so a misspelled name turns into a pattern rather than failing here.
ValueFormat formatNamed(const QString& name) {
    if (name == u"automatic")
        return fmt::automatic;
    if (name == u"general")
        return fmt::general;
    if (name == u"dollars")
        return fmt::dollars;
    if (name == u"currency")
        return fmt::currency;
    if (name == u"date")
        return fmt::date;
    if (name == u"long date")
        return fmt::longDate;
    if (name == u"time")
        return fmt::time;
    if (name == u"yes/no")
        return fmt::yesNo;
    if (name == u"social security")
        return fmt::socialSecurity;
    if (name == u"0")
        return fmt::whole;
    if (name == u"0.00")
        return fmt::number(2);
    // The second argument adds the thousands separator that "0.00" lacks.
    if (name == u"#,##0.00")
        return fmt::number(2, true);
    // Matched by its full text, the quoted dollar sign included, exactly as the rows spell it.
    if (name == u"\"$\"#,##0.00")
        return fmt::dollarPicture;
    return fmt::datePattern(name);
}

// Wraps a Money built from raw units. The rows show that 10000 units make one dollar: 12345000
// prints as $1,234.50, and 125000 prints as 12.5 in the general format.
QVariant money(qint64 units) {
    return QVariant::fromValue(Money::fromUnits(units));
}

} // namespace

class TestValueFormat : public test::TestCase {
    Q_OBJECT
private Q_SLOTS:
    void formats_data();
    void formats();
    void bareNumbersAreNoMoney_data();
    void bareNumbersAreNoMoney();
};

void TestValueFormat::formats_data() {
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("text");

    QTest::newRow("money by its kind") << money(12345000) << "automatic"
                                       << "$1,234.50";
    QTest::newRow("money, general") << money(125000) << "general"
                                    << "12.5";
    QTest::newRow("dollars, negative with a leading minus") << money(-50000) << "dollars"
                                                            << "-$5.00";
    // 3350 units is 0.335 dollars, and the half cent rounds up to $0.34.
    QTest::newRow("dollars round the half cent away") << money(3350) << "dollars"
                                                      << "$0.34";
    QTest::newRow("currency, negative in parentheses") << money(-50000) << "currency"
                                                       << "($5.00)";
    QTest::newRow("text in a money box stays") << QVariant(QStringLiteral("n/a")) << "dollars"
                                               << "n/a";
    QTest::newRow("null prints nothing") << QVariant() << "dollars"
                                         << "";
    QTest::newRow("date by its kind") << QVariant(QDate(2008, 3, 7)) << "automatic"
                                      << "3/7/2008";
    QTest::newRow("date pattern") << QVariant(QDate(2008, 3, 7)) << "M/dd/yy"
                                  << "3/07/08";
    QTest::newRow("stored date text") << QVariant(QStringLiteral("2008-03-07")) << "date"
                                      << "3/7/2008";
    QTest::newRow("long date") << QVariant(QDate(2026, 3, 14)) << "long date"
                               << "Saturday, March 14, 2026";
    QTest::newRow("date and time") << QVariant(QDateTime(QDate(2026, 3, 14), QTime(14, 5))) << "automatic"
                                   << "3/14/2026 2:05:00 PM";
    // 2.5 becomes 3. The money row below, -25000 units or -2.5, becomes -3, so halves round away
    // from zero on both sides.
    QTest::newRow("whole number rounds half away") << QVariant(2.5) << "0"
                                                   << "3";
    QTest::newRow("whole number of money") << money(-25000) << "0"
                                           << "-3";
    QTest::newRow("two decimals") << QVariant(1234.5) << "0.00"
                                  << "1234.50";
    // -0.001 rounds to zero at two places and must print without a minus sign.
    QTest::newRow("no negative zero") << QVariant(-0.001) << "0.00"
                                      << "0.00";
    // 12345678900 units divided by 10000 is 1234567.89.
    QTest::newRow("thousands") << money(12345678900) << "#,##0.00"
                               << "1,234,567.89";
    // The dollar picture over a plain number: a count of twelve lines prints as twelve dollars would.
    QTest::newRow("count in the dollar picture") << QVariant(qint64(12)) << "\"$\"#,##0.00"
                                                 << "$12.00";
    QTest::newRow("dollar picture, thousands") << QVariant(qint64(1234)) << "\"$\"#,##0.00"
                                               << "$1,234.00";
    QTest::newRow("dollar picture, minus before the sign") << QVariant(-5) << "\"$\"#,##0.00"
                                                           << "-$5.00";
    QTest::newRow("dollar picture, text stays") << QVariant(QStringLiteral("n/a")) << "\"$\"#,##0.00"
                                                << "n/a";
    QTest::newRow("integer, general") << QVariant(qint64(42)) << "general"
                                      << "42";
    // In double arithmetic the sum is 0.30000000000000004; general must still print 0.3.
    QTest::newRow("double, general") << QVariant(0.1 + 0.2) << "general"
                                     << "0.3";
    QTest::newRow("yes") << QVariant(true) << "yes/no"
                         << "Yes";
    // An int 0 under yes/no prints No, the same as a stored false.
    QTest::newRow("stored no") << QVariant(0) << "yes/no"
                               << "No";
    QTest::newRow("yes/no by its kind") << QVariant(false) << "automatic"
                                        << "No";
    // 555 minutes is 9 hours and 15 minutes after midnight.
    QTest::newRow("minutes after midnight") << QVariant(555) << "time"
                                            << "9:15 AM";
    QTest::newRow("time") << QVariant(QTime(13, 5)) << "time"
                          << "1:05 PM";
    // 7,500,000 units prints 7.5, so a million units make one; 8,875,000 is 8.875 and rounds to
    // 8.88. The Quantity row below uses 10,000 units per one: -2,500 is -0.25.
    QTest::newRow("percent, general") << QVariant::fromValue(Percent::fromUnits(7'500'000)) << "general"
                                      << "7.5";
    QTest::newRow("percent, two decimals") << QVariant::fromValue(Percent::fromUnits(8'875'000)) << "0.00"
                                           << "8.88";
    QTest::newRow("quantity by its kind") << QVariant::fromValue(Quantity::fromUnits(-2'500)) << "automatic"
                                          << "-0.25";
    // All but the last four digits are masked, and the dashes are kept.
    QTest::newRow("social security number") << QVariant(QStringLiteral("123-45-6789")) << "social security"
                                            << "***-**-6789";
}

void TestValueFormat::formats() {
    QFETCH(QVariant, value);
    QFETCH(QString, format);
    QFETCH(QString, text);
    const Result<QString> shown = formatValue(value, formatNamed(format));
    // The error text is shown if formatting failed, before the value is compared.
    QVERIFY2(shown, qPrintable(shown.error()));
    QCOMPARE(shown.value(), text);
}

// A stored 125000 is $12.50; read as dollars it would print $125,000.00. Only Money is money.
void TestValueFormat::bareNumbersAreNoMoney_data() {
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QString>("format");
    QTest::newRow("integer as dollars") << QVariant(qint64(125000)) << "dollars";
    QTest::newRow("integer as currency") << QVariant(125000) << "currency";
    QTest::newRow("double as currency") << QVariant(12.5) << "currency";
}

// The error must quote the value as it was given: 125000 for the integer rows and 12.5 for the
// double.
void TestValueFormat::bareNumbersAreNoMoney() {
    QFETCH(QVariant, value);
    QFETCH(QString, format);
    const Result<QString> shown = formatValue(value, formatNamed(format));
    QVERIFY(!shown);
    QVERIFY2(shown.error().contains(u"125000") || shown.error().contains(u"12.5"), qPrintable(shown.error()));
}

BRAIDMERE_TEST(TestValueFormat)
#include "TestValueFormat.moc"
