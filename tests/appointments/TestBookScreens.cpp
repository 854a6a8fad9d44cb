// The day and week books and their dialogs: which cell a dialog acts on, booking, moving, memos,
// confirming, deleting, series, rights, and the week print read back from PDF.
#include "ApptTesting.h"
#include "platform/screens/ChildWindow.h"

#include "appointments/screens/AppointmentsScreens.h"
#include "appointments/screens/BookGridView.h"
#include "appointments/screens/DayBookScreen.h"
#include "appointments/screens/EditAppointmentDialog.h"
#include "appointments/screens/MakeAppointmentDialog.h"
#include "appointments/screens/RecurringDialog.h"
#include "appointments/screens/WeekBookScreen.h"
#include "platform/screens/ScreenRegistry.h"
#include "shell/ShellTesting.h"
#include "support/FreshDatabase.h"
#include "support/Pdf.h"
#include "support/TestCase.h"
#include "support/TestHostWindow.h"
#include "users/RightsArea.h"

#include <QAbstractItemView>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>

using namespace braidmere;
using namespace braidmere::test;

namespace {

// Drives the day and week appointment books through their widgets and checks the results in three
// places: tbl_Appointments, the messages the test prompt service recorded, and each book's model.
// Every test starts from setUp, which gives a fresh database, a shown host window, the
// appointments screens registered, two staff members (Ann Lee and Bo Ray) and three tasks, with
// nobody logged in. The helpers in the anonymous namespace turn a 1-based book row from rowOf and
// a column into a model index, a screen point or a double-click, so tests name cells by times such
// as "9:15 am". Rights change through grant. A prompt is answered before the click that raises it,
// because the prompt service replies with the answer it already holds.
const QDate kToday(2026, 3, 14); // the test clock's day

// Reads one appointment back as a single pipe-joined string of employee, date, start time,
// customer and task, so one comparison checks the whole stored row, for example "Bo
// Ray|2026-03-14|9:15 am|Walk In|Color".
QString customerAt(qint64 id) {
    return scalar(GetConnection(),
                  QStringLiteral("SELECT Employee || '|' || \"Date\" || '|' || StartTime || '|' || "
                                 "Customer || '|' || Task FROM tbl_Appointments WHERE \"Index\" = ?"),
                  {id})
        .toString();
}

// Book rows count from 1 and model rows from 0, hence bookRow - 1. scrollTo runs first so the
// cell's visual rect lies inside the viewport; a mouse event sent to a point below the visible
// area would miss the cell.
QPoint centreOf(BookGridView* grid, int bookRow, int column) {
    const QModelIndex index = grid->model()->index(bookRow - 1, column);
    grid->scrollTo(index);
    return grid->visualRect(index).center();
}

// The grid's double-click on a cell (the view's own double-click detection is Qt's).
void doubleClick(BookGridView* grid, int bookRow, int column) {
    // The grid's current index is set to the same cell before the signal is emitted, so a handler
    // that reads the current index sees the clicked cell, just as a real double-click would leave
    // it.
    const QModelIndex index = grid->model()->index(bookRow - 1, column);
    grid->scrollTo(index);
    grid->setCurrentIndex(index);
    Q_EMIT grid->doubleClicked(index);
}

// Sends a press at the centre of the source cell and a release at any viewport point, with no move
// events between them. The drop point may lie outside the cells, as with the y of -5 that
// dragInTheDayBook uses for the heading.
void rightDrag(BookGridView* grid, int fromRow, int fromColumn, QPoint to) {
    QTest::mousePress(grid->viewport(), Qt::RightButton, {}, centreOf(grid, fromRow, fromColumn));
    QTest::mouseRelease(grid->viewport(), Qt::RightButton, {}, to);
}

// Parses a time such as "9:15 am" into minutes and maps it to a book row. The optional result is
// dereferenced without a check, so callers pass only well-formed times; that is why
// dragInTheDayBook avoids calling it on its empty heading time.
int rowOf(const char* time) {
    return book::rowOf(*timeofday::parseMinutes(QString::fromLatin1(time)));
}

} // namespace

// Each slot runs on the fixture that setUp builds and tearDown removes. Every _data slot feeds its
// rows to the slot of the same name without the suffix, by QtTest convention.
class TestBookScreens : public TestCase {
    Q_OBJECT
private Q_SLOTS:
    void registeringTheDayBookOffersItsButtons();
    void theCalendarAndTheGridShowOneDate();
    void theCalendarNamesTheDayUnderThePointer_data();
    void theCalendarNamesTheDayUnderThePointer();
    void doubleClickOpensTheMakeDialogOnTheClickedCell();
    void eachBookBooksIntoItsOwnClickedCell();
    void aRefusedBookingKeepsTheDialogOpen();
    void aTakenCellAsksBeforeEditing();
    void guardedButtons_data();
    void guardedButtons();
    void dragInTheDayBook_data();
    void dragInTheDayBook();
    void dragInTheWeekBookMovesToAnotherDay();
    void aPressColoursTheCells_data();
    void aPressColoursTheCells();
    void memoWritesGoToTheLoadedAppointment();
    void confirmAndUndo();
    void deleteAskesAboutTheSeries_data();
    void deleteAskesAboutTheSeries();
    void clearAllNeedsItsRight_data();
    void clearAllNeedsItsRight();
    void theWeekPrintsOnOnePage();
    void theWeekBookKeepsItsSizeAndPlace();
    void pointOfSaleNeedsTheCustomersRight_data();
    void pointOfSaleNeedsTheCustomersRight();
    void recurringThroughTheMakeDialog();
    void recurringRefusesABadCount();
    void recurringRefusesAStartAfterHours();

private:
    // The order matters here. The database must exist before staff and tasks are added, and the
    // host must be set before the screens are registered so that shown screens open in it. Adding
    // Ann before Bo gives the day book its column 0 Ann Lee and column 1 Bo Ray, which every test
    // assumes. The three tasks are the three entries the make dialog's combo counts. Names that
    // are not added here, such as "Perm", are not tasks.
    void setUp() override {
        const Result<void> started = startFreshDatabase();
        QVERIFY2(started.ok(), qPrintable(started.error()));
        m_host = new TestHostWindow;
        // Leaves room in the host for the 1500 by 900 day book frame that openDayBook sets.
        m_host->resize(1600, 1000);
        m_host->show();
        ScreenRegistry::instance().setHost(m_host);
        registerAppointmentsScreens(ScreenRegistry::instance());
        addStaff(QStringLiteral("Ann"), QStringLiteral("Lee"));
        addStaff(QStringLiteral("Bo"), QStringLiteral("Ray"));
        addTask(QStringLiteral("Cut"), 30);
        addTask(QStringLiteral("Color"), 60);
        addTask(QStringLiteral("Time Out"), 1);
        // A user file whose user holds nothing; nobody is logged in.
        grant({});
        app().clearCurrentUser();
    }
    // The registry drops its host pointer before the window is deleted, so it never points at a
    // destroyed host.
    void tearDown() override {
        ScreenRegistry::instance().setHost(nullptr);
        delete m_host;
    }
    // The day book sits in a child frame found by childWindowOf, so the frame is resized rather
    // than the book itself. A null result from show, or a widget of another type, returns null,
    // and the callers then fail on QVERIFY or on use.
    DayBookScreen* openDayBook() {
        auto* book = qobject_cast<DayBookScreen*>(ScreenRegistry::instance().show(DayBookScreen::kName));
        if (QMdiSubWindow* frame = book ? childWindowOf(*book) : nullptr)
            frame->resize(1500, 900);
        return book;
    }
    // The week book is resized on the widget itself, with no frame lookup;
    // theWeekBookKeepsItsSizeAndPlace also moves it and sizes it directly.
    WeekBookScreen* openWeekBook() {
        auto* book = qobject_cast<WeekBookScreen*>(ScreenRegistry::instance().show(WeekBookScreen::kName));
        if (book)
            book->resize(1200, 900);
        return book;
    }
    // Finds the dialog a click has opened, since the click does not return it. Gives the first
    // open instance of the named screen, or null when none is open or the instance is not a T.
    template <class T>
    T* open(const QString& name) {
        const QList<QWidget*> shown = ScreenRegistry::instance().openInstances(name);
        return shown.isEmpty() ? nullptr : qobject_cast<T*>(shown.first());
    }
    // Logs in with the user file data.ini holding exactly the listed areas. An empty list still
    // logs a user in; pointOfSaleNeedsTheCustomersRight calls clearCurrentUser instead when it
    // means nobody.
    void grant(const QList<int>& areas) { logInWith(homeFile(QStringLiteral("data.ini")), areas); }

