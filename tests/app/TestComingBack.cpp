// Coming back to a screen in the program's main window reads again what other windows wrote meanwhile:
// switched to from another screen of the work area, or from a window of the program. A message box
// answered, a drop-down list, a menu closed, or the main window come back to while another screen is in
// front of it, is no coming back: what the screen shows stays as it was, on the record and day shown.
#include "app/ProgramWindowCase.h"
#include "appointments/BookLayout.h"
#include "appointments/BookModel.h"
#include "appointments/screens/DayBookScreen.h"
#include "core/AppContext.h"
#include "core/Dates.h"
#include "core/ScreenNames.h"
#include "core/TimeOfDay.h"
#include "data/Connections.h"
#include "data/DataTesting.h"
#include "ledger/screens/BusinessLedgerScreen.h"
#include "payroll/screens/PayrollHistoryScreen.h"
#include "platform/screens/ChildWindow.h"
#include "platform/screens/ScreenRegistry.h"
#include "record/RecordCursor.h"
#include "record/RecordSession.h"
#include "record/screens/RecordFrame.h"
#include "shell/screens/MainWindow.h"
#include "staff/screens/TimeClockScreen.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QWindow>

#include <functional>

using namespace braidmere;
using namespace braidmere::test;

namespace {

// The three ways the focus leaves the watched screen: another screen of the work area brought in
// front, a separate window of the program (the calculator), or a message box owned by the main
// window. Only the first two count as a coming back once the focus returns.
enum class Away { WorkArea, OwnWindow, MessageBox };

// What one screen shows of the rows, and a row changed underneath it as another window would. It opens
// on its first record or today; `move` goes to another record or day, which `place` names.
struct Watched {
    QString screen;
    // Seeds the rows before the screen opens, so that it opens on them; each screen gets two
    // records, so that `move` has a next one to go to.
    std::function<void()> before;
    // Writes behind the screen's back. It takes the screen because some writes depend on what it
    // shows: the day book's date, or the payroll history's current employee.
    std::function<void(QWidget&)> change;
    // The text that may change only when the screen reads its rows again; the `before` and `after`
    // columns of the tests are compared with it.
    std::function<QString(QWidget&)> shown;
    std::function<void(QWidget&)> move;
    // Names where the screen stands, so a test can tell whether a re-read jumped back to the first
    // record or to today.
    std::function<QString(QWidget&)> place;
    QString dropDown; // a drop-down list of the screen
};

// Compares places by record key, as text, rather than by anything the screen draws.
QString keyShown(RecordFrame& frame) {
    return frame.session().cursor().currentKey().toString();
}

// Picks the setup by screen name; any name not matched below falls through to the business
// ledger's setup.
Watched watched(const QString& name) {
    if (name == screens::EmpSched)
        return {name,
                [] {
                    // The memo starts empty, so `shown` gives the empty string that the `before`
                    // column expects.
                    RUN_OK(GetConnection(),
                           QStringLiteral("INSERT INTO EmpSchedule (EmpSchedID, EmployeeID, LastName, "
                                          "DateScheduledBegin, DateScheduledEnd) VALUES (1, 7, 'Ames', "
                                          "'2026-03-08', '2026-03-14'), (2, 8, 'Baker', '2026-03-08', "
                                          "'2026-03-14')"));
                },
                [](QWidget&) {
                    // Updates every row, so whichever schedule record is shown gets the memo.
                    RUN_OK(GetConnection(),
                           QStringLiteral("UPDATE EmpSchedule SET Memo = 'Covers for Baker'"));
                },
                [](QWidget& w) { return static_cast<TimeClockScreen&>(w).memo()->toPlainText(); },
                [](QWidget& w) {
                    // Moves both the record and the calendar, nine days ahead, so each half of
                    // `place` differs from where the screen opened.
                    static_cast<TimeClockScreen&>(w).frame().cmdNext->click();
                    w.findChild<QCalendarWidget*>(QStringLiteral("MonthView1"))
                        ->setSelectedDate(app().clock().today().addDays(9));
                },
                [](QWidget& w) {
                    // The record key and the calendar's date, joined by a space, as one place.
                    return keyShown(static_cast<TimeClockScreen&>(w).frame()) + QLatin1Char(' ') +
                           dates::toUs(
                               w.findChild<QCalendarWidget*>(QStringLiteral("MonthView1"))->selectedDate());
                },
                QStringLiteral("Combo1")};
    if (name == screens::frmAppointments)
        return {
            name,
            [] {
                // The personnel row supplies the 'Ann Lee' that the appointment written by
                // `change` names as its employee.
                RUN_OK(
                    GetConnection(),
                    QStringLiteral("INSERT INTO tbl_Personnel (FirstName, LastName) VALUES ('Ann', 'Lee')"));
                // The memo panel's list of employees.
                RUN_OK(GetConnection(),
                       QStringLiteral("INSERT INTO Employees (EmployeeID, LastName, FirstName) "
                                      "VALUES (1, 'Lee', 'Ann')"));
            },
            [](QWidget& w) {
                // Written by the make dialog of another window, which flags the book as changed.
                RUN_OK(GetConnection(),
                       QStringLiteral("INSERT INTO tbl_Appointments (\"Date\", StartTime, StartMinutes, "
                                      "Employee, Customer, Task, Length, Complete) VALUES (?, '9:00 am', ?, "
                                      "'Ann Lee', 'Dee', 'Cut', 30, 0)"),
                       {dates::toIso(static_cast<DayBookScreen&>(w).shownDate()),
                        *timeofday::parseMinutes(QStringLiteral("9:00 am"))});
                app().setApptBookChanged(true);
            },
            [](QWidget& w) {
                // Reads the first cell of the book's row for the 9:00 am slot, the same time
                // `change` writes. The tests expect it empty before a re-read and "Dee - Cut"
                // after.
                const int row = book::rowOf(*timeofday::parseMinutes(QStringLiteral("9:00 am")));
                return static_cast<DayBookScreen&>(w).model().cell(row, 0).data().toString();
            },
            [](QWidget& w) { static_cast<DayBookScreen&>(w).showDate(app().clock().today().addDays(1)); },
            [](QWidget& w) { return dates::toUs(static_cast<DayBookScreen&>(w).shownDate()); },
            QStringLiteral("DataCombo3")};
    if (name == screens::frmPayroll)
        // The payroll history: the employee's Social Security total, and the paycheck read out.
        return {
            name,
            [] {
                // Two employees with one paycheck each (31 and 34), so the cursor can step from
                // one to the other.
                RUN_OK(GetConnection(),
                       QStringLiteral("INSERT INTO Employees (EmployeeID, EmployeeID1, LastName, FirstName, "
                                      "EmployeeSS) VALUES (2, '2', 'Adams', 'Al', '1'), "
                                      "(5, '5', 'Baker', 'Bo', '2')"));
                RUN_OK(GetConnection(),
                       QStringLiteral("INSERT INTO Payroll (PayrollID, EmployeeID, LastName, DatePaid, "
                                      "PayPeriodEnd, Totals, FICA) VALUES (31, 2, 'Adams', '2026-03-02', "
                                      "'2026-03-08', 5000000, 310000), (34, 5, 'Baker', '2026-03-02', "
                                      "'2026-03-08', 4000000, 248000)"));
            },
            [](QWidget& w) {
                // Binds the new paycheck to the key the screen is on, so it adds to the total
                // shown: a FICA of 310000 reads "$31.00", and with 1000000 more it reads
                // "$131.00".
                RUN_OK(GetConnection(),
                       QStringLiteral("INSERT INTO Payroll (EmployeeID, LastName, DatePaid, PayPeriodEnd, "
                                      "Totals, FICA) VALUES (?, 'Again', '2026-03-09', '2026-03-15', "
                                      "1000000, 1000000)"),
                       {static_cast<PayrollHistoryScreen&>(w).session().cursor().currentKey()});
            },
            [](QWidget& w) { return static_cast<PayrollHistoryScreen&>(w).boxText(5); },
            [](QWidget& w) { static_cast<PayrollHistoryScreen&>(w).frame().cmdNext->click(); },
            [](QWidget& w) {
                // Key, the Text4 box and box 15, joined by spaces, so that moving to the next
                // paycheck changes the place.
                auto& history = static_cast<PayrollHistoryScreen&>(w);
                return keyShown(history.frame()) + QLatin1Char(' ') +
                       w.findChild<QLineEdit*>(QStringLiteral("Text4"))->text() + QLatin1Char(' ') +
                       history.boxText(15);
            },
            QStringLiteral("DataCombo1")};
    // The business ledger: its deposits' total.
    return {
        name,
        [] {
            // Deposits of 450000 and 50000 give the "$50.00" the tests expect before a re-read.
            RUN_OK(GetConnection(),
                   QStringLiteral("INSERT INTO BusinessLedger (PaymentID, AccountType, DepositAmount, "
                                  "TransactionAmount, TransactionDate) VALUES (1, 'Sales', 450000, 450000, "
                                  "'2026-03-09'), (2, 'Tips', 50000, 50000, '2026-03-09')"));
            RUN_OK(GetConnection(),
                   QStringLiteral("INSERT INTO AccountType (AccountTypeID, AccountNumber, "
                                  "AccountType) VALUES (1, '100', 'Sales'), (2, '200', 'Tips')"));
        },
        [](QWidget&) {
            // One more deposit of 1000000, which takes the credit label from "$50.00" to "$150.00"
            // once the ledger reads again. The widget is not needed here.
            RUN_OK(GetConnection(),
                   QStringLiteral("INSERT INTO BusinessLedger (PaymentID, AccountType, DepositAmount, "
                                  "TransactionAmount, TransactionDate) VALUES (3, 'Sales', 1000000, 1000000, "
                                  "'2026-03-10')"));
        },
        [](QWidget& w) { return static_cast<BusinessLedgerScreen&>(w).creditLabel()->text(); },
        [](QWidget& w) { static_cast<BusinessLedgerScreen&>(w).frame().cmdNext->click(); },
        [](QWidget& w) { return keyShown(static_cast<BusinessLedgerScreen&>(w).frame()); },
        QStringLiteral("cmbList")};
}

// The focus moved to a window as a person's click moves it.
bool focusOn(QWidget* window) {
    // Asks the platform to activate the window, then waits for the focus to arrive. The result is
    // false if it does not arrive within QTest's default wait.
    window->windowHandle()->requestActivate();
    return QTest::qWaitFor([window] { return QGuiApplication::focusWindow() == window->windowHandle(); });
}

// A pop-up of the main window opened as a person's click opens it, and closed with Esc: the focus moves to
// it and back to the main window, as on a desktop.
enum class Opened { DropDown, MainMenu };

// Every step waits for its effect and returns false if it does not come, so the caller's QVERIFY
// fails at the first step that did not happen.
bool openAndClose(MainWindow& window, QWidget& screen, Opened opened, const QString& dropDown) {
    if (opened == Opened::DropDown) {
        auto* list = screen.findChild<QComboBox*>(dropDown);
        // A screen without the named list gives false rather than a null dereference.
        if (!list)
            return false;
        // On its arrow: a list that takes typing opens there only.
        QTest::mouseClick(list, Qt::LeftButton, {}, QPoint(list->width() - 4, list->height() / 2));
    } else {
        QMenuBar* bar = window.menuBar();
        // Clicks the middle of the menu bar's first entry, opening its menu as a click would.
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(bar->actions().first()).center());
    }
    if (!QTest::qWaitFor([] { return QApplication::activePopupWidget() != nullptr; }))
        return false;
    QWidget* popup = QApplication::activePopupWidget();
    // Waiting for the pop-up to hold the focus makes the later return to the main window a real
    // change of focus. That return is what a screen could mistake for a coming back.
    if (!QTest::qWaitFor([popup] { return QGuiApplication::focusWindow() == popup->windowHandle(); }))
        return false;
    QTest::keyClick(popup, Qt::Key_Escape);
    if (!QTest::qWaitFor([] { return !QApplication::activePopupWidget(); }))
        return false;
    // A desktop gives the focus back to the main window; the offscreen platform leaves it nowhere until
    // the window asks for it.
    if (!QGuiApplication::focusWindow())
        window.windowHandle()->requestActivate();
    // The pop-up closed only counts once the focus rests on the main window again.
    return QTest::qWaitFor([&window] { return QGuiApplication::focusWindow() == window.windowHandle(); });
}

