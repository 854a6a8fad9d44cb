// Booking, moving and deleting appointments in the database, and the start minutes of older rows.
#include "ApptTesting.h"

#include "appointments/AppointmentRecords.h"
#include "data/DatabaseStartup.h"
#include "support/FreshDatabase.h"
#include "support/TestCase.h"

using namespace braidmere;
using namespace braidmere::test;

namespace {

appts::NewAppointment booking(const QString& start, const QString& task,
                              const QString& customer = QStringLiteral("Dee")) {
    appts::NewAppointment a;
    a.employee = QStringLiteral("Ann Lee");
    a.date = kDay;
    // The optional is dereferenced without a check, so every start label passed in must be one
    // parseMinutes accepts. Length and free text are not set here; bookingStoresTheRow shows the
    // booking filling them from the task list and a placeholder.
    a.startMinutes = *timeofday::parseMinutes(start);
    a.customer = customer;
    a.task = task;
    return a;
}

} // namespace

// Each test starts on a fresh database holding three tasks: Color (60 minutes), Cut (30) and Day
// Off (720). Staff rows are written straight into tbl_Appointments by name.
class TestAppointmentRecords : public TestCase {
    Q_OBJECT
private Q_SLOTS:
    void bookingStoresTheRow();
    void bookingIsRefused_data();
    void bookingIsRefused();
    void movingChecksTheNewRowsWithoutItsOwn_data();
    void movingChecksTheNewRowsWithoutItsOwn();
    void aSeriesIdFindsExactlyItsLaterRows();
    void olderRowsAreMatchedByTheirStep_data();
    void olderRowsAreMatchedByTheirStep();
    void clearDayDeletesThatStaffMembersDayOnly();
    void theUpgradeFillsStartMinutesFromLabels();

private:
    // The tasks must exist before any booking, because a service missing from the task list is
    // refused with kNeedService.
    void setUp() override {
        const Result<void> started = startFreshDatabase();
        QVERIFY2(started.ok(), qPrintable(started.error()));
        addTask(QStringLiteral("Color"), 60);
        addTask(QStringLiteral("Cut"), 30);
        addTask(QStringLiteral("Day Off"), 720);
    }
};

// The lowercase "color" still finds the 60-minute Color task, and the apostrophe in the customer
// survives because values are bound. 9:15 am is stored as 9*60+15 = 555 minutes, and the returned
// id is the highest Index.
void TestAppointmentRecords::bookingStoresTheRow() {
    appts::NewAppointment a =
        booking(QStringLiteral("9:15 am"), QStringLiteral("color"), QStringLiteral("O'Neil"));
    a.tanLength = 12;
    const Result<qint64> id = appts::BookAppointment(a);
    QVERIFY2(id.ok(), qPrintable(id.error()));
    QCOMPARE(
        id.value(),
        scalar(GetConnection(), QStringLiteral("SELECT max(\"Index\") FROM tbl_Appointments")).toLongLong());
    const Result<std::optional<Appointment>> stored = appts::FindAppointment(id.value());
    QVERIFY(stored.ok() && stored.value());
    const Appointment& row = *stored.value();
    QCOMPARE(row.customer, QStringLiteral("O'Neil"));
    QCOMPARE(row.startTime, QStringLiteral("9:15 am"));
    QCOMPARE(row.startMinutes, std::optional<int>(9 * 60 + 15));
    QCOMPARE(row.length, 60); // the task's length, found without regard to case
    QCOMPARE(row.freeText, QStringLiteral("000-0000"));
    QCOMPARE(row.tanLength, 12);
    QCOMPARE(row.date, kDay);
    QVERIFY(!row.complete);
}

// Overlap cases against Kim's 10:00–11:00: 9:30 Color runs to 10:30, and 10:15 Cut runs
// 10:15–10:45 inside it. Day Off at 8:00 pm would run 720 minutes to 32:00, past the day's end,
// and is still reported as kSlotTaken.
void TestAppointmentRecords::bookingIsRefused_data() {
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("task");
    QTest::addColumn<QString>("customer");
    QTest::addColumn<QString>("message");
    // Ann Lee has Kim from 10:00 to 11:00.
    QTest::newRow("no customer") << "9:00 am"
                                 << "Cut"
                                 << "  " << appts::kNeedCustomer;
    QTest::newRow("no service") << "9:00 am"
                                << " "
                                << "Dee" << appts::kNeedService;
    QTest::newRow("a service not in the task list") << "9:00 am"
                                                    << "Perm"
                                                    << "Dee" << appts::kNeedService;
    QTest::newRow("overlapping the start") << "9:30 am"
                                           << "Color"
                                           << "Dee" << appts::kSlotTaken;
    QTest::newRow("inside") << "10:15 am"
                            << "Cut"
                            << "Dee" << appts::kSlotTaken;
    QTest::newRow("a day off late in the day") << "8:00 pm"
                                               << "Day Off"
                                               << "Ann Lee" << appts::kSlotTaken;
}

