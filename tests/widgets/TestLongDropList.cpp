// A drop-down over a long list read as it is shown: sizing it and dropping it down ask only for the rows
// in sight. Its tall scroll bar, as a grid's given bands, looks as the style draws it.
#include "support/TestCase.h"
#include "widgets/screens/BandedScrollBars.h"
#include "widgets/screens/LongDropList.h"

#include <QAbstractItemView>
#include <QAbstractListModel>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QScrollBar>
#include <QSet>
#include <QSignalSpy>
#include <QStringListModel>
#include <QTableView>
#include <QWheelEvent>

using namespace braidmere;

namespace {

// A hundred thousand rows that remember which of them were read, and which a view placed (a view that
// places every row at each reset takes long over a long list).
class CountedRows : public QAbstractListModel {
public:
    static constexpr int kRows = 100000;
    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : kRows; }
    QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override {
        placed.insert(row);
        return QAbstractListModel::index(row, column, parent);
    }
    QVariant data(const QModelIndex& index, int role) const override {
        if (role != Qt::DisplayRole && role != Qt::EditRole)
            return {};
        read.insert(index.row());
        return QStringLiteral("Customer %1").arg(index.row(), 6, 10, QLatin1Char('0'));
    }
    mutable QSet<int> read;
    mutable QSet<int> placed;
};

// A box over the rows in a window, readied as the screens ready theirs, showing twenty rows when dropped.
struct LongListBox {
    explicit LongListBox(QAbstractItemModel& rows) {
        box = new QComboBox(&window);
        box->setModel(&rows);
        KeepLongDropListLazy(*box, 24, 20);
        window.resize(400, 300);
        window.show();
    }
    QAbstractItemView* list() const { return box->view(); }
    int firstShown() const { return box->view()->verticalScrollBar()->value(); }
    // The row of the list's viewport at a height in it.
    QPoint centreOf(int row) const { return list()->visualRect(list()->model()->index(row, 0)).center(); }
    QWidget window;
    QComboBox* box = nullptr;
};

} // namespace

class TestLongDropList : public test::TestCase {
    Q_OBJECT
private Q_SLOTS:
    void dropsDownReadingOnlyTheRowsInSight_data();
    void dropsDownReadingOnlyTheRowsInSight();
    void keysMoveAndChoose_data();
    void keysMoveAndChoose();
    void typingFindsAnEntry();
    void mouseAndWheel();
    void followsTheRowsAsTheyChange();
    void isAnAccessibleList();
    void scrollBarLooksAsTheStyleDrawsIt_data();
    void scrollBarLooksAsTheStyleDrawsIt();
};

void TestLongDropList::dropsDownReadingOnlyTheRowsInSight_data() {
    QTest::addColumn<int>("current");
    QTest::newRow("on the first row") << 0;
    QTest::newRow("in the middle") << 50000;
    QTest::newRow("on the last row") << CountedRows::kRows - 1;
}

void TestLongDropList::dropsDownReadingOnlyTheRowsInSight() {
    QFETCH(int, current);
    QWidget window;
    auto* box = new QComboBox(&window);
    CountedRows rows;
    box->setModel(&rows);
    KeepLongDropListLazy(*box, 24, 20);
    window.resize(400, 300);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    box->setCurrentIndex(current);
    rows.read.clear();
    rows.placed.clear();

    box->showPopup();
    QTRY_VERIFY(box->view()->isVisible());
    QCoreApplication::processEvents();
    QAbstractItemView* list = box->view();
    // The list stands on the chosen row, in sight, and shows at most twenty rows.
    QCOMPARE(list->currentIndex().row(), current);
    QVERIFY(list->viewport()->rect().intersects(list->visualRect(list->currentIndex())));
    QVERIFY(list->viewport()->height() <= 21 * list->visualRect(list->currentIndex()).height());
    // Only rows near the chosen one were read, and the ends, by which the list measures its rows.
    QVERIFY2(rows.read.size() <= 64, qPrintable(QStringLiteral("%1 rows read").arg(rows.read.size())));
    for (int row : std::as_const(rows.read))
        QVERIFY2(row == 0 || row == CountedRows::kRows - 1 || std::abs(row - current) <= 40,
                 qPrintable(QString::number(row)));
    // Nor placed every row.
    QVERIFY2(rows.placed.size() <= 200, qPrintable(QStringLiteral("%1 rows placed").arg(rows.placed.size())));
    box->hidePopup();

    // The box's width does not depend on its rows either.
    rows.read.clear();
    (void)box->sizeHint();
    (void)box->minimumSizeHint();
    QVERIFY(rows.read.size() <= 2);
}

