// The book grid's model: what each cell shows and which appointment it knows, and the slot check.
#include "ApptTesting.h"

#include "appointments/BookModel.h"
#include "support/FreshDatabase.h"
#include "support/TestCase.h"

#include <QFont>
#include <QItemSelectionModel>
#include <QSignalSpy>

using namespace braidmere;
using namespace braidmere::test;

namespace {

// Background of an ordinary appointment's first row.
const QColor kFirstRow(0x8B, 0xAA, 0xE4);
// Background of its further rows, which draw their text in kNavy.
const QColor kFurtherRow(0xC0, 0xC0, 0xC0);
const QColor kNavy(0x00, 0x00, 0x80);

} // namespace

// Each test fills the one BookModel from staff and appointments added to the database. It then
// reads cells back through data roles: display text, colours, font and AppointmentIdRole, where 0
// means no appointment.
class TestBookModel : public TestCase {
    Q_OBJECT
private Q_SLOTS:
    void staffColumnsAndHeaders();
    void anAppointmentPaintsItsRows();
    void marksPaintTheirRows_data();
    void marksPaintTheirRows();
    void aCompletedAppointmentIsStruckThroughOnItsFirstRow();
    void theLaterBookingOwnsSharedCells();
    void namesMatchWithoutLetterCase();
    void weekColumnsAreSevenDaysOfOneStaffMember();
    void slotRules_data();
    void slotRules();
    void refillingAColumnShowsADelete();
    void staffChangesShowAtTheNextDate_data();
    void staffChangesShowAtTheNextDate();
    void aFillTellsTheViewOfTheCellsItChanges();

private:
    // A failure to start the database stops the test with the error text.
    void setUp() override {
        const Result<void> started = startFreshDatabase();
        QVERIFY2(started.ok(), qPrintable(started.error()));
    }
    // Shared by the test functions; a fill replaces what the model showed before, which the fill
    // tests depend on.
    BookModel m_model;
    // Finds the cell by book row (1 for 7:00 am) through rowOf, so a time between quarters lands
    // on the nearest row; the time must parse.
    QModelIndex at(const QString& time, int column) {
        return m_model.cell(book::rowOf(*timeofday::parseMinutes(time)), column);
    }
};

void TestBookModel::staffColumnsAndHeaders() {
    QVERIFY(m_model.fillDay(kDay).ok());
    // Even with no staff, the day has all 61 rows, one per quarter hour.
    QCOMPARE(m_model.columnCount(), 0); // no staff: the time labels alone
    QCOMPARE(m_model.rowCount(), 61);
    addStaff(QStringLiteral("Ann"), QStringLiteral("Lee"));
    addStaff(QStringLiteral("Bo"), QStringLiteral("O'Neil"));
    QVERIFY(m_model.fillDay(kDay).ok());
    QCOMPARE(m_model.columnCount(), 2);
    // Staff headings are first and last name joined by a space, in the order the staff were added.
    QCOMPARE(m_model.headerData(0, Qt::Horizontal).toString(), QStringLiteral("Ann Lee"));
    QCOMPARE(m_model.headerData(1, Qt::Horizontal).toString(), QStringLiteral("Bo O'Neil"));
    // Vertical headings count model rows from 0, so row 0 is 7:00 am and row 60 is 10:00 pm, while
    // cell takes book rows from 1.
    QCOMPARE(m_model.headerData(0, Qt::Vertical).toString(), QStringLiteral("7:00 am"));
    QCOMPARE(m_model.headerData(60, Qt::Vertical).toString(), QStringLiteral("10:00 pm"));
    // With no appointments, every cell of the second column holds id 0.
    for (int r = 0; r < 61; ++r)
        QCOMPARE(m_model.index(r, 1).data(BookModel::AppointmentIdRole).toLongLong(), 0);
}

