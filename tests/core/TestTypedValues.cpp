// The one typed layer: stored values to typed ones, typed ones to text, typed text back to stored values.
#include "core/Decimal.h"
#include "core/Money.h"
#include "core/TypedValues.h"
#include "support/TestCase.h"

#include <QPoint>

using namespace braidmere;

// Lets ColumnKind values go into QTest data columns and QFETCH.
Q_DECLARE_METATYPE(braidmere::ColumnKind)

namespace {

// Gives an invalid QVariant, the form a NULL column value takes in these tables.
QVariant null() {
    return QVariant();
}

// The same stored value: same type family (integer, real, text, NULL) and same value.
QString describe(const QVariant& v) {
    // Checked first, so a null value of any type reads as NULL.
    if (v.isNull())
        return QStringLiteral("NULL");
    switch (v.typeId()) {
    // Int and LongLong share one family, so a stored 7 compares equal whatever integer width holds
    // it.
    case QMetaType::LongLong:
    case QMetaType::Int:
        return QStringLiteral("integer ") + QString::number(v.toLongLong());
    case QMetaType::Double:
        // Seventeen significant digits show each double exactly, so two reals that differ only in
        // the last bit describe differently.
        return QStringLiteral("real ") + QString::number(v.toDouble(), 'g', 17);
    case QMetaType::QString:
        return QStringLiteral("text ") + v.toString();
    default:
        // Any other type, such as a bool or a date, stays distinct because its type name is
        // included.
        return QStringLiteral("other ") + QString::fromLatin1(v.typeName()) + u' ' + v.toString();
    }
}

} // namespace

// The slots check the values:: conversions for each ColumnKind in both directions: fromStored,
// display and editText from a column's value; fromText and storedFromText from typed text; and
// toStored from a typed value.
class TestTypedValues : public test::TestCase {
    Q_OBJECT
private Q_SLOTS:
    void roundTrip_data();
    void roundTrip();
    void unreadableStoredValues_data();
    void unreadableStoredValues();
    void textThatDoesNotFit_data();
    void textThatDoesNotFit();
    void typedThousands_data();
    void typedThousands();
    void storedForms_data();
    void storedForms();
    void unknownTypeIsRefused();
};

