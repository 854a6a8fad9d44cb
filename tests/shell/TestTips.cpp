#include "core/AppContext.h"
#include "platform/screens/ScreenRegistry.h"
#include "shell/ProgramTexts.h"
#include "shell/TipList.h"
#include "shell/screens/ShellScreens.h"
#include "shell/screens/TipsWindow.h"
#include "support/TestCase.h"
#include "support/TestFiles.h"

#include <QCheckBox>
#include <QPushButton>

using namespace braidmere;

class TestTips : public test::TestCase {
    Q_OBJECT
private Q_SLOTS:
    void stepping_data();
    void stepping();
    void startUpWindowHonoursTheOption();
    void toolbarWindowSwitchesTheOptionBackOn();
    void missingFileSaysSo();
    void tipsFileIsInstalledOnce();

private:
    void setUp() override { registerShellScreens(ScreenRegistry::instance()); }
    void writeTips(const QByteArray& content) { test::writeFile(homeFile(TipList::kFileName), content); }
    TipsWindow* showTips(const QString& name) {
        return qobject_cast<TipsWindow*>(ScreenRegistry::instance().show(name));
    }
};

void TestTips::stepping_data() {
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QStringList>("shown"); // the tip at load, then after each "Next Tip"
    QTest::newRow("three lines go round")
        << QByteArray("one\r\ntwo\r\nthree\r\n") << QStringList{"one", "two", "three", "one", "two"};
    QTest::newRow("one line stays") << QByteArray("only\r\n") << QStringList{"only", "only", "only"};
    QTest::newRow("empty line is a tip") << QByteArray("a\r\n\r\nb\r\n") << QStringList{"a", "", "b", "a"};
    QTest::newRow("no final line end") << QByteArray("a\r\nb") << QStringList{"a", "b", "a"};
    QTest::newRow("empty file shows nothing") << QByteArray() << QStringList{"", ""};
}

void TestTips::stepping() {
    QFETCH(QByteArray, content);
    QFETCH(QStringList, shown);
    writeTips(content);
    TipList tips;
    QVERIFY(tips.load(homeFile(TipList::kFileName)));
    for (const QString& expected : shown) {
        QCOMPARE(tips.current(), expected);
        tips.next();
    }
}

void TestTips::startUpWindowHonoursTheOption() {
    writeTips("first\r\nsecond\r\n");
    TipsWindow* window = showTips(QStringLiteral("frmTip1"));
    QVERIFY(window);
    QCOMPARE(window->windowTitle(), QStringLiteral("Quick Tips "));
    QCOMPARE(window->tipText(), QStringLiteral("first"));
    QVERIFY(window->findChild<QCheckBox*>(QStringLiteral("chkLoadTipsAtStartup"))->isChecked());
    window->findChild<QPushButton*>(QStringLiteral("cmdNextTip"))->click();
    QCOMPARE(window->tipText(), QStringLiteral("second"));

    // Unticking the box switches the option off at once; the next start shows nothing.
    window->findChild<QCheckBox*>(QStringLiteral("chkLoadTipsAtStartup"))->click();
    QCOMPARE(Settings().value(keys::ShowTipsAtStartup), false);
    window->findChild<QPushButton*>(QStringLiteral("cmdOK"))->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!ScreenRegistry::instance().isOpen(QStringLiteral("frmTip1")));
    QVERIFY(!showTips(QStringLiteral("frmTip1")));
    QVERIFY(!ScreenRegistry::instance().isOpen(QStringLiteral("frmTip1")));
}

void TestTips::toolbarWindowSwitchesTheOptionBackOn() {
    writeTips("first\r\nsecond\r\n");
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
    QCOMPARE(showTips(QStringLiteral("frmTip2"))->tipText(), QStringLiteral("first"));
    QVERIFY(showTips(QStringLiteral("frmTip1")));
}

void TestTips::missingFileSaysSo() {
    TipsWindow* window = showTips(QStringLiteral("frmTip2"));
    QCOMPARE(window->tipText(), TipList::notFoundText());
    QVERIFY(window->tipText().startsWith(QStringLiteral("That the TIPOFDAY1.TXT file was not found? ")));
    window->findChild<QPushButton*>(QStringLiteral("cmdNextTip"))->click();
    QCOMPARE(window->tipText(), TipList::notFoundText());
}

void TestTips::tipsFileIsInstalledOnce() {
    QCOMPARE(ProgramTexts::install(), (QStringList{QStringLiteral("Help.htm"), TipList::kFileName}));
    TipList tips;
    QVERIFY(tips.load(homeFile(TipList::kFileName)));
    QVERIFY(!tips.current().isEmpty());
    // A salon's own tips are never overwritten.
    writeTips("our own tip\r\n");
    QCOMPARE(ProgramTexts::install(), QStringList());
    QVERIFY(tips.load(homeFile(TipList::kFileName)));
    QCOMPARE(tips.current(), QStringLiteral("our own tip"));
}

BRAIDMERE_TEST(TestTips)
#include "TestTips.moc"