void TestBookModel::anAppointmentPaintsItsRows() {
    addStaff(QStringLiteral("Ann"), QStringLiteral("Lee"));
    // The 15-minute booking paints a single row and carries no free text.
    const qint64 short15 = addAppointment(QStringLiteral("Ann Lee"), kDay, QStringLiteral("8:00 am"),
                                          QStringLiteral("Kim"), QStringLiteral("Trim"), 15);
    // The hour-long booking paints rows 9 to 12, and its last argument is free text shown on the
    // second row.
    const qint64 hour =
        addAppointment(QStringLiteral("Ann Lee"), kDay, QStringLiteral("9:00 am"), QStringLiteral("Dee"),
                       QStringLiteral("Color"), 60, false, QStringLiteral("Color-Cut"));
    // The next day's booking must not show in this day's fill.
    addAppointment(QStringLiteral("Ann Lee"), kDay.addDays(1), QStringLiteral("11:00 am"),
                   QStringLiteral("Other day"), QStringLiteral("Cut"), 30);
    QVERIFY(m_model.fillDay(kDay).ok());

    QModelIndex first = at(QStringLiteral("8:00 am"), 0);
    // The first row shows the fourth and fifth arguments joined by " - ".
    QCOMPARE(first.data().toString(), QStringLiteral("Kim - Trim"));
    QCOMPARE(first.data(BookModel::AppointmentIdRole).toLongLong(), short15);
    QCOMPARE(at(QStringLiteral("8:15 am"), 0).data(BookModel::AppointmentIdRole).toLongLong(), 0);
    QVERIFY(!at(QStringLiteral("8:15 am"), 0).data().isValid()); // no free text under 30 minutes

    first = at(QStringLiteral("9:00 am"), 0);
    QCOMPARE(first.data().toString(), QStringLiteral("Dee - Color"));
    // Only the first row takes kFirstRow with black text; rows 2 to 4 take kFurtherRow with navy
    // text and still carry the appointment's id.
    QCOMPARE(first.data(Qt::BackgroundRole).value<QColor>(), kFirstRow);
    QCOMPARE(first.data(Qt::ForegroundRole).value<QColor>(), QColor(Qt::black));
    QCOMPARE(at(QStringLiteral("9:15 am"), 0).data().toString(), QStringLiteral("Color-Cut"));
    for (const char* time : {"9:15 am", "9:30 am", "9:45 am"}) {
        const QModelIndex further = at(QString::fromLatin1(time), 0);
        QCOMPARE(further.data(Qt::BackgroundRole).value<QColor>(), kFurtherRow);
        QCOMPARE(further.data(Qt::ForegroundRole).value<QColor>(), kNavy);
        QCOMPARE(further.data(BookModel::AppointmentIdRole).toLongLong(), hour);
    }
    // 10:00 am is row 13, just past the hour, so it holds no id and no background.
    QCOMPARE(at(QStringLiteral("10:00 am"), 0).data(BookModel::AppointmentIdRole).toLongLong(), 0);
    QVERIFY(!at(QStringLiteral("10:00 am"), 0).data(Qt::BackgroundRole).isValid());
    QVERIFY(!at(QStringLiteral("11:00 am"), 0).data().isValid()); // another day's appointment
}

void TestBookModel::marksPaintTheirRows_data() {
    QTest::addColumn<int>("length");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QColor>("back");
    QTest::addColumn<QColor>("fore");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("last");
    // Marks are booked at 6:00 pm (row 45) with length codes instead of minutes: time out covers
    // rows 45 to 61, time in rows 1 to 45, and day off all 61.
    QTest::newRow("time out at 6 pm")
        << 1 << "TimeOut" << QColor(0xFF, 0x80, 0x80) << QColor(Qt::black) << 45 << 61;
    QTest::newRow("time in at 6 pm") << 2 << "TimeIn" << QColor(0xAB, 0xEB, 0xB0) << QColor(Qt::black) << 1
                                     << 45;
    QTest::newRow("day off") << 720 << "OFF" << QColor(0xFF, 0x00, 0x00) << QColor(Qt::white) << 1 << 61;
}

