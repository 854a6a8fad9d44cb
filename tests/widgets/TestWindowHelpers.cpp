// Topmost windows, fitting a window to the screen and the combo box's drop-down width.
#include "platform/screens/ChildWindow.h"
#include "platform/screens/ScreenHost.h"
#include "platform/screens/ScreenRegistry.h"
#include "support/TestCase.h"
#include "support/TestHostWindow.h"
#include "widgets/ComboDropWidth.h"
#include "widgets/screens/MakeTopmost.h"
#include "widgets/screens/ResizeForm.h"
#include "widgets/screens/SetComboDropWidth.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScreen>

using namespace braidmere;

namespace {

// A screen that asks to be kept in front from its load, as the look-up screens do.
class LookupScreen : public QWidget, public LoadableScreen {
public:
    // Asks to be kept in front during load, before the registry has put the screen into its
    // child-window frame; topmostChildWindow checks that the request still takes effect.
    void load() override { MakeTopmost(*this); }
};

using HostWindow = test::TestHostWindow;

} // namespace

// Each test gets a fresh 600×400 host window registered as the screen host, so helpers that
// reparent or frame windows have a shown host to use.
class TestWindowHelpers : public test::TestCase {
    Q_OBJECT
private Q_SLOTS:
    void comboDropWidth_data();
    void comboDropWidth();
    void setComboDropWidth_data();
    void setComboDropWidth();
    void topmostWindowOfItsOwn();
    void topmostChildWindow();
    void resizeForm_data();
    void resizeForm();
    void resizeFormChildWindow();

private:
    // Runs before each test. The exposure wait makes sure geometry and stacking checks see a
    // mapped host, and QVERIFY stops the setup if it never appears.
    void setUp() override {
        m_host = new HostWindow;
        m_host->resize(600, 400);
        ScreenRegistry::instance().setHost(m_host);
        m_host->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_host));
    }
    HostWindow* m_host = nullptr;
};

void TestWindowHelpers::comboDropWidth_data() {
    QTest::addColumn<int>("box");
    QTest::addColumn<int>("sizeCode");
    QTest::addColumn<int>("drop");
    QTest::newRow("twice") << 100 << 2 << 200;
    QTest::newRow("half again, 151.5 to even") << 101 << 0 << 152;
    QTest::newRow("half again, 154.5 to even") << 103 << 0 << 154;
    QTest::newRow("three quarters, 178.5 to even") << 102 << 1 << 178;
    // 101 × 1.75 = 176.75 is not a half, so it rounds normally to 177.
    QTest::newRow("three quarters, 176.75") << 101 << 1 << 177;
    QTest::newRow("three times") << 100 << 3 << 300;
    QTest::newRow("four times") << 100 << 4 << 400;
    QTest::newRow("other code") << 100 << 9 << 100;
    QTest::newRow("negative code") << 100 << -1 << 100;
}

void TestWindowHelpers::comboDropWidth() {
    QFETCH(int, box);
    QFETCH(int, sizeCode);
    QFETCH(int, drop);
    QCOMPARE(ComboDropWidth(box, sizeCode), drop);
}

// Mode 0 widens the list only, leaving the box's default of 10 visible items. Mode 1 raises the
// visible items to 30 without widening. Mode 2 does both.
void TestWindowHelpers::setComboDropWidth_data() {
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("widened");
    QTest::addColumn<int>("visibleItems");
    QTest::newRow("0 widens") << 0 << true << 10;
    QTest::newRow("1 lengthens") << 1 << false << 30;
    QTest::newRow("2 does both") << 2 << true << 30;
}

void TestWindowHelpers::setComboDropWidth() {
    QFETCH(int, mode);
    QFETCH(bool, widened);
    QFETCH(int, visibleItems);
    auto* cboEmployee = new QComboBox(m_host);
    cboEmployee->addItems({QStringLiteral("Ann"), QStringLiteral("Beatrice Longname-Whitfield")});
    cboEmployee->setFixedWidth(100);
    cboEmployee->show();
    // Size code 2 doubles the 100-pixel box, so a widened list is at least 200 pixels while the
    // box itself stays 100 wide.
    SetComboDropWidth(*cboEmployee, mode, 2);
    QCOMPARE(cboEmployee->maxVisibleItems(), visibleItems);
    QCOMPARE(cboEmployee->width(), 100);
    if (!widened) {
        // Without widening, the list still has some minimum width, so the row checks only that it
        // stays under the doubled value.
        QVERIFY(cboEmployee->view()->minimumWidth() < 200);
        return;
    }
    QCOMPARE(cboEmployee->view()->minimumWidth(), 200);
    // The list's own minimum width is not enough on its own; opening the popup checks that the
    // shown drop-down window really takes the wider size.
    cboEmployee->showPopup();
    QWidget* popup = cboEmployee->view()->window();
    QVERIFY(popup->isVisible());
    QVERIFY2(popup->width() >= 200, qPrintable(QString::number(popup->width())));
    cboEmployee->hidePopup();
    // A layout that sizes the box later keeps the list twice as wide.
    cboEmployee->setFixedWidth(130);
    QCOMPARE(cboEmployee->view()->minimumWidth(), 260);
}