    TestHostWindow* m_host = nullptr;
};

// A book button is enabled only when its screen is registered. Registering while the book is open
// must take effect at once, and closing the book must close the screens it opened.
void TestBookScreens::registeringTheDayBookOffersItsButtons() {
    DayBookScreen* book = openDayBook();
    QVERIFY(book);
    QCOMPARE(book->windowTitle(), QStringLiteral("Appointment Schedule"));
    // Screens that are not part of the program yet are not offered; those that are, are.
    QVERIFY(!book->Command13->isEnabled()); // FRMPOS
    QVERIFY(!book->Command5->isEnabled());  // frmTasks
    QVERIFY(book->cmdweekly->isEnabled());
    // FRMPOS is registered only after the book is open, so the check that follows shows Command13
    // reacting to the registration without the book being reopened.
    ScreenRegistry::instance().add(
        {QStringLiteral("FRMPOS"), ScreenMode::Window, ScreenInstances::Shared, [] { return new QWidget; }});
    QVERIFY(book->Command13->isEnabled());
    // Customers is the area the point-of-sale button requires, as
    // pointOfSaleNeedsTheCustomersRight checks for both books.
    grant({areaNumber(RightsArea::Customers)});
    book->Command13->click();
    QVERIFY(ScreenRegistry::instance().isOpen(QStringLiteral("FRMPOS")));
    // Closing the day book closes the point-of-sale screen with it.
    book->cmdExit->click();
    QVERIFY(!ScreenRegistry::instance().isOpen(QStringLiteral("FRMPOS")));
}

void TestBookScreens::theCalendarAndTheGridShowOneDate() {
    // The appointment is three days ahead, on 3/17. Today's grid is therefore empty at 9:00, and
    // only the calendar click below can bring the appointment into view.
    addAppointment(QStringLiteral("Ann Lee"), kToday.addDays(3), QStringLiteral("9:00 am"),
                   QStringLiteral("Dee"), QStringLiteral("Cut"), 30);
    DayBookScreen* book = openDayBook();
    QCOMPARE(book->shownDate(), kToday);
    QCOMPARE(book->Frame4->title(), QStringLiteral("Appointments for 3/14/2026"));
    QCOMPARE(book->model().columnCount(), 2);
    QCOMPARE(book->model().headerData(1, Qt::Horizontal).toString(), QStringLiteral("Bo Ray"));
    QVERIFY(!book->model().cell(rowOf("9:00 am"), 0).data().isValid());
    // setSelectedDate alone does not emit clicked, so the signal is emitted by hand, as a user's
    // click on that day would emit it.
    book->MonthView1->setSelectedDate(kToday.addDays(3));
    Q_EMIT book->MonthView1->clicked(kToday.addDays(3));
    QCOMPARE(book->Frame4->title(), QStringLiteral("Appointments for 3/17/2026"));
    QCOMPARE(book->model().cell(rowOf("9:00 am"), 0).data().toString(), QStringLiteral("Dee - Cut"));
    // An activation refills but keeps the shown date on both the calendar and the grid.
    app().setApptBookChanged(true);
    book->activated();
    QCOMPARE(book->MonthView1->selectedDate(), kToday.addDays(3));
    QCOMPARE(book->shownDate(), kToday.addDays(3));
    QCOMPARE(book->model().cell(rowOf("9:00 am"), 0).data().toString(), QStringLiteral("Dee - Cut"));
}

// Rows and columns address Qt's own calendar view model. Worked case: the first row runs from 2/22
// to 2/28, so row 6, column 7 is 2/22 plus 5 times 7 plus 6 days, which is 4/4. On a Monday-first
// page the first row runs from 2/23 to 3/1, so its column 7 is the 1st. Headings and week numbers
// name no day, so Label2 falls back to "Calendar".
void TestBookScreens::theCalendarNamesTheDayUnderThePointer_data() {
    QTest::addColumn<Qt::DayOfWeek>("firstDay");
    QTest::addColumn<int>("row");    // of the calendar's grid: row 0 names the weekdays
    QTest::addColumn<int>("column"); // column 0 holds the week numbers
    QTest::addColumn<QString>("shown");
    // March 2026 begins on a Sunday: a page of weeks from Sunday begins a week before it.
    QTest::newRow("first cell, weeks from Sunday") << Qt::Sunday << 1 << 1 << QStringLiteral("2/22/2026");
    QTest::newRow("the 1st") << Qt::Sunday << 2 << 1 << QStringLiteral("3/1/2026");
    QTest::newRow("end of the first week") << Qt::Sunday << 2 << 7 << QStringLiteral("3/7/2026");
    QTest::newRow("last cell") << Qt::Sunday << 6 << 7 << QStringLiteral("4/4/2026");
    QTest::newRow("first cell, weeks from Monday") << Qt::Monday << 1 << 1 << QStringLiteral("2/23/2026");
    QTest::newRow("the 1st on a Monday page") << Qt::Monday << 1 << 7 << QStringLiteral("3/1/2026");
    QTest::newRow("weekday heading") << Qt::Sunday << 0 << 3 << QStringLiteral("Calendar");
    QTest::newRow("week number") << Qt::Sunday << 3 << 0 << QStringLiteral("Calendar");
}

