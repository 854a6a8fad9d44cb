/*
 * Tests the tips list and the two tips windows. TipList reads the tips file from the case's home
 * folder, one tip per CRLF-ended line, and steps round to the first tip after the last. The
 * windows frmTip1 (start-up) and frmTip2 (toolbar) are built by the screen registry and read that
 * same file. Their check box writes the ShowTipsAtStartup option as soon as it is clicked, and
 * frmTip1 only opens while that option is on. Each test writes the file with writeTips before it
 * loads or shows anything.
 */
#include "core/AppContext.h"
#include "platform/screens/ScreenRegistry.h"
#include "shell/ProgramTexts.h"
#include "shell/TipList.h"
#include "shell/screens/ShellScreens.h"
#include "shell/screens/TipsWindow.h"
#include "support/TestCase.h"
#include "support/TestFiles.h"
#include "support/TestHostWindow.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>

using namespace braidmere;

class TestTips : public test::TestCase {
    Q_OBJECT
private Q_SLOTS:
    void stepping_data();
    void stepping();
    void startUpWindowHonoursTheOption();
    void toolbarWindowSwitchesTheOptionBackOn();
    void missingFileSaysSo();
    void keysOfTheShownWindow_data();
    void keysOfTheShownWindow();
    void tipsFileIsInstalledOnce();

private:
    // Registers the shell screens so that the registry can build frmTip1 and frmTip2 by name.
    void setUp() override { registerShellScreens(ScreenRegistry::instance()); }
    // The file goes under TipList::kFileName in the home folder, which is where load() and both
    // windows read it.
    void writeTips(const QByteArray& content) { test::writeFile(homeFile(TipList::kFileName), content); }
    TipsWindow* showTips(const QString& name) {
        // Yields null when the registry shows nothing or shows another kind of window; the
        // start-up test relies on this null once the option is off.
        return qobject_cast<TipsWindow*>(ScreenRegistry::instance().show(name));
    }
};

void TestTips::stepping_data() {
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QStringList>("shown"); // the tip at load, then after each "Next Tip"
    QTest::newRow("three lines go round")
        << QByteArray("one\r\ntwo\r\nthree\r\n") << QStringList{"one", "two", "three", "one", "two"};
    QTest::newRow("one line stays") << QByteArray("only\r\n") << QStringList{"only", "only", "only"};
    // The empty middle line counts as a tip and shows as an empty string.
    QTest::newRow("empty line is a tip") << QByteArray("a\r\n\r\nb\r\n") << QStringList{"a", "", "b", "a"};
    // A last line with no CRLF is still read as a tip.
    QTest::newRow("no final line end") << QByteArray("a\r\nb") << QStringList{"a", "b", "a"};
    // An empty file still loads, and both the current tip and the one after Next are empty.
    QTest::newRow("empty file shows nothing") << QByteArray() << QStringList{"", ""};
}

void TestTips::stepping() {
    QFETCH(QByteArray, content);
    QFETCH(QStringList, shown);
    writeTips(content);
    TipList tips;
    QVERIFY(tips.load(homeFile(TipList::kFileName)));
    // Each expected tip is compared before next(), so the first entry is the tip shown at load.
    for (const QString& expected : shown) {
        QCOMPARE(tips.current(), expected);
        tips.next();
    }
}

void TestTips::startUpWindowHonoursTheOption() {
    writeTips("first\r\nsecond\r\n");
    TipsWindow* window = showTips(QStringLiteral("frmTip1"));
    QVERIFY(window);
    // The start-up window's title ends in a space, unlike the toolbar window's title.
    QCOMPARE(window->windowTitle(), QStringLiteral("Quick Tips "));
    QCOMPARE(window->tipText(), QStringLiteral("first"));
    QVERIFY(window->findChild<QCheckBox*>(QStringLiteral("chkLoadTipsAtStartup"))->isChecked());
    window->findChild<QPushButton*>(QStringLiteral("cmdNextTip"))->click();
    QCOMPARE(window->tipText(), QStringLiteral("second"));

    // Unticking the box switches the option off at once; the next start shows nothing.
    window->findChild<QCheckBox*>(QStringLiteral("chkLoadTipsAtStartup"))->click();
    // A fresh Settings reads the stored value, so the click wrote the option at once rather than
    // on close.
    QCOMPARE(Settings().value(keys::ShowTipsAtStartup), false);
    window->findChild<QPushButton*>(QStringLiteral("cmdOK"))->click();
    // Flushes deferred deletes so the closed window is gone before isOpen is asked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!ScreenRegistry::instance().isOpen(QStringLiteral("frmTip1")));
    // With the option off, showing frmTip1 returns null and leaves nothing open.
    QVERIFY(!showTips(QStringLiteral("frmTip1")));
    QVERIFY(!ScreenRegistry::instance().isOpen(QStringLiteral("frmTip1")));
}