// stored -> typed -> display text; typed text -> stored.
void TestTypedValues::roundTrip_data() {
    // Each row gives a stored value, its grid text, its edit-box text, a further typed text, and
    // the stored value that typed text must produce.
    QTest::addColumn<ColumnKind>("kind");
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<QString>("display");
    QTest::addColumn<QString>("edit");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QVariant>("storedBack");

    // Money is stored in ten-thousandths: 125000 is 12.5 dollars, shown as $12.50 and edited as
    // 12.50.
    QTest::newRow("money") << ColumnKind::Money << QVariant(qint64(125000)) << "$12.50"
                           << "12.50"
                           << "$12.50" << QVariant(qint64(125000));
    // Negative amounts show in parentheses with grouping, and edit with a minus sign and no
    // commas.
    QTest::newRow("negative money") << ColumnKind::Money << QVariant(qint64(-12345000)) << "($1,234.50)"
                                    << "-1234.50"
                                    << "($1,234.50)" << QVariant(qint64(-12345000));
    // Stored 50 is half a cent: display rounds it away from zero to $0.01, while the edit text
    // keeps all four places, so editing loses nothing.
    QTest::newRow("half cent shows away from zero") << ColumnKind::Money << QVariant(qint64(50)) << "$0.01"
                                                    << "0.005"
                                                    << "0.005" << QVariant(qint64(50));
    // Below zero the same rule turns -0.015 into ($0.02), and a typed minus before the dollar sign
    // is accepted.
    QTest::newRow("negative half cent") << ColumnKind::Money << QVariant(qint64(-150)) << "($0.02)"
                                        << "-0.015"
                                        << "-$0.015" << QVariant(qint64(-150));
    // Typed 0.00025 is 2.5 ten-thousandths; the tie rounds to the even 2, which shows as $0.00 and
    // edits as 0.0002.
    QTest::newRow("typed fifth place ties to even") << ColumnKind::Money << QVariant(qint64(2)) << "$0.00"
                                                    << "0.0002"
                                                    << "0.00025" << QVariant(qint64(2));
    // The most one row holds either way is typed and kept as it is.
    QTest::newRow("the largest row amount below zero")
        << ColumnKind::Money << QVariant(qint64(-9999999999900)) << "($999,999,999.99)"
        << "-999999999.99"
        << "(999,999,999.99)" << QVariant(qint64(-9999999999900));
    // NULL stays NULL both ways: it shows and edits as empty, and empty typed text stores NULL.
    QTest::newRow("money NULL") << ColumnKind::Money << null() << ""
                                << ""
                                << "" << null();
    // Percent is stored as a REAL holding the percentage itself, 7.5 for 7.5%, and a typed percent
    // sign is accepted.
    QTest::newRow("percent 7.5 as REAL") << ColumnKind::Percent << QVariant(7.5) << "7.5"
                                         << "7.5"
                                         << "7.5" << QVariant(7.5);
    QTest::newRow("percent 0.1 as REAL") << ColumnKind::Percent << QVariant(0.1) << "0.1"
                                         << "0.1"
                                         << "0.1%" << QVariant(0.1);
    // A whole number already in a percent column still reads and edits as 8, and a typed 8.25 is
    // stored as a REAL.
    QTest::newRow("percent stored whole") << ColumnKind::Percent << QVariant(qint64(8)) << "8"
                                          << "8"
                                          << "8.25" << QVariant(8.25);
    // A single blank typed into a percent column stores NULL.
    QTest::newRow("percent NULL") << ColumnKind::Percent << null() << ""
                                  << ""
                                  << " " << null();
    // Yes/no is stored as integer 1 or 0, and typed words are read without regard to case.
    QTest::newRow("yes") << ColumnKind::YesNo << QVariant(qint64(1)) << "Yes"
                         << "Yes"
                         << "yes" << QVariant(qint64(1));
    // A stored -1 also reads as Yes, but typed True is stored as 1, not -1.
    QTest::newRow("the original's yes") << ColumnKind::YesNo << QVariant(qint64(-1)) << "Yes"
                                        << "Yes"
                                        << "True" << QVariant(qint64(1));
    // A NULL yes/no shows as No, and empty typed text stores 0 rather than NULL.
    QTest::newRow("yes/no NULL is no") << ColumnKind::YesNo << null() << "No"
                                       << "No"
                                       << "" << QVariant(qint64(0));
    // Dates are stored as ISO text and shown as month/day/year, and a typed two-digit year is
    // accepted here and gives the same stored date.
    QTest::newRow("date") << ColumnKind::Date << QVariant(QStringLiteral("2026-03-14")) << "3/14/2026"
                          << "3/14/2026"
                          << "3/14/26" << QVariant(QStringLiteral("2026-03-14"));
    QTest::newRow("date NULL") << ColumnKind::Date << null() << ""
                               << ""
                               << "" << null();
    // Date and time is stored as ISO date, a blank and 24-hour time; it shows with a 12-hour
    // clock, and typed text without seconds stores zero seconds.
    QTest::newRow("date and time") << ColumnKind::DateTime << QVariant(QStringLiteral("2026-03-14 14:05:00"))
                                   << "3/14/2026 2:05:00 PM"
                                   << "3/14/2026 2:05:00 PM"
                                   << "3/14/2026 2:05 PM" << QVariant(QStringLiteral("2026-03-14 14:05:00"));
    // Number columns take thousands commas, and a whole result is stored as an integer.
    QTest::newRow("whole number") << ColumnKind::Number << QVariant(qint64(42)) << "42"
                                  << "42"
                                  << "1,042" << QVariant(qint64(1042));
    // A fractional number is stored as a REAL.
    QTest::newRow("hours") << ColumnKind::Number << QVariant(2.5) << "2.5"
                           << "2.5"
                           << "7.25" << QVariant(7.25);
    // Text is stored exactly as typed, with quotes and ampersands kept.
    QTest::newRow("text as typed") << ColumnKind::Text << QVariant(QStringLiteral("O'Neil")) << "O'Neil"
                                   << "O'Neil"
                                   << "Cuts & Styles" << QVariant(QStringLiteral("Cuts & Styles"));
}

