// A screen opened from the main window's side panel takes the keyboard focus, so that keys reach it at
// once: Esc closes it without a click into it first. A record screen opened in the middle of an add (the
// Services Menu over no salon yet) keeps it open until the add is cancelled, then closes.
#include "app/ProgramWindowCase.h"
#include "core/AppContext.h"
#include "core/ScreenNames.h"
#include "platform/screens/ScreenRegistry.h"
#include "record/RecordSession.h"
#include "record/screens/RecordFrame.h"
#include "shell/screens/MainWindow.h"
#include "support/TestFiles.h"

#include <QAbstractButton>
#include <QApplication>
#include <QPushButton>

using namespace braidmere;
using namespace braidmere::test;

class TestSidePanelFocus : public ProgramWindowCase {
    Q_OBJECT
private Q_SLOTS:
    void openedScreenTakesTheFocus_data();
    void openedScreenTakesTheFocus();
};

void TestSidePanelFocus::openedScreenTakesTheFocus_data() {
    QTest::addColumn<QString>("picture");
    QTest::addColumn<int>("area"); // the right the entry asks for
    QTest::addColumn<QString>("screen");
    QTest::addColumn<bool>("adding"); // opens in the middle of an add
    QTest::newRow("ledger, in the work area")
        << "Picture14" << 11 << QString(screens::BusinessLedger) << false;
    QTest::newRow("services menu, a window of its own")
        << "Picture17" << 3 << QString(screens::Form13) << true;
}

void TestSidePanelFocus::openedScreenTakesTheFocus() {
    QFETCH(QString, picture);
    QFETCH(int, area);
    QFETCH(QString, screen);
    QFETCH(bool, adding);
    QVERIFY(startMainWindow());
    writeFile(homeFile(QStringLiteral("data.ini")),
              QStringLiteral("[USER]:tester:pw:%1:E\r\n").arg(area).toUtf8());
    app().setCurrentUser(QStringLiteral("tester"), QStringLiteral("pw"));
    auto* button = m_window->findChild<QAbstractButton*>(picture);
    QVERIFY(button);
    // The panel has the focus, as after a Tab to its picture.
    button->setFocus(Qt::TabFocusReason);
    QTest::mouseClick(button, Qt::LeftButton);
    ScreenRegistry& registry = ScreenRegistry::instance();
    QWidget* shown = registry.screen(screen);
    QVERIFY(shown);
    QVERIFY(registry.isOpen(screen));
    QTRY_VERIFY(QApplication::focusWidget() && shown->isAncestorOf(QApplication::focusWidget()));
    auto* frame = shown->findChild<RecordFrame*>();
    QVERIFY(frame);
    QCOMPARE(!frame->session().isBrowsing(), adding);
    if (adding) {
        QCOMPARE(
            prompts().takeMessages(),
            QStringList{QStringLiteral(" You do not have a service provider yet. Please enter your salon "
                                       "information now.Click Save & Refresh when done.")});
        // Esc keeps what is being added; once the add is cancelled it closes the screen.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QVERIFY(registry.isOpen(screen));
        QTest::mouseClick(frame->cmdCancel, Qt::LeftButton);
        QVERIFY(frame->session().isBrowsing());
        QVERIFY(QApplication::focusWidget() && shown->isAncestorOf(QApplication::focusWidget()));
    }
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QVERIFY(QTest::qWaitFor([&] { return !registry.isOpen(screen); }, 500));
    QCOMPARE(prompts().takeMessages(), QStringList());
}

BRAIDMERE_TEST(TestSidePanelFocus)
#include "TestSidePanelFocus.moc"