void TestBookModel::marksPaintTheirRows() {
    QFETCH(int, length);
    QFETCH(QString, text);
    QFETCH(QColor, back);
    QFETCH(QColor, fore);
    QFETCH(int, first);
    QFETCH(int, last);
    addStaff(QStringLiteral("Ann"), QStringLiteral("Lee"));
    // The mark is booked under the staff member's own name with service "Mark", yet the cells show
    // the mark's word instead of the usual joined text.
    const qint64 id = addAppointment(QStringLiteral("Ann Lee"), kDay, QStringLiteral("6:00 pm"),
                                     QStringLiteral("Ann Lee"), QStringLiteral("Mark"), length);
    QVERIFY(m_model.fillDay(kDay).ok());
    for (int row = 1; row <= 61; ++row) {
        const QModelIndex cell = m_model.cell(row, 0);
        const bool inside = row >= first && row <= last;
        QCOMPARE(cell.data(BookModel::AppointmentIdRole).toLongLong(), inside ? id : 0);
        // Unlike an ordinary booking, every row of a mark shows its text, and rows outside the
        // span show nothing.
        QCOMPARE(cell.data().toString(), inside ? text : QString());
        if (inside) {
            QCOMPARE(cell.data(Qt::BackgroundRole).value<QColor>(), back);
            QCOMPARE(cell.data(Qt::ForegroundRole).value<QColor>(), fore);
        }
    }
}

void TestBookModel::aCompletedAppointmentIsStruckThroughOnItsFirstRow() {
    addStaff(QStringLiteral("Ann"), QStringLiteral("Lee"));
    // The true argument books it as completed; only its first row takes a struck-out font.
    addAppointment(QStringLiteral("Ann Lee"), kDay, QStringLiteral("9:00 am"), QStringLiteral("Dee"),
                   QStringLiteral("Color"), 60, true);
    QVERIFY(m_model.fillDay(kDay).ok());
    QVERIFY(at(QStringLiteral("9:00 am"), 0).data(Qt::FontRole).value<QFont>().strikeOut());
    QVERIFY(!at(QStringLiteral("9:15 am"), 0).data(Qt::FontRole).value<QFont>().strikeOut());
}

void TestBookModel::theLaterBookingOwnsSharedCells() {
    addStaff(QStringLiteral("Ann"), QStringLiteral("Lee"));
    // The hour from 9:00 covers rows 9 to 12, and the half hour from 9:30 covers rows 11 to 12. On
    // the shared rows the later booking wins, while row 10 stays with the first.
    const qint64 first = addAppointment(QStringLiteral("Ann Lee"), kDay, QStringLiteral("9:00 am"),
                                        QStringLiteral("Dee"), QStringLiteral("Color"), 60);
    const qint64 later = addAppointment(QStringLiteral("Ann Lee"), kDay, QStringLiteral("9:30 am"),
                                        QStringLiteral("Kim"), QStringLiteral("Cut"), 30);
    QVERIFY(m_model.fillDay(kDay).ok());
    QCOMPARE(at(QStringLiteral("9:15 am"), 0).data(BookModel::AppointmentIdRole).toLongLong(), first);
    QCOMPARE(at(QStringLiteral("9:30 am"), 0).data(BookModel::AppointmentIdRole).toLongLong(), later);
    QCOMPARE(at(QStringLiteral("9:30 am"), 0).data().toString(), QStringLiteral("Kim - Cut"));
    QCOMPARE(at(QStringLiteral("9:45 am"), 0).data(BookModel::AppointmentIdRole).toLongLong(), later);
}

