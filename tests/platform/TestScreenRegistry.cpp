/*
 * Tests a registry that builds named screens from registered factories and opens them in one of
 * three ways: as child windows in the host's MDI area, as windows of their own, or as modal
 * dialogs run through the program's prompts. Each test registers screens with add(), then drives
 * show(), screen(), close(), closeAll(), closeEverything() and release(). It checks the results
 * through isOpen(), the MDI child window list and the counters of CountingScreen, which records
 * each load and close and can refuse a close. setUp gives the registry a new, shown
 * TestHostWindow. The prompt and Esc tests answer QtPrompts dialogs from a zero-delay timer that
 * fires while exec() waits.
 */
#include "platform/screens/ChildWindow.h"
#include "platform/screens/QtPrompts.h"
#include "platform/screens/ScreenRegistry.h"
#include "support/TestCase.h"
#include "support/TestHostWindow.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTimer>

using namespace braidmere;

namespace {

// A screen that counts its loads and closes and can refuse to close.
class CountingScreen : public QWidget, public LoadableScreen {
public:
    // The registry calls load() each time it opens a screen that is not open, so the count tells a
    // real opening from a raise: sharedScreenLifecycle expects 1 after the first show, still 1
    // after a second show, and 2 after a close and reshow.
    void load() override { ++loads; }
    // When this is true, the registry treats the screen as having unloaded itself during load.
    // show() then returns null and discards the instance, as screenThatUnloadsDuringLoadIsNotShown
    // checks.
    bool unloadedDuringLoad() const override { return stayClosed; }
    int loads = 0;
    bool stayClosed = false;
    int closes = 0;
    // Read by closeEvent: set it to make every close of this screen fail, so a close list stops at
    // it and its child window stays open.
    bool refuse = false;
    // Written before a close and read after a reshow, to prove that a Shared instance keeps its
    // state until release().
    int marker = 0; // a window-level variable

protected:
    // Counts every close request, refused or not, so a test can tell whether the close was asked
    // at all. Ignoring the event is how a refusal reaches the registry and the child window.
    void closeEvent(QCloseEvent* event) override {
        ++closes;
        if (refuse)
            event->ignore();
        else
            event->accept();
    }
};

// A window whose own key handling takes Esc (as the calculator's clears its entry).
class EscapeKeepingScreen : public CountingScreen {
protected:
    // Esc is consumed here and never reaches the base handler, so a window-mode screen of this
    // kind must stay open. Any other key goes to the base class as usual.
    void keyPressEvent(QKeyEvent* event) override {
        if (event->key() == Qt::Key_Escape)
            ++escapes; // taken: the event stays accepted
        else
            CountingScreen::keyPressEvent(event);
    }

public:
    // Counts the Esc presses this screen consumed; windowOfItsOwnClosesOnEscape expects 1 after a
    // single press.
    int escapes = 0;
};

} // namespace

// Qt Test runs each slot below as a test. A slot ending in _data supplies rows to the slot of the
// same name, which reads them with QFETCH.
class TestScreenRegistry : public test::TestCase {
    Q_OBJECT
private Q_SLOTS:
    void sharedScreenLifecycle();
    void manyInstanceKind();
    void refusedCloseStopsCloseList();
    void screenThatUnloadsDuringLoadIsNotShown();
    void modalScreenRunsThroughPrompts();
    void unknownNames();
    void largeScreenScrollsInsideItsChildWindow();
    void aScreenThatClosesTakesItsChildWindow_data();
    void aScreenThatClosesTakesItsChildWindow();
    void windowOfItsOwnClosesOnEscape_data();
    void windowOfItsOwnClosesOnEscape();
    void dialogWithoutParentOpensOverTheMainWindow();
    void promptOpensOverTheWindowInUse_data();
    void promptOpensOverTheWindowInUse();
    void escapeWithShiftOrCtrlKeepsItOpen_data();
    void escapeWithShiftOrCtrlKeepsItOpen();
    void aScreenKeptOpenAllDayFillsTheWorkArea_data();
    void aScreenKeptOpenAllDayFillsTheWorkArea();

private:
    // Every test goes through the single instance() object rather than making a registry of its
    // own.
    ScreenRegistry& registry() { return ScreenRegistry::instance(); }
    // Registers name as an MDI child screen whose factory makes a new CountingScreen on each call.
    // It is Shared by default, so show() and screen() return the same instance for that name.
    void addCounting(const QString& name, ScreenInstances instances = ScreenInstances::Shared) {
        registry().add({name, ScreenMode::MdiChild, instances, [] { return new CountingScreen; }});
    }
    // Gives the registry a new, shown host window. The tests read its mdiArea() and activeChild(),
    // and compare windows of their own and prompt owners against it.
    void setUp() override {
        m_window = new test::TestHostWindow;
        registry().setHost(m_window);
        m_window->show();
    }
    test::TestHostWindow* m_window = nullptr;
};

