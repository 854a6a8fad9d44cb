// Windows open whole on the screen: a window placed by its screen keeps its place, clamped so that its
// frame and title bar lie in the available area; a window with no place opens centred on its owner.
#include "platform/screens/FitOnScreen.h"
#include "support/TestCase.h"

#include <QBoxLayout>
#include <QDialog>
#include <QLabel>
#include <QMainWindow>
#include <QScreen>

using namespace braidmere;

namespace {

// Room a standard window manager's title bar takes above a window: the centring allows for it.
constexpr int kTitleBar = 24;

// The frame is what the platform draws around the window, title bar included where it has one.
QString wholeOnScreen(const QWidget& window) {
    const QRect area = window.screen()->availableGeometry();
    const QRect frame = window.frameGeometry();
    if (!area.contains(frame)) {
        return QStringLiteral("%1: frame %2,%3 %4x%5 outside %6,%7 %8x%9")
            .arg(window.objectName())
            .arg(frame.x())
            .arg(frame.y())
            .arg(frame.width())
            .arg(frame.height())
            .arg(area.x())
            .arg(area.y())
            .arg(area.width())
            .arg(area.height());
    }
    return {};
}

} // namespace

class TestFitOnScreen : public test::TestCase {
    Q_OBJECT
private Q_SLOTS:
    void placedWindowsAreClamped_data();
    void placedWindowsAreClamped();
    void unplacedWindowOpensCentredOnItsOwner();
};

void TestFitOnScreen::placedWindowsAreClamped_data() {
    QTest::addColumn<QRect>("placed"); // relative to the available area's top left
    QTest::addColumn<bool>("moved");   // the screen gave it a place
    QTest::newRow("title bar above the top edge") << QRect(40, -10, 300, 200) << true;
    QTest::newRow("past the right and bottom edges") << QRect(700, 500, 300, 200) << true;
    QTest::newRow("left of the screen") << QRect(-200, 50, 300, 200) << true;
    QTest::newRow("larger than the screen") << QRect(0, 0, 4000, 3000) << true;
    QTest::newRow("sized but not placed, larger than the screen") << QRect(0, 0, 4000, 3000) << false;
}

void TestFitOnScreen::placedWindowsAreClamped() {
    QFETCH(QRect, placed);
    QFETCH(bool, moved);
    QWidget window;
    window.setObjectName(QStringLiteral("placed"));
    const QRect area = window.screen()->availableGeometry();
    window.resize(placed.size());
    if (moved)
        window.move(area.topLeft() + placed.topLeft());
    FitOnScreen(window);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QString outside = wholeOnScreen(window);
    QVERIFY2(outside.isEmpty(), qPrintable(outside));
    // A place inside the screen is kept as far as the window fits.
    if (moved && placed.width() < area.width() && placed.left() >= 0 && placed.right() < area.width())
        QCOMPARE(window.frameGeometry().left(), area.left() + placed.left());
}

void TestFitOnScreen::unplacedWindowOpensCentredOnItsOwner() {
    QMainWindow owner;
    owner.setGeometry(QRect(owner.screen()->availableGeometry().topLeft() + QPoint(60, 80), QSize(500, 400)));
    owner.show();
    QVERIFY(QTest::qWaitForWindowExposed(&owner));
    QDialog dialog(&owner);
    dialog.setObjectName(QStringLiteral("dialog"));
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(new QLabel(QStringLiteral("A dialog with no place of its own"), &dialog));
    dialog.setMinimumSize(200, 120);
    FitOnScreen(dialog);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QVERIFY2(wholeOnScreen(dialog).isEmpty(), qPrintable(wholeOnScreen(dialog)));
    // Sized to its contents, centred on its owner (the title bar counts as part of the window).
    QCOMPARE(dialog.size(), dialog.sizeHint().expandedTo(dialog.minimumSize()));
    const QPoint centre = dialog.frameGeometry().center();
    const QPoint ownerCentre = owner.frameGeometry().center();
    QVERIFY2(std::abs(centre.x() - ownerCentre.x()) <= 2, qPrintable(QString::number(centre.x())));
    QVERIFY2(std::abs(centre.y() - ownerCentre.y()) <= kTitleBar, qPrintable(QString::number(centre.y())));
}

BRAIDMERE_TEST(TestFitOnScreen)
#include "TestFitOnScreen.moc"
