/*
 * Table-driven checks of the date helpers and the time-of-day helpers. The date helpers read
 * month-first US text and write US, dotted, long and ISO forms. The time-of-day helpers turn clock
 * text into minutes after midnight and back. The class derives from QObject directly rather than
 * test::TestCase. formatDate changes the default locale to German and then sets it to US English,
 * so later tests in the same run see US English.
 */
#include "core/Dates.h"
#include "core/TimeOfDay.h"
#include "support/TestCase.h"

using namespace braidmere;

class TestDatesAndTimes : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void parseDate_data();
    void parseDate();
    void formatDate();
    void parseTime_data();
    void parseTime();
    void timeLabel_data();
    void timeLabel();
};

void TestDatesAndTimes::parseDate_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QDate>("date");
    QTest::newRow("M/d/yyyy") << "3/4/2026" << QDate(2026, 3, 4);
    QTest::newRow("MM/dd/yyyy") << "12/31/1999" << QDate(1999, 12, 31);
    // Two-digit years pivot at 30: 00 to 29 fall in the 2000s, and 30 and above fall in the 1900s.
    QTest::newRow("yy 00") << "1/2/00" << QDate(2000, 1, 2);
    QTest::newRow("yy 29 is 2029") << "1/2/29" << QDate(2029, 1, 2);
    QTest::newRow("yy 30 is 1930") << "1/2/30" << QDate(1930, 1, 2);
    QTest::newRow("dashes") << "3-4-2026" << QDate(2026, 3, 4);
    QTest::newRow("iso") << "2026-03-04" << QDate(2026, 3, 4);
    QTest::newRow("leap day") << "2/29/2024" << QDate(2024, 2, 29);
    QTest::newRow("not a leap day") << "2/29/2023" << QDate();
    QTest::newRow("month 13") << "13/1/2026" << QDate();
    // Only the month-first order is read, so 31 is taken as a month and the text gives no date.
    QTest::newRow("day first is not read") << "31/12/2026" << QDate();
    QTest::newRow("words") << "today" << QDate();
    QTest::newRow("empty") << "" << QDate();
}

void TestDatesAndTimes::parseDate() {
    QFETCH(QString, text);
    QFETCH(QDate, date);
    const auto parsed = dates::parse(text);
    // A failed parse gives an empty optional, and value_or turns it into the invalid QDate that
    // the failing rows expect.
    QCOMPARE(parsed.value_or(QDate()), date);
}

void TestDatesAndTimes::formatDate() {
    const QDate date(2026, 3, 4);
    QCOMPARE(dates::toUs(date), QStringLiteral("3/4/2026"));
    // Month and day without leading zeros, the year always in four digits.
    QCOMPARE(dates::toUs(QDate(2019, 12, 31)), QStringLiteral("12/31/2019"));
    QCOMPARE(dates::toUs(QDate(2020, 10, 10)), QStringLiteral("10/10/2020"));
    // The year is padded to four digits, so 999 is written as 0999.
    QCOMPARE(dates::toUs(QDate(999, 1, 2)), QStringLiteral("1/2/0999"));
    QCOMPARE(dates::toUs(QDate()), QString());
    QCOMPARE(dates::toDotted(date), QStringLiteral("2026.03.04"));
    QCOMPARE(dates::toLong(date), QStringLiteral("Wednesday, March 4, 2026"));
    QCOMPARE(dates::toIso(date), QStringLiteral("2026-03-04"));
    // fromIso reads the leading date and ignores a time after it. An impossible day or month, a
    // non-digit, the US form or empty text gives no date.
    QCOMPARE(dates::fromIso(u"2026-03-04 10:15:00").value_or(QDate()), date);
    QCOMPARE(dates::fromIso(u"2024-02-29").value_or(QDate()), QDate(2024, 2, 29));
    for (const char16_t* notADay :
         {u"2026-02-30", u"2026-13-01", u"2026-00-10", u"2026-1a-01", u"3/4/2026", u""})
        QVERIFY2(!dates::fromIso(notADay), qPrintable(QString::fromUtf16(notADay)));
    const QDateTime moment(date, QTime(9, 5, 7));
    QCOMPARE(dates::toIsoDateTime(moment), QStringLiteral("2026-03-04 09:05:07"));
    QCOMPARE(dates::fromIsoDateTime(u"2026-03-04 09:05:07").value_or(QDateTime()), moment);
    // The machine's locale does not change the US forms.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    QCOMPARE(dates::toLong(date), QStringLiteral("Wednesday, March 4, 2026"));
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
}

void TestDatesAndTimes::parseTime_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("minutes"); // -1: not a time
    // Worked minutes: 9:15 AM is 9×60+15 = 555, and 4P is (4+12)×60 = 960. Twelve o'clock is the
    // exception: 12 AM is 0 and 12 PM is 720, so PM adds no 12 to hour 12.
    QTest::newRow("9:15 am") << "9:15 am" << 555;
    QTest::newRow("9 Am") << "9 Am" << 540;
    QTest::newRow("4P") << "4P" << 960;
    QTest::newRow("12:30 PM") << "12:30 PM" << 750;
    QTest::newRow("12 AM is midnight") << "12 AM" << 0;
    QTest::newRow("12:00 PM is noon") << "12:00 PM" << 720;
    QTest::newRow("seconds dropped") << "9:15:30 AM" << 555;
    QTest::newRow("p.m.") << "4:05 p.m." << 965;
    // Without AM or PM the hour is read on a 24-hour clock, so 13:45 is 825 and a bare 9 is 540.
    // With a suffix, hours 13 and 0 are refused.
    QTest::newRow("24-hour") << "13:45" << 825;
    QTest::newRow("bare hour") << "9" << 540;
    QTest::newRow("13 PM") << "13 PM" << -1;
    QTest::newRow("0 AM") << "0 AM" << -1;
    QTest::newRow("minutes 60") << "9:60" << -1;
    QTest::newRow("hour 24") << "24:00" << -1;
    QTest::newRow("words") << "noon" << -1;
    QTest::newRow("empty") << "" << -1;
}

void TestDatesAndTimes::parseTime() {
    QFETCH(QString, text);
    QFETCH(int, minutes);
    QCOMPARE(timeofday::parseMinutes(text).value_or(-1), minutes);
}

void TestDatesAndTimes::timeLabel_data() {
    QTest::addColumn<int>("minutes");
    QTest::addColumn<QString>("label");
    QTest::newRow("midnight") << 0 << "12:00 AM";
    QTest::newRow("morning") << 555 << "9:15 AM";
    QTest::newRow("noon") << 720 << "12:00 PM";
    QTest::newRow("evening") << 1439 << "11:59 PM";
}

// Each label must parse back to the minutes it came from, which checks the round trip at midnight,
// noon and the day's last minute.
void TestDatesAndTimes::timeLabel() {
    QFETCH(int, minutes);
    QFETCH(QString, label);
    QCOMPARE(timeofday::label(minutes), label);
    QCOMPARE(timeofday::parseMinutes(label).value_or(-1), minutes);
}

BRAIDMERE_TEST(TestDatesAndTimes)
#include "TestDatesAndTimes.moc"