// Another screen of the work area than `screen`.
QString otherScreen(const QString& screen) {
    // Always a screen other than the one given: the payroll history, or the ledger when the
    // payroll history itself is watched.
    return screen == screens::frmPayroll ? screens::BusinessLedger : screens::frmPayroll;
}

} // namespace

// Lets QTest's data columns and QFETCH carry these enums.
Q_DECLARE_METATYPE(Away)
Q_DECLARE_METATYPE(Opened)

class TestComingBack : public ProgramWindowCase {
    Q_OBJECT
private Q_SLOTS:
    void screenReadsAgainWhenSwitchedTo_data();
    void screenReadsAgainWhenSwitchedTo();
    void popUpClosedIsNoComingBack_data();
    void popUpClosedIsNoComingBack();
    void screenBehindStaysAsItWas_data();
    void screenBehindStaysAsItWas();
};

// Three rows per screen. The message-box row expects `before` after the return as well, since
// answering a message box is no coming back.
void TestComingBack::screenReadsAgainWhenSwitchedTo_data() {
    QTest::addColumn<QString>("screen");
    QTest::addColumn<Away>("away");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");
    const struct {
        const char* tag;
        QString screen;
        QString before;
        QString after;
    } screensWatched[] = {
        {"time clock", screens::EmpSched, QString(), QStringLiteral("Covers for Baker")},
        {"day book", screens::frmAppointments, QString(), QStringLiteral("Dee - Cut")},
        {"business ledger", screens::BusinessLedger, QStringLiteral("$50.00"), QStringLiteral("$150.00")},
        {"payroll history", screens::frmPayroll, QStringLiteral("$31.00"), QStringLiteral("$131.00")},
    };
    for (const auto& s : screensWatched) {
        QTest::addRow("%s, from another screen of the work area", s.tag)
            << s.screen << Away::WorkArea << s.before << s.after;
        QTest::addRow("%s, from a window of its own", s.tag)
            << s.screen << Away::OwnWindow << s.before << s.after;
        QTest::addRow("%s, not after a message box", s.tag)
            << s.screen << Away::MessageBox << s.before << s.before;
    }
}