void TestBookModel::namesMatchWithoutLetterCase() {
    addStaff(QStringLiteral("Ann"), QStringLiteral("Lee"));
    addStaff(QStringLiteral("Bo"), QStringLiteral("Ray"));
    // Bookings match staff columns by name in any letter case; a name with no staff member gets no
    // column and is not shown.
    addAppointment(QStringLiteral("ann lee"), kDay, QStringLiteral("9:00 am"), QStringLiteral("Dee"),
                   QStringLiteral("Color"), 30);
    addAppointment(QStringLiteral("BO RAY"), kDay, QStringLiteral("10:00 am"), QStringLiteral("Kim"),
                   QStringLiteral("Cut"), 30);
    addAppointment(QStringLiteral("Nobody"), kDay, QStringLiteral("11:00 am"), QStringLiteral("Zed"),
                   QStringLiteral("Cut"), 30);
    QVERIFY(m_model.fillDay(kDay).ok());
    QCOMPARE(at(QStringLiteral("9:00 am"), 0).data().toString(), QStringLiteral("Dee - Color"));
    QCOMPARE(at(QStringLiteral("10:00 am"), 1).data().toString(), QStringLiteral("Kim - Cut"));
    // columnOf also ignores letter case and gives that staff member's column for the date.
    QCOMPARE(m_model.columnOf(QStringLiteral("BO ray"), kDay), 1);
}

void TestBookModel::weekColumnsAreSevenDaysOfOneStaffMember() {
    // No staff are added: a week fill takes the staff name directly and shows seven days from the
    // given date.
    const QDate wednesday(2026, 3, 11);
    // Six days on is the last column. Seven days on falls outside the week, and another staff
    // member's booking on the first day is left out.
    addAppointment(QStringLiteral("Ann Lee"), wednesday.addDays(6), QStringLiteral("9:00 am"),
                   QStringLiteral("Dee"), QStringLiteral("Color"), 30);
    addAppointment(QStringLiteral("Ann Lee"), wednesday.addDays(7), QStringLiteral("9:00 am"),
                   QStringLiteral("Late"), QStringLiteral("Color"), 30);
    addAppointment(QStringLiteral("Bo Ray"), wednesday, QStringLiteral("9:00 am"), QStringLiteral("Kim"),
                   QStringLiteral("Cut"), 30);
    QVERIFY(m_model.fillWeek(QStringLiteral("Ann Lee"), wednesday).ok());
    QCOMPARE(m_model.columnCount(), 7);
    // Headings are dates in month/day/year form, without leading zeros.
    QCOMPARE(m_model.headerData(0, Qt::Horizontal).toString(), QStringLiteral("3/11/2026"));
    QCOMPARE(m_model.headerData(6, Qt::Horizontal).toString(), QStringLiteral("3/17/2026"));
    QCOMPARE(at(QStringLiteral("9:00 am"), 6).data().toString(), QStringLiteral("Dee - Color"));
    QVERIFY(!at(QStringLiteral("9:00 am"), 0).data().isValid()); // Bo Ray's appointment is not Ann's
}

void TestBookModel::slotRules_data() {
    // An appointment from 9:00 to 10:00 (rows 9 to 12) is in the column.
    QTest::addColumn<QString>("start");
    QTest::addColumn<int>("length");
    QTest::addColumn<bool>("free");
    // Touching ends are free: an hour from 8:00 am ends on row 8, just before row 9.
    QTest::newRow("ending where it starts") << "8:00 am" << 60 << true;
    QTest::newRow("starting where it ends") << "10:00 am" << 30 << true;
    QTest::newRow("ending inside it") << "8:30 am" << 45 << false;
    QTest::newRow("starting inside it") << "9:45 am" << 30 << false;
    QTest::newRow("round it") << "8:45 am" << 120 << false;
    // A time in from 10:00 am covers rows 1 to 13 and so overlaps, while from 8:45 am it covers
    // rows 1 to 8 and does not. Time outs run the other way, from the start to row 61.
    QTest::newRow("time in after it") << "10:00 am" << 2 << false;
    QTest::newRow("time in before it") << "8:45 am" << 2 << true;
    QTest::newRow("time out before it") << "8:45 am" << 1 << false;
    QTest::newRow("time out after it") << "10:00 am" << 1 << true;
    QTest::newRow("day off, even late in the day") << "8:00 pm" << 720 << false;
    // Five minutes still takes its row 11, inside the booking; 240 minutes from 7:00 pm is clipped
    // to rows 49 to 61.
    QTest::newRow("under 15 minutes takes its one row") << "9:30 am" << 5 << false;
    QTest::newRow("a long one clipped at the last row") << "7:00 pm" << 240 << true;
}

