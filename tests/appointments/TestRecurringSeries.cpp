// Recurring series: their dates, the count as typed, the check of every date, and the all-or-nothing write.
#include "ApptTesting.h"

#include "appointments/RecurringSeries.h"
#include "support/FreshDatabase.h"
#include "support/TestCase.h"

using namespace braidmere;
using namespace braidmere::test;

// Each private slot runs as a QtTest case, and each _data slot feeds rows to the slot of the same
// name. The expected row counts, such as 3 in aTakenDateIsSkippedAndListed, assume the table is
// empty when a test starts, so setUp must succeed in starting a fresh database.
class TestRecurringSeries : public TestCase {
    Q_OBJECT
private Q_SLOTS:
    void seriesDates_data();
    void seriesDates();
    void counts_data();
    void counts();
    void conflicts_data();
    void conflicts();
    void aConflictOnALaterDateNamesThatDate();
    void theSeriesIsWrittenWithOneId();
    void aTakenDateIsSkippedAndListed();
    void aFailureHalfWayLeavesNoRow();
    void aSeriesStartsInTheBook();
    void aRowStoredAfterHoursIsMet();

private:
    void setUp() override {
        const Result<void> started = startFreshDatabase();
        QVERIFY2(started.ok(), qPrintable(started.error()));
    }
    // Builds a 9:00 am appointment (9 * 60 = 540 minutes) for Ann Lee on the start date. Its
    // length is not set here: BookSeries takes the length as a separate argument.
    static appts::NewAppointment cut(QDate start) {
        appts::NewAppointment a;
        a.employee = QStringLiteral("Ann Lee");
        a.date = start;
        a.startMinutes = 9 * 60;
        a.customer = QStringLiteral("Dee");
        a.task = QStringLiteral("Cut");
        return a;
    }
};

// step is a number of days, or appts::kMonthly. In the monthly rows each date follows the one
// before it, not the start day. From 31 January 2024 that gives 29 February, and then 29 March
// rather than 31 March.
void TestRecurringSeries::seriesDates_data() {
    QTest::addColumn<QDate>("start");
    QTest::addColumn<int>("step");
    QTest::addColumn<int>("count");
    QTest::addColumn<QList<QDate>>("dates");
    QTest::newRow("weekly") << QDate(2024, 3, 5) << 7 << 3
                            << QList<QDate>{{2024, 3, 5}, {2024, 3, 12}, {2024, 3, 19}};
    // 84 days is 12 weeks. From 1 January 2024 that is 30 days to 31 January, plus 29 to 29
    // February in a leap year, plus 25, which lands on 25 March.
    QTest::newRow("every 12 weeks") << QDate(2024, 1, 1) << 84 << 2
                                    << QList<QDate>{{2024, 1, 1}, {2024, 3, 25}};
    QTest::newRow("monthly from 31 January, leap year")
        << QDate(2024, 1, 31) << appts::kMonthly << 4
        << QList<QDate>{{2024, 1, 31}, {2024, 2, 29}, {2024, 3, 29}, {2024, 4, 29}};
    QTest::newRow("monthly from 31 January, common year")
        << QDate(2025, 1, 31) << appts::kMonthly << 3
        << QList<QDate>{{2025, 1, 31}, {2025, 2, 28}, {2025, 3, 28}};
    QTest::newRow("monthly over the year end")
        << QDate(2025, 12, 15) << appts::kMonthly << 2 << QList<QDate>{{2025, 12, 15}, {2026, 1, 15}};
}

void TestRecurringSeries::seriesDates() {
    QFETCH(QDate, start);
    QFETCH(int, step);
    QFETCH(int, count);
    QFETCH(QList<QDate>, dates);
    QCOMPARE(appts::SeriesDates(start, step, count), dates);
}