// Walks one Shared screen through reference, show, reshow, close, reshow and release. load() must
// run once per opening, and state must survive a close but not a release.
void TestScreenRegistry::sharedScreenLifecycle() {
    addCounting(QStringLiteral("frmCategories"));
    QVERIFY(registry().isRegistered(QStringLiteral("frmCategories")));
    QVERIFY(!registry().isOpen(QStringLiteral("frmCategories")));

    // Referring to it creates it without showing it.
    auto* screen = static_cast<CountingScreen*>(registry().screen(QStringLiteral("frmCategories")));
    QVERIFY(screen);
    // The registry sets the object name to the registered name; the closing-list row of
    // aScreenThatClosesTakesItsChildWindow closes by objectName().
    QCOMPARE(screen->objectName(), QStringLiteral("frmCategories"));
    QVERIFY(!registry().isOpen(QStringLiteral("frmCategories")));

    // show() returns the same instance screen() made, loads it once and places it in a single
    // child window of the host's MDI area.
    QCOMPARE(registry().show(QStringLiteral("frmCategories")), screen);
    QVERIFY(registry().isOpen(QStringLiteral("frmCategories")));
    QCOMPARE(screen->loads, 1);
    QCOMPARE(m_window->mdiArea()->subWindowList().size(), 1);
    // Showing an open screen brings it to the front without loading it again.
    registry().show(QStringLiteral("frmCategories"));
    QCOMPARE(screen->loads, 1);

    // A close runs its handler and removes the window; the instance keeps its variables.
    screen->marker = 7;
    // close() returns true once the screen is closed; the close event reached CountingScreen once
    // and was accepted.
    QVERIFY(registry().close(QStringLiteral("frmCategories")));
    QCOMPARE(screen->closes, 1);
    QVERIFY(!registry().isOpen(QStringLiteral("frmCategories")));
    QVERIFY(registry().close(QStringLiteral("frmCategories"))); // closing a closed screen does nothing
    QCOMPARE(screen->closes, 1);
    // Reopening after a close reuses the same object, so marker still reads 7 while load() runs a
    // second time. No second child window is added.
    QCOMPARE(registry().show(QStringLiteral("frmCategories")), screen);
    QCOMPARE(screen->marker, 7);
    QCOMPARE(screen->loads, 2); // shown again after a close: loads again
    QCOMPARE(m_window->mdiArea()->subWindowList().size(), 1);

    // Release discards it: the next reference is a fresh instance.
    QPointer<QWidget> old = screen;
    // The screen is closed before release(). Afterwards the QPointer is null, so the instance was
    // deleted, and the next show() builds a new one from the factory with marker 0 and a single
    // load.
    QVERIFY(registry().close(QStringLiteral("frmCategories")));
    registry().release(QStringLiteral("frmCategories"));
    QVERIFY(old.isNull());
    auto* fresh = static_cast<CountingScreen*>(registry().show(QStringLiteral("frmCategories")));
    QCOMPARE(fresh->marker, 0);
    QCOMPARE(fresh->loads, 1);
}

