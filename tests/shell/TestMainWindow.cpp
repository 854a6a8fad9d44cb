/*
 * Exercises the main window end to end: start-up work on the database and home folder, where the
 * window opens and what it stores on close, and how each navigation entry checks a user's areas,
 * closes or discards other screens, and stays enabled or locked. Each test registers the shell's
 * screens in setUp, may register StandInScreen widgets under real screen names, builds a
 * MainWindow through startWindow and logs a user in by rewriting data.ini. The registry's host
 * must be set to the window before startUp runs. The prompts and shell fixtures record messages,
 * dialogs and opened links, and tests read them back to check what each action did.
 */
#include "core/AppContext.h"
#include "data/Connections.h"
#include "data/DatabaseStartup.h"
#include "platform/screens/ScreenRegistry.h"
#include "shell/WindowPlacement.h"
#include "shell/screens/MainNavigation.h"
#include "shell/screens/MainWindow.h"
#include "shell/screens/RepairWindow.h"
#include "shell/screens/ShellScreens.h"
#include "shell/screens/TipsWindow.h"
#include "support/TestCase.h"
#include "support/TestFiles.h"
#include "users/NavigationLock.h"

#include <QAbstractButton>
#include <QAction>
#include <QCloseEvent>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QMdiArea>
#include <QScopeGuard>
#include <QScreen>
#include <QSqlError>
#include <QSqlQuery>
#include <QToolBar>
#include <QToolButton>
#include <QUrlQuery>

using namespace braidmere;

namespace {

// A stand-in for a screen that other work builds; it only opens and closes.
class StandInScreen : public QWidget {
public:
    // When set, closeEvent ignores the event so closing this screen fails;
    // refusedCloseStopsTheList uses it to halt a close list part way through.
    bool refuse = false;

protected:
    void closeEvent(QCloseEvent* event) override {
        if (refuse)
            event->ignore();
        else
            event->accept();
    }
};

// The exact text each refused area check is expected to show, compared whole in exitsNeedArea23
// and guardedEntries.
const QString kWarning = QStringLiteral("You are in a Restricted Area. Contact Administrator");

} // namespace

// Data-driven slots pair with their _data functions by QtTest's naming rule, so firstOpening_data
// feeds the rows of firstOpening, and likewise for the others.
class TestMainWindow : public test::TestCase {
    Q_OBJECT
private Q_SLOTS:
    void startUpFillsBlankPhones();
    void startUpTipsFollowTheMainWindow();
    void databaseThatCannotBeUsedEndsTheStart();
    void startRemovesWhatKilledSavesLeft();
    void firstOpening_data();
    void firstOpening();
    void placementRestoredAndStored();
    void maximisedIsRememberedMaximised();
    void placementOffTheScreenComesBack();
    void placementKeptWhenExitingMinimised();
    void exitsNeedArea23_data();
    void exitsNeedArea23();
    void guardedEntries_data();
    void guardedEntries();
    void releasingEntries();
    void refusedCloseStopsTheList();
    void entriesOfUnbuiltScreensAreDisabled();
    void managerLocksEntries();
    void payrollNeedsAnEmployee();
    void repairNeedsNoOtherWindow();
    void closeFormsAndPanelToggles();
    void makerLinks();
    void picturesWithoutAnIconTheme();

private:
    void setUp() override;
    void tearDown() override;
    // Logs in a user who holds exactly these areas.
    void logInWith(const QList<int>& areas);
    void registerStandIns(const QStringList& names);
    MainWindow* startWindow();
    // True while the registry counts the named screen as open; used after each action to check
    // which screens it opened or closed.
    bool open(const QString& name) const { return ScreenRegistry::instance().isOpen(name); }
    static QStringList allScreenNames();

    // Owns the window under test; startWindow replaces it, and it is kept even when startUp fails
    // so a test can still inspect the window.
    std::unique_ptr<MainWindow> m_window;
};

void TestMainWindow::setUp() {
    // Runs before every test, so each test finds the shell's own screens in the shared registry.
    registerShellScreens(ScreenRegistry::instance());
    // A user file that grants nobody here anything, so no test meets the file-created message.
    test::writeFile(homeFile(QStringLiteral("data.ini")), "[USER]:someone:else:E\r\n");
    app().settings().setValue(keys::ShowTipsAtStartup, false); // the start-up tips are tested on their own
}

void TestMainWindow::tearDown() {
    // A test that never called startWindow leaves this empty, so there is nothing to drop.
    if (m_window) {
        m_window->hide();
        m_window.reset();
    }
}

void TestMainWindow::logInWith(const QList<int>& areas) {
    // Builds a record in the same colon-separated shape as the one setUp writes: tag, name,
    // password, one field per area, then E; areas {4, 5} give "[USER]:tester:pw:4:5:E" followed by
    // CRLF.
    QStringList fields{QStringLiteral("[USER]"), QStringLiteral("tester"), QStringLiteral("pw")};
    for (int area : areas)
        fields << QString::number(area);
    fields << QStringLiteral("E");
    test::writeFile(homeFile(QStringLiteral("data.ini")),
                    (fields.join(u':') + QStringLiteral("\r\n")).toUtf8());
    // The name and password match the record just written, so the logged-in user holds exactly the
    // listed areas.
    app().setCurrentUser(QStringLiteral("tester"), QStringLiteral("pw"));
}