// Order of steps: seed, open, check `before`, go away, write, check that nothing changed while
// away, come back, then check `after`.
void TestComingBack::screenReadsAgainWhenSwitchedTo() {
    QFETCH(QString, screen);
    QFETCH(Away, away);
    QFETCH(QString, before);
    QFETCH(QString, after);
    QVERIFY(startMainWindow());
    const Watched w = watched(screen);
    w.before();
    ScreenRegistry& registry = ScreenRegistry::instance();
    QWidget* shown = registry.show(screen);
    QVERIFY(shown);
    QCOMPARE(w.shown(*shown), before);

    // Stays null when going away to another screen of the work area, where nothing separate is
    // opened.
    QWidget* other = nullptr;
    switch (away) {
    case Away::WorkArea:
        QVERIFY(registry.show(otherScreen(screen)));
        // Confirms the other screen's child window is the active one, so the watched screen is
        // really behind it when the rows change.
        QCOMPARE(m_window->mdiArea()->activeSubWindow(),
                 childWindowOf(*registry.screen(otherScreen(screen))));
        break;
    case Away::OwnWindow:
        other = registry.show(screens::Calculator);
        QVERIFY(other);
        QVERIFY(focusOn(other));
        break;
    case Away::MessageBox:
        // Owned by the main window and shown with show(), so the main window stays usable while
        // the box holds the focus.
        other = new QMessageBox(QMessageBox::Information, QString(), QStringLiteral("Saved."),
                                QMessageBox::Ok, m_window.get());
        other->show();
        QVERIFY(focusOn(other));
        break;
    }
    w.change(*shown);
    // The screen must not read the new row while another window has the focus.
    QCOMPARE(w.shown(*shown), before);
    if (away == Away::WorkArea) {
        QVERIFY(registry.show(screen));
        QCOMPARE(m_window->mdiArea()->activeSubWindow(), childWindowOf(*shown));
    } else {
        // Returning the focus to the main window is the coming back for the own-window and
        // message-box rows. The box is deleted only after the focus has left it.
        QVERIFY(focusOn(m_window.get()));
        if (away == Away::MessageBox)
            delete other;
    }
    QCOMPARE(w.shown(*shown), after);
    // No prompt may appear along the way; reading again must stay silent.
    QCOMPARE(prompts().takeMessages(), QStringList());
}