// After each refusal the count stays at Kim's one row. The two bookings after that end at 10:00
// and start at 11:00, exactly where Kim's hour starts and ends, so only a strict overlap refuses.
void TestAppointmentRecords::bookingIsRefused() {
    QFETCH(QString, start);
    QFETCH(QString, task);
    QFETCH(QString, customer);
    QFETCH(QString, message);
    addAppointment(QStringLiteral("Ann Lee"), kDay, QStringLiteral("10:00 am"), QStringLiteral("Kim"),
                   QStringLiteral("Color"), 60);
    const Result<qint64> id = appts::BookAppointment(booking(start, task, customer));
    QVERIFY(!id.ok());
    QCOMPARE(id.error(), message);
    QCOMPARE(appointmentCount(), 1);
    // Touching ends are allowed.
    QVERIFY(appts::BookAppointment(booking(QStringLiteral("9:00 am"), QStringLiteral("Color"))).ok());
    QVERIFY(appts::BookAppointment(booking(QStringLiteral("11:00 am"), QStringLiteral("Cut"))).ok());
}

// The Color hour runs 9:00–10:00. Moving it to 9:15 overlaps only its own old slot, which the
// check leaves out. 10:00 ends at 11:00, touching Kim's row; 10:15 ends at 11:15, inside it. Bo
// Ray has nothing on the day. 10:45 pm plus 60 minutes runs to 23:45, past the book's end.
void TestAppointmentRecords::movingChecksTheNewRowsWithoutItsOwn_data() {
    QTest::addColumn<QString>("employee");
    QTest::addColumn<QString>("start");
    QTest::addColumn<bool>("moved");
    // The hour at 9:00 moves; Kim has 11:00 to 11:30.
    QTest::newRow("onto its own rows, a quarter later") << "Ann Lee"
                                                        << "9:15 am" << true;
    QTest::newRow("later, touching the next") << "Ann Lee"
                                              << "10:00 am" << true;
    QTest::newRow("onto the next") << "Ann Lee"
                                   << "10:15 am" << false;
    QTest::newRow("to another staff member") << "Bo Ray"
                                             << "11:00 am" << true;
    QTest::newRow("past the end of the book") << "Ann Lee"
                                              << "10:45 pm" << false;
}

// A refused move is still ok() with the value false, and the row keeps its staff member and time.
// Customer and length stay unchanged in every case.
void TestAppointmentRecords::movingChecksTheNewRowsWithoutItsOwn() {
    QFETCH(QString, employee);
    QFETCH(QString, start);
    QFETCH(bool, moved);
    const qint64 id = addAppointment(QStringLiteral("Ann Lee"), kDay, QStringLiteral("9:00 am"),
                                     QStringLiteral("Dee"), QStringLiteral("Color"), 60);
    addAppointment(QStringLiteral("Ann Lee"), kDay, QStringLiteral("11:00 am"), QStringLiteral("Kim"),
                   QStringLiteral("Cut"), 30);
    const Result<bool> done =
        appts::MoveAppointment(id, employee, kDay.addDays(0), *timeofday::parseMinutes(start));
    QVERIFY(done.ok());
    QCOMPARE(done.value(), moved);
    const Appointment row = *appts::FindAppointment(id).value();
    QCOMPARE(row.employee, moved ? employee : QStringLiteral("Ann Lee"));
    QCOMPARE(row.startTime, moved ? start : QStringLiteral("9:00 am"));
    QCOMPARE(row.customer, QStringLiteral("Dee"));
    QCOMPARE(row.length, 60);
}

