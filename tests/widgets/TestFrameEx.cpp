// The framed panel: enabling its controls together and drawing its border.
#include "support/TestCase.h"
#include "widgets/screens/FrameEx.h"

#include <QImage>
#include <QPushButton>

using namespace braidmere;

// Each slot builds its own FrameEx on the stack, so no state carries from one test to the next.
// The border test runs once per row of border_data.
class TestFrameEx : public test::TestCase {
    Q_OBJECT
private Q_SLOTS:
    void defaults();
    void enabledReachesEveryControlOnThePanel();
    void border_data();
    void border();
};

void TestFrameEx::defaults() {
    FrameEx panel;
    // A new panel starts with border style 1, which per border_data draws one black line. Its back
    // colour is the palette's Button colour, and its contents start enabled.
    QCOMPARE(panel.borderStyle(), 1);
    QCOMPARE(panel.backColor(), panel.palette().color(QPalette::Button));
    QVERIFY(panel.contentsEnabled());
    // Screens may also set them by their names.
    QVERIFY(panel.setProperty("BorderStyle", 10));
    QVERIFY(panel.setProperty("BackColor", QColor(Qt::yellow)));
    QCOMPARE(panel.borderStyle(), 10);
    QCOMPARE(panel.backColor(), QColor(Qt::yellow));
    // Resetting drops the yellow that was set by name, and the panel reads the palette's Button
    // colour again.
    panel.resetBackColor();
    QCOMPARE(panel.backColor(), panel.palette().color(QPalette::Button));
}

void TestFrameEx::enabledReachesEveryControlOnThePanel() {
    FrameEx fraNav;
    auto* cmdFirst = new QPushButton(QStringLiteral("First"), &fraNav);
    auto* cmdLast = new QPushButton(QStringLiteral("Last"), &fraNav);
    auto* group = new QWidget(&fraNav);
    auto* inner = new QPushButton(QStringLiteral("Inner"), group);
    cmdLast->setEnabled(false); // disabled on its own before
    inner->setEnabled(false);

    // Setting "Enabled" by name reaches contentsEnabled, not QWidget's own flag. cmdLast and inner
    // were already off, so this step turns off only cmdFirst and group.
    QVERIFY(fraNav.setProperty("Enabled", false));
    QVERIFY(!fraNav.contentsEnabled());
    QVERIFY(fraNav.isEnabled()); // the panel itself stays enabled
    QVERIFY(!cmdFirst->isEnabled());
    QVERIFY(!cmdLast->isEnabled());
    QVERIFY(!group->isEnabled());

    // Turning the contents back on keeps no record of each child's earlier state: cmdLast,
    // disabled on its own before, comes back on with the rest.
    fraNav.setContentsEnabled(true);
    QVERIFY(cmdFirst->isEnabled());
    QVERIFY(cmdLast->isEnabled()); // enabled again, unlike Qt's own propagation would
    QVERIFY(group->isEnabled());
    QVERIFY(!inner->isEnabled()); // only the controls placed directly on the panel
}

void TestFrameEx::border_data() {
    QTest::addColumn<int>("style");
    QTest::addColumn<QColor>("corner");    // (0, 0)
    QTest::addColumn<QColor>("inside");    // (1, 1)
    QTest::addColumn<QColor>("farCorner"); // bottom right
    QTest::addColumn<QColor>("insideFar"); // one pixel in from the bottom right
    // These four shades are the ones border() writes into the palette. Each row can therefore name
    // the palette role a border pixel should take.
    const QColor back(Qt::green);
    const QColor light(250, 250, 250), midlight(200, 200, 200), dark(100, 100, 100), shadow(20, 20, 20);
    QTest::newRow("0: background only") << 0 << back << back << back << back;
    QTest::newRow("1: one black line") << 1 << QColor(Qt::black) << back << QColor(Qt::black) << back;
    // Raised puts the lighter shades at the top left and the darker ones at the bottom right, two
    // pixels deep. Sunken (10) swaps them round.
    QTest::newRow("5: raised") << 5 << midlight << light << shadow << dark;
    QTest::newRow("10: sunken") << 10 << dark << shadow << light << midlight;
    QTest::newRow("6: etched") << 6 << dark << light << light << dark;
    // Style 2 draws a single one-pixel line, so the pixel one in from each corner is still
    // background.
    QTest::newRow("2: thin sunken line") << 2 << dark << back << light << back;
}

void TestFrameEx::border() {
    QFETCH(int, style);
    QFETCH(QColor, corner);
    QFETCH(QColor, inside);
    QFETCH(QColor, farCorner);
    QFETCH(QColor, insideFar);
    FrameEx panel;
    // Fixed shades make the expected colours exact, whatever the platform style would put in these
    // roles.
    QPalette colours = panel.palette();
    colours.setColor(QPalette::Light, QColor(250, 250, 250));
    colours.setColor(QPalette::Midlight, QColor(200, 200, 200));
    colours.setColor(QPalette::Dark, QColor(100, 100, 100));
    colours.setColor(QPalette::Shadow, QColor(20, 20, 20));
    panel.setPalette(colours);
    // A green back colour means any pixel the border leaves alone reads green, as the centre check
    // at (30, 10) confirms.
    panel.setBackColor(Qt::green);
    panel.setBorderStyle(style);
    panel.resize(60, 20);
    // grab renders the widget at its own size without showing it, so the 60x20 image maps pixel
    // for pixel onto the panel.
    const QImage image = panel.grab().toImage();
    QCOMPARE(image.size(), QSize(60, 20));
    QCOMPARE(image.pixelColor(0, 0), corner);
    QCOMPARE(image.pixelColor(1, 1), inside);
    QCOMPARE(image.pixelColor(59, 19), farCorner);
    QCOMPARE(image.pixelColor(58, 18), insideFar);
    QCOMPARE(image.pixelColor(30, 10), QColor(Qt::green));
}

BRAIDMERE_TEST(TestFrameEx)
#include "TestFrameEx.moc"