// A Many screen gets a new instance on every show(), and screen() answers with the latest one
// (second). One close() of the name leaves none open.
void TestScreenRegistry::manyInstanceKind() {
    addCounting(QStringLiteral("frmDocument"), ScreenInstances::Many);
    QWidget* first = registry().show(QStringLiteral("frmDocument"));
    QWidget* second = registry().show(QStringLiteral("frmDocument"));
    QVERIFY(first && second && first != second);
    QCOMPARE(registry().openInstances(QStringLiteral("frmDocument")).size(), 2);
    QCOMPARE(registry().screen(QStringLiteral("frmDocument")), second);
    QVERIFY(registry().close(QStringLiteral("frmDocument")));
    QVERIFY(!registry().isOpen(QStringLiteral("frmDocument")));
}

// closeAll() asks the screens in list order and stops at the first refusal. Form4 closes,
// Frmpayables refuses, and BusinessLedger is never asked, so its close count stays 0 and
// closeAll() returns false.
void TestScreenRegistry::refusedCloseStopsCloseList() {
    for (const char* name : {"Form4", "Frmpayables", "BusinessLedger"})
        addCounting(QString::fromLatin1(name));
    for (const char* name : {"Form4", "Frmpayables", "BusinessLedger"})
        registry().show(QString::fromLatin1(name));
    static_cast<CountingScreen*>(registry().screen(QStringLiteral("Frmpayables")))->refuse = true;

    QVERIFY(!registry().closeAll(
        {QStringLiteral("Form4"), QStringLiteral("Frmpayables"), QStringLiteral("BusinessLedger")}));
    QVERIFY(!registry().isOpen(QStringLiteral("Form4")));
    QVERIFY(registry().isOpen(QStringLiteral("Frmpayables")));
    QVERIFY(registry().isOpen(QStringLiteral("BusinessLedger"))); // the list stopped before it
    QCOMPARE(static_cast<CountingScreen*>(registry().screen(QStringLiteral("BusinessLedger")))->closes, 0);
    // closeEverything() also fails while any open screen refuses. Once the refusal is lifted it
    // succeeds and closes the screen the list skipped.
    QVERIFY(!registry().closeEverything());

    static_cast<CountingScreen*>(registry().screen(QStringLiteral("Frmpayables")))->refuse = false;
    QVERIFY(registry().closeEverything());
    QVERIFY(!registry().isOpen(QStringLiteral("BusinessLedger")));
}

// stayClosed is set before the first show(). show() then returns null, leaves the name closed and
// deletes the instance, so the second show() builds a new CountingScreen whose stayClosed is false
// and opens it.
void TestScreenRegistry::screenThatUnloadsDuringLoadIsNotShown() {
    addCounting(QStringLiteral("frmTip1"));
    QPointer<QWidget> first = registry().screen(QStringLiteral("frmTip1"));
    static_cast<CountingScreen*>(first.data())->stayClosed = true;
    QVERIFY(!registry().show(QStringLiteral("frmTip1")));
    QVERIFY(!registry().isOpen(QStringLiteral("frmTip1")));
    QVERIFY(first.isNull()); // discarded: the next show loads a fresh one
    QVERIFY(registry().show(QStringLiteral("frmTip1")));
}

// A Modal registration is opened by showModal(), which hands the dialog to the prompts. The canned
// Accepted answer comes back as the result, and the prompts record one shown dialog whose text is
// the registered name.
void TestScreenRegistry::modalScreenRunsThroughPrompts() {
    registry().add({QStringLiteral("FrmEmergency"), ScreenMode::Modal, ScreenInstances::Shared,
                    [] { return new QDialog; }});
    prompts().answerDialog([](QDialog&) { return int(QDialog::Accepted); });
    QCOMPARE(registry().showModal(QStringLiteral("FrmEmergency")), int(QDialog::Accepted));
    QCOMPARE(prompts().shown().size(), 1);
    QCOMPARE(prompts().shown().first().text, QStringLiteral("FrmEmergency"));
}

// Every call with an unregistered name is answered without error: show() and screen() give null,
// close() counts as success because nothing is open, and showModal() returns -1.
void TestScreenRegistry::unknownNames() {
    QVERIFY(!registry().isRegistered(QStringLiteral("Nothing")));
    QVERIFY(!registry().show(QStringLiteral("Nothing")));
    QVERIFY(!registry().screen(QStringLiteral("Nothing")));
    QVERIFY(registry().close(QStringLiteral("Nothing")));
    QVERIFY(!registry().isOpen(QStringLiteral("Nothing")));
    QCOMPARE(registry().showModal(QStringLiteral("Nothing")), -1);
}