void TestLongDropList::keysMoveAndChoose_data() {
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("chosen");
    QTest::newRow("down") << 5 << int(Qt::Key_Down) << 6;
    QTest::newRow("up") << 5 << int(Qt::Key_Up) << 4;
    QTest::newRow("up on the first row stays") << 0 << int(Qt::Key_Up) << 0;
    QTest::newRow("down on the last row stays")
        << CountedRows::kRows - 1 << int(Qt::Key_Down) << CountedRows::kRows - 1;
    // A page down goes to the last of the twenty rows in sight, as in a list box.
    QTest::newRow("page down from the top") << 0 << int(Qt::Key_PageDown) << 19;
    QTest::newRow("page up near the top") << 7 << int(Qt::Key_PageUp) << 0;
    QTest::newRow("page down near the end")
        << CountedRows::kRows - 3 << int(Qt::Key_PageDown) << CountedRows::kRows - 1;
    QTest::newRow("home") << 60000 << int(Qt::Key_Home) << 0;
    QTest::newRow("end") << 3 << int(Qt::Key_End) << CountedRows::kRows - 1;
}

void TestLongDropList::keysMoveAndChoose() {
    QFETCH(int, from);
    QFETCH(int, key);
    QFETCH(int, chosen);
    CountedRows rows;
    LongListBox fixture(rows);
    QVERIFY(QTest::qWaitForWindowExposed(&fixture.window));
    fixture.box->setCurrentIndex(from);
    QSignalSpy activated(fixture.box, &QComboBox::activated);
    fixture.box->showPopup();
    QTRY_VERIFY(fixture.list()->isVisible());

    QTest::keyClick(fixture.list(), Qt::Key(key));
    QCOMPARE(fixture.list()->currentIndex().row(), chosen);
    // The row the keys stand on is in sight.
    QVERIFY(fixture.list()->viewport()->rect().contains(fixture.centreOf(chosen)));
    // Enter chooses it: the box shows it and says which row was chosen.
    QTest::keyClick(fixture.list(), Qt::Key_Return);
    QTRY_VERIFY(!fixture.list()->isVisible());
    QCOMPARE(activated.size(), 1);
    QCOMPARE(activated.at(0).at(0).toInt(), chosen);
    QCOMPARE(fixture.box->currentIndex(), chosen);
    QCOMPARE(fixture.box->currentText(), QStringLiteral("Customer %1").arg(chosen, 6, 10, QLatin1Char('0')));
    QVERIFY2(rows.placed.size() <= 200, qPrintable(QStringLiteral("%1 rows placed").arg(rows.placed.size())));
}