void TestBookScreens::theCalendarNamesTheDayUnderThePointer() {
    QFETCH(Qt::DayOfWeek, firstDay);
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(QString, shown);
    DayBookScreen* book = openDayBook();
    book->MonthView1->setFirstDayOfWeek(firstDay);
    // Depends on the object name Qt gives the calendar's internal table view. The mouse move is
    // sent straight to that view's viewport, with no button held, so the book's hover handling
    // fills Label2.
    auto* days = book->MonthView1->findChild<QAbstractItemView*>(QStringLiteral("qt_calendar_calendarview"));
    QVERIFY(days);
    const QModelIndex cell = days->model()->index(row, column);
    const QPoint at = days->visualRect(cell).center();
    QMouseEvent move(QEvent::MouseMove, at, days->viewport()->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QCoreApplication::sendEvent(days->viewport(), &move);
    QCOMPARE(book->Label2->text(), shown);
    // The calendar draws that day's number in the cell.
    if (row > 0 && column > 0)
        QCOMPARE(cell.data().toInt(), QDate::fromString(shown, QStringLiteral("M/d/yyyy")).day());
}

void TestBookScreens::doubleClickOpensTheMakeDialogOnTheClickedCell() {
    DayBookScreen* book = openDayBook();
    // Row 9:15, column 1 is Bo Ray's cell at 9:15 on kToday. The dialog shows its date with
    // leading zeros, unlike the book's frame title.
    doubleClick(book->grid(), rowOf("9:15 am"), 1);
    auto* dialog = open<MakeAppointmentDialog>(MakeAppointmentDialog::kName);
    QVERIFY(dialog);
    QCOMPARE(dialog->lblEmployee->text(), QStringLiteral("Bo Ray"));
    QCOMPARE(dialog->lblTime->text(), QStringLiteral("9:15 am"));
    QCOMPARE(dialog->Frame1->title(), QStringLiteral("Make an appointment on 03/14/2026"));
    QCOMPARE(dialog->DataCombo1->count(), 3);
    // An empty customer is refused after the visible clean-up of the other boxes.
    dialog->cmdMake->click();
    QCOMPARE(prompts().takeMessages(), QStringList{QStringLiteral("You must have a customer name listed.")});
    QCOMPARE(dialog->FldSimAppointment->text(), QStringLiteral("000-0000"));
    QCOMPARE(dialog->txtTanLength->text(), QStringLiteral("0"));
    // The walk-in button fills the customer, which is stored as "Walk In", as the row read back
    // below shows.
    dialog->CmdWalkIn->click();
    dialog->DataCombo1->setCurrentText(QStringLiteral("Color"));
    dialog->cmdMake->click();
    QVERIFY(prompts().takeMessages().isEmpty());
    QVERIFY(app().apptBookChanged());
    // The dialog goes by deferred deletion. Flushing those events lets isOpen report it closed.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!ScreenRegistry::instance().isOpen(MakeAppointmentDialog::kName));
    // A 60-minute Color from 9:15 covers the rows 9:15, 9:30, 9:45 and 10:00, so the 10:00 row
    // maps to the same id. The placeholder free text is drawn in the appointment's second row,
    // 9:30.
    const qint64 id = book->model().appointmentAt(rowOf("9:15 am"), 1);
    QVERIFY(id != 0);
    QCOMPARE(customerAt(id), QStringLiteral("Bo Ray|2026-03-14|9:15 am|Walk In|Color"));
    QCOMPARE(book->model().appointmentAt(rowOf("10:00 am"), 1), id);
    QCOMPARE(book->model().cell(rowOf("9:30 am"), 1).data().toString(), QStringLiteral("000-0000"));
}

void TestBookScreens::eachBookBooksIntoItsOwnClickedCell() {
    DayBookScreen* day = openDayBook();
    WeekBookScreen* week = openWeekBook();
    // setCurrentIndex does not emit activated, so the signal is emitted by hand to make the week
    // book switch to Bo Ray.
    week->cboemployee->setCurrentIndex(1); // Bo Ray
    Q_EMIT week->cboemployee->activated(1);
    // Week columns count days from the start date, so column 2 from 4/1 is 4/3.
    week->setStartDate(QDate(2026, 4, 1));
    QCOMPARE(week->model().headerData(2, Qt::Horizontal).toString(), QStringLiteral("4/3/2026"));

    // The week book is open, yet the day book's double-click books the day book's cell.
    doubleClick(day->grid(), rowOf("11:00 am"), 0);
    auto* dialog = open<MakeAppointmentDialog>(MakeAppointmentDialog::kName);
    QVERIFY(dialog);
    QCOMPARE(dialog->lblEmployee->text(), QStringLiteral("Ann Lee"));
    dialog->txtAppointmentFor->setText(QStringLiteral("Kim O'Neil"));
    dialog->DataCombo1->setCurrentText(QStringLiteral("Cut"));
    dialog->cmdMake->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(customerAt(day->model().appointmentAt(rowOf("11:00 am"), 0)),
             QStringLiteral("Ann Lee|2026-03-14|11:00 am|Kim O'Neil|Cut"));

    // And the week book's books its own: Bo Ray, the day of the column.
    doubleClick(week->grid(), rowOf("2:00 pm"), 2);
    dialog = open<MakeAppointmentDialog>(MakeAppointmentDialog::kName);
    QVERIFY(dialog);
    QCOMPARE(dialog->lblEmployee->text(), QStringLiteral("Bo Ray"));
    QCOMPARE(dialog->lblTime->text(), QStringLiteral("2:00 pm"));
    dialog->txtAppointmentFor->setText(QStringLiteral("Lou"));
    dialog->DataCombo1->setCurrentText(QStringLiteral("Cut"));
    dialog->cmdMake->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const qint64 id = week->model().appointmentAt(rowOf("2:00 pm"), 2);
    QCOMPARE(customerAt(id), QStringLiteral("Bo Ray|2026-04-03|2:00 pm|Lou|Cut"));
    // One appointment came from each book, and neither dialog booked anything else.
    QCOMPARE(appointmentCount(), 2);
}

void TestBookScreens::aRefusedBookingKeepsTheDialogOpen() {
    // Kim's Cut runs from 10:00 to 10:30 in Ann's column. A 60-minute Color from 9:30 would run to
    // 10:30 and overlap it, so it is refused as a taken slot. A 30-minute Cut from 9:30 ends just
    // as Kim starts, so it fits.
    addAppointment(QStringLiteral("Ann Lee"), kToday, QStringLiteral("10:00 am"), QStringLiteral("Kim"),
                   QStringLiteral("Cut"), 30);
    DayBookScreen* book = openDayBook();
    doubleClick(book->grid(), rowOf("9:30 am"), 0);
    auto* dialog = open<MakeAppointmentDialog>(MakeAppointmentDialog::kName);
    dialog->txtAppointmentFor->setText(QStringLiteral("Dee"));
    dialog->FldSimAppointment->setText(QStringLiteral("555-0199"));
    dialog->DataCombo1->setCurrentText(QStringLiteral("Color"));
    dialog->cmdMake->click();
    QCOMPARE(prompts().takeMessages(), QStringList{appts::kSlotTaken});
    // "Perm" is not one of setUp's tasks, so the dialog refuses it for lacking a service, and the
    // customer and phone typed earlier survive both refusals.
    dialog->DataCombo1->setCurrentText(QStringLiteral("Perm"));
    dialog->cmdMake->click();
    QCOMPARE(prompts().takeMessages(), QStringList{appts::kNeedService});
    QCOMPARE(appointmentCount(), 1);
    QVERIFY(ScreenRegistry::instance().isOpen(MakeAppointmentDialog::kName));
    QCOMPARE(dialog->txtAppointmentFor->text(), QStringLiteral("Dee"));
    QCOMPARE(dialog->FldSimAppointment->text(), QStringLiteral("555-0199"));
    // A shorter service fits.
    dialog->DataCombo1->setCurrentText(QStringLiteral("Cut"));
    dialog->cmdMake->click();
    QCOMPARE(appointmentCount(), 2);
}

void TestBookScreens::aTakenCellAsksBeforeEditing() {
    const qint64 id = addAppointment(QStringLiteral("Ann Lee"), kToday, QStringLiteral("10:00 am"),
                                     QStringLiteral("Kim"), QStringLiteral("Cut"), 30);
    DayBookScreen* book = openDayBook();
    // The No answer is queued before the double-click that asks the question. 10:15 lies inside
    // Kim's 10:00 to 10:30 Cut, so the cell counts as taken and nothing opens.
    prompts().answer(PromptButton::No);
    doubleClick(book->grid(), rowOf("10:15 am"), 0);
    QCOMPARE(prompts().shown().last().text, QStringLiteral("Time already taken. Confirm-Delete-Edit?"));
    QCOMPARE(prompts().shown().last().title, QStringLiteral("WARNING!!"));
    QVERIFY(!ScreenRegistry::instance().isOpen(EditAppointmentDialog::kName));
    prompts().answer(PromptButton::Yes);
    doubleClick(book->grid(), rowOf("10:15 am"), 0);
    auto* dialog = open<EditAppointmentDialog>(EditAppointmentDialog::kName);
    QVERIFY(dialog);
    // The edit dialog loads the appointment that covers the clicked row, so it shows the 10:00
    // start, in upper-case AM, rather than the clicked 10:15.
    QCOMPARE(dialog->appointment().id, id);
    QCOMPARE(dialog->txtAppointmentFor->text(), QStringLiteral("Kim-Cut"));
    QCOMPARE(dialog->lblTime->text(), QStringLiteral("10:00 AM"));
    QVERIFY(!ScreenRegistry::instance().isOpen(MakeAppointmentDialog::kName));
}

// Each row names a day book button by object name, the screen it opens and the rights area it
// requires.
void TestBookScreens::guardedButtons_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("screen");
    QTest::addColumn<int>("area");
    QTest::newRow("Add Services") << "Command5"
                                  << "frmTasks" << areaNumber(RightsArea::RestrictAddingServicesToApptBook);
    QTest::newRow("Manager Only") << "Command4"
                                  << "frmLogin1" << areaNumber(RightsArea::SubLoginScreens);
}