void TestRecurringSeries::counts_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("count"); // 0: refused
    QTest::newRow("one") << "1" << 1;
    // Halves round to even: 2.5 gives 2 and 3.5 gives 4. So 0.5 rounds to 0 and is refused like a
    // typed zero.
    QTest::newRow("a half rounds to even, down") << "2.5" << 2;
    QTest::newRow("a half rounds to even, up") << "3.5" << 4;
    QTest::newRow("blanks around") << " 12 " << 12;
    // 520 is 52 weekly dates times ten years and is the largest count accepted; 521 is refused.
    QTest::newRow("ten years of weeks") << "520" << 520;
    QTest::newRow("one more") << "521" << 0;
    QTest::newRow("zero") << "0" << 0;
    QTest::newRow("a half rounds to zero") << "0.5" << 0;
    QTest::newRow("negative") << "-1" << 0;
    QTest::newRow("text") << "abc" << 0;
    QTest::newRow("empty") << "" << 0;
}

void TestRecurringSeries::counts() {
    QFETCH(QString, typed);
    QFETCH(int, count);
    const Result<int> parsed = appts::ParseSeriesCount(typed);
    // Parsing succeeds exactly when a count is expected. Every refusal must carry a non-empty
    // error for the user.
    QCOMPARE(parsed.ok(), count != 0);
    if (count != 0)
        QCOMPARE(parsed.value(), count);
    else
        QVERIFY(!parsed.error().isEmpty());
}

void TestRecurringSeries::conflicts_data() {
    // The new appointment is 9:00 to 9:30 every week from 3/5/2024; the existing row is on the second date.
    QTest::addColumn<QString>("start");
    QTest::addColumn<int>("length");
    QTest::addColumn<QStringList>("messages");
    // %1 and %2 are the existing row's start and end in "h:mm:ss AP" form. The messages are
    // compared character for character, so the spacing and punctuation must stay exactly as
    // written.
    const QString overlap = QStringLiteral(
        "The time '%1' to '%2' on  '3/12/2024',was previously assigned toKim' and is conflicting with the "
        "appointment you are trying to make.You should delete this old appointment before continuing");
    // Ranges that only touch do not conflict: 9:30 to 10:00 against the new 9:00 to 9:30.
    QTest::newRow("right after: 9:30 to 10:00") << "9:30 am" << 30 << QStringList{};
    QTest::newRow("right before: 8:30 to 9:00") << "8:30 am" << 30 << QStringList{};
    QTest::newRow("overlapping: 9:15 to 9:45")
        << "9:15 am" << 30
        << QStringList{overlap.arg(QStringLiteral("9:15:00 AM"), QStringLiteral("9:45:00 AM"))};
    // When both rows start at the same time, a different message is given, naming the start and
    // the existing customer.
    QTest::newRow("same start")
        << "9:00 am" << 15
        << QStringList{
               QStringLiteral("There is a Time(s) Conflict '9:00 am'  has already been taken on Beginning "
                              "'3/12/2024' by Customer 'Kim'Or is a Day Off for Employee. You should delete "
                              "the old conflicting appointment before assigning this new appointment")};
    // A length of 720 is a day off. The end shown is 10:15 PM, not start plus 720 minutes (7:00
    // PM), and a second message about the day off follows.
    QTest::newRow("a day off covers the whole day")
        << "7:00 am" << 720
        << QStringList{overlap.arg(QStringLiteral("7:00:00 AM"), QStringLiteral("10:15:00 PM")),
                       QStringLiteral(" Your employee is scheduled for a day off. Delete day off first.")};
    // A length of 1 is a time out, which blocks from its start to 10:15 PM. A length of 2 is a
    // time in, which blocks up to 15 minutes after its start. So 8:45 frees the book at 9:00,
    // which only touches the new row.
    QTest::newRow("a time out from 9:15 on")
        << "9:15 am" << 1
        << QStringList{overlap.arg(QStringLiteral("9:15:00 AM"), QStringLiteral("10:15:00 PM"))};
    QTest::newRow("a time in until 8:45") << "8:45 am" << 2 << QStringList{};
}

