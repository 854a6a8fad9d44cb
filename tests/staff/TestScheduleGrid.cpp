// The schedule search grid over a real database file: every period at opening, the range search and its
// refusals, and the column drag: the distance that starts it, a drop on the header row moving the column
// and sorting the rows on it by stored value, the shading by position, and a drop elsewhere.
#include "core/AppContext.h"
#include "core/Dates.h"
#include "data/GridModel.h"
#include "staff/TimeClockTesting.h"
#include "staff/screens/ScheduleGridScreen.h"
#include "widgets/screens/ColumnDragSort.h"

#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTableView>

using namespace braidmere;
using namespace braidmere::test;

namespace {

// Twips to pixels at the test screen's 96 dots per inch.
constexpr double kPixelsPerTwip = 1.0 / 15.0;

// Each row's EmpSchedID, in the model's current row order, so a sort shows as a change of key
// order. The column is found by name, so it can be read wherever it stands.
QList<qint64> gridKeys(ScheduleGridScreen* screen) {
    QList<qint64> keys;
    GridModel& rows = screen->rows();
    const int key = rows.columnOf(QStringLiteral("EmpSchedID"));
    for (int row = 0; row < rows.rowCount(); ++row)
        keys << rows.stored(row, key).toLongLong();
    return keys;
}

// Builds the event with both local and global positions and sends it synchronously, so the screen
// has handled it by the time this returns. `button` is the button that changes and `held` the
// buttons down afterwards.
void sendMouse(QWidget* widget, QEvent::Type type, QPointF at, Qt::MouseButton button,
               Qt::MouseButtons held) {
    QMouseEvent event(type, at, widget->mapToGlobal(at), button, held, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

// The middle of the header of the column standing at this place.
QPointF headerPoint(ScheduleGridScreen* screen, int place) {
    // logicalIndex maps a place on screen to a column, so after a move the point follows whichever
    // column now stands at that place.
    QHeaderView* header = screen->findChild<QTableView*>(QStringLiteral("MSHFlexGrid1"))->horizontalHeader();
    const int column = header->logicalIndex(place);
    // Positions are in the header viewport's coordinates, the widget that pressAndMove and the
    // drops send their events to.
    return {double(header->sectionViewportPosition(column) + header->sectionSize(column) / 2),
            header->height() / 2.0};
}

} // namespace

class TestScheduleGrid : public TimeClockCase {
    Q_OBJECT
private Q_SLOTS:
    void opensOnEveryPeriod();
    void findsWholePeriodsInside_data();
    void findsWholePeriodsInside();
    void refusesAnIncompleteRange_data();
    void refusesAnIncompleteRange();
    void dragStartsAtFiftyTwips_data();
    void dragStartsAtFiftyTwips();
    void dropMovesAndSortsByDate();
    void dropElsewhereChangesNothing();
    void resetRestoresTheQueryOrder();

private:
    // Keys 1 to 4 are Ames 5/4–5/8, Cole 5/5–5/10, Baker 5/5–5/5 and Dale 5/6–5/9. Their end dates
    // and last names are ordered differently from their keys, so every sort changes the order.
    void setUp() override {
        startStaff();
        addPeriod(1, 7, QStringLiteral("Ames"), QStringLiteral("2002-05-04"), QStringLiteral("2002-05-08"));
        addPeriod(2, 3, QStringLiteral("Cole"), QStringLiteral("2002-05-05"), QStringLiteral("2002-05-10"));
        addPeriod(3, 5, QStringLiteral("Baker"), QStringLiteral("2002-05-05"), QStringLiteral("2002-05-05"));
        addPeriod(4, 8, QStringLiteral("Dale"), QStringLiteral("2002-05-06"), QStringLiteral("2002-05-09"));
    }
    ScheduleGridScreen* openGrid() {
        auto* screen = new ScheduleGridScreen;
        // Kept in a QPointer so tearDown can delete it. If the screen is already gone, the pointer
        // is null and the delete does nothing.
        m_grid = screen;
        screen->load();
        // Wide enough to show the first six columns whole.
        screen->resize(1000, 500);
        screen->show();
        return screen;
    }
    void tearDown() override {
        // The screen is deleted before the base tearDown runs.
        delete m_grid;
        TimeClockCase::tearDown();
    }
    // Press on the header at one place and move by `twips` across.
    static void pressAndMove(ScheduleGridScreen* screen, int place, double twips) {
        QWidget* header =
            screen->findChild<QTableView*>(QStringLiteral("MSHFlexGrid1"))->horizontalHeader()->viewport();
        const QPointF at = headerPoint(screen, place);
        // The move carries Qt::LeftButton as held, as a real drag would. 50 twips is about 3.33
        // pixels and 49 about 3.27.
        sendMouse(header, QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
        sendMouse(header, QEvent::MouseMove, at + QPointF(twips * kPixelsPerTwip, 0), Qt::NoButton,
                  Qt::LeftButton);
    }
    QPointer<ScheduleGridScreen> m_grid;
};

void TestScheduleGrid::opensOnEveryPeriod() {
    ScheduleGridScreen* screen = openGrid();
    QCOMPARE(screen->windowTitle(), QStringLiteral("EmpSchedule"));
    // Opening lists every period, in key order.
    QCOMPARE(gridKeys(screen), (QList<qint64>{1, 2, 3, 4}));
    QCOMPARE(screen->findChild<QLabel*>(QStringLiteral("Label3"))->text(),
             QStringLiteral("Today's date....") + dates::toUs(app().clock().today()));
    QCOMPARE(screen->findChild<QLineEdit*>(QStringLiteral("txtfields(48)"))->text(), QString());
    QCOMPARE(screen->findChild<QLineEdit*>(QStringLiteral("txtfields(49)"))->text(), QString());
    QCOMPARE(screen->rows().columnCount(), 20);
    QCOMPARE(screen->rows().headerData(3, Qt::Horizontal).toString(), QStringLiteral("Total Hours"));
    QCOMPARE(screen->rows().headerData(19, Qt::Horizontal).toString(), QStringLiteral("Saturday End"));
    QCOMPARE(
        screen->findChild<QTableView*>(QStringLiteral("MSHFlexGrid1"))->horizontalHeader()->sectionSize(0),
        1565 / 15);
    QVERIFY(screen->findChild<QTableView*>(QStringLiteral("MSHFlexGrid1"))->editTriggers() ==
            QAbstractItemView::NoEditTriggers);
    screen->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(screen));
    // Once the window is active, focus sits on cmdClose.
    QCOMPARE(QApplication::focusWidget(), screen->findChild<QPushButton*>(QStringLiteral("cmdClose")));
}

void TestScheduleGrid::findsWholePeriodsInside_data() {
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("last");
    QTest::addColumn<QList<qint64>>("listed");
    // A period is listed only if it lies wholly inside the range. From 5/5 to 5/10, Cole, Baker
    // and Dale are kept, and Ames is dropped because it starts on 5/4.
    QTest::newRow("5/5/02 to 5/10/02: not 4 May to 8 May") << "5/5/02"
                                                           << "5/10/02" << QList<qint64>{2, 3, 4};
    QTest::newRow("the same day in both boxes") << "5/5/02"
                                                << "5/5/02" << QList<qint64>{3};
    // A first date after the last is not refused. It simply matches nothing.
    QTest::newRow("first after last") << "5/10/02"
                                      << "5/5/02" << QList<qint64>{};
}

void TestScheduleGrid::findsWholePeriodsInside() {
    QFETCH(QString, first);
    QFETCH(QString, last);
    QFETCH(QList<qint64>, listed);
    ScheduleGridScreen* screen = openGrid();
    screen->findChild<QLineEdit*>(QStringLiteral("txtfields(48)"))->setText(first);
    screen->findChild<QLineEdit*>(QStringLiteral("txtfields(49)"))->setText(last);
    // Command7 searches, Command8 clears the boxes and Command1 resets the list.
    screen->findChild<QPushButton*>(QStringLiteral("Command7"))->click();
    QCOMPARE(gridKeys(screen), listed);
    // Clear empties the boxes and leaves the rows; Reset lists every period and keeps the boxes.
    screen->findChild<QPushButton*>(QStringLiteral("Command8"))->click();
    QCOMPARE(screen->findChild<QLineEdit*>(QStringLiteral("txtfields(48)"))->text(), QString());
    QCOMPARE(gridKeys(screen), listed);
    screen->findChild<QLineEdit*>(QStringLiteral("txtfields(48)"))->setText(first);
    screen->findChild<QPushButton*>(QStringLiteral("Command1"))->click();
    QCOMPARE(gridKeys(screen), (QList<qint64>{1, 2, 3, 4}));
    QCOMPARE(screen->findChild<QLineEdit*>(QStringLiteral("txtfields(48)"))->text(), first);
}

void TestScheduleGrid::refusesAnIncompleteRange_data() {
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("last");
    QTest::addColumn<QString>("message");
    QTest::newRow("both empty")
        << ""
        << ""
        << " You must enter a range of dates,\ror if searching one date enter the same "
           "date into both textboxes.";
    QTest::newRow("one empty") << "5/5/02"
                               << ""
                               << "Enter a date in both boxes, or the same date in both to search one day.";
    QTest::newRow("not a date") << "5/5/02"
                                << "5/35/02"
                                << "\"5/35/02\" is not a date. Enter dates such as 5/5/02.";
}

void TestScheduleGrid::refusesAnIncompleteRange() {
    QFETCH(QString, first);
    QFETCH(QString, last);
    QFETCH(QString, message);
    // This first search narrows the list to Baker, key 3, and the refused search below must leave
    // it so.
    ScheduleGridScreen* screen = openGrid();
    // A search made before stays as it was.
    screen->findChild<QLineEdit*>(QStringLiteral("txtfields(48)"))->setText(QStringLiteral("5/5/02"));
    screen->findChild<QLineEdit*>(QStringLiteral("txtfields(49)"))->setText(QStringLiteral("5/5/02"));
    screen->findChild<QPushButton*>(QStringLiteral("Command7"))->click();
    screen->findChild<QLineEdit*>(QStringLiteral("txtfields(48)"))->setText(first);
    screen->findChild<QLineEdit*>(QStringLiteral("txtfields(49)"))->setText(last);
    screen->findChild<QPushButton*>(QStringLiteral("Command7"))->click();
    QCOMPARE(prompts().takeMessages(), QStringList{message});
    QCOMPARE(gridKeys(screen), QList<qint64>{3});
}

void TestScheduleGrid::dragStartsAtFiftyTwips_data() {
    QTest::addColumn<double>("twips");
    QTest::addColumn<bool>("drags");
    // 49 twips arms the header without starting a drag. 50 twips in either direction starts a drag
    // on the column at place 5.
    QTest::newRow("49 twips") << 49.0 << false;
    QTest::newRow("50 twips") << 50.0 << true;
    QTest::newRow("back across, 50 twips") << -50.0 << true;
}

void TestScheduleGrid::dragStartsAtFiftyTwips() {
    QFETCH(double, twips);
    QFETCH(bool, drags);
    ScheduleGridScreen* screen = openGrid();
    pressAndMove(screen, 5, twips);
    // The press alone arms the header, whether or not a drag has started.
    QVERIFY(screen->columnDrag().isArmed());
    QCOMPARE(screen->columnDrag().dragColumn(), drags ? 5 : -1);
    // A press on a data row arms nothing.
    sendMouse(screen->findChild<QTableView*>(QStringLiteral("MSHFlexGrid1"))->horizontalHeader()->viewport(),
              QEvent::MouseButtonRelease, headerPoint(screen, 5), Qt::LeftButton, Qt::NoButton);
    // Release disarms it, whether or not a drag had started.
    QVERIFY(!screen->columnDrag().isArmed());
    QTest::mousePress(screen->findChild<QTableView*>(QStringLiteral("MSHFlexGrid1"))->viewport(),
                      Qt::LeftButton, {}, QPoint(20, 10));
    QVERIFY(!screen->columnDrag().isArmed());
}

void TestScheduleGrid::dropMovesAndSortsByDate() {
    ScheduleGridScreen* screen = openGrid();
    QHeaderView* header = screen->findChild<QTableView*>(QStringLiteral("MSHFlexGrid1"))->horizontalHeader();
    // The width is read before the drag so the moved column can be shown to keep it.
    const int width = header->sectionSize(5);
    // Column 5, "End Schedule", is dragged and released over the header at place 0.
    pressAndMove(screen, 5, 60);
    sendMouse(header->viewport(), QEvent::MouseButtonRelease, headerPoint(screen, 0), Qt::LeftButton,
              Qt::NoButton);
    // "End Schedule" first, the former first five one place on.
    QCOMPARE(header->logicalIndex(0), 5);
    for (int place = 1; place <= 5; ++place)
        QCOMPARE(header->logicalIndex(place), place - 1);
    QCOMPARE(header->sectionSize(5), width);
    // By end date as a date: 5/5, 5/8, 5/9, 5/10 (as text 5/10/2002 would come first).
    QCOMPARE(gridKeys(screen), (QList<qint64>{3, 1, 4, 2}));
    // Silver by place, whichever column stands there.
    QTest::qWait(0);
    const QImage shown =
        screen->findChild<QTableView*>(QStringLiteral("MSHFlexGrid1"))->viewport()->grab().toImage();
    // Reads a pixel 3 pixels in from the column's left edge and 3 down, inside the first data row.
    const auto cellColour = [&](int place) {
        const int column = header->logicalIndex(place);
        return shown.pixelColor(header->sectionViewportPosition(column) + 3, 3);
    };
    // Places 0 and 2 are silver and place 1 is white.
    QCOMPARE(cellColour(0), QColor(192, 192, 192));
    QCOMPARE(cellColour(1), QColor(Qt::white));
    QCOMPARE(cellColour(2), QColor(192, 192, 192));
}

void TestScheduleGrid::dropElsewhereChangesNothing() {
    ScheduleGridScreen* screen = openGrid();
    QHeaderView* header = screen->findChild<QTableView*>(QStringLiteral("MSHFlexGrid1"))->horizontalHeader();
    pressAndMove(screen, 5, 60);
    // Released over the first data row.
    sendMouse(header->viewport(), QEvent::MouseButtonRelease,
              headerPoint(screen, 0) + QPointF(0, header->height() + 5), Qt::LeftButton, Qt::NoButton);
    QCOMPARE(header->logicalIndex(0), 0);
    QCOMPARE(header->logicalIndex(5), 5);
    QCOMPARE(gridKeys(screen), (QList<qint64>{1, 2, 3, 4}));
}

void TestScheduleGrid::resetRestoresTheQueryOrder() {
    ScheduleGridScreen* screen = openGrid();
    QHeaderView* header = screen->findChild<QTableView*>(QStringLiteral("MSHFlexGrid1"))->horizontalHeader();
    // Last names sorted as text.
    pressAndMove(screen, 2, 60);
    sendMouse(header->viewport(), QEvent::MouseButtonRelease, headerPoint(screen, 0), Qt::LeftButton,
              Qt::NoButton);
    QCOMPARE(gridKeys(screen), (QList<qint64>{1, 3, 2, 4}));
    // Command1 puts all 20 columns back in their own places and the rows back in key order.
    screen->findChild<QPushButton*>(QStringLiteral("Command1"))->click();
    for (int place = 0; place < 20; ++place)
        QCOMPARE(header->logicalIndex(place), place);
    QCOMPARE(gridKeys(screen), (QList<qint64>{1, 2, 3, 4}));
}

BRAIDMERE_TEST(TestScheduleGrid)
#include "TestScheduleGrid.moc"