// The first row is written with no SeriesID, and the UPDATE then sets it to its own Index; it is
// the only row at that point. Sixty weekly rows follow, each pointing at it.
void TestAppointmentRecords::aSeriesIdFindsExactlyItsLaterRows() {
    const qint64 first = addAppointment(QStringLiteral("Ann Lee"), kDay, QStringLiteral("9:00 am"),
                                        QStringLiteral("Dee"), QStringLiteral("Cut"), 30, false, {}, 0);
    QCOMPARE(run(GetConnection(), QStringLiteral("UPDATE tbl_Appointments SET SeriesID = \"Index\"")),
             QString());
    QList<qint64> later;
    for (int week = 1; week <= 60; ++week)
        later << addAppointment(QStringLiteral("Ann Lee"), kDay.addDays(7 * week), QStringLiteral("9:00 am"),
                                QStringLiteral("Dee"), QStringLiteral("Cut"), 30, false, {}, first);
    // Same staff, customer and time but booked on its own: not part of the series.
    const qint64 single =
        addAppointment(QStringLiteral("Ann Lee"), kDay.addDays(14), QStringLiteral("9:00 am"),
                       QStringLiteral("Dee"), QStringLiteral("Cut"), 30);
    // later.at(9) is week 10, so its later rows are weeks 11 to 60: 50 rows, which with the row
    // itself gives the 51 deleted. Left behind are the first row, weeks 1–9 and the single row at
    // week 2. The single row shares staff, customer and time but has no SeriesID, so the lookup by
    // series id skips it.
    const Appointment middle = *appts::FindAppointment(later.at(9)).value();
    const Result<appts::LaterOccurrences> found = appts::FindLaterOccurrences(middle);
    QVERIFY(found.ok());
    QVERIFY(found.value().bySeriesId);
    QCOMPARE(found.value().ids, later.mid(10)); // every later one, past the old 48-step cap too
    const Result<int> deleted = appts::DeleteWithLaterOccurrences(middle);
    QCOMPARE(deleted.value(), 51);
    QCOMPARE(appointmentCount(), 1 + 9 + 1);
    QVERIFY(appts::FindAppointment(single).value());
    QVERIFY(appts::FindAppointment(first).value());
}

// These rows carry no SeriesID, so matching goes by the gap in days. With no row at +7, the first
// step is 14, matching 14, 28 and 42 but not 21. Kim's row at +7 would give a weekly step if
// customer were ignored. From 2/1/2026, +28 is 3/1 and +56 is 3/29, a month step would miss the
// second.
void TestAppointmentRecords::olderRowsAreMatchedByTheirStep_data() {
    QTest::addColumn<QDate>("start");
    QTest::addColumn<QList<int>>("offsets"); // days after the start of the other rows
    QTest::addColumn<int>("later");          // how many of them the delete takes
    QTest::newRow("weekly, capped at 48 steps") << QDate(2026, 3, 10) << [] {
        QList<int> o;
        for (int w = 1; w <= 51; ++w)
            o << 7 * w;
        return o;
    }() << 48;
    QTest::newRow("a missing week makes it fortnightly")
        << QDate(2026, 3, 10) << QList<int>{14, 21, 28, 42} << 3;
    QTest::newRow("28 days wins over a month in February") << QDate(2026, 2, 1) << QList<int>{28, 56} << 2;
    // 3/31, then 4/30 and on from there: 5/30, not 5/31.
    QTest::newRow("monthly from the 31st") << QDate(2026, 3, 31) << QList<int>{30, 60, 61} << 2;
    // Neither +3 nor +10 falls on a step from the start, so nothing is taken.
    QTest::newRow("nothing on a step date") << QDate(2026, 3, 10) << QList<int>{3, 10} << 0;
}