void TestRecurringSeries::conflicts() {
    QFETCH(QString, start);
    QFETCH(int, length);
    QFETCH(QStringList, messages);
    // The existing row is on 3/12, the second of the three weekly dates.
    addAppointment(QStringLiteral("Ann Lee"), QDate(2024, 3, 12), start, QStringLiteral("Kim"),
                   QStringLiteral("Any"), length);
    // Another staff member's rows never conflict.
    addAppointment(QStringLiteral("Bo Ray"), QDate(2024, 3, 5), QStringLiteral("9:00 am"),
                   QStringLiteral("Zed"), QStringLiteral("Cut"), 30);
    const QList<QDate> dates = appts::SeriesDates(QDate(2024, 3, 5), 7, 3);
    const auto found = appts::CheckRecurringConflicts(QStringLiteral("Ann Lee"), dates, 9 * 60, 30);
    QVERIFY(found.ok());
    // An empty optional means no date conflicts; otherwise every expected message must be present,
    // in order.
    QCOMPARE(found.value().has_value(), !messages.isEmpty());
    if (found.value())
        QCOMPARE(found.value()->messages, messages);
}

// Six weekly dates run from 3/5 to 4/9. The time in at 8:00 frees the book at 8:15, before the new
// 9:00 start. Only the 9:00 time in on 4/9 reaches the series.
void TestRecurringSeries::aConflictOnALaterDateNamesThatDate() {
    addAppointment(QStringLiteral("Ann Lee"), QDate(2024, 3, 26), QStringLiteral("8:00 am"),
                   QStringLiteral("Kim"), QStringLiteral("Any"), 2); // time in at 8:00: free from 8:15 on
    addAppointment(QStringLiteral("Ann Lee"), QDate(2024, 4, 2), QStringLiteral("6:00 am"),
                   QStringLiteral("Lou"), QStringLiteral("Any"),
                   2); // time in before opening: only the first row
    addAppointment(QStringLiteral("Ann Lee"), QDate(2024, 4, 9), QStringLiteral("9:00 am"),
                   QStringLiteral("Mo"), QStringLiteral("Any"), 2); // time in at 9:00: meets the 9:00 row
    const QList<QDate> dates = appts::SeriesDates(QDate(2024, 3, 5), 7, 6);
    // The employee is given in lower case and still matches rows stored as "Ann Lee".
    const auto found = appts::CheckRecurringConflicts(QStringLiteral("ann lee"), dates, 9 * 60, 60);
    QVERIFY(found.ok() && found.value());
    QCOMPARE(found.value()->date, QDate(2024, 4, 9));
    QCOMPARE(found.value()->existing.customer, QStringLiteral("Mo"));
    // The 4/9 row starts at 9:00 like the series, so sameStart is set.
    QVERIFY(found.value()->sameStart);
}

// A 14-day step gives 3/5, 3/19, 4/2 and 4/16. The series id is the smallest Index written, so all
// four rows share the first row's Index.
void TestRecurringSeries::theSeriesIsWrittenWithOneId() {
    const QList<QDate> dates = appts::SeriesDates(QDate(2024, 3, 5), 14, 4);
    const Result<appts::SeriesOutcome> booked = appts::BookSeries(cut(dates.first()), 30, dates);
    QVERIFY2(booked.ok(), qPrintable(booked.error()));
    QCOMPARE(booked.value().booked, dates);
    QVERIFY(booked.value().skipped.isEmpty());
    const qint64 first =
        scalar(GetConnection(), QStringLiteral("SELECT min(\"Index\") FROM tbl_Appointments")).toLongLong();
    QCOMPARE(booked.value().seriesId, first);
    // Each row is flattened into one string. FreeText shows 000-0000 because cut sets none, and
    // the last field is 1 when SeriesID equals the first Index.
    QCOMPARE(column(GetConnection(),
                    QStringLiteral(
                        "SELECT \"Date\" || ' ' || StartTime || ' ' || StartMinutes || ' ' || Length || ' ' "
                        "|| FreeText || ' ' || (SeriesID = ?) FROM tbl_Appointments ORDER BY \"Date\""),
                    {first}),
             (QStringList{QStringLiteral("2024-03-05 9:00 am 540 30 000-0000 1"),
                          QStringLiteral("2024-03-19 9:00 am 540 30 000-0000 1"),
                          QStringLiteral("2024-04-02 9:00 am 540 30 000-0000 1"),
                          QStringLiteral("2024-04-16 9:00 am 540 30 000-0000 1")}));
}