QStringList TestMainWindow::allScreenNames() {
    // Starts from the screens an exit unloads and adds every entry's own screen and both of its
    // close lists, so registerStandIns covers every name any entry can open or close.
    QStringList names = exitUnloadList();
    for (const NavigationEntry& entry : navigationEntries()) {
        names << entry.screen << entry.closeList << entry.closeAndReleaseFirst;
    }
    // Entries without a screen or with empty list items contribute empty names, which are dropped;
    // frmTip2 is left out as well, and removeDuplicates keeps one copy of names shared by several
    // entries.
    names.removeAll(QString());
    names.removeAll(QStringLiteral("frmTip2"));
    names.removeDuplicates();
    return names;
}

void TestMainWindow::registerStandIns(const QStringList& names) {
    for (const QString& name : names) {
        // FrmEmergency becomes a modal QDialog, which repairNeedsNoOtherWindow answers through
        // prompts().answerDialog; every other name becomes an MDI child StandInScreen. All are
        // Shared, and the lambda captures name by value because it runs long after this loop has
        // moved on.
        ScreenRegistry::instance().add({name,
                                        name == u"FrmEmergency" ? ScreenMode::Modal : ScreenMode::MdiChild,
                                        ScreenInstances::Shared, [name]() -> QWidget* {
                                            if (name == u"FrmEmergency")
                                                return new QDialog;
                                            return new StandInScreen;
                                        }});
    }
}

MainWindow* TestMainWindow::startWindow() {
    m_window = std::make_unique<MainWindow>();
    // The registry needs its host before startUp, since start-up itself opens screens such as the
    // start-up tips into the window.
    ScreenRegistry::instance().setHost(m_window.get());
    // On failure m_window is still kept, so databaseThatCannotBeUsedEndsTheStart can check that
    // the window never showed.
    if (!m_window->startUp())
        return nullptr;
    return m_window.get();
}

void TestMainWindow::startUpFillsBlankPhones() {
    // Creates the database first so rows can be put in before the window's own start.
    QVERIFY(StartDatabase().ok());
    {
        QSqlQuery q(GetConnection());
        QVERIFY(q.prepare(QStringLiteral("INSERT INTO Customers (CustomerID, Phone) VALUES (?, ?)")));
        // A null phone, an empty one, one of only spaces, and two real numbers, one padded with
        // spaces, so the result shows which phones count as blank.
        const QList<std::pair<QString, QVariant>> rows = {
            {QStringLiteral("A"), QVariant()},
            {QStringLiteral("B"), QStringLiteral("")},
            {QStringLiteral("C"), QStringLiteral("   ")},
            {QStringLiteral("D"), QStringLiteral("555-1234")},
            {QStringLiteral("E"), QStringLiteral(" 555-9876 ")},
        };
        for (const auto& [id, phone] : rows) {
            q.addBindValue(id);
            q.addBindValue(phone);
            QVERIFY2(q.exec(), qPrintable(q.lastError().text()));
        }
    }
    // Closed so startUp opens the database itself; the flag is cleared so the next check shows
    // that start-up set it.
    CloseConnections();
    app().setApptBookChanged(false);

    QVERIFY(startWindow());
    QVERIFY(app().apptBookChanged());
    // The fill waits for the window's first paint: nothing in the window shows a phone.
    QVERIFY(!m_window->isSettled());
    QTRY_VERIFY(m_window->isSettled());
    QSqlQuery q(GetConnection());
    QVERIFY(q.exec(QStringLiteral("SELECT CustomerID, Phone FROM Customers ORDER BY CustomerID")));
    QStringList phones;
    while (q.next())
        phones << q.value(0).toString() + u'=' + q.value(1).toString();
    // Null, empty and all-space phones all become 000-0000, while real numbers are kept exactly,
    // including E's padding.
    QCOMPARE(phones, (QStringList{QStringLiteral("A=000-0000"), QStringLiteral("B=000-0000"),
                                  QStringLiteral("C=000-0000"), QStringLiteral("D=555-1234"),
                                  QStringLiteral("E= 555-9876 ")}));
}

// The start-up tips open once the main window has painted, so the main window is not kept waiting on them.
void TestMainWindow::startUpTipsFollowTheMainWindow() {
    // Overrides the false value setUp stores for every other test.
    app().settings().setValue(keys::ShowTipsAtStartup, true);
    QVERIFY(startWindow());
    QVERIFY(m_window->isVisible());
    // Right after startUp the window is visible but the tips are not yet open; QTRY_VERIFY then
    // spins the event loop until the first paint lets them open.
    QVERIFY(!open(TipsWindow::kStartUpName));
    QTRY_VERIFY(open(TipsWindow::kStartUpName));
    // Exactly one tips instance, visible and with text, shows that start-up opens the window once
    // and fills it.
    const QList<QWidget*> shown = ScreenRegistry::instance().openInstances(TipsWindow::kStartUpName);
    QCOMPARE(shown.size(), 1);
    auto* tips = qobject_cast<TipsWindow*>(shown.first());
    QVERIFY(tips && tips->isVisible());
    QVERIFY(!tips->tipText().isEmpty());
}