void TestTypedValues::roundTrip() {
    QFETCH(ColumnKind, kind);
    QFETCH(QVariant, stored);
    QFETCH(QString, display);
    QFETCH(QString, edit);
    QFETCH(QString, typed);
    QFETCH(QVariant, storedBack);

    // fromStored must succeed and keep nullness, while display and editText work from the stored
    // value directly.
    const Result<QVariant> value = values::fromStored(kind, stored);
    QVERIFY2(value, qPrintable(value.error()));
    QCOMPARE(value.value().isNull(), stored.isNull());
    QCOMPARE(values::display(kind, stored), display);
    QCOMPARE(values::editText(kind, stored), edit);
    // What an edit box shows reads back to the same stored value.
    if (!stored.isNull())
        QCOMPARE(describe(values::storedFromText(kind, edit).value_or(QStringLiteral("refused"))),
                 describe(values::toStored(value.value()).value()));
    // The further typed text must be taken, and its stored value is compared by type family and
    // value through describe.
    const std::optional<QVariant> back = values::storedFromText(kind, typed);
    QVERIFY(back);
    QCOMPARE(describe(*back), describe(storedBack));
}

void TestTypedValues::unreadableStoredValues_data() {
    QTest::addColumn<ColumnKind>("kind");
    QTest::addColumn<QVariant>("stored");
    // Each stored value has the wrong shape for its kind: text where an integer amount belongs, a
    // real with a fraction of a unit, an impossible date, an unknown yes/no word, and a percent
    // with letters.
    QTest::newRow("amount as text") << ColumnKind::Money << QVariant(QStringLiteral("12.50"));
    QTest::newRow("amount with a fraction of a unit") << ColumnKind::Money << QVariant(12.5);
    QTest::newRow("date that is no date") << ColumnKind::Date << QVariant(QStringLiteral("13/45/2026"));
    QTest::newRow("yes/no that is neither") << ColumnKind::YesNo << QVariant(QStringLiteral("maybe"));
    QTest::newRow("percent that is no number") << ColumnKind::Percent << QVariant(QStringLiteral("7.5 pct"));
}

void TestTypedValues::unreadableStoredValues() {
    QFETCH(ColumnKind, kind);
    QFETCH(QVariant, stored);
    const Result<QVariant> value = values::fromStored(kind, stored);
    QVERIFY(!value);
    // The refusal quotes the stored value, so the faulty row can be found.
    QVERIFY2(value.error().contains(stored.toString()), qPrintable(value.error()));
    // A grid still shows what the column holds rather than nothing.
    QCOMPARE(values::display(kind, stored), stored.toString());
}

void TestTypedValues::textThatDoesNotFit_data() {
    QTest::addColumn<ColumnKind>("kind");
    QTest::addColumn<QString>("typed");
    // Text is refused at two limits: beyond the 64-bit range of ten-thousandths, where
    // 922337203685477.5807 is the largest, and beyond what one row may hold.
    QTest::newRow("amount beyond 64 bits with a long fraction")
        << ColumnKind::Money << "1000000000000000000000.000000000000000000000000000001";
    QTest::newRow("amount one unit too large") << ColumnKind::Money << "922337203685477.5808";
    QTest::newRow("amount that is a word") << ColumnKind::Money << "twelve";
    // Past what one row may hold, where kept totals and sums would no longer be exact.
    QTest::newRow("amount a cent beyond a row") << ColumnKind::Money << "$1,000,000,000.00";
    QTest::newRow("amount a cent beyond a row below zero") << ColumnKind::Money << "(1000000000)";
    // Percent refuses a value too large and trailing letters; a date must exist, so February 30
    // fails, and hour 25 is no time.
    QTest::newRow("percent too large") << ColumnKind::Percent << "1e30";
    QTest::newRow("percent with letters") << ColumnKind::Percent << "7.5x";
    QTest::newRow("February 30") << ColumnKind::Date << "2/30/2026";
    QTest::newRow("time that is no time") << ColumnKind::DateTime << "3/14/2026 25:00";
    QTest::newRow("number with letters") << ColumnKind::Number << "12abc";
    QTest::newRow("yes/no that is neither") << ColumnKind::YesNo << "perhaps";
}

void TestTypedValues::textThatDoesNotFit() {
    QFETCH(ColumnKind, kind);
    QFETCH(QString, typed);
    // Both fromText and storedFromText must refuse, so neither path can store what the other
    // rejects.
    QVERIFY(!values::fromText(kind, typed));
    QVERIFY(!values::storedFromText(kind, typed));
}