// The existing 9:15 to 9:45 row overlaps 9:00 to 9:30 on 3/19 only. That date is skipped and
// listed, and the other two are booked, so there are 3 rows including the existing one.
void TestRecurringSeries::aTakenDateIsSkippedAndListed() {
    addAppointment(QStringLiteral("Ann Lee"), QDate(2024, 3, 19), QStringLiteral("9:15 am"),
                   QStringLiteral("Kim"), QStringLiteral("Cut"), 30);
    const QList<QDate> dates = appts::SeriesDates(QDate(2024, 3, 5), 7, 3);
    const Result<appts::SeriesOutcome> booked = appts::BookSeries(cut(dates.first()), 30, dates);
    QVERIFY(booked.ok());
    QCOMPARE(booked.value().skipped, QList<QDate>{QDate(2024, 3, 19)});
    QCOMPARE(booked.value().booked, (QList<QDate>{QDate(2024, 3, 5), QDate(2024, 3, 12)}));
    QCOMPARE(appointmentCount(), 3);
}

// The trigger aborts the insert for 3/19, the third date, after two rows would already be in. A
// count of 0 shows those two were undone, and the error carries the database's own text.
void TestRecurringSeries::aFailureHalfWayLeavesNoRow() {
    // The database refuses the third row.
    QCOMPARE(
        run(GetConnection(),
            QStringLiteral("CREATE TRIGGER refuse_third BEFORE INSERT ON tbl_Appointments "
                           "WHEN NEW.\"Date\" = '2024-03-19' BEGIN SELECT RAISE(ABORT, 'disk full'); END")),
        QString());
    const QList<QDate> dates = appts::SeriesDates(QDate(2024, 3, 5), 7, 5);
    const Result<appts::SeriesOutcome> booked = appts::BookSeries(cut(dates.first()), 30, dates);
    QVERIFY(!booked.ok());
    QVERIFY(booked.error().contains(QStringLiteral("disk full")));
    QCOMPARE(appointmentCount(), 0);
}

void TestRecurringSeries::aSeriesStartsInTheBook() {
    appts::NewAppointment late = cut(QDate(2024, 3, 5));
    // 10:30 pm is 1350 minutes, past the last start of 10:00 pm (1320). The whole series is
    // refused and no row is written.
    late.startMinutes = 22 * 60 + 30; // 10:30 pm
    const QList<QDate> dates = appts::SeriesDates(late.date, 7, 3);
    const Result<appts::SeriesOutcome> booked = appts::BookSeries(late, 30, dates);
    QVERIFY(!booked.ok());
    QCOMPARE(booked.error(), QStringLiteral("Appointments start from 7:00 am to 10:00 pm, the hours of the "
                                            "book. Please choose a time between them."));
    QCOMPARE(appointmentCount(), 0);
    // The last row itself is in the book.
    late.startMinutes = 22 * 60;
    QVERIFY(appts::BookSeries(late, 30, dates).ok());
    QCOMPARE(appointmentCount(), 3);
}

// A row an older version stored at 10:30 pm still holds the last row: a series at 10:00 pm meets it.
void TestRecurringSeries::aRowStoredAfterHoursIsMet() {
    // addAppointment stores the 10:30 pm row directly, so the book hours are not applied to it.
    addAppointment(QStringLiteral("Ann Lee"), QDate(2024, 3, 12), QStringLiteral("10:30 pm"),
                   QStringLiteral("Kim"), QStringLiteral("Cut"), 30);
    const QList<QDate> dates = appts::SeriesDates(QDate(2024, 3, 5), 7, 3);
    // The check at 10:00 pm finds that row on 3/12. BookSeries then skips that date instead of
    // failing the series.
    const auto found = appts::CheckRecurringConflicts(QStringLiteral("Ann Lee"), dates, 22 * 60, 30);
    QVERIFY(found.ok() && found.value());
    QCOMPARE(found.value()->date, QDate(2024, 3, 12));
    QCOMPARE(found.value()->existing.customer, QStringLiteral("Kim"));
    appts::NewAppointment late = cut(QDate(2024, 3, 5));
    late.startMinutes = 22 * 60;
    const Result<appts::SeriesOutcome> booked = appts::BookSeries(late, 30, dates);
    QVERIFY(booked.ok());
    QCOMPARE(booked.value().skipped, QList<QDate>{QDate(2024, 3, 12)});
}

BRAIDMERE_TEST(TestRecurringSeries)
#include "TestRecurringSeries.moc"