void TestMainWindow::databaseThatCannotBeUsedEndsTheStart() {
    QFile file(homeFile(QStringLiteral("BRDX.db")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    // 4096 bytes of 'x' make a file that exists under the database's name but holds no database,
    // so the start-up attempt on it fails.
    file.write(QByteArray(4096, 'x'));
    file.close();
    QVERIFY(!startWindow());
    // One message is shown and it names the file's full path; the window is never shown and the
    // file's size is unchanged.
    const QStringList shown = prompts().messages();
    QCOMPARE(shown.size(), 1);
    QVERIFY2(shown.first().contains(homeFile(QStringLiteral("BRDX.db"))), qPrintable(shown.first()));
    QVERIFY(!m_window->isVisible());
    QCOMPARE(file.size(), qint64(4096)); // the file is left as it was
}

void TestMainWindow::startRemovesWhatKilledSavesLeft() {
    // Saves of the user and session files cut short, beside files that are not the program's.
    const QStringList leftovers{"data.ini.Xy12Ab", "session.ini.QwErTy", "loginsession.ini.a1B2c3"};
    const QStringList others{"notes.backup", "data.ini.old", "data.ini.Xy12Ab7", "BRDX.db.Xy12Ab"};
    for (const QString& name : leftovers + others)
        test::writeFile(homeFile(name), "partial");
    // Two backups cut short: one whose copy of the program is gone, one still writing.
    const QString killed = homeFile(QStringLiteral("Backup - 2026.03.13/~BRDX.db"));
    const QString writing = homeFile(QStringLiteral("Other/Backup - 2026.03.14/~BRDX.db"));
    // Each half-written copy gets a -journal file beside it, so the test can check that both go
    // together.
    for (const QString& partial : {killed, writing}) {
        QVERIFY(QDir().mkpath(QFileInfo(partial).path()));
        test::writeFile(partial, "half a database");
        test::writeFile(partial + QStringLiteral("-journal"), "journal");
    }
    // Only the path stored under BackupInProgress is the one start-up deals with in this first
    // run.
    app().settings().setValue(keys::BackupInProgress, killed);

    QVERIFY(startWindow());
    QTRY_VERIFY(m_window->isSettled());
    for (const QString& name : leftovers)
        QVERIFY2(!QFile::exists(homeFile(name)), qPrintable(name));
    for (const QString& name : others)
        QVERIFY2(QFile::exists(homeFile(name)), qPrintable(name));
    // The interrupted copy and its journal are removed and the setting is cleared, but the backup
    // folder remains.
    QVERIFY(!QFile::exists(killed));
    QVERIFY(!QFile::exists(killed + QStringLiteral("-journal")));
    QVERIFY(QFile::exists(QFileInfo(killed).path())); // the folder stays for the next backup
    QCOMPARE(app().settings().value(keys::BackupInProgress), QString());

    // The backup of another copy of the program, still running, keeps its file.
    m_window.reset();
    CloseConnections();
    // Holding the lock at the copy's path plus .lock marks that backup as still being written by
    // another running copy; tryLock(0) takes it without waiting.
    QLockFile running(writing + QStringLiteral(".lock"));
    QVERIFY(running.tryLock(0));
    app().settings().setValue(keys::BackupInProgress, writing);
    QVERIFY(startWindow());
    QTRY_VERIFY(m_window->isSettled());
    // With the lock held, start-up leaves both the file and the setting as they were.
    QVERIFY(QFile::exists(writing));
    QCOMPARE(app().settings().value(keys::BackupInProgress), writing);
}

void TestMainWindow::firstOpening_data() {
    // Inputs are the screen's available area, the window frame's margins and an optional stored
    // placement; outputs are the normal rectangle and whether to open maximised.
    QTest::addColumn<QRect>("available");
    QTest::addColumn<QMargins>("frame");
    QTest::addColumn<bool>("stored");
    QTest::addColumn<QRect>("storedNormal");
    QTest::addColumn<bool>("storedMaximised");
    QTest::addColumn<QRect>("normal");
    QTest::addColumn<bool>("maximised");
    const QMargins none;
    // Margins are left, top, right and bottom, so the frame adds 8 pixels of width and 32 of
    // height.
    const QMargins framed(4, 28, 4, 4);
    // Nothing stored: maximised on a screen of 1024x768 or less, else four fifths of it, at least
    // 1024x700, centred.
    QTest::newRow("first start, 1024x768")
        << QRect(0, 0, 1024, 768) << none << false << QRect() << false << QRect(0, 34, 1024, 700) << true;
    // The same rule on 740 pixels of height gives y = (740 - 700) / 2 = 20.
    QTest::newRow("first start, 1024x768 less a panel")
        << QRect(0, 0, 1024, 740) << none << false << QRect() << false << QRect(0, 20, 1024, 700) << true;
    // Neither minimum fits, so the rectangle shrinks to the whole 800x600 area at its corner.
    QTest::newRow("first start, 800x600")
        << QRect(0, 0, 800, 600) << none << false << QRect() << false << QRect(0, 0, 800, 600) << true;
    // Four fifths of 1366 is 1092, centred at x = (1366 - 1092) / 2 = 137; four fifths of 728
    // falls below 700, so the height is 700 at y = 14, and it still opens maximised.
    QTest::newRow("first start, wide but 768 high")
        << QRect(0, 0, 1366, 728) << none << false << QRect() << false << QRect(137, 14, 1092, 700) << true;
    // Four fifths of 1280x1024 is 1024x819, at x = 128 and y = (1024 - 819) / 2 rounded down to
    // 102; this screen is larger, so it opens unmaximised.
    QTest::newRow("first start, 1280x1024") << QRect(0, 0, 1280, 1024) << none << false << QRect() << false
                                            << QRect(128, 102, 1024, 819) << false;
    // The client is 1536x838 and with the frame 1544x870, centred at x = (1920 - 1544) / 2 = 188
    // and y = 32 + (1048 - 870) / 2 = 121, so the rectangle's corner is the frame's corner.
    QTest::newRow("first start, 1920x1080 below a panel, framed")
        << QRect(0, 32, 1920, 1048) << framed << false << QRect() << false << QRect(188, 121, 1536, 838)
        << false;
    // The area's own origin counts: 1280x960 centred on a screen starting at x 1920 gives x = 1920
    // + 160 = 2080 and y = 120.
    QTest::newRow("first start, 1600x1200 right of another screen")
        << QRect(1920, 0, 1600, 1200) << none << false << QRect() << false << QRect(2080, 120, 1280, 960)
        << false;
    // Stored: where the person left it, maximised or not, whatever the screen's size.
    QTest::newRow("stored, kept") << QRect(0, 0, 1920, 1080) << framed << true << QRect(30, 45, 600, 450)
                                  << false << QRect(30, 45, 600, 450) << false;
    QTest::newRow("stored maximised, kept maximised")
        << QRect(0, 0, 1920, 1080) << framed << true << QRect(100, 80, 1200, 800) << true
        << QRect(100, 80, 1200, 800) << true;
    QTest::newRow("stored normal on a 1024x768 screen, kept normal")
        << QRect(0, 0, 1024, 768) << none << true << QRect(10, 10, 600, 400) << false
        << QRect(10, 10, 600, 400) << false;
    // Stored where it no longer fits: brought whole onto the screen, frame included.
    QTest::newRow("stored beyond the right and bottom")
        << QRect(0, 0, 1920, 1080) << framed << true << QRect(2500, 1300, 800, 600) << false
        << QRect(1112, 448, 800, 600) << false;
    QTest::newRow("stored left of and above the screen")
        << QRect(0, 0, 1024, 768) << none << true << QRect(-500, -300, 600, 400) << false
        << QRect(0, 0, 600, 400) << false;
    // Only the axis that overflows moves: y = 1024 - 400 = 624, while x stays 100.
    QTest::newRow("stored partly below, keeps its left")
        << QRect(0, 0, 1280, 1024) << none << true << QRect(100, 900, 500, 400) << false
        << QRect(100, 624, 500, 400) << false;
    // Shrunk so the frame fills the screen: 1024 - 8 = 1016 wide and 768 - 32 = 736 high, at the
    // corner.
    QTest::newRow("stored larger than the screen")
        << QRect(0, 0, 1024, 768) << framed << true << QRect(50, 50, 1600, 1200) << false
        << QRect(0, 0, 1016, 736) << false;
    // The normal rectangle is still brought in, to x = 1024 - 800 = 224, and the maximised flag is
    // kept.
    QTest::newRow("stored maximised off the screen, its normal place brought back")
        << QRect(0, 0, 1024, 768) << none << true << QRect(3000, 100, 800, 600) << true
        << QRect(224, 100, 800, 600) << true;
    // A zero size counts as nothing stored and gives the first-start result for 1280x1024.
    QTest::newRow("stored with no size") << QRect(0, 0, 1280, 1024) << none << true << QRect(10, 10, 0, 0)
                                         << false << QRect(128, 102, 1024, 819) << false;
}

void TestMainWindow::firstOpening() {
    QFETCH(QRect, available);
    QFETCH(QMargins, frame);
    QFETCH(bool, stored);
    QFETCH(QRect, storedNormal);
    QFETCH(bool, storedMaximised);
    QFETCH(QRect, normal);
    QFETCH(bool, maximised);
    // A false stored flag passes no placement at all, so the first-start rules apply.
    const std::optional<MainWindowOpening> kept =
        stored ? std::optional(MainWindowOpening{storedNormal, storedMaximised}) : std::nullopt;
    // Pure calculation with no window, so rows can describe screens and frames the test machine
    // does not have.
    const MainWindowOpening opening = MainWindowOpening::on(available, frame, kept);
    QCOMPARE(opening.normal, normal);
    QCOMPARE(opening.maximised, maximised);
}

void TestMainWindow::placementRestoredAndStored() {
    // Nothing stored: this test screen (800x600) is smaller than 1024x768, so the window opens maximised.
    QVERIFY(startWindow());
    QVERIFY(m_window->isMaximized());
    m_window->showNormal();
    m_window->move(30, 45);
    m_window->resize(600, 450);
    QVERIFY(m_window->close());
    // Stored values are 15 times the pixel values, so a left of 30 pixels is saved as 450.
    QCOMPARE(app().settings().value(keys::MainLeft), 30 * 15);
    QCOMPARE(app().settings().value(keys::MainTop), 45 * 15);
    QCOMPARE(app().settings().value(keys::MainWidth), 600 * 15);
    QCOMPARE(app().settings().value(keys::MainHeight), 450 * 15);
    QCOMPARE(app().settings().value(keys::MainMaximized), false);
    // Dropping the window and closing connections lets startWindow run as a fresh program would.
    m_window.reset();
    CloseConnections();

    QVERIFY(startWindow()); // the next run opens where the last one closed
    QVERIFY(!m_window->isMaximized());
    QCOMPARE(m_window->pos(), QPoint(30, 45));
    QCOMPARE(m_window->size(), QSize(600, 450));
    // WindowPlacement::load converts the stored values back to pixels, giving the same rectangle.
    QCOMPARE(WindowPlacement::load()->normal, QRect(30, 45, 600, 450));
}

void TestMainWindow::maximisedIsRememberedMaximised() {
    QVERIFY(startWindow());
    m_window->showNormal();
    m_window->move(40, 50);
    m_window->resize(500, 400);
    // Maximised after the normal placement is set, so the stored normal place must be the one from
    // before maximising.
    m_window->showMaximized();
    QVERIFY(m_window->close());
    // Kept with the place it goes back to.
    QCOMPARE(app().settings().value(keys::MainMaximized), true);
    QCOMPARE(app().settings().value(keys::MainLeft), 40 * 15);
    QCOMPARE(app().settings().value(keys::MainTop), 50 * 15);
    QCOMPARE(app().settings().value(keys::MainWidth), 500 * 15);
    QCOMPARE(app().settings().value(keys::MainHeight), 400 * 15);
    m_window.reset();
    CloseConnections();

    QVERIFY(startWindow());
    // Waits for the window system to show the window before comparing its frame with the screen's
    // available area.
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    QVERIFY(m_window->isMaximized());
    QCOMPARE(m_window->frameGeometry(), m_window->screen()->availableGeometry());
    m_window->showNormal();
    // Returning to normal goes through the window system, so the position is polled until it
    // arrives.
    QTRY_COMPARE(m_window->pos(), QPoint(40, 50));
    QCOMPARE(m_window->size(), QSize(500, 400));
}

void TestMainWindow::placementOffTheScreenComesBack() {
    // Left on a screen to the right and below that is no longer there.
    app().settings().setValue(keys::MainLeft, 2000 * 15);
    app().settings().setValue(keys::MainTop, 1500 * 15);
    app().settings().setValue(keys::MainWidth, 500 * 15);
    app().settings().setValue(keys::MainHeight, 400 * 15);
    QVERIFY(startWindow());
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    QVERIFY(!m_window->isMaximized());
    QCOMPARE(m_window->size(), QSize(500, 400));
    const QRect screen = m_window->screen()->availableGeometry();
    QVERIFY2(screen.contains(m_window->frameGeometry()),
             qPrintable(QStringLiteral("%1,%2 %3x%4")
                            .arg(m_window->frameGeometry().x())
                            .arg(m_window->frameGeometry().y())
                            .arg(m_window->frameGeometry().width())
                            .arg(m_window->frameGeometry().height())));
    // Against the right and bottom edges, where it was left beyond.
    QVERIFY(m_window->frameGeometry().right() > screen.right() - 40);
    QVERIFY(m_window->frameGeometry().bottom() > screen.bottom() - 40);
}

void TestMainWindow::placementKeptWhenExitingMinimised() {
    // 9000 is 600 pixels at the stored scale; closing while minimised must leave it untouched
    // instead of storing the 700 set below.
    app().settings().setValue(keys::MainWidth, 9000);
    QVERIFY(startWindow());
    m_window->resize(700, 500);
    m_window->setWindowState(Qt::WindowMinimized);
    QVERIFY(m_window->isMinimized());
    QVERIFY(m_window->close());
    QCOMPARE(app().settings().value(keys::MainWidth), 9000);
}

void TestMainWindow::exitsNeedArea23_data() {
    QTest::addColumn<QString>("control");
    QTest::newRow("toolbar") << "Command10";
    QTest::newRow("menu") << "mnuFileExit";
    QTest::newRow("side panel") << "Picture13";
}

void TestMainWindow::exitsNeedArea23() {
    QFETCH(QString, control);
    // Customers is opened so the test can see whether an exit closes it.
    registerStandIns({QStringLiteral("Customers"), QStringLiteral("Form4")});
    QVERIFY(startWindow());
    ScreenRegistry::instance().show(QStringLiteral("Customers"));

    // Nobody logged in, then a user without area 23: refused, nothing changes.
    m_window->activate(control);
    logInWith({1, 2, 3, 22, 24});
    m_window->activate(control);
    QCOMPARE(prompts().messages(), (QStringList{kWarning, kWarning}));
    QCOMPARE(prompts().shown().last().title, QStringLiteral("Warning!"));
    QCOMPARE(prompts().shown().last().icon, PromptIcon::Critical);
    QVERIFY(m_window->isVisible());
    QVERIFY(open(QStringLiteral("Customers")));

    logInWith({23});
    m_window->activate(control);
    // With area 23 the exit hides the main window and Customers is no longer open.
    QVERIFY(!m_window->isVisible());
    QVERIFY(!open(QStringLiteral("Customers")));
    // Only the side panel's exit closes the shared connections first.
    QCOMPARE(GetConnection().isOpen(), control != u"Picture13");
}

void TestMainWindow::guardedEntries_data() {
    QTest::addColumn<QString>("control");
    // One row per entry that shows a screen and needs an area; entries with no area or another
    // action are checked in other tests.
    for (const NavigationEntry& entry : navigationEntries()) {
        if (entry.area && entry.action == NavAction::ShowScreen)
            QTest::newRow(qPrintable(entry.control)) << entry.control;
    }
}

void TestMainWindow::guardedEntries() {
    QFETCH(QString, control);
    // Dereferenced without a check, since each row's control name comes from navigationEntries
    // itself.
    const NavigationEntry& entry = *findNavigationEntry(control);
    registerStandIns(allScreenNames());
    QVERIFY(startWindow());
    QVERIFY(m_window->isEntryEnabled(control));
    ScreenRegistry& registry = ScreenRegistry::instance();
    // Every screen the entry closes is open beforehand, and one it does not close.
    for (const QString& name : entry.closeList)
        registry.show(name);
    // The extra screen is one outside every close list, switched to Form13 when the entry's own
    // screen is frmBoothRental.
    registry.show(QStringLiteral("frmBoothRental") == entry.screen ? QStringLiteral("Form13")
                                                                   : QStringLiteral("frmBoothRental"));

    QList<int> allButOne;
    // Areas run from 1 to 34 here, and the user gets every one but the entry's own, so only that
    // area can decide the refusal.
    for (int area = 1; area <= 34; ++area) {
        if (area != areaNumber(*entry.area))
            allButOne << area;
    }
    logInWith(allButOne);
    m_window->activate(control);
    // takeMessages also empties the record, so the next check sees only what the next activation
    // shows.
    QCOMPARE(prompts().takeMessages(), QStringList{kWarning});
    QVERIFY(!open(entry.screen));
    // A refused entry leaves every screen of its close list open.
    for (const QString& name : entry.closeList)
        QVERIFY2(open(name), qPrintable(name));

    logInWith({areaNumber(*entry.area)});
    m_window->activate(control);
    QCOMPARE(prompts().takeMessages(), QStringList());
    QVERIFY(open(entry.screen));
    // With only the entry's area, the entry opens its screen and closes each listed one.
    for (const QString& name : entry.closeList)
        QVERIFY2(!open(name), qPrintable(name + QStringLiteral(" should be closed")));
    QVERIFY(open(QStringLiteral("frmBoothRental")) || open(QStringLiteral("Form13"))); // never in a list
}

void TestMainWindow::releasingEntries() {
    registerStandIns(allScreenNames());
    QVERIFY(startWindow());
    logInWith({4, 5, 8, 19});
    ScreenRegistry& registry = ScreenRegistry::instance();

    // The side panel's Customers discards the appointment book before it shows the customer screen...
    QPointer<QWidget> book = registry.show(QStringLiteral("frmAppointments"));
    m_window->activate(QStringLiteral("Picture3"));
    QVERIFY(book.isNull());
    QVERIFY(open(QStringLiteral("Customers")));
    // ...and the toolbar's Appointment Book only closes the customer screen.
    QPointer<QWidget> customers = registry.screen(QStringLiteral("Customers"));
    m_window->activate(QStringLiteral("Command9"));
    // The customer screen is closed but its widget still exists.
    QVERIFY(!customers.isNull());
    QVERIFY(!open(QStringLiteral("Customers")));

    // Employees discards the time clock right after closing it; the time clock discards the employees.
    QPointer<QWidget> clock = registry.show(QStringLiteral("EmpSched"));
    // Picture12 opens the employees screen and destroys the time clock; Picture9 then opens the
    // time clock and destroys the employees screen.
    m_window->activate(QStringLiteral("Picture12"));
    QVERIFY(clock.isNull());
    QPointer<QWidget> employees = registry.screen(QStringLiteral("frmEmployee"));
    m_window->activate(QStringLiteral("Picture9"));
    QVERIFY(employees.isNull());
    QVERIFY(open(QStringLiteral("EmpSched")));
}

void TestMainWindow::refusedCloseStopsTheList() {
    registerStandIns(allScreenNames());
    QVERIFY(startWindow());
    logInWith({4});
    ScreenRegistry& registry = ScreenRegistry::instance();
    // List A closes frmAppointments, Products, FrmInventory, ... in that order.
    for (const QString& name :
         {QStringLiteral("frmAppointments"), QStringLiteral("Products"), QStringLiteral("FrmInventory")})
        registry.show(name);
    // The cast holds because registerStandIns made every name but FrmEmergency a StandInScreen.
    static_cast<StandInScreen*>(registry.screen(QStringLiteral("Products")))->refuse = true;
    m_window->activate(QStringLiteral("mnuOrderEntry"));
    // Customers still opens, while frmAppointments, first in the list, is closed, Products
    // refuses, and FrmInventory after it is never tried.
    QVERIFY(open(QStringLiteral("Customers")));
    QVERIFY(!open(QStringLiteral("frmAppointments")));
    QVERIFY(open(QStringLiteral("Products")));
    QVERIFY(open(QStringLiteral("FrmInventory"))); // the list stopped at the refusal

    // An exit stops the same way, and the main window stays.
    logInWith({23});
    // The exit's own close stops on the refusing Products, leaving the main window visible.
    m_window->activate(QStringLiteral("Command10"));
    QVERIFY(m_window->isVisible());
    QVERIFY(open(QStringLiteral("Products")));
}

void TestMainWindow::entriesOfUnbuiltScreensAreDisabled() {
    registerStandIns({QStringLiteral("Customers")});
    QVERIFY(startWindow());
    // Order entry's screen is registered and Payroll's is not, while Picture10 and Command10 stay
    // enabled with no registered screen of their own.
    QVERIFY(m_window->isEntryEnabled(QStringLiteral("mnuOrderEntry")));
    QVERIFY(m_window->isEntryEnabled(QStringLiteral("Command6"))); // the tips window is the shell's own
    QVERIFY(!m_window->isEntryEnabled(QStringLiteral("mnuFilePayroll")));
    QVERIFY(!m_window->findChild<QAction*>(QStringLiteral("mnuFilePayroll"))->isEnabled());
    QVERIFY(m_window->isEntryEnabled(QStringLiteral("Picture10")));
    QVERIFY(m_window->isEntryEnabled(QStringLiteral("Command10")));
    // A screen registered later brings its entry to life.
    registerStandIns({QStringLiteral("frmPayroll")});
    QVERIFY(m_window->isEntryEnabled(QStringLiteral("mnuFilePayroll")));
    // The controls carry their given names, captions and tooltips.
    QCOMPARE(m_window->findChild<QAction*>(QStringLiteral("mnuOrderEntry"))->text(),
             QStringLiteral("&Create Ticket-Customers"));
    QCOMPARE(m_window->findChild<QAbstractButton*>(QStringLiteral("Command5"))->toolTip(),
             QStringLiteral("Create Reports"));
    QVERIFY(m_window->findChild<QWidget*>(QStringLiteral("Picture1")));
    QVERIFY(m_window->findChild<QWidget*>(QStringLiteral("Toolbar1")));
}

void TestMainWindow::managerLocksEntries() {
    registerStandIns(allScreenNames());
    QVERIFY(startWindow());
    // The registry's host is the window itself, which must also be a NavigationLock for this cast
    // to succeed.
    auto* lock = dynamic_cast<NavigationLock*>(ScreenRegistry::instance().host());
    QVERIFY(lock);
    // Leaves Picture3 usable while the ledger, repair tool and reports entries go disabled.
    lock->apply(NavigationLock::Command::UnlockCustomersAndAppointments);
    QVERIFY(m_window->isEntryEnabled(QStringLiteral("Picture3")));
    QVERIFY(!m_window->isEntryEnabled(QStringLiteral("Picture14")));
    QVERIFY(!m_window->isEntryEnabled(QStringLiteral("Command16")));
    QVERIFY(!m_window->isEntryEnabled(QStringLiteral("Command5"))); // held by the toolbar's picture array
    // A locked entry does nothing even when asked directly.
    logInWith({11});
    m_window->activate(QStringLiteral("Picture14"));
    QVERIFY(!open(QStringLiteral("BusinessLedger")));
    lock->apply(NavigationLock::Command::UnlockAll);
    QVERIFY(m_window->isEntryEnabled(QStringLiteral("Picture14")));
    QVERIFY(m_window->isEntryEnabled(QStringLiteral("Command5")));
    m_window->activate(QStringLiteral("Picture14"));
    QVERIFY(open(QStringLiteral("BusinessLedger")));
}

void TestMainWindow::payrollNeedsAnEmployee() {
    registerStandIns({QStringLiteral("frmPayroll")});
    QVERIFY(startWindow());
    logInWith({9});
    m_window->activate(QStringLiteral("Picture7"));
    // The message, leading space included, is compared exactly.
    QCOMPARE(prompts().takeMessages(),
             QStringList{QStringLiteral(
                 " You have no employees in the database, enter one first then open payroll.")});
    QVERIFY(!open(QStringLiteral("frmPayroll")));
    // The Screens menu's Payroll does not check.
    m_window->activate(QStringLiteral("mnuFilePayroll"));
    QVERIFY(open(QStringLiteral("frmPayroll")));
    QVERIFY(ScreenRegistry::instance().close(QStringLiteral("frmPayroll")));

    QSqlQuery q(GetConnection());
    // The doubled quote is SQL's escape for the apostrophe in the name; one employee row is enough
    // for Picture7 to open payroll.
    QVERIFY2(q.exec(QStringLiteral("INSERT INTO Employees (LastName) VALUES ('O''Neil')")),
             qPrintable(q.lastError().text()));
    m_window->activate(QStringLiteral("Picture7"));
    QVERIFY(open(QStringLiteral("frmPayroll")));
}

void TestMainWindow::repairNeedsNoOtherWindow() {
    registerStandIns({QStringLiteral("frmSuppliers"), QStringLiteral("Form13"), QStringLiteral("Customers"),
                      QStringLiteral("FrmEmergency")});
    QVERIFY(startWindow());
    logInWith({20});
    ScreenRegistry& registry = ScreenRegistry::instance();
    registry.show(QStringLiteral("frmSuppliers"));
    registry.show(QStringLiteral("Customers"));
    // With other windows open the repair tool only warns, but it still closes frmSuppliers.
    m_window->activate(QStringLiteral("Command16"));
    QCOMPARE(prompts().takeMessages(),
             QStringList{QStringLiteral("Please close all open windows before opening Repair Tool")});
    QVERIFY(!open(QStringLiteral("frmSuppliers"))); // closed all the same

    QVERIFY(registry.close(QStringLiteral("Customers")));
    registry.show(QStringLiteral("Form13"));
    // The next modal dialog is answered Rejected at once, so the test goes on without a person.
    prompts().answerDialog([](QDialog&) { return int(QDialog::Rejected); });
    m_window->activate(QStringLiteral("Command16"));
    QVERIFY(!open(QStringLiteral("Form13")));
    // The last record is the exec of the FrmEmergency dialog, and after a rejected repair the main
    // window stays.
    QCOMPARE(prompts().shown().last().kind, QStringLiteral("exec"));
    QCOMPARE(prompts().shown().last().text, QStringLiteral("FrmEmergency"));
    QVERIFY(m_window->isVisible());

    // A repair that could not reopen the database ends the program.
    prompts().answerDialog([](QDialog&) { return int(RepairWindow::ConnectionsLost); });
    m_window->activate(QStringLiteral("Command16"));
    QVERIFY(!m_window->isVisible());
}

void TestMainWindow::closeFormsAndPanelToggles() {
    registerStandIns({QStringLiteral("Customers"), QStringLiteral("Form4"), QStringLiteral("CashDrawer")});
    QVERIFY(startWindow());
    ScreenRegistry& registry = ScreenRegistry::instance();
    for (const QString& name :
         {QStringLiteral("Customers"), QStringLiteral("Form4"), QStringLiteral("CashDrawer")})
        registry.show(name);
    // Picture10 closes every open child and leaves no active child behind.
    m_window->activate(QStringLiteral("Picture10")); // needs no right
    QVERIFY(!open(QStringLiteral("Customers")));
    QVERIFY(!open(QStringLiteral("Form4")));
    QVERIFY(!open(QStringLiteral("CashDrawer")));
    QVERIFY(!m_window->activeChild());

    // The side panel starts shown; Command11 and Command17 hide it and Command18 shows it again.
    QVERIFY(m_window->isSidePanelShown());
    m_window->activate(QStringLiteral("Command11"));
    QVERIFY(!m_window->isSidePanelShown());
    m_window->activate(QStringLiteral("Command18"));
    QVERIFY(m_window->isSidePanelShown());
    m_window->activate(QStringLiteral("Command17"));
    QVERIFY(!m_window->isSidePanelShown());
    QCOMPARE(prompts().messages(), QStringList());
}

void TestMainWindow::makerLinks() {
    QVERIFY(startWindow());
    logInWith({15, 16});
    // With no web page address stored, Command13 shows a message and opens nothing.
    m_window->activate(QStringLiteral("Command13"));
    QCOMPARE(prompts().takeMessages(), QStringList{QStringLiteral("No web page address is configured.")});
    QVERIFY(shell().opened().isEmpty());
    app().settings().setValue(keys::MakerWebPage, QStringLiteral("https://salon-software.example"));
    app().settings().setValue(keys::MakerSupportAddress, QStringLiteral("help@salon-software.example"));
    m_window->activate(QStringLiteral("Command13"));
    m_window->activate(QStringLiteral("Command15"));
    QCOMPARE(shell().opened().size(), 2);
    QCOMPARE(shell().opened().at(0), QUrl(QStringLiteral("https://salon-software.example")));
    // Command15 opens a mailto link whose path is the support address and whose body query item is
    // a fixed greeting.
    QCOMPARE(shell().opened().at(1).scheme(), QStringLiteral("mailto"));
    QCOMPARE(shell().opened().at(1).path(), QStringLiteral("help@salon-software.example"));
    QCOMPARE(QUrlQuery(shell().opened().at(1)).queryItemValue(QStringLiteral("body")),
             QStringLiteral("To Technical Support:"));
}

void TestMainWindow::picturesWithoutAnIconTheme() {
    // A machine with no icon theme: every panel picture and toolbar button still draws a picture of its
    // own, with its label or tooltip, and the toolbar fits a window 1280 pixels wide without hiding any.
    const QStringList searchPaths = QIcon::themeSearchPaths();
    // The current theme settings are saved before being cleared.
    const QString themeName = QIcon::themeName();
    const QString fallbackTheme = QIcon::fallbackThemeName();
    QIcon::setThemeSearchPaths({});
    QIcon::setThemeName(QString());
    QIcon::setFallbackThemeName(QString());
    // The guard restores the theme even when a failing QVERIFY returns from the test early, so
    // later tests keep their icons.
    const auto restore = qScopeGuard([&] {
        QIcon::setThemeSearchPaths(searchPaths);
        QIcon::setThemeName(themeName);
        QIcon::setFallbackThemeName(fallbackTheme);
    });
    // Confirms no theme icon can be found, so every picture below has to come from the window
    // itself.
    QVERIFY(QIcon::fromTheme(QStringLiteral("go-next")).isNull());
    QVERIFY(startWindow());
    m_window->showNormal(); // a first start on this small screen is maximised
    m_window->resize(1280, 800);
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    auto* toolbar = m_window->findChild<QToolBar*>(QStringLiteral("Toolbar1"));
    QTRY_COMPARE(m_window->width(), 1280);
    // Polled until layout has given the toolbar most of the 1280 pixels.
    QTRY_VERIFY2(toolbar->width() > 1200, qPrintable(QString::number(toolbar->width())));

    QStringList missing;
    int pictures = 0;
    for (const NavigationEntry& entry : navigationEntries()) {
        // Panel entries count only if they are Picture controls with a caption; every toolbar
        // entry counts.
        const bool panelPicture = entry.place == NavPlace::SidePanel &&
                                  entry.control.startsWith(u"Picture") && !entry.caption.isEmpty();
        if (!panelPicture && entry.place != NavPlace::Toolbar)
            continue;
        auto* button = m_window->findChild<QToolButton*>(entry.control);
        QVERIFY2(button, qPrintable(entry.control));
        ++pictures;
        // A 24x24 pixmap of the icon counts as drawn when any pixel has non-zero alpha; both loops
        // stop at the first such pixel.
        const QImage image = button->icon().pixmap(24, 24).toImage();
        bool drawn = false;
        for (int y = 0; y < image.height() && !drawn; ++y) {
            for (int x = 0; x < image.width() && !drawn; ++x)
                drawn = qAlpha(image.pixel(x, y)) > 0;
        }
        if (!drawn)
            missing << entry.control;
        if (panelPicture) {
            QCOMPARE(button->text(), entry.caption);
            QCOMPARE(button->toolButtonStyle(), Qt::ToolButtonTextUnderIcon);
        } else {
            QCOMPARE(button->toolTip(), entry.tooltip);
            QVERIFY2(button->isVisible(),
                     qPrintable(entry.control + QStringLiteral(" is hidden; the toolbar is %1 pixels wide")
                                                    .arg(toolbar->sizeHint().width())));
        }
    }
    QCOMPARE(missing, QStringList());
    // With 15 labelled panel pictures and 17 toolbar buttons, any entry the filter above skips
    // changes the count.
    QCOMPARE(pictures, 15 + 17); // the panel's labelled pictures and every toolbar button
    // Each button's width, style and icon width are collected only for the failure message below.
    QStringList widths;
    for (auto* b : toolbar->findChildren<QToolButton*>())
        widths << b->objectName() + u'=' + QString::number(b->sizeHint().width()) + u'/' +
                      QString::number(int(b->toolButtonStyle())) + u'/' +
                      QString::number(b->iconSize().width());
    QVERIFY2(toolbar->sizeHint().width() <= 1280, qPrintable(widths.join(u' ')));
    // qt_toolbar_ext_button is the object name of Qt's toolbar extension button, which appears
    // when items do not fit; it must be absent or hidden.
    auto* overflow = toolbar->findChild<QWidget*>(QStringLiteral("qt_toolbar_ext_button"));
    QVERIFY(!overflow || !overflow->isVisible());
}

BRAIDMERE_TEST(TestMainWindow)
#include "TestMainWindow.moc"