void TestBookScreens::guardedButtons() {
    QFETCH(QString, button);
    QFETCH(QString, screen);
    QFETCH(int, area);
    // A stub screen is registered under the row's name so the button is enabled and a successful
    // click can be seen through isOpen.
    ScreenRegistry::instance().add(
        {screen, ScreenMode::Window, ScreenInstances::Shared, [] { return new QWidget; }});
    DayBookScreen* book = openDayBook();
    auto* b = book->findChild<QPushButton*>(button);
    QVERIFY(b && b->isEnabled());
    b->click(); // nobody logged in
    QCOMPARE(prompts().takeMessages(), QStringList{kRestrictedWarning});
    QVERIFY(!ScreenRegistry::instance().isOpen(screen));
    // Grants the appointment book's own area together with the other row's guarded area, but not
    // this one. The refusal that follows shows that neither of them stands in for the button's own
    // area.
    grant({areaNumber(RightsArea::AppointmentBook),
           area == areaNumber(RightsArea::SubLoginScreens)
               ? areaNumber(RightsArea::RestrictAddingServicesToApptBook)
               : areaNumber(RightsArea::SubLoginScreens)});
    b->click(); // the other area is not this one
    QCOMPARE(prompts().takeMessages(), QStringList{kRestrictedWarning});
    grant({area});
    b->click();
    QVERIFY(prompts().takeMessages().isEmpty());
    QVERIFY(ScreenRegistry::instance().isOpen(screen));
}

// Each state is run against both books, since each book carries its own POS button.
void TestBookScreens::pointOfSaleNeedsTheCustomersRight_data() {
    QTest::addColumn<bool>("week");
    QTest::addColumn<QList<int>>("areas"); // empty: nobody logged in
    QTest::addColumn<bool>("opened");
    const int book = areaNumber(RightsArea::AppointmentBook);
    const int customers = areaNumber(RightsArea::Customers);
    for (const bool week : {false, true}) {
        const char* name = week ? "week book" : "day book";
        QTest::addRow("%s, nobody", name) << week << QList<int>{} << false;
        // The point of sale sells and posts: the appointment book's right alone does not open it.
        QTest::addRow("%s, the appointment book only", name) << week << QList<int>{book} << false;
        QTest::addRow("%s, the customers right", name) << week << QList<int>{customers} << true;
    }
}

void TestBookScreens::pointOfSaleNeedsTheCustomersRight() {
    QFETCH(bool, week);
    QFETCH(QList<int>, areas);
    QFETCH(bool, opened);
    ScreenRegistry::instance().add(
        {QStringLiteral("FRMPOS"), ScreenMode::Window, ScreenInstances::Shared, [] { return new QWidget; }});
    // An empty list means nobody is logged in. That is a different state from grant({}), which
    // logs in a user who holds no areas.
    if (areas.isEmpty())
        app().clearCurrentUser();
    else
        grant(areas);
    QPushButton* pos = week ? openWeekBook()->Command13 : openDayBook()->Command13;
    QCOMPARE(pos->text(), QStringLiteral("POS"));
    pos->click();
    QCOMPARE(prompts().takeMessages(), opened ? QStringList() : QStringList{kRestrictedWarning});
    QCOMPARE(ScreenRegistry::instance().isOpen(QStringLiteral("FRMPOS")), opened);
}