void TestComingBack::popUpClosedIsNoComingBack_data() {
    QTest::addColumn<QString>("screen");
    QTest::addColumn<Opened>("opened");
    const struct {
        const char* tag;
        QString screen;
    } screensWatched[] = {
        {"time clock", screens::EmpSched},
        {"day book", screens::frmAppointments},
        {"business ledger", screens::BusinessLedger},
        {"payroll history", screens::frmPayroll},
    };
    for (const auto& s : screensWatched) {
        QTest::addRow("%s, a drop-down list", s.tag) << s.screen << Opened::DropDown;
        QTest::addRow("%s, the main menu", s.tag) << s.screen << Opened::MainMenu;
    }
}

// The screen is moved off its first place before the write. A re-read would then show as the place
// jumping back, not only as changed text.
void TestComingBack::popUpClosedIsNoComingBack() {
    QFETCH(QString, screen);
    QFETCH(Opened, opened);
    QVERIFY(startMainWindow());
    const Watched w = watched(screen);
    w.before();
    QWidget* shown = ScreenRegistry::instance().show(screen);
    QVERIFY(shown);
    const QString first = w.place(*shown);
    w.move(*shown);
    const QString moved = w.place(*shown);
    // Guards the place check below: if `move` did nothing, an unchanged place would prove nothing.
    QVERIFY2(moved != first, qPrintable(moved));
    const QString before = w.shown(*shown);
    w.change(*shown);
    // The write happens before the pop-up opens and closes. If closing it made the screen read
    // again, the new row would show.
    QVERIFY(openAndClose(*m_window, *shown, opened, w.dropDown));
    QCOMPARE(w.place(*shown), moved);
    QCOMPARE(w.shown(*shown), before);
    QCOMPARE(prompts().takeMessages(), QStringList());
}