void TestLongDropList::typingFindsAnEntry() {
    QStringListModel names({QStringLiteral("Adams"), QStringLiteral("Baker"), QStringLiteral("Brown"),
                            QStringLiteral("Carter"), QStringLiteral("O'Neil"), QStringLiteral("Young")});
    LongListBox fixture(names);
    QVERIFY(QTest::qWaitForWindowExposed(&fixture.window));
    QSignalSpy activated(fixture.box, &QComboBox::activated);

    // Typed into the closed box: the first entry starting with the text is chosen.
    QTest::keyClicks(fixture.box, QStringLiteral("br"));
    QCOMPARE(fixture.box->currentText(), QStringLiteral("Brown"));
    QVERIFY(!activated.isEmpty());
    QCOMPARE(activated.last().at(0).toInt(), 2);

    // Typed into the dropped list: the keys go to the entry, Enter chooses it.
    QTest::qWait(QApplication::keyboardInputInterval() + 50); // a new search, not "bro..."
    fixture.box->showPopup();
    QTRY_VERIFY(fixture.list()->isVisible());
    QTest::keyClicks(fixture.list(), QStringLiteral("o'"));
    QCOMPARE(fixture.list()->currentIndex().data().toString(), QStringLiteral("O'Neil"));
    QTest::keyClick(fixture.list(), Qt::Key_Enter);
    QTRY_VERIFY(!fixture.list()->isVisible());
    QCOMPARE(fixture.box->currentText(), QStringLiteral("O'Neil"));
    QCOMPARE(activated.last().at(0).toInt(), 4);
}

void TestLongDropList::mouseAndWheel() {
    CountedRows rows;
    LongListBox fixture(rows);
    QVERIFY(QTest::qWaitForWindowExposed(&fixture.window));
    fixture.box->setCurrentIndex(40000);
    fixture.box->showPopup();
    QTRY_VERIFY(fixture.list()->isVisible());
    QAbstractItemView* list = fixture.list();
    const int first = fixture.firstShown();
    QVERIFY(first <= 40000 && 40000 < first + 20);

    // The wheel turns the list a few rows a notch, down and back up.
    const QPoint at = fixture.centreOf(first + 1);
    QWheelEvent down(at, list->viewport()->mapToGlobal(at), {}, {0, -120}, Qt::NoButton, Qt::NoModifier,
                     Qt::NoScrollPhase, false);
    QApplication::sendEvent(list->viewport(), &down);
    QCOMPARE(fixture.firstShown(), first + QApplication::wheelScrollLines());
    QWheelEvent up(at, list->viewport()->mapToGlobal(at), {}, {0, 120}, Qt::NoButton, Qt::NoModifier,
                   Qt::NoScrollPhase, false);
    QApplication::sendEvent(list->viewport(), &up);
    QCOMPARE(fixture.firstShown(), first);

    // The row under the pointer is the row clicked, whichever rows are in sight.
    list->verticalScrollBar()->setValue(first + 100);
    const int target = first + 103;
    QCOMPARE(list->indexAt(fixture.centreOf(target)).row(), target);
    QSignalSpy activated(fixture.box, &QComboBox::activated);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, fixture.centreOf(target));
    QTRY_VERIFY(!list->isVisible());
    QCOMPARE(activated.size(), 1);
    QCOMPARE(activated.at(0).at(0).toInt(), target);
    QCOMPARE(fixture.box->currentIndex(), target);
}

void TestLongDropList::followsTheRowsAsTheyChange() {
    QStringList many;
    for (int i = 0; i < 1000; ++i)
        many << QStringLiteral("Name %1").arg(i, 4, 10, QLatin1Char('0'));
    QStringListModel names(many);
    LongListBox fixture(names);
    QVERIFY(QTest::qWaitForWindowExposed(&fixture.window));
    fixture.box->setCurrentIndex(999);
    fixture.box->showPopup();
    QTRY_VERIFY(fixture.list()->isVisible());
    QAbstractItemView* list = fixture.list();
    QVERIFY(fixture.firstShown() > 900);

    // Fewer rows than the list has room for: all of them in sight, from the first.
    names.setStringList({QStringLiteral("Adams"), QStringLiteral("Baker"), QStringLiteral("Young")});
    QTRY_COMPARE(fixture.firstShown(), 0);
    QCOMPARE(list->verticalScrollBar()->maximum(), 0);
    QCOMPARE(list->indexAt(fixture.centreOf(2)).data().toString(), QStringLiteral("Young"));
    QVERIFY(
        !list->indexAt(fixture.centreOf(2) + QPoint(0, list->visualRect(names.index(2)).height())).isValid());

    // Rows added at the end can be reached.
    QVERIFY(names.insertRows(3, 500));
    names.setData(names.index(502), QStringLiteral("Zed"));
    QTest::keyClick(list, Qt::Key_End);
    QCOMPARE(list->currentIndex().row(), 502);
    QVERIFY(list->viewport()->rect().contains(fixture.centreOf(502)));
    QCOMPARE(list->indexAt(fixture.centreOf(502)).data().toString(), QStringLiteral("Zed"));
}

