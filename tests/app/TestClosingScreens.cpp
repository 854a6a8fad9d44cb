// A screen of the main window's work area that closes, whichever way a person closes it, takes its child
// window with it: no child window stays shown, empty, without its screen. After it the Window menu lists
// the screens still open, its arranging commands and the side panel work, and the screen opens again whole.
#include "app/ProgramWindowCase.h"
#include "app/WindowChecks.h"
#include "core/AppContext.h"
#include "core/ScreenNames.h"
#include "data/Connections.h"
#include "platform/screens/ChildWindow.h"
#include "platform/screens/ScreenRegistry.h"
#include "shell/screens/MainWindow.h"
#include "support/TestFiles.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QGuiApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QSqlQuery>
#include <QTest>
#include <QWindow>

#include <utility>

using namespace braidmere;
using namespace braidmere::test;

// How a person closes a screen of the work area.
enum class ClosingWay { OwnButton, Escape, ChildWindowClose, CtrlF4, DocumentsMenuClose, ClosingList };
Q_DECLARE_METATYPE(ClosingWay)

class TestClosingScreens : public ProgramWindowCase {
    Q_OBJECT
private Q_SLOTS:
    void aClosedScreenTakesItsChildWindow_data();
    void aClosedScreenTakesItsChildWindow();

private:
    // Closes the screen as a person would; false where the screen has no such way (no button of its own).
    bool closeScreen(ClosingWay way, QWidget& screen, const QString& name);
    // What a person sees and uses after a closing: no child window without its screen, the active child
    // one that shows, the Window menu listing the open screens, its arranging commands; each fault a line.
    QStringList checkWorkArea(const QString& state);
    QMdiArea& workArea() const { return *m_window->mdiArea(); }

    QStringList m_failures;
};

