// Coming back to a screen in the program's main window reads again what other windows wrote meanwhile:
// switched to from another screen of the work area, or from a window of the program. A message box
// answered is no coming back: what the screen shows stays as it was.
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
#include "platform/screens/ChildWindow.h"
#include "platform/screens/ScreenRegistry.h"
#include "shell/screens/MainWindow.h"
#include "staff/screens/TimeClockScreen.h"

#include <QGuiApplication>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QWindow>

#include <functional>

using namespace braidmere;
using namespace braidmere::test;

namespace {

enum class Away { WorkArea, OwnWindow, MessageBox };

// What one screen shows of the rows, and a row changed underneath it as another window would.
struct Watched {
    QString screen;
    std::function<void()> before;
    std::function<void()> change;
    std::function<QString(QWidget&)> shown;
};

Watched watched(const QString& name) {
    if (name == screens::EmpSched)
        return {name,
                [] {
                    RUN_OK(GetConnection(),
                           QStringLiteral("INSERT INTO EmpSchedule (EmpSchedID, EmployeeID, LastName, "
                                          "DateScheduledBegin, DateScheduledEnd) VALUES (1, 7, 'Ames', "
                                          "'2026-03-08', '2026-03-14')"));
                },
                [] {
                    RUN_OK(GetConnection(),
                           QStringLiteral(
                               "UPDATE EmpSchedule SET Memo = 'Covers for Baker' WHERE EmpSchedID = 1"));
                },
                [](QWidget& w) { return static_cast<TimeClockScreen&>(w).memo()->toPlainText(); }};
    if (name == screens::frmAppointments)
        return {
            name,
            [] {
                RUN_OK(
                    GetConnection(),
                    QStringLiteral("INSERT INTO tbl_Personnel (FirstName, LastName) VALUES ('Ann', 'Lee')"));
            },
            [] {
                // Written by the make dialog of another window, which flags the book as changed.
                RUN_OK(GetConnection(),
                       QStringLiteral("INSERT INTO tbl_Appointments (\"Date\", StartTime, StartMinutes, "
                                      "Employee, Customer, Task, Length, Complete) VALUES (?, '9:00 am', ?, "
                                      "'Ann Lee', 'Dee', 'Cut', 30, 0)"),
                       {dates::toIso(app().clock().today()),
                        *timeofday::parseMinutes(QStringLiteral("9:00 am"))});
                app().setApptBookChanged(true);
            },
            [](QWidget& w) {
                const int row = book::rowOf(*timeofday::parseMinutes(QStringLiteral("9:00 am")));
                return static_cast<DayBookScreen&>(w).model().cell(row, 0).data().toString();
            }};
    // The business ledger: its deposits' total.
    return {
        name,
        [] {
            RUN_OK(GetConnection(),
                   QStringLiteral("INSERT INTO BusinessLedger (PaymentID, AccountType, DepositAmount, "
                                  "TransactionAmount, TransactionDate) VALUES (1, 'Sales', 450000, 450000, "
                                  "'2026-03-09')"));
        },
        [] {
            RUN_OK(GetConnection(),
                   QStringLiteral("INSERT INTO BusinessLedger (PaymentID, AccountType, DepositAmount, "
                                  "TransactionAmount, TransactionDate) VALUES (2, 'Sales', 1000000, 1000000, "
                                  "'2026-03-10')"));
        },
        [](QWidget& w) { return static_cast<BusinessLedgerScreen&>(w).creditLabel()->text(); }};
}

// The focus moved to a window as a person's click moves it.
bool focusOn(QWidget* window) {
    window->windowHandle()->requestActivate();
    return QTest::qWaitFor([window] { return QGuiApplication::focusWindow() == window->windowHandle(); });
}

} // namespace

Q_DECLARE_METATYPE(Away)

class TestComingBack : public ProgramWindowCase {
    Q_OBJECT
private Q_SLOTS:
    void screenReadsAgainWhenSwitchedTo_data();
    void screenReadsAgainWhenSwitchedTo();
};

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
        {"business ledger", screens::BusinessLedger, QStringLiteral("$45.00"), QStringLiteral("$145.00")},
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

    QWidget* other = nullptr;
    switch (away) {
    case Away::WorkArea:
        // The payroll history, another screen of the work area.
        QVERIFY(registry.show(screens::frmPayroll));
        QCOMPARE(m_window->mdiArea()->activeSubWindow(),
                 childWindowOf(*registry.screen(screens::frmPayroll)));
        break;
    case Away::OwnWindow:
        other = registry.show(screens::Calculator);
        QVERIFY(other);
        QVERIFY(focusOn(other));
        break;
    case Away::MessageBox:
        other = new QMessageBox(QMessageBox::Information, QString(), QStringLiteral("Saved."),
                                QMessageBox::Ok, m_window.get());
        other->show();
        QVERIFY(focusOn(other));
        break;
    }
    w.change();
    QCOMPARE(w.shown(*shown), before);
    if (away == Away::WorkArea) {
        QVERIFY(registry.show(screen));
        QCOMPARE(m_window->mdiArea()->activeSubWindow(), childWindowOf(*shown));
    } else {
        QVERIFY(focusOn(m_window.get()));
        if (away == Away::MessageBox)
            delete other;
    }
    QCOMPARE(w.shown(*shown), after);
    QCOMPARE(prompts().takeMessages(), QStringList());
}

BRAIDMERE_TEST(TestComingBack)
#include "TestComingBack.moc"