// Every row drags Ann's 9:00 Color, which lasts 60 minutes. The row lists where it is dropped and
// the row expected in the database afterwards. A drop at 12:30 in Bo's column would run to 1:30
// over Kim's 1:00, so the appointment stays where it was; a drop on the heading also leaves it
// unchanged.
void TestBookScreens::dragInTheDayBook_data() {
    QTest::addColumn<int>("toColumn"); // -1: the heading row
    QTest::addColumn<QString>("toTime");
    QTest::addColumn<QString>("stored");
    // Ann's hour at 9:00 is dragged; Bo has Kim at 1:00 pm.
    QTest::newRow("to another staff member and time") << 1 << "11:00 am"
                                                      << "Bo Ray|2026-03-14|11:00 am|Dee|Color";
    QTest::newRow("onto its own rows, a quarter later") << 0 << "9:15 am"
                                                        << "Ann Lee|2026-03-14|9:15 am|Dee|Color";
    QTest::newRow("overlapping another") << 1 << "12:30 pm"
                                         << "Ann Lee|2026-03-14|9:00 am|Dee|Color";
    QTest::newRow("onto the heading") << -1 << ""
                                      << "Ann Lee|2026-03-14|9:00 am|Dee|Color";
}

void TestBookScreens::dragInTheDayBook() {
    QFETCH(int, toColumn);
    QFETCH(QString, toTime);
    QFETCH(QString, stored);
    const qint64 id = addAppointment(QStringLiteral("Ann Lee"), kToday, QStringLiteral("9:00 am"),
                                     QStringLiteral("Dee"), QStringLiteral("Color"), 60);
    addAppointment(QStringLiteral("Bo Ray"), kToday, QStringLiteral("1:00 pm"), QStringLiteral("Kim"),
                   QStringLiteral("Cut"), 30);
    DayBookScreen* book = openDayBook();
    // For the heading, the point takes the x of column 0 and a y 5 pixels above the viewport's
    // top. rowOf is skipped because toTime is empty for that row.
    const QPoint to = toColumn < 0 ? QPoint(centreOf(book->grid(), 1, 0).x(), -5)
                                   : centreOf(book->grid(), rowOf(qPrintable(toTime)), toColumn);
    // The press is on 9:30, the appointment's third row, yet a drop on 9:15 stores 9:15 rather
    // than 8:45. The drop cell becomes the new start, with no offset kept from where the press
    // landed inside the appointment.
    rightDrag(book->grid(), rowOf("9:30 am"), 0, to);
    // No case raises a message, not even the refused overlap or the drop on the heading.
    QVERIFY(prompts().takeMessages().isEmpty());
    QCOMPARE(customerAt(id), stored);
    // Chooses the grid column from the stored employee and checks that the refilled grid holds the
    // id at the stored start.
    const QString employee = stored.section(u'|', 0, 0);
    const int column = employee == QStringLiteral("Ann Lee") ? 0 : 1;
    QCOMPARE(book->model().appointmentAt(rowOf(qPrintable(stored.section(u'|', 2, 2))), column), id);
}

void TestBookScreens::dragInTheWeekBookMovesToAnotherDay() {
    const qint64 id = addAppointment(QStringLiteral("Ann Lee"), kToday, QStringLiteral("9:00 am"),
                                     QStringLiteral("Dee"), QStringLiteral("Cut"), 30);
    WeekBookScreen* week = openWeekBook();
    // The week book opens on the first staff member and starts on kToday, so column 3 is 3/17.
    QCOMPARE(week->cboemployee->currentText(), QStringLiteral("Ann Lee"));
    QCOMPARE(week->model().appointmentAt(rowOf("9:00 am"), 0), id);
    rightDrag(week->grid(), rowOf("9:00 am"), 0, centreOf(week->grid(), rowOf("4:00 pm"), 3));
    QCOMPARE(customerAt(id), QStringLiteral("Ann Lee|2026-03-17|4:00 pm|Dee|Cut"));
    QCOMPARE(week->model().appointmentAt(rowOf("9:00 am"), 0), 0);
    // The moved Cut covers 4:00 to 4:30, so its second row, 4:15, maps to the id as well.
    QCOMPARE(week->model().appointmentAt(rowOf("4:15 pm"), 3), id);
    // A press on the time labels starts nothing.
    QTest::mousePress(week->grid()->verticalHeader()->viewport(), Qt::RightButton, {}, QPoint(5, 5));
    QCOMPARE(prompts().takeMessages(),
             QStringList{QStringLiteral("You cannot drag to a Time outside of proper cells.")});
}

void TestBookScreens::aPressColoursTheCells_data() {
    QTest::addColumn<bool>("dayBook");
    // The day book's release gives the current cell its own text colour back; the week book's leaves
    // the purple until the next fill.
    QTest::newRow("day book") << true;
    QTest::newRow("week book") << false;
}

void TestBookScreens::aPressColoursTheCells() {
    QFETCH(bool, dayBook);
    const qint64 id = addAppointment(QStringLiteral("Ann Lee"), kToday, QStringLiteral("9:00 am"),
                                     QStringLiteral("Dee"), QStringLiteral("Cut"), 30);
    BookGridView* grid = dayBook ? openDayBook()->grid() : openWeekBook()->grid();
    QVERIFY(grid);
    const QAbstractItemModel* model = grid->model();
    // These are the press colours the grid uses, as the assertions below check them.
    const QColor purple(0x80, 0x00, 0x80);
    const QColor paleGreen(0xC2, 0xE7, 0xD3);
    // What the cell shows: its own background, or the grid's white where it has none.
    const auto back = [&](int bookRow, int column) {
        const QVariant colour = model->index(bookRow - 1, column).data(Qt::BackgroundRole);
        return colour.isValid() ? colour.value<QColor>() : grid->palette().color(QPalette::Base);
    };
    const auto text = [&](int bookRow, int column) {
        return model->index(bookRow - 1, column).data(Qt::ForegroundRole).value<QColor>();
    };
    QCOMPARE(grid->palette().color(QPalette::Base), QColor(Qt::white));
    const int ten = rowOf("10:00 am");
    const int eleven = rowOf("11:00 am");
    // The current cell starts at Ann's 10:00, so a press on another cell shows both effects: the
    // old current cell's text turns purple and the pressed cell is tinted.
    grid->setCurrentIndex(model->index(ten - 1, 0));

    // The right button pressed on a free cell: the current cell's text purple, the pressed cell green.
    QTest::mousePress(grid->viewport(), Qt::RightButton, {}, centreOf(grid, eleven, 1));
    QCOMPARE(text(ten, 0), purple);
    QCOMPARE(back(eleven, 1), paleGreen);
    QCOMPARE(back(ten, 0), QColor(Qt::white));
    // The press itself moves the current index to the pressed cell.
    QCOMPARE(grid->currentIndex(), model->index(eleven - 1, 1));
    // Released: white again; the purple stays.
    QTest::mouseRelease(grid->viewport(), Qt::RightButton, {}, centreOf(grid, eleven, 1));
    QCOMPARE(back(eleven, 1), QColor(Qt::white));
    QCOMPARE(text(ten, 0), purple);

    // The left button turns the current cell's text purple too; the day book's release takes it back.
    QTest::mousePress(grid->viewport(), Qt::LeftButton, {}, centreOf(grid, eleven, 1));
    QCOMPARE(text(eleven, 1), purple);
    QCOMPARE(back(eleven, 1), QColor(Qt::white));
    QTest::mouseRelease(grid->viewport(), Qt::LeftButton, {}, centreOf(grid, eleven, 1));
    QCOMPARE(text(eleven, 1) == purple, !dayBook);

    // Pressed on an appointment: green over its own colour while held, its own colour after the drop's
    // fill, which clears every press colour.
    const int nine = rowOf("9:00 am");
    // The appointment's own background is recorded before the press, so the colour after release
    // can be compared with it.
    const QColor own = back(nine, 0);
    QCOMPARE(own, QColor(0x8B, 0xAA, 0xE4));
    QTest::mousePress(grid->viewport(), Qt::RightButton, {}, centreOf(grid, nine, 0));
    QCOMPARE(back(nine, 0), paleGreen);
    // The release on the same cell is a drop onto itself. The fill that follows clears every press
    // colour: black text on the appointment, no foreground colour on the free 10:00 and 11:00
    // cells, and the stored row unchanged.
    QTest::mouseRelease(grid->viewport(), Qt::RightButton, {}, centreOf(grid, nine, 0));
    QCOMPARE(back(nine, 0), own);
    QCOMPARE(text(nine, 0), QColor(Qt::black));
    QCOMPARE(text(ten, 0), QColor());
    QCOMPARE(text(eleven, 1), QColor());
    QCOMPARE(customerAt(id), QStringLiteral("Ann Lee|2026-03-14|9:00 am|Dee|Cut"));
}