// The host is 800 by 600 and the screen's least size is 1300 by 900, so the screen cannot fit. Its
// child window must still lie within the MDI viewport, both normal and maximised, while the screen
// keeps at least its minimum size.
void TestScreenRegistry::largeScreenScrollsInsideItsChildWindow() {
    m_window->resize(800, 600);
    registry().add({QStringLiteral("Customers"), ScreenMode::MdiChild, ScreenInstances::Shared, [] {
                        auto* screen = new CountingScreen;
                        screen->setMinimumSize(1300, 900);
                        screen->setWindowTitle(QStringLiteral("Customers"));
                        return screen;
                    }});
    auto* screen = static_cast<CountingScreen*>(registry().show(QStringLiteral("Customers")));
    QVERIFY(screen);
    // childWindowOf and screenOf map both ways between a screen and the QMdiSubWindow that holds
    // it.
    QMdiSubWindow* frame = childWindowOf(*screen);
    QVERIFY(frame);
    QCOMPARE(screenOf(*frame), screen);
    QCOMPARE(m_window->activeChild(), screen);
    // The child window takes the screen's title and follows later changes to it, as the caption
    // check after setWindowTitle shows.
    QCOMPARE(frame->windowTitle(), QStringLiteral("Customers"));
    // Whole inside the work area, the screen at its least size within it, maximised too.
    const QRect area = m_window->mdiArea()->viewport()->rect();
    QVERIFY(area.contains(frame->geometry()));
    QVERIFY(screen->width() >= 1300 && screen->height() >= 900);
    frame->showMaximized();
    QVERIFY(area.contains(frame->geometry()));
    QVERIFY(screen->width() >= 1300 && screen->height() >= 900);
    screen->setWindowTitle(QStringLiteral("Customers - Adams"));
    QCOMPARE(frame->windowTitle(), QStringLiteral("Customers - Adams"));
    // Closing the child window asks the screen, which may refuse.
    screen->refuse = true;
    frame->close();
    QCOMPARE(screen->closes, 1);
    QVERIFY(registry().isOpen(QStringLiteral("Customers")));
    screen->refuse = false;
    frame->close();
    QVERIFY(!registry().isOpen(QStringLiteral("Customers")));
}

// The rows cover each way a screen can close: its own close(), hiding itself, its child window's
// close box, and the registry's close() by object name. Each way that sends a close event is also
// tried with WA_DeleteOnClose.
void TestScreenRegistry::aScreenThatClosesTakesItsChildWindow_data() {
    QTest::addColumn<std::function<void(QWidget&)>>("closing");
    QTest::addColumn<bool>("deleteOnClose"); // the screen is deleted as it closes
    QTest::addColumn<bool>("refusable");     // the screen's close handler decides
    const std::function<void(QWidget&)> itself = [](QWidget& screen) { screen.close(); };
    // hide() sends no close event, so this row has refusable false and is never tried with a
    // refusal.
    const std::function<void(QWidget&)> hidesItself = [](QWidget& screen) { screen.hide(); };
    const std::function<void(QWidget&)> closeBox = [](QWidget& screen) { childWindowOf(screen)->close(); };
    const std::function<void(QWidget&)> registry = [](QWidget& screen) {
        ScreenRegistry::instance().close(screen.objectName());
    };
    QTest::newRow("its own close") << itself << false << true;
    QTest::newRow("its own close, deleted on close") << itself << true << true;
    QTest::newRow("hidden by itself") << hidesItself << false << false;
    QTest::newRow("its child window's close box") << closeBox << false << true;
    QTest::newRow("its child window's close box, deleted on close") << closeBox << true << true;
    QTest::newRow("a closing list") << registry << false << true;
    QTest::newRow("a closing list, deleted on close") << registry << true << true;
}