void TestTypedValues::typedThousands_data() {
    QTest::addColumn<ColumnKind>("kind");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QVariant>("stored"); // NULL: refused
    // A comma separates groups of three digits of the whole part, as in an amount, and nothing else.
    QTest::newRow("number in thousands") << ColumnKind::Number << "1,000" << QVariant(qint64(1000));
    // Grouping applies to the whole part of a negative number with a fraction, which is stored as
    // a REAL.
    QTest::newRow("negative number in thousands") << ColumnKind::Number << "-12,345.5" << QVariant(-12345.5);
    QTest::newRow("number without commas") << ColumnKind::Number << "500" << QVariant(qint64(500));
    // Each was stored without a word: "5,00" as 500, a hundred times what was meant.
    QTest::newRow("number with a decimal comma") << ColumnKind::Number << "5,00" << null();
    // The first group holds one to three digits and may not be 0, each later group holds exactly
    // three, and a comma never stands in the fraction or at either end.
    QTest::newRow("number with a first group of 0") << ColumnKind::Number << "0,500" << null();
    QTest::newRow("number with a group of four") << ColumnKind::Number << "1,2345" << null();
    QTest::newRow("number with a comma in the fraction") << ColumnKind::Number << "1.2,5" << null();
    QTest::newRow("number with a leading comma") << ColumnKind::Number << ",500" << null();
    QTest::newRow("number with a trailing comma") << ColumnKind::Number << "500," << null();
    // A percent sign may follow grouped digits, and the percent is stored as a REAL even when it
    // is whole.
    QTest::newRow("percent in thousands") << ColumnKind::Percent << "1,000%" << QVariant(1000.0);
    QTest::newRow("percent with a decimal comma") << ColumnKind::Percent << "7,5" << null();
    // A blank within the digits follows the comma's rule: "5 00" was no 500 nor 5; "1 000" is 1000.
    QTest::newRow("number in blank thousands") << ColumnKind::Number << "1 000" << QVariant(qint64(1000));
    // No-break, narrow no-break and figure spaces group digits just as a plain blank does.
    QTest::newRow("number in no-break thousands")
        << ColumnKind::Number << "-12\u00A0345.5" << QVariant(-12345.5);
    QTest::newRow("number in narrow no-break thousands")
        << ColumnKind::Number << "1\u202F000\u202F000" << QVariant(qint64(1000000));
    QTest::newRow("number in figure-space thousands")
        << ColumnKind::Number << "1\u2007000" << QVariant(qint64(1000));
    // Blanks, tabs and line breaks around the number are trimmed before any grouping is checked.
    QTest::newRow("number with blanks round it") << ColumnKind::Number << " 42 " << QVariant(qint64(42));
    QTest::newRow("number with a tab and line break round it") << ColumnKind::Number << "\t1 000\n"
                                                               << QVariant(qint64(1000));
    // Only the blanks that group digits in print separate them: each of these was read as 1000.
    QTest::newRow("number with a tab between groups") << ColumnKind::Number << "1\t000" << null();
    QTest::newRow("number with a line break between groups") << ColumnKind::Number << "1\n000" << null();
    // U+0085 and the thin space are Unicode whitespace, yet neither separates groups.
    QTest::newRow("number with U+0085 between groups") << ColumnKind::Number << "1\u0085000" << null();
    QTest::newRow("number with a thin space between groups") << ColumnKind::Number << "1\u2009000" << null();
    QTest::newRow("percent with a tab between groups") << ColumnKind::Percent << "1\t000%" << null();
    QTest::newRow("number with a blank decimal point") << ColumnKind::Number << "5 00" << null();
    // A blank may not touch the decimal point or stand in the fraction.
    QTest::newRow("number with blanks among digits and point") << ColumnKind::Number << "1 2 . 5" << null();
    QTest::newRow("number with a thin space in the fraction") << ColumnKind::Number << "1.2\u20095" << null();
    // A blank may not follow the minus sign either.
    QTest::newRow("number with a blank after the sign") << ColumnKind::Number << "- 5" << null();
    // A number uses one kind of separator, so mixing a comma and a blank is refused.
    QTest::newRow("number with blanks and commas") << ColumnKind::Number << "1,000 000" << null();
    // A blank may also stand between the digits and the percent sign.
    QTest::newRow("percent in blank thousands") << ColumnKind::Percent << "1 000 %" << QVariant(1000.0);
    QTest::newRow("percent with a blank decimal point") << ColumnKind::Percent << "7 5" << null();
    // A no-break blank between 7 and 5 leaves a group of one digit, so it is refused.
    QTest::newRow("percent with a no-break blank") << ColumnKind::Percent << "7\u00A05%" << null();
    // Money takes the same blank grouping: $1 000.50 is 1000.50 dollars, stored as 10005000
    // ten-thousandths.
    QTest::newRow("money in blank thousands")
        << ColumnKind::Money << "$1 000.50" << QVariant(qint64(10005000));
    QTest::newRow("money with a blank decimal point") << ColumnKind::Money << "5 00" << null();
    QTest::newRow("money with a line break between groups") << ColumnKind::Money << "$1\n000" << null();
    // Parentheses and a minus sign together are refused rather than cancelling or doubling.
    QTest::newRow("money with a minus in parentheses") << ColumnKind::Money << "(-5)" << null();
}

