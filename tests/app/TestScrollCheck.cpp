// The sweep's scroll checks shown to catch what they look for: a screen in the work area whose child
// window is smaller than the screen, down or across, is reported with the pixels it lacks; a screen that
// fits is not.
#include "app/WindowChecks.h"
#include "platform/screens/ChildWindow.h"
#include "support/TestCase.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScrollBar>
#include <QVBoxLayout>

using namespace braidmere;
using namespace braidmere::test;

class TestScrollCheck : public test::TestCase {
    Q_OBJECT
private Q_SLOTS:
    void screenLargerThanItsWindowIsReported_data();
    void screenLargerThanItsWindowIsReported();
};

void TestScrollCheck::screenLargerThanItsWindowIsReported_data() {
    QTest::addColumn<QSize>("screen"); // the least size of the screen's contents
    QTest::addColumn<bool>("down");
    QTest::addColumn<bool>("across");
    // The child window is 400x300 in a work area of 800x600.
    QTest::newRow("fits") << QSize(200, 100) << false << false;
    QTest::newRow("taller than its window") << QSize(200, 900) << true << false;
    QTest::newRow("wider than its window") << QSize(900, 100) << false << true;
    QTest::newRow("both") << QSize(900, 900) << true << true;
}

void TestScrollCheck::screenLargerThanItsWindowIsReported() {
    QFETCH(QSize, screen);
    QFETCH(bool, down);
    QFETCH(bool, across);
    QMdiArea area;
    area.resize(800, 600);
    auto* shown = new QWidget;
    auto* layout = new QVBoxLayout(shown);
    auto* contents = new QWidget;
    contents->setMinimumSize(screen);
    layout->addWidget(contents);
    auto* scroller = new ScreenScroller(shown);
    QMdiSubWindow* child = area.addSubWindow(scroller);
    area.show();
    QVERIFY(QTest::qWaitForWindowExposed(&area));
    child->resize(400, 300);
    QCoreApplication::processEvents();

    // What the screen lacks, measured on the widgets: the screen's size beyond its view.
    const int taller = shown->height() - scroller->viewport()->height();
    const int wider = shown->width() - scroller->viewport()->width();
    QCOMPARE(taller > 0, down);
    QCOMPARE(wider > 0, across);
    const QStringList expectedDown{
        QStringLiteral("planted scrolls down: its screen is %1 px taller than its window").arg(taller)};
    const QStringList expectedAcross{
        QStringLiteral("planted scrolls across: it is %1 px wider than its window").arg(wider)};
    QCOMPARE(scrollsDown(QStringLiteral("planted"), *child), down ? expectedDown : QStringList());
    QCOMPARE(scrollsAcross(QStringLiteral("planted"), *child), across ? expectedAcross : QStringList());
}

BRAIDMERE_TEST(TestScrollCheck)
#include "TestScrollCheck.moc"