void TestBookScreens::memoWritesGoToTheLoadedAppointment() {
    const qint64 first = addAppointment(QStringLiteral("Ann Lee"), kToday, QStringLiteral("9:00 am"),
                                        QStringLiteral("Dee"), QStringLiteral("Cut"), 30);
    const qint64 second = addAppointment(QStringLiteral("Ann Lee"), kToday, QStringLiteral("9:30 am"),
                                         QStringLiteral("Kim"), QStringLiteral("Cut"), 30);
    DayBookScreen* book = openDayBook();
    QTest::mouseClick(book->grid()->viewport(), Qt::LeftButton, {},
                      centreOf(book->grid(), rowOf("9:00 am"), 0));
    QVERIFY(book->Frame3->isVisible());
    QCOMPARE(book->memoAppointment(), first);
    // The current cell moves on by keyboard onto the other appointment; the panel still belongs to the first.
    book->grid()->setFocus();
    // Two Down presses move the current cell from 9:00 through 9:15 to 9:30, which is the second
    // appointment's first row.
    for (int i = 0; i < 2; ++i)
        QTest::keyClick(book->grid(), Qt::Key_Down);
    QCOMPARE(book->grid()->currentIndex().data(BookModel::AppointmentIdRole).toLongLong(), second);
    // A click on Text1 writes "X" and a double-click on Text3 clears it. Both are saved with the
    // notes by Command8.
    QTest::mouseClick(book->Text1, Qt::LeftButton);
    QCOMPARE(book->Text1->text(), QStringLiteral("X"));
    QTest::mouseDClick(book->Text3, Qt::LeftButton);
    QCOMPARE(book->Text3->text(), QString());
    book->txtnotes->setPlainText(QStringLiteral("Likes it short; O'Neil referral"));
    book->Command8->click();
    QVERIFY(!book->Frame3->isVisible());
    QVERIFY(book->Frame1->isVisible());
    // The saved notes and the "X" land on the first appointment, the one whose memo was loaded,
    // and Maintenance is stored empty. The second appointment's Info stays null.
    QCOMPARE(
        scalar(GetConnection(),
               QStringLiteral("SELECT Info || '|' || NewCustomer || '|' || Maintenance FROM tbl_Appointments "
                              "WHERE \"Index\" = ?"),
               {first})
            .toString(),
        QStringLiteral("Likes it short; O'Neil referral|X|"));
    QVERIFY(scalar(GetConnection(), QStringLiteral("SELECT Info FROM tbl_Appointments WHERE \"Index\" = ?"),
                   {second})
                .isNull());
    // A click on a free cell shows the legend.
    QTest::mouseClick(book->grid()->viewport(), Qt::LeftButton, {},
                      centreOf(book->grid(), rowOf("3:00 pm"), 0));
    QVERIFY(book->Frame1->isVisible());
}

void TestBookScreens::confirmAndUndo() {
    const qint64 id = addAppointment(QStringLiteral("Ann Lee"), kToday, QStringLiteral("9:00 am"),
                                     QStringLiteral("Dee"), QStringLiteral("Color"), 60);
    DayBookScreen* book = openDayBook();
    // Each edit opening has to answer Yes first, because the 9:00 cell is taken and the book asks
    // before editing.
    auto edit = [&] {
        prompts().answer(PromptButton::Yes);
        doubleClick(book->grid(), rowOf("9:00 am"), 0);
        return open<EditAppointmentDialog>(EditAppointmentDialog::kName);
    };
    EditAppointmentDialog* dialog = edit();
    dialog->FldSimAppointment->setText(QStringLiteral("Color-Cut"));
    // After cmdKept the dialog closes and the appointment's first cell is drawn struck out. The
    // edited free text shows in its second row, 9:15.
    dialog->cmdKept->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!ScreenRegistry::instance().isOpen(EditAppointmentDialog::kName));
    QVERIFY(book->model().cell(rowOf("9:00 am"), 0).data(Qt::FontRole).value<QFont>().strikeOut());
    QCOMPARE(book->model().cell(rowOf("9:15 am"), 0).data().toString(), QStringLiteral("Color-Cut"));
    dialog = edit();
    dialog->FldSimAppointment->clear();
    // Check1 takes the strike-out away again. With the free text cleared beforehand, FreeText is
    // stored as an empty string.
    dialog->Check1->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!book->model().cell(rowOf("9:00 am"), 0).data(Qt::FontRole).value<QFont>().strikeOut());
    QCOMPARE(scalar(GetConnection(),
                    QStringLiteral("SELECT FreeText FROM tbl_Appointments WHERE \"Index\" = ?"), {id})
                 .toString(),
             QString());
    dialog = edit();
    // The dialog reopens with that empty free text, and CmdEditDB stores the placeholder in its
    // place.
    dialog->CmdEditDB->click(); // an empty free text becomes the placeholder
    QCOMPARE(scalar(GetConnection(),
                    QStringLiteral("SELECT FreeText FROM tbl_Appointments WHERE \"Index\" = ?"), {id})
                 .toString(),
             QStringLiteral("000-0000"));
}

// The series holds four weekly rows, from a week before kToday to two weeks after it. The row
// deleted is kToday's, so only the last two count as later. Yes leaves the earlier row only, No
// removes kToday's alone, and Cancel removes nothing and keeps the dialog open.
void TestBookScreens::deleteAskesAboutTheSeries_data() {
    QTest::addColumn<int>("answer");
    QTest::addColumn<int>("left");
    QTest::addColumn<bool>("closed");
    // Four weekly rows; the second one is deleted.
    QTest::newRow("Yes: this one and the later ones") << int(PromptButton::Yes) << 1 << true;
    QTest::newRow("No: this one alone") << int(PromptButton::No) << 3 << true;
    QTest::newRow("Cancel: nothing") << int(PromptButton::Cancel) << 4 << false;
}