void TestTypedValues::typedThousands() {
    QFETCH(ColumnKind, kind);
    QFETCH(QString, typed);
    QFETCH(QVariant, stored);
    const std::optional<QVariant> back = values::storedFromText(kind, typed);
    // A refusal becomes a null QVariant, which describe shows as NULL, matching the rows whose
    // expected value is null().
    QCOMPARE(describe(back.value_or(QVariant())), describe(stored));
}

void TestTypedValues::storedForms_data() {
    QTest::addColumn<QVariant>("typed");
    QTest::addColumn<QVariant>("stored");
    // Money::fromCents(1250) is 12.50 dollars, stored as 125000 ten-thousandths.
    QTest::newRow("Money") << QVariant::fromValue(Money::fromCents(1250)) << QVariant(qint64(125000));
    // Percent units are millionths of a percent: 7,500,000 units give a REAL 7.5.
    QTest::newRow("Percent") << QVariant::fromValue(Percent::fromUnits(7'500'000)) << QVariant(7.5);
    // Quantity units are ten-thousandths: 30,000 units are stored as integer 3, and 25,000 as real
    // 2.5.
    QTest::newRow("whole Quantity") << QVariant::fromValue(Quantity::fromUnits(30'000))
                                    << QVariant(qint64(3));
    QTest::newRow("fractional Quantity") << QVariant::fromValue(Quantity::fromUnits(25'000)) << QVariant(2.5);
    // Dates and times become ISO text, and an invalid QDate becomes NULL.
    QTest::newRow("QDate") << QVariant(QDate(2026, 3, 14)) << QVariant(QStringLiteral("2026-03-14"));
    QTest::newRow("QDateTime") << QVariant(QDateTime(QDate(2026, 3, 14), QTime(9, 5, 7)))
                               << QVariant(QStringLiteral("2026-03-14 09:05:07"));
    QTest::newRow("no date") << QVariant(QDate()) << null();
    // Booleans are stored as integers 1 and 0, and an int lands in the integer family.
    QTest::newRow("true") << QVariant(true) << QVariant(qint64(1));
    QTest::newRow("false") << QVariant(false) << QVariant(qint64(0));
    QTest::newRow("int") << QVariant(7) << QVariant(qint64(7));
    QTest::newRow("text") << QVariant(QStringLiteral("O'Neil")) << QVariant(QStringLiteral("O'Neil"));
    QTest::newRow("NULL") << null() << null();
}

void TestTypedValues::storedForms() {
    QFETCH(QVariant, typed);
    QFETCH(QVariant, stored);
    const Result<QVariant> form = values::toStored(typed);
    QVERIFY2(form, qPrintable(form.error()));
    QCOMPARE(describe(form.value()), describe(stored));
}

void TestTypedValues::unknownTypeIsRefused() {
    // A type that toStored has no form for is refused, and the error names that type.
    const Result<QVariant> form = values::toStored(QVariant(QPoint(1, 2)));
    QVERIFY(!form);
    QVERIFY2(form.error().contains(u"QPoint"), qPrintable(form.error()));
}

BRAIDMERE_TEST(TestTypedValues)
#include "TestTypedValues.moc"