// Covers the three cases MakeTopmost tells apart: an ownerless top-level window, a top-level
// window that already has an owner, and a widget that is not a window.
void TestWindowHelpers::topmostWindowOfItsOwn() {
    auto* frmTips = new QWidget;
    frmTips->setGeometry(40, 60, 200, 120);
    frmTips->show();
    QVERIFY(QTest::qWaitForWindowExposed(frmTips));
    const QRect before = frmTips->geometry();
    MakeTopmost(*frmTips);
    // An ownerless window gets the registered host as its owner and becomes a tool window. It
    // stays visible and in place, and it does not get the system-wide stays-on-top flag.
    QCOMPARE(frmTips->parentWidget(), m_host);
    QCOMPARE(frmTips->windowType(), Qt::Tool);
    QVERIFY(frmTips->isVisible());
    QCOMPARE(frmTips->geometry(), before);
    QVERIFY(!frmTips->windowFlags().testFlag(Qt::WindowStaysOnTopHint)); // not above other programs

    // A window that already has an owner keeps it.
    QWidget owner;
    auto* frmLookup = new QWidget(&owner, Qt::Window);
    MakeTopmost(*frmLookup);
    QCOMPARE(frmLookup->parentWidget(), &owner);
    QCOMPARE(frmLookup->windowType(), Qt::Tool);
    QVERIFY(frmLookup->isHidden()); // not shown before, not shown now

    // A control inside a window is left alone.
    auto* button = new QWidget(frmTips);
    MakeTopmost(*button);
    QCOMPARE(button->parentWidget(), frmTips);
    QVERIFY(!button->isWindow());
}

// For a screen inside the host's MDI area, being kept in front means staying last in the stacking
// order even after another child is activated.
void TestWindowHelpers::topmostChildWindow() {
    QMdiSubWindow* calculator = m_host->addChild(new QWidget);
    QMdiSubWindow* customers = m_host->addChild(new QWidget);
    calculator->show();
    customers->show();
    MakeTopmost(*calculator->widget());
    QVERIFY(calculator->isVisible());
    m_host->mdiArea()->setActiveSubWindow(customers);
    QCOMPARE(m_host->mdiArea()->activeSubWindow(), customers);
    // The stacking order ends with the window in front.
    QCOMPARE(m_host->mdiArea()->subWindowList(QMdiArea::StackingOrder).constLast(), calculator);

    // A screen framed by the registry after its load (where it asked) is kept in front as well.
    ScreenRegistry& registry = ScreenRegistry::instance();
    // The entry is a shared MDI child whose factory builds a LookupScreen, so the registry's show
    // runs its load and then frames it.
    registry.add({QStringLiteral("frmLookup"), ScreenMode::MdiChild, ScreenInstances::Shared,
                  [] { return new LookupScreen; }});
    QWidget* lookup = registry.show(QStringLiteral("frmLookup"));
    // Lets queued work from show finish before the frame is looked up.
    QCoreApplication::processEvents();
    auto* frame = childWindowOf(*lookup);
    QVERIFY(frame);
    QVERIFY(frame->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    QVERIFY(registry.isOpen(QStringLiteral("frmLookup")));
    m_host->mdiArea()->setActiveSubWindow(customers);
    QCOMPARE(m_host->mdiArea()->activeSubWindow(), customers);
    QCOMPARE(m_host->mdiArea()->subWindowList(QMdiArea::StackingOrder).constLast()->windowFlags() &
                 Qt::WindowStaysOnTopHint,
             Qt::WindowStaysOnTopHint);
    // The framed look-up screen carries the stays-on-top flag and stays above the activated
    // customers window.
    QVERIFY(m_host->mdiArea()->subWindowList(QMdiArea::StackingOrder).indexOf(customers) <
            m_host->mdiArea()->subWindowList(QMdiArea::StackingOrder).indexOf(frame));
}

// Only a window in the normal state is fitted; maximised and minimised windows keep their
// geometry.
void TestWindowHelpers::resizeForm_data() {
    QTest::addColumn<int>("state");
    QTest::addColumn<bool>("fitted");
    QTest::newRow("normal") << int(Qt::WindowNoState) << true;
    QTest::newRow("maximised") << int(Qt::WindowMaximized) << false;
    QTest::newRow("minimised") << int(Qt::WindowMinimized) << false;
}

void TestWindowHelpers::resizeForm() {
    QFETCH(int, state);
    QFETCH(bool, fitted);
    auto* frmInventory = new QWidget;
    frmInventory->setGeometry(30, 40, 200, 100);
    frmInventory->setWindowState(Qt::WindowStates(state));
    frmInventory->show();
    // A minimised window may never be exposed, so only that row may fail the wait.
    QVERIFY(QTest::qWaitForWindowExposed(frmInventory) || state == Qt::WindowMinimized);
    const QRect before = frmInventory->geometry();
    const QFont font = frmInventory->font();
    ResizeForm(*frmInventory);
    // Fitting leaves the window state and the font untouched.
    QCOMPARE(int(frmInventory->windowState()), state);
    QCOMPARE(frmInventory->font(), font);
    if (fitted) {
        const QRect area = frmInventory->screen()->availableGeometry();
        // Checks that the available area is larger than the starting 200×100, so a match cannot
        // come from the window simply being left as it was.
        QVERIFY(area.width() > 200 && area.height() > 100);
        // The whole frame, title bar and borders included, fills the screen's available area.
        QCOMPARE(frmInventory->frameGeometry(), area);
    } else {
        QCOMPARE(frmInventory->geometry(), before);
    }
}

// A child inside the MDI area is fitted to the area's viewport rather than to the screen, growing
// past its starting 120 pixels.
void TestWindowHelpers::resizeFormChildWindow() {
    QMdiSubWindow* frame = m_host->addChild(new QWidget);
    frame->setGeometry(10, 10, 120, 80);
    frame->show();
    ResizeForm(*frame->widget());
    QCOMPARE(frame->geometry(), m_host->mdiArea()->viewport()->rect());
    QVERIFY(frame->width() > 120);
}

BRAIDMERE_TEST(TestWindowHelpers)
#include "TestWindowHelpers.moc"