void TestScreenRegistry::aScreenThatClosesTakesItsChildWindow() {
    QFETCH(std::function<void(QWidget&)>, closing);
    QFETCH(bool, deleteOnClose);
    QFETCH(bool, refusable);
    // The factory captures deleteOnClose by reference. It is called only by the show() calls
    // inside this test, while the local is alive.
    registry().add({QStringLiteral("frmAppointments"), ScreenMode::MdiChild, ScreenInstances::Shared, [&] {
                        auto* screen = new CountingScreen;
                        screen->setAttribute(Qt::WA_DeleteOnClose, deleteOnClose);
                        return screen;
                    }});
    QPointer<CountingScreen> screen =
        static_cast<CountingScreen*>(registry().show(QStringLiteral("frmAppointments")));
    QVERIFY(screen);
    QPointer<QMdiSubWindow> frame = childWindowOf(*screen);
    QVERIFY(frame);
    // A refused close keeps both open.
    if (refusable) {
        // A refused close leaves the screen visible and still the host's active child, whichever
        // way the close came.
        screen->refuse = true;
        closing(*screen);
        QCOMPARE(screen->closes, 1);
        QVERIFY(screen->isVisible());
        QCOMPARE(m_window->activeChild(), screen.data());
        screen->refuse = false;
    }
    // After an accepted close the name is not open and the child window is hidden, even when the
    // close came from the screen alone and not from its frame.
    closing(*screen);
    QVERIFY(!registry().isOpen(QStringLiteral("frmAppointments")));
    QVERIFY(frame->isHidden());
    // A screen deleted on close goes a moment later, and its child window after it.
    QTRY_COMPARE(screen.isNull(), deleteOnClose);
    QTRY_COMPARE(frame.isNull(), deleteOnClose);
    QCOMPARE(m_window->activeChild(), nullptr);
    // Opened again, it shows whole: the same screen in the same child window where it was kept.
    auto* again = registry().show(QStringLiteral("frmAppointments"));
    // Reopened, the screen is the kept instance unless it was deleted, and it is visible and
    // active. The MDI area still holds exactly one child window, so no closed frame is left behind
    // beside the new one.
    QVERIFY(again);
    QCOMPARE(again == screen.data(), !deleteOnClose);
    QVERIFY(again->isVisible());
    QCOMPARE(m_window->activeChild(), again);
    QCOMPARE(m_window->mdiArea()->subWindowList().size(), 1);
}

// One row presses Esc on the window itself and one in a line edit inside it. The third uses
// EscapeKeepingScreen, whose own handler consumes Esc.
void TestScreenRegistry::windowOfItsOwnClosesOnEscape_data() {
    QTest::addColumn<bool>("takesEscape");
    QTest::addColumn<bool>("fromABox"); // Esc pressed in a box of the window, not on the window
    QTest::newRow("on the window") << false << false;
    QTest::newRow("in a box") << false << true;
    QTest::newRow("a window whose keys take Esc") << true << false;
}

// A Window-mode screen is a top-level window of its own. Esc closes it through one close event
// unless the screen's key handler took the key first; in that case it stays open and gets no close
// at all.
void TestScreenRegistry::windowOfItsOwnClosesOnEscape() {
    QFETCH(bool, takesEscape);
    QFETCH(bool, fromABox);
    registry().add({QStringLiteral("frmweekly"), ScreenMode::Window, ScreenInstances::Shared,
                    [takesEscape] { return takesEscape ? new EscapeKeepingScreen : new CountingScreen; }});
    auto* screen = static_cast<CountingScreen*>(registry().show(QStringLiteral("frmweekly")));
    QVERIFY(screen);
    // No caption of its own: the program's name.
    QCOMPARE(screen->windowTitle(), QGuiApplication::applicationDisplayName());
    // Esc pressed in a child box must close the window just as Esc pressed on the window does.
    auto* box = new QLineEdit(screen);
    box->show();
    QTest::keyClick(fromABox ? static_cast<QWidget*>(box) : screen, Qt::Key_Escape);
    QCOMPARE(registry().isOpen(QStringLiteral("frmweekly")), takesEscape);
    QCOMPARE(screen->closes, takesEscape ? 0 : 1);
    if (takesEscape)
        QCOMPARE(static_cast<EscapeKeepingScreen*>(screen)->escapes, 1);
}

