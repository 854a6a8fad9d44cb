// The busy sign the program shows while a statement waits for another desk: the busy cursor, gone once
// the program is idle again.
#include "core/AppContext.h"
#include "platform/screens/BusyCursor.h"
#include "support/TestCase.h"

#include <QCursor>
#include <QGuiApplication>

using namespace braidmere;
using namespace braidmere::test;

class TestBusyCursor : public TestCase {
    Q_OBJECT
private Q_SLOTS:
    void shownWhileWaitingAndGoneWhenIdle();
};

void TestBusyCursor::shownWhileWaitingAndGoneWhenIdle() {
    QVERIFY(!QGuiApplication::overrideCursor());
    InstallBusyCursor();
    // Two waits in one step show one cursor.
    app().showBusySign();
    app().showBusySign();
    QVERIFY(QGuiApplication::overrideCursor());
    QCOMPARE(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
    QCoreApplication::processEvents();
    QVERIFY(!QGuiApplication::overrideCursor());
    // And again for the next step that waits.
    app().showBusySign();
    QVERIFY(QGuiApplication::overrideCursor());
    QCoreApplication::processEvents();
    QVERIFY(!QGuiApplication::overrideCursor());
}

BRAIDMERE_TEST(TestBusyCursor)

#include "TestBusyCursor.moc"