namespace {

// The button a screen closes itself with: its Close or Exit, by its caption or, a picture, its tip.
QAbstractButton* closingButtonOf(QWidget& screen) {
    for (QAbstractButton* button : screen.findChildren<QAbstractButton*>()) {
        const QString caption =
            (button->text().isEmpty() ? button->toolTip() : button->text()).remove(u'&').trimmed();
        if ((caption.compare(u"Close", Qt::CaseInsensitive) == 0 ||
             caption.compare(u"Exit", Qt::CaseInsensitive) == 0) &&
            button->isVisible() && button->isEnabled())
            return button;
    }
    return nullptr;
}

void letEventsRun() {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

} // namespace

void TestClosingScreens::aClosedScreenTakesItsChildWindow_data() {
    QTest::addColumn<ClosingWay>("way");
    QTest::addColumn<bool>("maximised");
    const std::pair<const char*, ClosingWay> ways[] = {
        {"its own Close or Exit button", ClosingWay::OwnButton},
        {"Esc", ClosingWay::Escape},
        {"its child window's close box", ClosingWay::ChildWindowClose},
        {"Ctrl+F4", ClosingWay::CtrlF4},
        {"Close of the Documents menu", ClosingWay::DocumentsMenuClose},
        {"a menu entry's closing list", ClosingWay::ClosingList},
    };
    for (const auto& [name, way] : ways) {
        QTest::addRow("%s", name) << way << false;
        QTest::addRow("%s, maximised", name) << way << true;
    }
}

void TestClosingScreens::aClosedScreenTakesItsChildWindow() {
    QFETCH(ClosingWay, way);
    QFETCH(bool, maximised);
    QVERIFY(startMainWindow());
    // A customer on file, so that the customer screens open on one; a person who may use the ledger.
    QSqlQuery sql(GetConnection());
    QVERIFY(sql.exec(QStringLiteral("INSERT INTO Customers (CustomerID, CompanyName, ContactName) "
                                    "VALUES ('ADA01', 'Adams', 'Ann')")));
    writeFile(homeFile(QStringLiteral("data.ini")), QByteArrayLiteral("[USER]:tester:pw:11:E\r\n"));
    app().setCurrentUser(QStringLiteral("tester"), QStringLiteral("pw"));
    // Whatever a screen asks as it closes (unsaved changes), the person lets it close.
    prompts().answerEveryQuestion(PromptButton::Yes);
    m_failures.clear();
    ScreenRegistry& registry = ScreenRegistry::instance();
    QStringList closed;
    for (const QString& name : registry.names()) {
        if (registry.mode(name) != ScreenMode::MdiChild)
            continue;
        // Another screen stays open beside it, as at the desk.
        const QString beside = name == screens::Form4 ? QString(screens::BusinessLedger) : screens::Form4;
        QVERIFY2(registry.show(beside), qPrintable(beside));
        QPointer<QWidget> screen = registry.show(name);
        QVERIFY2(screen, qPrintable(name + u' ' + prompts().messages().join(u'|')));
        QVERIFY2(childWindowOf(*screen), qPrintable(name));
        if (maximised)
            childWindowOf(*screen)->showMaximized();
        letEventsRun();
        if (!closeScreen(way, *screen, name)) {
            registry.close(name);
            registry.close(beside);
            letEventsRun();
            continue;
        }
        letEventsRun();
        if (way != ClosingWay::Escape && registry.isOpen(name))
            m_failures << QStringLiteral("%1: still open").arg(name);
        if (!registry.isOpen(name))
            closed << name;
        m_failures << checkWorkArea(name + QStringLiteral(", closed"));
        // Asked for again at once, it opens whole in a child window of its own.
        screen = registry.show(name);
        letEventsRun();
        QMdiSubWindow* frame = screen ? childWindowOf(*screen) : nullptr;
        if (!frame || !screen->isVisible() || workArea().activeSubWindow() != frame)
            m_failures << QStringLiteral("%1: opened again, it does not show in front").arg(name);
        m_failures << checkWorkArea(name + QStringLiteral(", opened again"));
        registry.close(name);
        registry.close(beside);
        letEventsRun();
        m_failures << checkWorkArea(name + QStringLiteral(", closed again"));
        prompts().clearShown();
    }
    // The appointment book closes every way but Esc, with its own Close too; Esc closes the screens that
    // take it.
    QVERIFY2(way == ClosingWay::Escape ? !closed.isEmpty() : closed.contains(screens::frmAppointments),
             qPrintable(closed.join(u", ")));
    // The side panel's ledger, which closes the screens its entry lists, opens after all the closings.
    auto* ledger = m_window->findChild<QAbstractButton*>(QStringLiteral("Picture14"));
    QVERIFY(ledger);
    QTest::mouseClick(ledger, Qt::LeftButton);
    letEventsRun();
    QVERIFY2(registry.isOpen(screens::BusinessLedger), qPrintable(prompts().messages().join(u'|')));
    m_failures << checkWorkArea(QStringLiteral("the side panel's ledger"));
    QVERIFY2(m_failures.isEmpty(), qPrintable(m_failures.join(u'\n')));
}

bool TestClosingScreens::closeScreen(ClosingWay way, QWidget& screen, const QString& name) {
    QMdiSubWindow* frame = childWindowOf(screen);
    QWidget* focus = QApplication::focusWidget();
    if (!focus || !screen.isAncestorOf(focus))
        focus = &screen;
    switch (way) {
    case ClosingWay::OwnButton:
        if (QAbstractButton* button = closingButtonOf(screen)) {
            QTest::mouseClick(button, Qt::LeftButton);
            return true;
        }
        return false;
    case ClosingWay::Escape:
        QTest::keyClick(focus, Qt::Key_Escape);
        return true;
    case ClosingWay::ChildWindowClose:
        frame->close();
        return true;
    case ClosingWay::CtrlF4:
        QTest::keyClick(focus, Qt::Key_F4, Qt::ControlModifier);
        return true;
    case ClosingWay::DocumentsMenuClose:
        m_window->findChild<QAction*>(QStringLiteral("mnufileclose"))->trigger();
        return true;
    case ClosingWay::ClosingList:
        ScreenRegistry::instance().close(name);
        return true;
    }
    return false;
}

QStringList TestClosingScreens::checkWorkArea(const QString& state) {
    QStringList faults = childWindowsWithoutTheirScreen(state, *m_window);
    // The child windows a person sees in the work area, in the order the Window menu lists them.
    QStringList open;
    for (const QMdiSubWindow* frame : workArea().subWindowList(QMdiArea::CreationOrder)) {
        if (frame->isVisible())
            open << frame->windowTitle();
    }
    const QWidget* active = m_window->activeChild();
    if (active && !active->isVisible())
        faults << QStringLiteral("%1: the active child is a screen that does not show").arg(state);
    if (!open.isEmpty() && !active)
        faults << QStringLiteral("%1: no active child while %2 shows").arg(state, open.join(u", "));
    // The Window menu, opened as a person opens it and filled as it opens: an entry for each screen that
    // shows.
    auto* menu = m_window->findChild<QMenu*>(QStringLiteral("mnuWindow"));
    QMenuBar* bar = m_window->menuBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(menu->menuAction()).center());
    if (!QTest::qWaitFor([menu] { return menu->isVisible(); }))
        return faults << QStringLiteral("%1: the Window menu does not open").arg(state);
    QStringList listed;
    QPointer<QAction> first;
    for (QAction* action : menu->actions()) {
        if (action->text().startsWith(u'&') && action->text().size() > 1 && action->text().at(1).isDigit()) {
            listed << action->text().section(u' ', 1);
            if (!first)
                first = action;
        }
    }
    QTest::keyClick(menu, Qt::Key_Escape);
    // A desktop gives the focus back to the main window; the offscreen platform leaves it nowhere until the
    // window asks for it.
    m_window->windowHandle()->requestActivate();
    if (!QTest::qWaitFor([this] {
            return !QApplication::activePopupWidget() &&
                   QGuiApplication::focusWindow() == m_window->windowHandle();
        }))
        faults << QStringLiteral("%1: the focus does not come back from the Window menu").arg(state);
    if (listed != open)
        faults << QStringLiteral("%1: the Window menu lists %2 where %3 show")
                      .arg(state, listed.join(u", "), open.join(u", "));
    // Its first entry brings that window to the front.
    if (first) {
        first->trigger();
        if (!workArea().activeSubWindow() || workArea().activeSubWindow()->windowTitle() != listed.first())
            faults << QStringLiteral("%1: the Window menu's %2 is not brought to the front")
                          .arg(state, listed.first());
    }
    for (const char* arrange : {"mnuWindowCascade", "mnuWindowTileHorizontal", "mnuWindowTileVertical"})
        m_window->findChild<QAction*>(QLatin1String(arrange))->trigger();
    letEventsRun();
    return faults + childWindowsWithoutTheirScreen(state + QStringLiteral(", arranged"), *m_window);
}

BRAIDMERE_TEST(TestClosingScreens)
#include "TestClosingScreens.moc"