// The delete counts the row itself, hence later + 1. Kim's row is never taken, which is why the
// count left is offsets + 1 − later.
void TestAppointmentRecords::olderRowsAreMatchedByTheirStep() {
    QFETCH(QDate, start);
    QFETCH(QList<int>, offsets);
    QFETCH(int, later);
    const qint64 id = addAppointment(QStringLiteral("Ann Lee"), start, QStringLiteral("9:00 am"),
                                     QStringLiteral("Dee"), QStringLiteral("Cut"), 30);
    for (int offset : offsets)
        addAppointment(QStringLiteral("Ann Lee"), start.addDays(offset), QStringLiteral("9:00 am"),
                       QStringLiteral("Dee"), QStringLiteral("Cut"), 30);
    // Another customer at the same time is never part of it.
    addAppointment(QStringLiteral("Ann Lee"), start.addDays(7), QStringLiteral("9:00 am"),
                   QStringLiteral("Kim"), QStringLiteral("Cut"), 30);
    const Appointment row = *appts::FindAppointment(id).value();
    const Result<appts::LaterOccurrences> found = appts::FindLaterOccurrences(row);
    QVERIFY(found.ok());
    QVERIFY(!found.value().bySeriesId);
    QCOMPARE(found.value().ids.size(), later);
    QCOMPARE(appts::DeleteWithLaterOccurrences(row).value(), later + 1);
    QCOMPARE(appointmentCount(), int(offsets.size()) + 1 - later);
}

// The day holds rows of 2, 60 and 1 minutes. ClearDay is given "ann lee" in lowercase and still
// removes all three. Ann Lee's next day and Bo Ray's row on the same day are the two that remain,
// in Index order.
void TestAppointmentRecords::clearDayDeletesThatStaffMembersDayOnly() {
    const std::pair<const char*, int> rows[] = {{"7:00 am", 2}, {"9:00 am", 60}, {"6:00 pm", 1}};
    for (const auto& [start, length] : rows)
        addAppointment(QStringLiteral("Ann Lee"), kDay, QString::fromLatin1(start), QStringLiteral("Someone"),
                       QStringLiteral("Cut"), length);
    addAppointment(QStringLiteral("Ann Lee"), kDay.addDays(1), QStringLiteral("9:00 am"),
                   QStringLiteral("Next day"), QStringLiteral("Cut"), 30);
    addAppointment(QStringLiteral("Bo Ray"), kDay, QStringLiteral("9:00 am"), QStringLiteral("Kim"),
                   QStringLiteral("Cut"), 30);
    QCOMPARE(appts::ClearDay(QStringLiteral("ann lee"), kDay).value(), 3);
    QCOMPARE(
        column(GetConnection(), QStringLiteral("SELECT Customer FROM tbl_Appointments ORDER BY \"Index\"")),
        (QStringList{QStringLiteral("Next day"), QStringLiteral("Kim")}));
}

// SQLite will not drop a column that an index uses, so the SeriesID index goes first.
void TestAppointmentRecords::theUpgradeFillsStartMinutesFromLabels() {
    // A file from before start minutes: the column goes, rows are written by label only, and the next
    // start adds the column back and fills it.
    QCOMPARE(run(GetConnection(), QStringLiteral("DROP INDEX IF EXISTS idx_tbl_Appointments_SeriesID")),
             QString());
    QCOMPARE(run(GetConnection(), QStringLiteral("ALTER TABLE tbl_Appointments DROP COLUMN StartMinutes")),
             QString());
    QCOMPARE(run(GetConnection(), QStringLiteral("ALTER TABLE tbl_Appointments DROP COLUMN SeriesID")),
             QString());
    // Expected fills: 9:15 am gives 555, 12:00 PM gives 720 (noon, in capitals), 4:45 pm gives
    // 1005. "soon" cannot be parsed and is left null, shown as "<null>".
    const QStringList labels = {QStringLiteral("9:15 am"), QStringLiteral("12:00 PM"),
                                QStringLiteral("4:45 pm"), QStringLiteral("soon")};
    for (const QString& label : labels)
        QCOMPARE(run(GetConnection(),
                     QStringLiteral("INSERT INTO tbl_Appointments (\"Date\", StartTime, Employee, Length) "
                                    "VALUES ('2026-03-10', ?, 'Ann Lee', 30)"),
                     {label}),
                 QString());
    // The connections are closed so that StartDatabase opens the file again and runs its upgrade
    // on the reduced table.
    CloseConnections();
    const Result<void> started = StartDatabase();
    QVERIFY2(started.ok(), qPrintable(started.error()));
    QCOMPARE(column(GetConnection(),
                    QStringLiteral("SELECT StartMinutes FROM tbl_Appointments ORDER BY \"Index\"")),
             (QStringList{QStringLiteral("555"), QStringLiteral("720"), QStringLiteral("1005"),
                          QStringLiteral("<null>")}));
}

BRAIDMERE_TEST(TestAppointmentRecords)
#include "TestAppointmentRecords.moc"
