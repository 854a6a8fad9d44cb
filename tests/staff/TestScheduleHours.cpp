// The scheduled hours of a time-clock period and the schedule rules over a real database file: Save's
// checks and the values it writes, the total kept beside the first period, the key's copy, and the
// periods the searches list and in which order.
#include "data/Connections.h"
#include "data/DataAccess.h"
#include "data/DataTesting.h"
#include "staff/ScheduleHours.h"
#include "staff/ScheduleReport.h"
#include "staff/Schedules.h"
#include "support/FreshDatabase.h"
#include "support/TestCase.h"

using namespace braidmere;
using namespace braidmere::test;

namespace {

// Each weekday's in and out time, Sunday first.
using WeekTimes = QList<std::pair<QString, QString>>;

// The week of the worked example: Sunday off, Saturday from midnight.
WeekTimes workedWeek() {
    // Pairs run Sunday to Saturday as (in, out). Traced through hours(), Monday gives 8 hours.
    // Tuesday gives 8.5 and Wednesday's 10:00 PM to 2:00 AM gives 4. Thursday gives 7.5 and Friday
    // 4.33. Saturday's empty in reads as midnight, so midnight to 1:00 PM gives 13. Sunday's empty
    // pair adds nothing, for 45.33 in all.
    return {{"", ""},
            {"9:00 AM", "5:00 PM"},
            {"9:00 AM", "5:30 PM"},
            {"10:00 PM", "2:00 AM"},
            {"12:30 PM", "8:00 PM"},
            {"8:00 AM", "12:20 PM"},
            {"", "1:00 PM"}};
}

// Only Monday's times, the other days empty.
WeekTimes mondayOnly(const QString& in, const QString& out) {
    // Seven empty pairs come first, so each weekday has an entry for the callers' at(day) reads.
    // Index 1 is Monday because the list starts on Sunday.
    WeekTimes week(7, {QString(), QString()});
    week[1] = {in, out};
    return week;
}

// Copies the week into the period's per-day in and out arrays. The week must hold seven entries,
// since at() is read for each index from 0 to 6.
SchedulePeriod schedulePeriod(QDate begin, QDate end, const WeekTimes& week) {
    SchedulePeriod period{begin, end, {}, {}};
    for (int day = 0; day < 7; ++day) {
        period.in[size_t(day)] = week.at(day).first;
        period.out[size_t(day)] = week.at(day).second;
    }
    return period;
}

// Interleaves the week into the flat times array: day d's in goes to index 2d and its out to 2d+1.
// Monday's pair therefore sits at 2 and 3, the layout saveStoresTimeLabels compares against.
Schedules::PeriodTexts scheduleTexts(const QString& employee, const QString& begin, const QString& end,
                                     const WeekTimes& week) {
    Schedules::PeriodTexts texts{employee, begin, end, {}};
    for (int day = 0; day < 7; ++day) {
        texts.times[size_t(day * 2)] = week.at(day).first;
        texts.times[size_t(day * 2 + 1)] = week.at(day).second;
    }
    return texts;
}

// Writes one EmpSchedule row straight through SQL without Save's checks, so tests can store
// backwards periods, unreadable times and wrong totals. Values follow the column list: key, begin,
// end, total, then in and out for each day from Sunday. That makes 18, one per placeholder. Dates
// go in as ISO text, and the default total binds a null QVariant.
void insertSchedule(int id, const QString& begin, const QString& end, const WeekTimes& week,
                    const QVariant& total = {}) {
    QVariantList values{id, begin, end, total};
    for (const auto& [in, out] : week)
        values << in << out;
    RUN_OK(GetConnection(),
           QStringLiteral("INSERT INTO EmpSchedule (EmpSchedID, DateScheduledBegin, DateScheduledEnd, "
                          "AllTotalHours, SundayTime, SundayTimeE, MondayTime, MondayTimeE, TuesdayTime, "
                          "TuesdayTimeE, WednesdayTime, WednesdayTimeE, ThursdayTime, ThursdayTimeE, "
                          "FridayTime, FridayTimeE, SaturdayTime, SaturdayTimeE) "
                          "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
           values);
}

// Collects the first column of each row as a key, in the statement's order. A failed read only
// warns and returns the keys gathered so far. The caller's comparison then fails on the short list
// instead of the test stopping here.
QList<qint64> listedSchedules(const Statement& statement) {
    QList<qint64> keys;
    const Result<void> read =
        Read(GetConnection(), statement, [&](const DataRow& row) { keys << row.int64(0); });
    if (!read)
        qWarning().noquote() << read.error();
    return keys;
}

} // namespace

// Registers the struct as a Qt meta-type, which QTest::addColumn and QFETCH need to carry it in a
// data column.
Q_DECLARE_METATYPE(Schedules::PeriodTexts)

class TestScheduleHours : public TestCase {
    Q_OBJECT
private Q_SLOTS:
    void hours_data();
    void hours();
    void saveChecks_data();
    void saveChecks();
    void saveStoresTimeLabels();
    void firstTotalStoredWhenItDiffers();
    void firstTotalKeptWhenATimeDoesNotRead();
    void keyCopyFollowsTheRow();
    void rangeLists_data();
    void rangeLists();
    void listsReadByIndex_data();
    void listsReadByIndex();
    void reportRangeReadByIndex();
    void sortsByStoredValue_data();
    void sortsByStoredValue();
    void readRange_data();
    void readRange();

private:
    // Each test function starts on a new database file, so rows inserted by one test never reach
    // the next. A failed start stops the test and shows the error text.
    void setUp() override {
        const Result<void> started = startFreshDatabase();
        QVERIFY2(started.ok(), qPrintable(started.error()));
    }
};

// An empty total marks a row that compute2 must refuse, with refusal as the expected error. An
// empty out counts as midnight, so 9:00 AM to nothing gives -9.00, counted once because the week
// holds one Monday. An empty in gives 0 to 17:00, which is 17.00. Equal in and out give 0, not 24.
// Minutes round to two places: 20 minutes give 0.33 and 40 give 0.67.
void TestScheduleHours::hours_data() {
    QTest::addColumn<QDate>("begin");
    QTest::addColumn<QDate>("end");
    QTest::addColumn<WeekTimes>("week");
    QTest::addColumn<QString>("total"); // empty: refused
    QTest::addColumn<QString>("refusal");
    // 2025-03-02 is a Sunday and 2025-03-03 a Monday, so the one-day rows count Monday's times
    // only.
    const QDate sunday(2025, 3, 2);
    const QDate monday(2025, 3, 3);
    QTest::newRow("the worked week") << sunday << QDate(2025, 3, 8) << workedWeek() << "45.33" << QString();
    QTest::newRow("two weeks count each day twice")
        << sunday << QDate(2025, 3, 15) << workedWeek() << "90.67" << QString();
    QTest::newRow("one day counts its weekday only")
        << monday << monday << workedWeek() << "8.00" << QString();
    QTest::newRow("9:00 AM to 10:00 AM")
        << monday << monday << mondayOnly("9:00 AM", "10:00 AM") << "1.00" << QString();
    QTest::newRow("10:00 PM to 2:00 AM crosses midnight")
        << monday << monday << mondayOnly("10:00 PM", "2:00 AM") << "4.00" << QString();
    QTest::newRow("11:00 PM to 11:00 PM is no time, not a day")
        << monday << monday << mondayOnly("11:00 PM", "11:00 PM") << "0.00" << QString();
    QTest::newRow("in 9:00 AM with out empty, over a week")
        << sunday << QDate(2025, 3, 8) << mondayOnly("9:00 AM", "") << "-9.00" << QString();
    QTest::newRow("in empty with out 5:00 PM")
        << monday << monday << mondayOnly("", "5:00 PM") << "17.00" << QString();
    QTest::newRow("both empty") << monday << monday << mondayOnly("", "") << "0.00" << QString();
    QTest::newRow("20 minutes") << monday << monday << mondayOnly("9:00 AM", "9:20 AM") << "0.33"
                                << QString();
    QTest::newRow("40 minutes") << monday << monday << mondayOnly("9:00 AM", "9:40 AM") << "0.67"
                                << QString();
    // Half an hour every day for 2,469 days.
    QTest::newRow("1,234.5 hours, no thousands separator")
        << QDate(2020, 1, 1) << QDate(2026, 10, 4) << WeekTimes(7, {"9:00 AM", "9:30 AM"}) << "1234.50"
        << QString();
    // Wednesday 4 hours overnight, Thursday 7.5.
    QTest::newRow("a period from a Wednesday")
        << QDate(2025, 3, 5) << QDate(2025, 3, 6) << workedWeek() << "11.50" << QString();
    // Both times lack minutes, and one uses loose case and the other a bare P. Read as 9:00 AM and
    // 4:00 PM they give 7 hours.
    QTest::newRow("the loose forms typed and picked")
        << monday << monday << mondayOnly("9 Am", "4P") << "7.00" << QString();
    // The reversed dates are refused with the end-before-begin text, and no total is given.
    QTest::newRow("last day before the first")
        << monday << sunday << workedWeek() << QString() << schedule::endBeforeBeginText();
    // The refusal names the box by its label, Monday End:, and quotes the text that did not read.
    QTest::newRow("a time that does not read, on a day of the period")
        << monday << monday << mondayOnly("9:00 AM", "5 o'clock") << QString()
        << schedule::notATimeText(QStringLiteral("Monday End:"), QStringLiteral("5 o'clock"));
    // Saturday lies outside a Monday-only period, so its unreadable in time is never read. The
    // total stays Monday's 1.00.
    WeekTimes saturdayUnread = mondayOnly("9:00 AM", "10:00 AM");
    saturdayUnread[6] = {"noon-ish", ""};
    QTest::newRow("a time that does not read on a day outside the period")
        << monday << monday << saturdayUnread << "1.00" << QString();
}

// Besides text(), the stored value is turned back into text. The value kept for the database must
// therefore give the same two-place figure.
void TestScheduleHours::hours() {
    QFETCH(QDate, begin);
    QFETCH(QDate, end);
    QFETCH(WeekTimes, week);
    QFETCH(QString, total);
    QFETCH(QString, refusal);
    const Result<ScheduledHours> hours = compute2(schedulePeriod(begin, end, week));
    if (total.isEmpty()) {
        QVERIFY(!hours);
        QCOMPARE(hours.error(), refusal);
        return;
    }
    QVERIFY2(hours.ok(), qPrintable(hours.error()));
    QCOMPARE(hours.value().text(), total);
    QCOMPARE(ScheduledHours::textOf(hours.value().stored()), total);
}

// Each row fills in the fields checked before its own, so the expected kind shows which check
// fails first. With everything empty, only the missing employee is reported. The leading space in
// that message is part of the expected text.
void TestScheduleHours::saveChecks_data() {
    QTest::addColumn<Schedules::PeriodTexts>("texts");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("message");
    const WeekTimes week = mondayOnly("9:00 AM", "5:00 PM");
    using Kind = Schedules::SaveRefusal::Kind;
    QTest::newRow("no employee, and nothing else")
        << scheduleTexts("", "", "", week) << int(Kind::NoEmployee)
        << " You must now click cancel, since you did not choose to enter an employee.";
    QTest::newRow("no first day") << scheduleTexts("7", "", "", week) << int(Kind::NoBegin)
                                  << "You must enter a Date for the Begin Schedule Period.";
    QTest::newRow("no last day") << scheduleTexts("7", "3/2/2025", "", week) << int(Kind::NoEnd)
                                 << "You must enter a Date for the End Schedule Period";
    QTest::newRow("last day before the first") << scheduleTexts("7", "3/8/2025", "3/2/2025", week)
                                               << int(Kind::EndBeforeBegin) << schedule::endBeforeBeginText();
    // March has no day 32, so the begin text does not read as a date, though the end date does.
    QTest::newRow("a first day that is no date")
        << scheduleTexts("7", "3/32/2025", "3/8/2025", week) << int(Kind::NotADate)
        << "Date Schedule Begin: \"3/32/2025\" is not a date. Type a date such as 3/2/2025.";
    // Refused even on a day outside the period: it would be stored.
    QTest::newRow("a time that is no time")
        << scheduleTexts("7", "3/3/2025", "3/3/2025", mondayOnly("9", "25P")) << int(Kind::NotATime)
        << schedule::notATimeText(QStringLiteral("Monday End:"), "25P");
}

// Only refusals are checked here. The kind is compared as an int because the data column stores it
// that way.
void TestScheduleHours::saveChecks() {
    QFETCH(Schedules::PeriodTexts, texts);
    QFETCH(int, kind);
    QFETCH(QString, message);
    const auto prepared = Schedules::PrepareSave(texts);
    QVERIFY(!prepared);
    QCOMPARE(int(prepared.failure().kind), kind);
    QCOMPARE(prepared.error(), message);
}

// Sunday gets a loose "9 Am" and Saturday a blank in, and the begin date has a two-digit year.
// Save accepts all of them. It stores each time as its full label, such as "9:00 AM", and the
// blank as empty, in the 2d and 2d+1 layout of scheduleTexts.
void TestScheduleHours::saveStoresTimeLabels() {
    WeekTimes week = workedWeek();
    week[0] = {"9 Am", "12:30 PM"};
    week[6] = {" ", "1 pm"};
    const auto prepared = Schedules::PrepareSave(scheduleTexts("7", "3/2/25", "3/8/2025", week));
    QVERIFY2(prepared.ok(), qPrintable(prepared.error()));
    const std::array<QString, 14> labels = {"9:00 AM", "12:30 PM", "9:00 AM", "5:00 PM",  "9:00 AM",
                                            "5:30 PM", "10:00 PM", "2:00 AM", "12:30 PM", "8:00 PM",
                                            "8:00 AM", "12:20 PM", "",        "1:00 PM"};
    QCOMPARE(prepared.value().times, labels);
    // The worked week with Sunday's 3.5 hours.
    QCOMPARE(prepared.value().total.text(), QStringLiteral("48.83"));
}

// Rows 3 and 9 share the worked week but hold wrong totals, 12 and 1. The temporary trigger logs
// the key of each updated row. The test can then see which rows StoreFirstTotal wrote, not just
// their final values.
void TestScheduleHours::firstTotalStoredWhenItDiffers() {
    QSqlDatabase db = GetConnection();
    insertSchedule(3, "2025-03-02", "2025-03-08", workedWeek(), 12.0);
    insertSchedule(9, "2025-03-02", "2025-03-08", workedWeek(), 1.0);
    RUN_OK(db, QStringLiteral("CREATE TEMP TABLE scheduleWrites (id INTEGER)"));
    RUN_OK(db, QStringLiteral("CREATE TEMP TRIGGER scheduleWritten AFTER UPDATE ON EmpSchedule BEGIN "
                              "INSERT INTO scheduleWrites VALUES (NEW.EmpSchedID); END"));
    // The first call sets row 3's total to 45.33, the worked week's total.
    QVERIFY(Schedules::StoreFirstTotal().ok());
    QCOMPARE(
        scalar(db, QStringLiteral("SELECT AllTotalHours FROM EmpSchedule WHERE EmpSchedID = 3")).toDouble(),
        45.33);
    // Only the first period, and a second opening writes nothing.
    QVERIFY(Schedules::StoreFirstTotal().ok());
    // One write is logged, row 3's on the first call. The second call writes nothing, and row 9 is
    // never touched.
    QCOMPARE(column(db, QStringLiteral("SELECT id FROM scheduleWrites")), QStringList{"3"});
    QCOMPARE(
        scalar(db, QStringLiteral("SELECT AllTotalHours FROM EmpSchedule WHERE EmpSchedID = 9")).toDouble(),
        1.0);
}

// Thursday's out "8h" does not read, so the total cannot be worked out. The call fails with the
// schedule's key and the time's refusal, and the stored 12.5 is left as it was.
void TestScheduleHours::firstTotalKeptWhenATimeDoesNotRead() {
    QSqlDatabase db = GetConnection();
    WeekTimes week = workedWeek();
    week[4].second = QStringLiteral("8h");
    insertSchedule(4, "2025-03-02", "2025-03-08", week, 12.5);
    const Result<void> stored = Schedules::StoreFirstTotal();
    QVERIFY(!stored);
    QCOMPARE(stored.error(),
             "The total hours of schedule 4 were not worked out: " +
                 schedule::notATimeText(QStringLiteral("Thursday End:"), QStringLiteral("8h")));
    QCOMPARE(scalar(db, QStringLiteral("SELECT AllTotalHours FROM EmpSchedule")).toDouble(), 12.5);
    // Nothing to do on no periods.
    RUN_OK(db, QStringLiteral("DELETE FROM EmpSchedule"));
    QVERIFY(Schedules::StoreFirstTotal().ok());
}

// The first insert gives no key, so the database picks 1. The second gives 21 and a copy of 'x'.
// Both copies read back equal to their row's key, so the copy follows the key whatever an insert
// supplies.
void TestScheduleHours::keyCopyFollowsTheRow() {
    QSqlDatabase db = GetConnection();
    RUN_OK(db, QStringLiteral("INSERT INTO EmpSchedule (EmployeeID) VALUES (7)"));
    RUN_OK(db, QStringLiteral("INSERT INTO EmpSchedule (EmpSchedID, EmpSchedID1) VALUES (21, 'x')"));
    QCOMPARE(column(db, QStringLiteral("SELECT EmpSchedID1 FROM EmpSchedule ORDER BY EmpSchedID")),
             (QStringList{"1", "21"}));
}

// Traced against rangeLists' eight periods, a period is listed when its begin is on or after first
// and its end on or before last, as stored and never swapped. For 5/5 to 5/10, period 7 (begin
// 5/12, end 5/4) passes both tests, while 8 (end 5/11) and 1 (begin 5/4) fail. With first after
// last, only 7 still passes.
void TestScheduleHours::rangeLists_data() {
    QTest::addColumn<QDate>("first");
    QTest::addColumn<QDate>("last");
    QTest::addColumn<QList<qint64>>("listed");
    QTest::newRow("5/5/02 to 5/10/02: only whole periods inside")
        << QDate(2002, 5, 5) << QDate(2002, 5, 10) << QList<qint64>{2, 3, 4, 6, 7};
    QTest::newRow("the same day in both") << QDate(2002, 5, 5) << QDate(2002, 5, 5) << QList<qint64>{3, 7};
    QTest::newRow("first after last") << QDate(2002, 5, 10) << QDate(2002, 5, 5) << QList<qint64>{7};
}

// Every data row inserts the same eight periods and sorts them by key, so listed is in ascending
// key order.
void TestScheduleHours::rangeLists() {
    QFETCH(QDate, first);
    QFETCH(QDate, last);
    QFETCH(QList<qint64>, listed);
    const WeekTimes week = mondayOnly("9:00 AM", "5:00 PM");
    insertSchedule(1, "2002-05-04", "2002-05-08", week); // begins before the range
    insertSchedule(2, "2002-05-05", "2002-05-10", week);
    insertSchedule(3, "2002-05-05", "2002-05-05", week);
    insertSchedule(4, "2002-05-06", "2002-05-09", week);
    insertSchedule(5, "2002-05-06", "2002-05-11", week); // ends after it
    // Typed backwards in an older file: listed whenever the first day is on or before its beginning and
    // the last on or after its end, wherever the beginning lies.
    insertSchedule(6, "2002-05-09", "2002-05-06", week);
    insertSchedule(7, "2002-05-12", "2002-05-04", week);
    insertSchedule(8, "2002-05-12", "2002-05-11", week);
    QCOMPARE(listedSchedules(Schedules::PeriodsWithin(first, last, QStringLiteral("EmpSchedID"))), listed);
}

// Ten years of weekly periods: a month's are found by index, and every period sorted on a date, name,
// hours or time column (by its time of day) is read in an index's order, never the whole table sorted
// before the first row.
void TestScheduleHours::listsReadByIndex_data() {
    // Nine sort columns, each over every period and over December 2025, give eighteen rows.
    QTest::addColumn<QString>("sortColumn");
    QTest::addColumn<bool>("month");
    for (const char* column : {"EmpSchedID", "EmployeeID", "LastName", "AllTotalHours", "DateScheduledBegin",
                               "DateScheduledEnd", "SundayTime", "WednesdayTimeE", "SaturdayTimeE"}) {
        QTest::addRow("every period by %s", column) << QString::fromLatin1(column) << false;
        QTest::addRow("a month by %s", column) << QString::fromLatin1(column) << true;
    }
}

// Only the query plan is read, never rows. A month's search must not scan the table and must use
// idx_EmpSchedule_Backwards. Listing every period, or a month by key, must also plan no temporary
// B-tree for ORDER BY. A month sorted on another column is not checked for one.
void TestScheduleHours::listsReadByIndex() {
    QFETCH(QString, sortColumn);
    QFETCH(bool, month);
    const Statement statement =
        month ? Schedules::PeriodsWithin(QDate(2025, 12, 1), QDate(2025, 12, 31), sortColumn)
              : Schedules::AllPeriods(sortColumn);
    const QString steps = queryPlan(GetConnection(), statement.sql, statement.values);
    if (month) {
        QVERIFY2(!steps.contains(QStringLiteral("SCAN ")), qPrintable(steps));
        QVERIFY2(steps.contains(QStringLiteral("USING INDEX idx_EmpSchedule_Backwards")), qPrintable(steps));
    }
    if (!month || sortColumn == QLatin1String("EmpSchedID"))
        QVERIFY2(!steps.contains(QStringLiteral("TEMP B-TREE FOR ORDER BY")), qPrintable(steps));
}

// The schedule report of a year reads that year's periods, not every employee's ten years by employee.
void TestScheduleHours::reportRangeReadByIndex() {
    // Period 1 begins 5/4, before the range, and is left out. The backwards period 2 and period 3
    // are read. The plan is checked separately from the rows, so a full scan fails even when the
    // rows are right.
    const WeekTimes week = mondayOnly("9:00 AM", "5:00 PM");
    insertSchedule(1, "2002-05-04", "2002-05-08", week);
    insertSchedule(2, "2002-05-12", "2002-05-04", week); // typed backwards
    insertSchedule(3, "2002-05-06", "2002-05-11", week);
    const Statement year = ScheduleReport::rangeRows(QDate(2002, 5, 5), QDate(2002, 5, 11));
    const QString steps = queryPlan(GetConnection(), year.sql, year.values);
    QVERIFY2(!steps.contains(QStringLiteral("SCAN ")), qPrintable(steps));
    QStringList begins;
    // Column 3 of each report row holds the begin date as stored.
    QVERIFY(Read(GetConnection(), year, [&](const DataRow& row) { begins << row.text(3); }).ok());
    QCOMPARE(begins, (QStringList{"2002-05-12", "2002-05-06"}));
}

// Each row names a column whose values would sort another way as text. Hours 9.5, 10 and 2 sorted
// as numbers give keys 3, 1, 2. Monday's in times, empty, 9:00 AM and 12:30 PM, give 3, 1, 2 by
// time of day, while text would put 12:30 PM before 9:00 AM.
void TestScheduleHours::sortsByStoredValue_data() {
    QTest::addColumn<QString>("sortColumn");
    QTest::addColumn<QList<qint64>>("order");
    QTest::newRow("end dates by day, not as text") << "DateScheduledEnd" << QList<qint64>{2, 1, 3};
    QTest::newRow("hours as numbers") << "AllTotalHours" << QList<qint64>{3, 1, 2};
    QTest::newRow("times by the time of day, empty first") << "MondayTime" << QList<qint64>{3, 1, 2};
    QTest::newRow("the key") << "EmpSchedID" << QList<qint64>{1, 2, 3};
}

void TestScheduleHours::sortsByStoredValue() {
    QFETCH(QString, sortColumn);
    QFETCH(QList<qint64>, order);
    insertSchedule(1, "2002-05-01", "2002-05-10", mondayOnly("9:00 AM", ""), 9.5);
    insertSchedule(2, "2002-05-01", "2002-05-05", mondayOnly("12:30 PM", ""), 10.0);
    insertSchedule(3, "2002-05-01", "2002-05-12", mondayOnly("", ""), 2.0);
    QCOMPARE(listedSchedules(Schedules::AllPeriods(sortColumn)), order);
}

// An empty refusal means ReadRange succeeds, and an invalid from then means no range came back.
// Both boxes empty is not refused and yields no range, which leaves the message to the screen. One
// empty or blank-only box is refused. "5/5/02" reads as 5 May 2002.
void TestScheduleHours::readRange_data() {
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("last");
    QTest::addColumn<QString>("refusal"); // empty: read
    QTest::addColumn<QDate>("from");
    QTest::addColumn<QDate>("to");
    const QString oneEmpty =
        QStringLiteral("Enter a date in both boxes, or the same date in both to search one day.");
    QTest::newRow("both empty: the screen's own message") << ""
                                                          << "" << QString() << QDate() << QDate();
    QTest::newRow("a range") << "5/5/02"
                             << "5/10/02" << QString() << QDate(2002, 5, 5) << QDate(2002, 5, 10);
    QTest::newRow("first empty") << ""
                                 << "5/10/02" << oneEmpty << QDate() << QDate();
    QTest::newRow("last blank") << "5/5/02"
                                << "  " << oneEmpty << QDate() << QDate();
    QTest::newRow("not a date") << "5/5/02"
                                << "May tenth"
                                << "\"May tenth\" is not a date. Enter dates such as 5/5/02." << QDate()
                                << QDate();
}

void TestScheduleHours::readRange() {
    QFETCH(QString, first);
    QFETCH(QString, last);
    QFETCH(QString, refusal);
    QFETCH(QDate, from);
    QFETCH(QDate, to);
    // error() is compared even on success, where it must be empty.
    const auto range = Schedules::ReadRange(first, last);
    QCOMPARE(range.error(), refusal);
    if (!refusal.isEmpty())
        return;
    // The value is an optional pair: absent for two empty boxes, else the first and last dates.
    QCOMPARE(range.value().has_value(), from.isValid());
    if (from.isValid()) {
        QCOMPARE(range.value()->first, from);
        QCOMPARE(range.value()->second, to);
    }
}

BRAIDMERE_TEST(TestScheduleHours)
#include "TestScheduleHours.moc"