void TestBookScreens::deleteAskesAboutTheSeries() {
    QFETCH(int, answer);
    QFETCH(int, left);
    QFETCH(bool, closed);
    for (int week = -1; week <= 2; ++week)
        addAppointment(QStringLiteral("Ann Lee"), kToday.addDays(7 * week), QStringLiteral("9:00 am"),
                       QStringLiteral("Dee"), QStringLiteral("Cut"), 30);
    DayBookScreen* book = openDayBook();
    prompts().answer(PromptButton::Yes);
    doubleClick(book->grid(), rowOf("9:00 am"), 0);
    auto* dialog = open<EditAppointmentDialog>(EditAppointmentDialog::kName);
    // Clears the taken-cell question, so only the delete prompts are compared below.
    prompts().takeMessages(); // the book's question
    // At this point nobody is logged in, so the first delete is refused and all four rows stay.
    dialog->cmdDelete->click();
    QCOMPARE(prompts().takeMessages(), QStringList{kRestrictedWarning});
    QCOMPARE(appointmentCount(), 4);
    grant({areaNumber(RightsArea::RestrictApptBookDeletes)});
    prompts().answer(PromptButton(answer));
    dialog->cmdDelete->click();
    QCOMPARE(prompts().takeMessages(),
             QStringList{
                 QStringLiteral("Recurring appointments have been found for this customer in the future.\r\n"
                                "Do you want to delete the recurring appointments as well?\r\n"
                                "Yes deletes 2 later appointments with this one.")});
    QCOMPARE(appointmentCount(), left);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // A delete that went through closes the dialog and empties the 9:00 cell; Cancel does neither.
    QCOMPARE(!ScreenRegistry::instance().isOpen(EditAppointmentDialog::kName), closed);
    QCOMPARE(book->model().appointmentAt(rowOf("9:00 am"), 0) == 0, closed);
    if (closed)
        QVERIFY(book->Frame1->isVisible()); // the legend shows again after a delete
}

void TestBookScreens::clearAllNeedsItsRight_data() {
    QTest::addColumn<bool>("granted");
    QTest::newRow("without the right") << false;
    QTest::newRow("with it") << true;
}

void TestBookScreens::clearAllNeedsItsRight() {
    QFETCH(bool, granted);
    // This row starts at 7:00, the first book row, and is Ann's like the 11:00 Dee. Clearing all
    // removes both of Ann's rows on 3/14 and keeps Bo's Kim, which is why the emptied book row 1
    // is checked.
    addAppointment(QStringLiteral("Ann Lee"), kToday, QStringLiteral("7:00 am"), QStringLiteral("Ann Lee"),
                   QStringLiteral("Time In"), 2);
    addAppointment(QStringLiteral("Ann Lee"), kToday, QStringLiteral("11:00 am"), QStringLiteral("Dee"),
                   QStringLiteral("Cut"), 30);
    addAppointment(QStringLiteral("Bo Ray"), kToday, QStringLiteral("11:00 am"), QStringLiteral("Kim"),
                   QStringLiteral("Cut"), 30);
    DayBookScreen* book = openDayBook();
    prompts().answer(PromptButton::Yes);
    doubleClick(book->grid(), rowOf("11:00 am"), 0);
    auto* dialog = open<EditAppointmentDialog>(EditAppointmentDialog::kName);
    prompts().takeMessages(); // the book's question
    if (granted) {
        grant({areaNumber(RightsArea::RestrictApptBookDeletes)});
        prompts().answer(PromptButton::Yes);
    }
    // Command2 clears every appointment for the dialog's staff member on that day. It asks for
    // confirmation only when the delete right is held.
    dialog->Command2->click();
    if (granted) {
        QCOMPARE(prompts().takeMessages(),
                 QStringList{QStringLiteral(
                     "Are You Sure You Want To Delete All The Appointments Scheduled Today For "
                     "'Ann Lee' on '3/14/2026'?")});
        QCOMPARE(column(GetConnection(), QStringLiteral("SELECT Customer FROM tbl_Appointments")),
                 QStringList{QStringLiteral("Kim")});
        QCOMPARE(book->model().appointmentAt(rowOf("11:00 am"), 0), 0);
        QCOMPARE(book->model().appointmentAt(1, 0), 0);
    } else {
        QCOMPARE(prompts().takeMessages(), QStringList{kRestrictedWarning});
        QCOMPARE(appointmentCount(), 3);
        QVERIFY(ScreenRegistry::instance().isOpen(EditAppointmentDialog::kName));
    }
}

void TestBookScreens::theWeekBookKeepsItsSizeAndPlace() {
    // Opened directly rather than through openWeekBook, so the book keeps the size it chooses
    // itself when no placement has been kept yet.
    auto* book = qobject_cast<WeekBookScreen*>(ScreenRegistry::instance().show(WeekBookScreen::kName));
    QVERIFY(book);
    QVERIFY(QTest::qWaitForWindowExposed(book));
    // Nothing kept yet: wider than its controls alone ask for, to show the days.
    QVERIFY2(book->width() > book->sizeHint().width(), qPrintable(QString::number(book->width())));
    // Within this small screen and the host's work area, so nothing has to move it.
    book->move(40, 60);
    // QTRY_ macros are used because the window system may apply a move or resize only after events
    // have run.
    book->resize(640, 420);
    QTRY_COMPARE(book->size(), QSize(640, 420));
    // The QPointer becomes null when the widget is destroyed, which shows that closing deletes the
    // book instead of hiding it.
    const QPointer<WeekBookScreen> closed(book);
    book->cmdclose->click();
    QTRY_VERIFY(!closed); // gone: the next opening builds the screen afresh

    auto* again = qobject_cast<WeekBookScreen*>(ScreenRegistry::instance().show(WeekBookScreen::kName));
    QVERIFY(again);
    QVERIFY(QTest::qWaitForWindowExposed(again));
    QCOMPARE(again->size(), QSize(640, 420));
    QCOMPARE(again->pos(), QPoint(40, 60));
    // Closed with the screen going: kept all the same.
    again->resize(600, 400);
    QTRY_COMPARE(again->size(), QSize(600, 400));
    QVERIFY(ScreenRegistry::instance().close(WeekBookScreen::kName));
    QTRY_VERIFY(!ScreenRegistry::instance().isOpen(WeekBookScreen::kName));
    // The placement is saved as one rectangle: the position from the earlier move and the size
    // from this resize.
    QCOMPARE(app().settings().value(keys::WeekBookPlacement), QRect(40, 60, 600, 400));
}