void TestBookModel::slotRules() {
    QFETCH(QString, start);
    QFETCH(int, length);
    QFETCH(bool, free);
    addStaff(QStringLiteral("Ann"), QStringLiteral("Lee"));
    const qint64 id = addAppointment(QStringLiteral("Ann Lee"), kDay, QStringLiteral("9:00 am"),
                                     QStringLiteral("Dee"), QStringLiteral("Color"), 60);
    QVERIFY(m_model.fillDay(kDay).ok());
    const int row = book::rowOf(*timeofday::parseMinutes(start));
    // isSlotFree takes a book row, a column and a length in minutes or one of the codes.
    QCOMPARE(m_model.isSlotFree(row, 0, length), free);
    // Its own rows never block the appointment itself.
    QVERIFY(m_model.isSlotFree(row, 0, length, id));
}

void TestBookModel::refillingAColumnShowsADelete() {
    addStaff(QStringLiteral("Ann"), QStringLiteral("Lee"));
    const qint64 id = addAppointment(QStringLiteral("Ann Lee"), kDay, QStringLiteral("9:00 am"),
                                     QStringLiteral("Dee"), QStringLiteral("Color"), 60);
    QVERIFY(m_model.fillDay(kDay).ok());
    QCOMPARE(m_model.appointmentAt(9, 0), id);
    // run returns an empty string when the statement succeeds.
    QCOMPARE(run(GetConnection(), QStringLiteral("DELETE FROM tbl_Appointments")), QString());
    // refillColumn reads column 0 again, after which rows 9 to 12 hold no id and the hour is free
    // once more.
    QVERIFY(m_model.refillColumn(0).ok());
    for (int row = 9; row <= 12; ++row)
        QCOMPARE(m_model.appointmentAt(row, 0), 0);
    QVERIFY(m_model.isSlotFree(9, 0, 60));
}

// The day book keeps its staff from one date to the next; any change to them, made on the book's own
// connection or on another, or while the book's connection was closed, shows at the next date.
void TestBookModel::staffChangesShowAtTheNextDate_data() {
    QTest::addColumn<QString>("sql");
    QTest::addColumn<bool>("elsewhere");
    QTest::addColumn<bool>("whileClosed");
    QTest::addColumn<QStringList>("headings");
    const QString add =
        QStringLiteral("INSERT INTO tbl_Personnel (FirstName, LastName) VALUES ('Cy', 'Day')");
    const QString rename =
        QStringLiteral("UPDATE tbl_Personnel SET LastName = 'Neil' WHERE FirstName = 'Bo'");
    const QString remove = QStringLiteral("DELETE FROM tbl_Personnel WHERE FirstName = 'Ann'");
    const QStringList added{QStringLiteral("Ann Lee"), QStringLiteral("Bo O'Neil"), QStringLiteral("Cy Day")};
    // elsewhere runs the change on GetJetConnection instead of the book's connection; whileClosed
    // closes the book's connection first and reopens it afterwards.
    QTest::newRow("added on the book's connection") << add << false << false << added;
    QTest::newRow("renamed on the book's connection")
        << rename << false << false << QStringList{QStringLiteral("Ann Lee"), QStringLiteral("Bo Neil")};
    QTest::newRow("added on another connection") << add << true << false << added;
    QTest::newRow("removed on another connection")
        << remove << true << false << QStringList{QStringLiteral("Bo O'Neil")};
    QTest::newRow("added while the book's connection was closed") << add << true << true << added;
}

