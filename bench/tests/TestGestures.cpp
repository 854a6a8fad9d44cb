// The bench's mouse and wheel on real shown controls: a pick from a combo box's list, a scroll bar's
// handle dragged, the wheel turned; each reaches the control as a person's would.
#include "Gestures.h"

#include <QApplication>
#include <QComboBox>
#include <QListWidget>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

using namespace braidmere::bench;

// Each test shows a real control and waits until it is exposed before driving it through the
// bench's gesture helpers, then checks the signal the control itself emits. A gesture that only
// set the control's state, without the control reacting, would leave the spies empty.
class TestGestures : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void pickFromTheList_data();
    void pickFromTheList();
    void handleDraggedToAValue_data();
    void handleDraggedToAValue();
    void wheelScrollsItsLines();
};

// The picks go far past the first screenful of 500 items, to the row that is already current, and
// back to the top from row 250. The list must therefore be scrolled in both directions before the
// row can be clicked.
void TestGestures::pickFromTheList_data() {
    QTest::addColumn<int>("current");
    QTest::addColumn<int>("row");
    QTest::newRow("far down a long list") << 0 << 437;
    QTest::newRow("the row already current") << 0 << 0;
    QTest::newRow("back to the first") << 250 << 0;
}

void TestGestures::pickFromTheList() {
    QFETCH(int, current);
    QFETCH(int, row);
    QComboBox box;
    for (int i = 0; i < 500; ++i)
        box.addItem(QStringLiteral("Name %1").arg(i));
    box.setCurrentIndex(current);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    QSignalSpy picked(&box, &QComboBox::activated);

    // dropDownTo must open the popup with the row reachable. The spy stays empty here because
    // activated is emitted only for a pick, not for opening the list.
    QVERIFY(dropDownTo(box, row));
    QVERIFY(box.view()->isVisible());
    QVERIFY(picked.isEmpty()); // dropping down picks nothing
    // One click must emit activated exactly once, carrying the clicked row, even when that row was
    // already current. QTRY_VERIFY then polls until the popup has hidden instead of expecting it
    // to be gone at once.
    clickListRow(box, row);
    QCOMPARE(picked.size(), 1);
    QCOMPARE(picked.first().first().toInt(), row);
    QCOMPARE(box.currentIndex(), row);
    QTRY_VERIFY(!box.view()->isVisible());
}

// The ranges run from a million values on a vertical bar down to 50, plus one horizontal bar, so
// the drag is checked both where a pixel spans thousands of values and where it spans less than
// one.
void TestGestures::handleDraggedToAValue_data() {
    QTest::addColumn<Qt::Orientation>("orientation");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<int>("value");
    QTest::newRow("down to the middle of a long range") << Qt::Vertical << 1'000'000 << 500'000;
    QTest::newRow("down to the end") << Qt::Vertical << 1'000'000 << 1'000'000;
    QTest::newRow("a short range, exactly") << Qt::Vertical << 50 << 20;
    QTest::newRow("across") << Qt::Horizontal << 10'000 << 2'500;
}

void TestGestures::handleDraggedToAValue() {
    QFETCH(Qt::Orientation, orientation);
    QFETCH(int, maximum);
    QFETCH(int, value);
    QScrollBar bar(orientation);
    bar.setRange(0, maximum);
    bar.setPageStep(20);
    bar.resize(orientation == Qt::Vertical ? QSize(16, 400) : QSize(400, 16));
    bar.show();
    QVERIFY(QTest::qWaitForWindowExposed(&bar));
    QSignalSpy moved(&bar, &QScrollBar::valueChanged);

    dragHandle(bar, value);
    QVERIFY(!moved.isEmpty());
    QVERIFY(!bar.isSliderDown()); // let go
    // Within one pixel of the groove's worth of values: the handle's travel is under 400 pixels.
    const int onePixel = maximum / 300 + 1;
    // For a maximum of 1'000'000 the tolerance is 1'000'000 / 300 + 1 = 3334 values. For a maximum
    // of 50 it is 0 + 1 = 1, so that drag must land within one value of 20.
    QVERIFY2(qAbs(bar.value() - value) <= onePixel, qPrintable(QString::number(bar.value())));
}

void TestGestures::wheelScrollsItsLines() {
    QListWidget list;
    for (int i = 0; i < 200; ++i)
        list.addItem(QStringLiteral("Row %1").arg(i));
    list.setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    list.resize(200, 300);
    list.show();
    QVERIFY(QTest::qWaitForWindowExposed(&list));
    // With three lines per notch, and ScrollPerItem making the scroll bar count rows, two notches
    // down give 2 × 3 = 6 and one notch back gives 6 − 3 = 3.
    QApplication::setWheelScrollLines(3);

    turnWheel(*list.viewport(), 2); // two notches of three lines each
    QCOMPARE(list.verticalScrollBar()->value(), 6);
    turnWheel(*list.viewport(), -1);
    QCOMPARE(list.verticalScrollBar()->value(), 3);
}

// QTEST_MAIN builds a full QApplication, which these tests need because they show widgets.
QTEST_MAIN(TestGestures)
#include "TestGestures.moc"