void TestComingBack::screenBehindStaysAsItWas_data() {
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");
    QTest::newRow("time clock") << screens::EmpSched << QString() << QStringLiteral("Covers for Baker");
    QTest::newRow("day book") << screens::frmAppointments << QString() << QStringLiteral("Dee - Cut");
    QTest::newRow("business ledger") << screens::BusinessLedger << QStringLiteral("$50.00")
                                     << QStringLiteral("$150.00");
    QTest::newRow("payroll history") << screens::frmPayroll << QStringLiteral("$31.00")
                                     << QStringLiteral("$131.00");
}

// The main window regains the focus while another screen of the work area stays in front. Only
// bringing the watched screen forward with `registry.show` may make it read again.
void TestComingBack::screenBehindStaysAsItWas() {
    QFETCH(QString, screen);
    QFETCH(QString, before);
    QFETCH(QString, after);
    QVERIFY(startMainWindow());
    const Watched w = watched(screen);
    w.before();
    ScreenRegistry& registry = ScreenRegistry::instance();
    QWidget* shown = registry.show(screen);
    QVERIFY(shown);
    w.change(*shown);
    // Another screen in front, then a window of the program, then the main window again.
    QVERIFY(registry.show(otherScreen(screen)));
    QWidget* other = registry.show(screens::Calculator);
    QVERIFY(other);
    QVERIFY(focusOn(other));
    QVERIFY(focusOn(m_window.get()));
    // Focus back on the main window, with the watched screen still behind, so it still shows the
    // rows from before the write.
    QCOMPARE(w.shown(*shown), before);
    // Brought to the front, it reads again.
    QVERIFY(registry.show(screen));
    QCOMPARE(m_window->mdiArea()->activeSubWindow(), childWindowOf(*shown));
    QCOMPARE(w.shown(*shown), after);
    QCOMPARE(prompts().takeMessages(), QStringList());
}

BRAIDMERE_TEST(TestComingBack)
#include "TestComingBack.moc"