void TestBookModel::staffChangesShowAtTheNextDate() {
    QFETCH(QString, sql);
    QFETCH(bool, elsewhere);
    QFETCH(bool, whileClosed);
    QFETCH(QStringList, headings);
    addStaff(QStringLiteral("Ann"), QStringLiteral("Lee"));
    addStaff(QStringLiteral("Bo"), QStringLiteral("O'Neil"));
    const auto shown = [this] {
        QStringList names;
        for (int c = 0; c < m_model.columnCount(); ++c)
            names << m_model.headerData(c, Qt::Horizontal).toString();
        return names;
    };
    QVERIFY(m_model.fillDay(kDay).ok());
    // The second date is the fill that keeps the staff read for the first, so the change below has
    // to show at the third.
    QVERIFY(m_model.fillDay(kDay.addDays(1)).ok());
    QCOMPARE(shown(), (QStringList{QStringLiteral("Ann Lee"), QStringLiteral("Bo O'Neil")}));
    if (whileClosed)
        GetConnection().close();
    // An empty string back means the statement succeeded.
    QCOMPARE(run(elsewhere ? GetJetConnection() : GetConnection(), sql), QString());
    if (whileClosed)
        QVERIFY(ReopenConnections().ok());
    QVERIFY(m_model.fillDay(kDay.addDays(2)).ok());
    QCOMPARE(shown(), headings);
    // The last column also carries the new date.
    QCOMPARE(m_model.bookColumns().constLast().date, kDay.addDays(2));
}

// Moving to another date tells the view of every cell the last date painted or coloured and every cell
// the new one paints, and of nothing when neither date paints any.
void TestBookModel::aFillTellsTheViewOfTheCellsItChanges() {
    addStaff(QStringLiteral("Ann"), QStringLiteral("Lee"));
    addStaff(QStringLiteral("Bo"), QStringLiteral("O'Neil"));
    addStaff(QStringLiteral("Cy"), QStringLiteral("Day"));
    addAppointment(QStringLiteral("Bo O'Neil"), kDay, QStringLiteral("9:00 am"), QStringLiteral("Dee"),
                   QStringLiteral("Color"), 60);
    addAppointment(QStringLiteral("Cy Day"), kDay.addDays(1), QStringLiteral("2:00 pm"),
                   QStringLiteral("Kim"), QStringLiteral("Trim"), 15);
    QVERIFY(m_model.fillDay(kDay).ok());
    // The pressed background is set on kDay's grid only; moving to the next date must clear it and
    // include its cell in the change.
    m_model.setCellBack(at(QStringLiteral("7:30 am"), 0), BookModel::kPressedBack);
    // The spy starts after the first fill and the press, so it counts only the later fills'
    // signals.
    QSignalSpy changed(&m_model, &BookModel::dataChanged);
    QVERIFY(m_model.fillDay(kDay.addDays(1)).ok());
    QCOMPARE(changed.size(), 1);
    // The one signal's two indexes bound the range told to the view. The press in column 0, Bo's
    // old rows from 9:00 to 9:45 in column 1 and Cy's 2:00 pm row in column 2 must all lie inside
    // it.
    const QItemSelectionRange told(changed.first().at(0).toModelIndex(),
                                   changed.first().at(1).toModelIndex());
    for (const QModelIndex& cell : {at(QStringLiteral("7:30 am"), 0), at(QStringLiteral("9:00 am"), 1),
                                    at(QStringLiteral("9:45 am"), 1), at(QStringLiteral("2:00 pm"), 2)})
        QVERIFY2(told.contains(cell),
                 qPrintable(QStringLiteral("row %1, column %2").arg(cell.row()).arg(cell.column())));
    // The fill cleared the pressed background.
    QCOMPARE(at(QStringLiteral("7:30 am"), 0).data(Qt::BackgroundRole), QVariant());
    QVERIFY(m_model.fillDay(kDay.addDays(2)).ok());
    QVERIFY(m_model.fillDay(kDay.addDays(3)).ok());
    QCOMPARE(changed.size(), 2); // the day with the 2:00 pm left; then nothing to tell
}

BRAIDMERE_TEST(TestBookModel)
#include "TestBookModel.moc"