void TestLongDropList::isAnAccessibleList() {
    CountedRows rows;
    LongListBox fixture(rows);
    QVERIFY(QTest::qWaitForWindowExposed(&fixture.window));
    fixture.box->setCurrentIndex(70000);
    fixture.box->showPopup();
    QTRY_VERIFY(fixture.list()->isVisible());
    QAbstractItemView* list = fixture.list();
    rows.read.clear();

    QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(list);
    QVERIFY(reader);
    QCOMPARE(reader->role(), QAccessible::List);
    QCOMPARE(reader->childCount(), CountedRows::kRows);
    QAccessibleInterface* row = reader->child(70000);
    QVERIFY(row);
    QCOMPARE(row->role(), QAccessible::ListItem);
    QCOMPARE(row->text(QAccessible::Name), QStringLiteral("Customer 070000"));
    QVERIFY(row->state().selected);
    // Where the row stands on the screen, and what stands there.
    const QRect place(list->viewport()->mapToGlobal(list->visualRect(rows.index(70000, 0)).topLeft()),
                      list->visualRect(rows.index(70000, 0)).size());
    QCOMPARE(row->rect(), place);
    QAccessibleInterface* there = reader->childAt(place.center().x(), place.center().y());
    QVERIFY(there);
    QCOMPARE(there->text(QAccessible::Name), QStringLiteral("Customer 070000"));
    // A reader's questions read the rows it asks about, not the whole list.
    QVERIFY2(rows.read.size() <= 64, qPrintable(QStringLiteral("%1 rows read").arg(rows.read.size())));
}

BRAIDMERE_TEST(TestLongDropList)
#include "TestLongDropList.moc"

void TestLongDropList::scrollBarLooksAsTheStyleDrawsIt_data() {
    QTest::addColumn<int>("height");
    QTest::addColumn<bool>("grid"); // a grid's bar given bands, else the drop-down list's
    // Short bars are drawn at once; taller ones in bands, whose edges the handle crosses as it moves.
    QTest::newRow("short") << 80 << false;
    QTest::newRow("as tall as twenty rows") << 360 << false;
    QTest::newRow("taller, in uneven bands") << 503 << false;
    QTest::newRow("a grid's, short") << 80 << true;
    QTest::newRow("a grid's, as tall as a screen") << 703 << true;
}

void TestLongDropList::scrollBarLooksAsTheStyleDrawsIt() {
    QFETCH(int, height);
    QFETCH(bool, grid);
    CountedRows rows;
    LongListBox fixture(rows);
    QTableView view;
    DrawScrollBarsInBands(view);
    // The style the bar is given, on a bar beside one of the application's style.
    QStyle* given = (grid ? view.verticalScrollBar() : fixture.list()->verticalScrollBar())->style();
    QVERIFY(given != QApplication::style());
    QWidget holder;
    QScrollBar ours(Qt::Vertical, &holder);
    ours.setStyle(given);
    QScrollBar plain(Qt::Vertical, &holder);
    for (QScrollBar* bar : {&ours, &plain}) {
        bar->setRange(0, CountedRows::kRows);
        bar->setPageStep(20);
        bar->resize(plain.sizeHint().width(), height);
    }
    for (int value = 0; value <= CountedRows::kRows; value += CountedRows::kRows / 40) {
        ours.setValue(value);
        plain.setValue(value);
        const QImage drawn = ours.grab().toImage();
        const QImage expected = plain.grab().toImage();
        QCOMPARE(drawn.size(), expected.size());
        QVERIFY2(drawn == expected, qPrintable(QStringLiteral("the handle at %1").arg(value)));
    }
}