void TestBookScreens::theWeekPrintsOnOnePage() {
    addAppointment(QStringLiteral("Ann Lee"), kToday.addDays(2), QStringLiteral("9:00 am"),
                   QStringLiteral("Dee"), QStringLiteral("Color"), 60, false, QStringLiteral("Color-Cut"));
    WeekBookScreen* week = openWeekBook();
    // The grid's width is recorded before printing, so the check after printing shows the print
    // leaves the on-screen grid its width.
    const int width = week->grid()->width();
    const QString pdf = homeFile(QStringLiteral("week.pdf"));
    prompts().answer(PromptButton::Ok);
    // Ok answers the confirmation and the print answer sends the print to a PDF file in landscape,
    // which is then counted and read back.
    prompts().answerPrint(PrintTarget::pdf(pdf, PageOrientation::Landscape));
    week->Command1->click();
    QCOMPARE(prompts().shown().first().text, QStringLiteral("Print out the weekly view?"));
    QCOMPARE(pdfPageCount(pdf), 1);
    const QString text = pdfText(pdf);
    // The expected text covers the heading, the week's first and last dates (3/14 to 3/20), both
    // text lines of the appointment, and the first and last book times.
    for (const char* expected :
         {"TIME", "3/14/2026", "3/20/2026", "Dee - Color", "Color-Cut", "7:00 am", "10:00 pm"})
        QVERIFY2(text.contains(QString::fromLatin1(expected)), expected);
    QCOMPARE(week->grid()->width(), width);
    // Cancel prints nothing.
    prompts().answer(PromptButton::Cancel);
    week->Command1->click();
}

void TestBookScreens::recurringThroughTheMakeDialog() {
    addAppointment(QStringLiteral("Ann Lee"), kToday.addDays(14), QStringLiteral("9:15 am"),
                   QStringLiteral("Kim"), QStringLiteral("Cut"), 30);
    DayBookScreen* book = openDayBook();
    doubleClick(book->grid(), rowOf("9:00 am"), 0);
    auto* make = open<MakeAppointmentDialog>(MakeAppointmentDialog::kName);
    make->txtAppointmentFor->setText(QStringLiteral("Dee"));
    make->DataCombo1->setCurrentText(QStringLiteral("Cut"));
    // Queues an answer for the next recurring dialog. It checks the defaults carried over from the
    // make dialog, then sets the count and option and presses make. The checks sit in an
    // immediately called void lambda because QCOMPARE returns with no value, which the outer
    // lambda, returning the dialog's result, cannot do.
    auto series = [this](const QString& count, QRadioButton* RecurringDialog::*option) {
        prompts().answerDialog([count, option](QDialog& d) {
            auto& dialog = static_cast<RecurringDialog&>(d);
            [&] {
                QCOMPARE(dialog.txtDate->text(), QStringLiteral("03/14/2026"));
                QCOMPARE(dialog.txttime->text(), QStringLiteral("9:00 am"));
                QVERIFY(dialog.optBiWeekly->isChecked());
            }();
            dialog.txtNumber->setText(count);
            (dialog.*option)->setChecked(true);
            dialog.cmdMake->click();
            return dialog.result();
        });
    };
    // Fortnightly meets Kim on 3/28: refused whole.
    app().setApptBookChanged(false);
    // Every two weeks from 3/14 gives 3/14, 3/28 and 4/11. A 9:00 Cut on 3/28 runs to 9:30, over
    // Kim's 9:15, so the whole series is refused with one message and nothing is booked.
    series(QStringLiteral("3"), &RecurringDialog::optBiWeekly);
    make->Command1->click();
    QCOMPARE(prompts().takeMessages().size(), 1);
    QCOMPARE(appointmentCount(), 1);
    QVERIFY(ScreenRegistry::instance().isOpen(MakeAppointmentDialog::kName));
    // Weekly from 3/14 also meets it on 3/28; 2 weeks do not.
    series(QStringLiteral("2.5"), &RecurringDialog::optWeekly);
    make->Command1->click();
    QCOMPARE(prompts().takeMessages(),
             QStringList{QStringLiteral("All appointments have been booked successfully!")});
    QCOMPARE(column(GetConnection(),
                    QStringLiteral(
                        "SELECT \"Date\" FROM tbl_Appointments WHERE Customer = 'Dee' ORDER BY \"Date\"")),
             (QStringList{QStringLiteral("2026-03-14"), QStringLiteral("2026-03-21")}));
    // The series closes the make dialog and clears the flag it raised.
    QVERIFY(!app().apptBookChanged());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!ScreenRegistry::instance().isOpen(MakeAppointmentDialog::kName));
    // The make dialog's own cell now holds the first appointment of the series.
    QVERIFY(book->model().appointmentAt(rowOf("9:00 am"), 0) != 0);
}

void TestBookScreens::recurringRefusesABadCount() {
    DayBookScreen* book = openDayBook();
    doubleClick(book->grid(), rowOf("9:00 am"), 0);
    auto* make = open<MakeAppointmentDialog>(MakeAppointmentDialog::kName);
    make->txtAppointmentFor->setText(QStringLiteral("Dee"));
    make->DataCombo1->setCurrentText(QStringLiteral("Cut"));
    // Each value is refused with the same message. The four cover zero, a negative number, text
    // that is not a number, and one past the 520 maximum. A fresh answer is queued for each click,
    // because each click opens a new recurring dialog.
    for (const QString& count :
         {QStringLiteral("0"), QStringLiteral("-1"), QStringLiteral("abc"), QStringLiteral("521")}) {
        prompts().answerDialog([count](QDialog& d) {
            auto& dialog = static_cast<RecurringDialog&>(d);
            dialog.txtNumber->setText(count);
            dialog.cmdMake->click();
            return dialog.result();
        });
        make->Command1->click();
        QCOMPARE(
            prompts().takeMessages(),
            QStringList{QStringLiteral("The number of appointments must be a whole number from 1 to 520.")});
    }
    // None of the refused counts booked anything.
    QCOMPARE(appointmentCount(), 0);
}

void TestBookScreens::recurringRefusesAStartAfterHours() {
    DayBookScreen* book = openDayBook();
    doubleClick(book->grid(), rowOf("9:00 am"), 0);
    auto* make = open<MakeAppointmentDialog>(MakeAppointmentDialog::kName);
    make->txtAppointmentFor->setText(QStringLiteral("Dee"));
    make->DataCombo1->setCurrentText(QStringLiteral("Cut"));
    prompts().answerDialog([](QDialog& d) {
        auto& dialog = static_cast<RecurringDialog&>(d);
        // 10:15 pm lies after the book's last start of 10:00 pm, so the series is refused before
        // anything is booked.
        dialog.txttime->setText(QStringLiteral("10:15 pm"));
        dialog.txtNumber->setText(QStringLiteral("3"));
        dialog.cmdMake->click();
        return dialog.result();
    });
    make->Command1->click();
    QCOMPARE(prompts().takeMessages(),
             QStringList{QStringLiteral("Appointments start from 7:00 am to 10:00 pm, the hours of the book. "
                                        "Please choose a time between them.")});
    QCOMPARE(appointmentCount(), 0);
}

// Registers the class with the test runner. The moc include is needed because the Q_OBJECT class
// is declared in this source file.
BRAIDMERE_TEST(TestBookScreens)
#include "TestBookScreens.moc"
