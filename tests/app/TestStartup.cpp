#include "app/Program.h"
#include "platform/screens/ScreenRegistry.h"
#include "shell/screens/MainWindow.h"
#include "support/TestCase.h"

#include <QFile>
#include <QMdiArea>
#include <QProcess>
#include <QScreen>

using namespace braidmere;

class TestStartup : public test::TestCase {
    Q_OBJECT
private Q_SLOTS:
    void mainWindowShowsAndQuits();
    void programStartsAsAProcess();
};

void TestStartup::mainWindowShowsAndQuits() {
    auto window = startProgram();
    QCOMPARE(window->objectName(), QStringLiteral("MDIForm1"));
    QCOMPARE(window->windowTitle(), QStringLiteral("Braidmere"));
    QVERIFY(window->findChild<QMdiArea*>());
    QCOMPARE(ScreenRegistry::instance().host(), static_cast<ScreenHost*>(window.get()));
    QVERIFY(window->startUp());
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    // A first start on this 1024x768 screen: maximised, the whole screen its own.
    QVERIFY(window->isMaximized());
    QCOMPARE(window->frameGeometry(), window->screen()->availableGeometry());
    QCOMPARE(window->screen()->availableGeometry().size(), QSize(1024, 768));
    QVERIFY(QFile::exists(homeFile(QStringLiteral("BRDX.db"))));
    // Tips are on by default; they open once the main window has painted.
    QTRY_VERIFY(ScreenRegistry::instance().isOpen(QStringLiteral("frmTip1")));
    // The reports menu is built, so the toolbar's Create Reports button is open.
    QVERIFY(window->isEntryEnabled(QStringLiteral("Command5")));
    QVERIFY(window->close());
}

void TestStartup::programStartsAsAProcess() {
    QProcess program;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("BRAIDMERE_HOME"), home());
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home() + QStringLiteral("/config"));
    program.setProcessEnvironment(env);
    program.start(QStringLiteral(BRAIDMERE_EXECUTABLE), {});
    QVERIFY2(program.waitForStarted(), qPrintable(program.errorString()));
    // Still running after its start-up: it did not crash or end on its own.
    QVERIFY(!program.waitForFinished(1500));
    QCOMPARE(program.state(), QProcess::Running);
    program.terminate();
    QVERIFY(program.waitForFinished(5000));
}

BRAIDMERE_TEST(TestStartup)
#include "TestStartup.moc"