// QtPrompts::exec() gives a dialog that has no parent an owner before running it. The zero-delay
// timer fires inside exec()'s event loop, records that owner and rejects the dialog with Esc, so
// exec() returns Rejected.
void TestScreenRegistry::dialogWithoutParentOpensOverTheMainWindow() {
    // The program's prompts give a dialog made without a parent the window in use, else the main window.
    QtPrompts shown;
    QDialog dialog;
    QWidget* owner = nullptr;
    QTimer::singleShot(0, &dialog, [&] {
        owner = dialog.parentWidget();
        QTest::keyClick(&dialog, Qt::Key_Escape);
    });
    QCOMPARE(shown.exec(dialog), int(QDialog::Rejected));
    QVERIFY(owner);
    // With no window of its own in use, the owner lies within the host window.
    QCOMPARE(owner->window(), static_cast<QWidget*>(m_window));
}

// The row value picks which QtPrompts call runs: 0 a message, 1 an input, any other value exec()
// of a plain dialog.
void TestScreenRegistry::promptOpensOverTheWindowInUse_data() {
    QTest::addColumn<int>("prompt");
    QTest::newRow("message") << 0;
    QTest::newRow("input") << 1;
    QTest::newRow("a dialog of the program's own") << 2;
}

// While a window-mode screen is active, every kind of prompt must be parented inside it. The timer
// finds the running modal dialog, records its parent and rejects it; afterwards the screen must
// become active again.
void TestScreenRegistry::promptOpensOverTheWindowInUse() {
    QFETCH(int, prompt);
    // A window of its own in use (the week book, a report, the employee picker): a prompt opened from it
    // opens over it, not over the main window behind it, and gives it the keyboard back once answered.
    registry().add({QStringLiteral("frmweekly"), ScreenMode::Window, ScreenInstances::Shared,
                    [] { return new CountingScreen; }});
    QWidget* week = registry().show(QStringLiteral("frmweekly"));
    QVERIFY(week);
    week->activateWindow();
    // Waits until the screen is reported active, so that it is the window in use when the prompt
    // opens.
    QVERIFY(QTest::qWaitForWindowActive(week));
    QtPrompts shown;
    QWidget* over = nullptr;
    QTimer::singleShot(0, week, [&over] {
        // If the modal widget is not a dialog, over stays null and the check after the switch
        // fails instead of a crash here.
        auto* modal = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!modal)
            return;
        over = modal->parentWidget();
        modal->done(QDialog::Rejected);
    });
    QDialog dialog;
    switch (prompt) {
    case 0:
        shown.message({.text = QStringLiteral("Saved."), .buttons = PromptButton::Ok});
        break;
    case 1:
        // Rejecting an input prompt gives no value.
        QCOMPARE(shown.input({.prompt = QStringLiteral("Enter a date")}), std::nullopt);
        break;
    default:
        QCOMPARE(shown.exec(dialog), int(QDialog::Rejected));
        break;
    }
    QVERIFY(over);
    QCOMPARE(over->window(), week);
    // QTRY_COMPARE waits for activation to return to the screen after the dialog has closed.
    QTRY_COMPARE(QApplication::activeWindow(), week);
}

// The rows press Esc with Shift or with Ctrl held, either in a window-mode screen or in a dialog
// run by QtPrompts::exec().
void TestScreenRegistry::escapeWithShiftOrCtrlKeepsItOpen_data() {
    QTest::addColumn<bool>("dialog");
    QTest::addColumn<Qt::KeyboardModifiers>("held");
    QTest::newRow("a window of its own, Shift") << false << Qt::KeyboardModifiers(Qt::ShiftModifier);
    QTest::newRow("a window of its own, Ctrl") << false << Qt::KeyboardModifiers(Qt::ControlModifier);
    QTest::newRow("a dialog, Shift") << true << Qt::KeyboardModifiers(Qt::ShiftModifier);
    QTest::newRow("a dialog, Ctrl") << true << Qt::KeyboardModifiers(Qt::ControlModifier);
}