void TestTips::toolbarWindowSwitchesTheOptionBackOn() {
    writeTips("first\r\nsecond\r\n");
    // The option is switched off first: the toolbar window must still open, with its box unticked.
    app().settings().setValue(keys::ShowTipsAtStartup, false);
    TipsWindow* window = showTips(QStringLiteral("frmTip2"));
    QVERIFY(window);
    QCOMPARE(window->windowTitle(), QStringLiteral("Quick Tips"));
    auto* box = window->findChild<QCheckBox*>(QStringLiteral("chkLoadTipsAtStartup"));
    QVERIFY(!box->isChecked());
    window->findChild<QPushButton*>(QStringLiteral("cmdNextTip"))->click();
    box->click();
    QCOMPARE(Settings().value(keys::ShowTipsAtStartup), true);

    // Closing and opening again starts from the first tip.
    window->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // A new window starts at "first" even though Next was clicked before the close.
    QCOMPARE(showTips(QStringLiteral("frmTip2"))->tipText(), QStringLiteral("first"));
    // Ticking the box turned the option back on, so frmTip1 opens again.
    QVERIFY(showTips(QStringLiteral("frmTip1")));
}

void TestTips::missingFileSaysSo() {
    // No tips file is written in this case.
    TipsWindow* window = showTips(QStringLiteral("frmTip2"));
    QCOMPARE(window->tipText(), TipList::notFoundText());
    QVERIFY(window->tipText().startsWith(QStringLiteral("That the TIPOFDAY1.TXT file was not found? ")));
    // Next cannot move away from the not-found text.
    window->findChild<QPushButton*>(QStringLiteral("cmdNextTip"))->click();
    QCOMPARE(window->tipText(), TipList::notFoundText());
}

void TestTips::keysOfTheShownWindow_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("focus"); // the control given the focus; none: as the window opens
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("closes");
    const struct {
        const char* name;
        const char* focus;
        Qt::Key key;
        bool closes;
    } cases[] = {
        {"Esc as opened", "", Qt::Key_Escape, true},
        {"Esc on Next Tip", "cmdNextTip", Qt::Key_Escape, true},
        {"Esc on the option", "chkLoadTipsAtStartup", Qt::Key_Escape, true},
        {"Esc in the mail link", "Label2", Qt::Key_Escape, true},
        // Enter presses OK, the default button, unless another button has the focus.
        {"Enter as opened", "", Qt::Key_Return, true},
        {"Enter on the option", "chkLoadTipsAtStartup", Qt::Key_Return, true},
        {"keypad Enter on the option", "chkLoadTipsAtStartup", Qt::Key_Enter, true},
        {"Enter on Next Tip", "cmdNextTip", Qt::Key_Return, false},
    };
    // Every case runs against both windows, giving sixteen rows.
    for (const char* window : {"frmTip1", "frmTip2"}) {
        for (const auto& c : cases)
            QTest::addRow("%s %s", window, c.name)
                << QString::fromLatin1(window) << QString::fromLatin1(c.focus) << int(c.key) << c.closes;
    }
}

// The keys reach the window as the program opens it: shown by the screen registry over the main window.
void TestTips::keysOfTheShownWindow() {
    QFETCH(QString, window);
    QFETCH(QString, focus);
    QFETCH(int, key);
    QFETCH(bool, closes);
    writeTips("first\r\nsecond\r\n");
    app().settings().setValue(keys::MakerStaffAddress, QStringLiteral("staff@example.com")); // a link
    test::TestHostWindow host;
    ScreenRegistry::instance().setHost(&host);
    // Clears the host on every exit, including a failed check, so no later test is left with this
    // local window as its host.
    const auto unhosted = qScopeGuard([] { ScreenRegistry::instance().setHost(nullptr); });
    host.show();
    QVERIFY(QTest::qWaitForWindowActive(&host));
    QPointer<TipsWindow> tips = showTips(window);
    QVERIFY(tips);
    // Waits until the tips window is active, so the key goes to it and not to the host.
    QTRY_COMPARE(QApplication::activeWindow(), tips.data());
    if (!focus.isEmpty()) {
        auto* control = tips->findChild<QWidget*>(focus);
        QVERIFY(control);
        control->setFocus(Qt::TabFocusReason);
    }
    QWidget* focused = QApplication::focusWidget();
    // When no focus is given, this checks that the window focused one of its own controls as it
    // opened.
    QVERIFY(focused && tips->isAncestorOf(focused));
    if (!focus.isEmpty())
        QCOMPARE(focused->objectName(), focus);
    QTest::keyClick(focused, Qt::Key(key));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(ScreenRegistry::instance().isOpen(window), !closes);
    if (!closes)
        QCOMPARE(tips->tipText(), QStringLiteral("second"));
    // The key showed no message and had the shell open nothing, including from the mail link.
    QCOMPARE(prompts().messages(), QStringList());
    QVERIFY(shell().opened().isEmpty());
}

void TestTips::tipsFileIsInstalledOnce() {
    // The first install copies both texts and returns the names it installed.
    QCOMPARE(ProgramTexts::install(), (QStringList{QStringLiteral("Help.htm"), TipList::kFileName}));
    TipList tips;
    QVERIFY(tips.load(homeFile(TipList::kFileName)));
    QVERIFY(!tips.current().isEmpty());
    // A salon's own tips are never overwritten.
    writeTips("our own tip\r\n");
    // The tips file now exists, so the install copies nothing and keeps its contents.
    QCOMPARE(ProgramTexts::install(), QStringList());
    QVERIFY(tips.load(homeFile(TipList::kFileName)));
    QCOMPARE(tips.current(), QStringLiteral("our own tip"));
}

BRAIDMERE_TEST(TestTips)
#include "TestTips.moc"