// Esc with a modifier held must neither close a window of its own nor reject a dialog, whether it
// is pressed in a box or on the window. Plain Esc afterwards still closes or rejects.
void TestScreenRegistry::escapeWithShiftOrCtrlKeepsItOpen() {
    QFETCH(bool, dialog);
    QFETCH(Qt::KeyboardModifiers, held);
    if (!dialog) {
        registry().add({QStringLiteral("frmweekly"), ScreenMode::Window, ScreenInstances::Shared,
                        [] { return new CountingScreen; }});
        auto* screen = static_cast<CountingScreen*>(registry().show(QStringLiteral("frmweekly")));
        QVERIFY(screen);
        auto* box = new QLineEdit(screen);
        box->show();
        QTest::keyClick(box, Qt::Key_Escape, held);
        QTest::keyClick(screen, Qt::Key_Escape, held);
        QVERIFY(registry().isOpen(QStringLiteral("frmweekly")));
        QCOMPARE(screen->closes, 0);
        // Esc alone still closes it.
        QTest::keyClick(box, Qt::Key_Escape);
        QVERIFY(!registry().isOpen(QStringLiteral("frmweekly")));
        return;
    }
    QtPrompts shown;
    QDialog asked;
    auto* box = new QLineEdit(&asked);
    bool stayedOpen = false;
    // Runs inside exec(). The two modified presses must leave the dialog visible; plain Esc then
    // rejects it, so exec() can return.
    QTimer::singleShot(0, &asked, [&] {
        QTest::keyClick(box, Qt::Key_Escape, held);
        QTest::keyClick(&asked, Qt::Key_Escape, held);
        stayedOpen = asked.isVisible();
        QTest::keyClick(&asked, Qt::Key_Escape);
    });
    QCOMPARE(shown.exec(asked), int(QDialog::Rejected));
    QVERIFY(stayedOpen);
}

// Each row picks the ScreenOpening passed as the last field of the registration.
void TestScreenRegistry::aScreenKeptOpenAllDayFillsTheWorkArea_data() {
    QTest::addColumn<ScreenOpening>("opening");
    QTest::newRow("filling its area") << ScreenOpening::FillsArea;
    QTest::newRow("at its own size") << ScreenOpening::OwnSize;
}

// In an 800 by 600 host, a FillsArea screen opens with its child window exactly on the MDI
// viewport, yet not maximised. An OwnSize screen opens smaller than the viewport in both
// directions.
void TestScreenRegistry::aScreenKeptOpenAllDayFillsTheWorkArea() {
    QFETCH(ScreenOpening, opening);
    m_window->resize(800, 600);
    registry().add({QStringLiteral("frmAppointments"), ScreenMode::MdiChild, ScreenInstances::Shared,
                    [] {
                        auto* screen = new CountingScreen;
                        screen->setMinimumSize(300, 200);
                        return screen;
                    },
                    opening});
    QWidget* screen = registry().show(QStringLiteral("frmAppointments"));
    QVERIFY(screen);
    QMdiSubWindow* frame = childWindowOf(*screen);
    QVERIFY(frame);
    const QRect area = m_window->mdiArea()->viewport()->rect();
    QVERIFY(!frame->isMaximized());
    if (opening == ScreenOpening::OwnSize) {
        QVERIFY(frame->width() < area.width() && frame->height() < area.height());
        return;
    }
    QCOMPARE(frame->geometry(), area);
    // Made smaller by the person, it keeps that size when it is brought to the front again.
    frame->setGeometry(20, 20, 400, 300);
    // show() of an open screen only raises it, so the 400 by 300 frame at 20,20 keeps that
    // geometry.
    QCOMPARE(registry().show(QStringLiteral("frmAppointments")), screen);
    QCOMPARE(frame->geometry(), QRect(20, 20, 400, 300));
    // Opened again after a close, it fills the area again.
    QVERIFY(registry().close(QStringLiteral("frmAppointments")));
    // Only a new opening after close() applies FillsArea again and resets the frame to the
    // viewport. The same frame pointer is read, so the child window outlived the close.
    QCOMPARE(registry().show(QStringLiteral("frmAppointments")), screen);
    QCOMPARE(frame->geometry(), area);
}

BRAIDMERE_TEST(TestScreenRegistry)
#include "TestScreenRegistry.moc"
