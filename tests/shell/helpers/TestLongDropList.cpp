// A drop-down over a long list read as it is shown: sizing it and dropping it down ask only for the rows
// in sight.
#include "shell/helpers/screens/LongDropList.h"
#include "support/TestCase.h"

#include <QAbstractItemView>
#include <QAbstractListModel>
#include <QComboBox>
#include <QSet>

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

} // namespace

class TestLongDropList : public test::TestCase {
    Q_OBJECT
private Q_SLOTS:
    void dropsDownReadingOnlyTheRowsInSight_data();
    void dropsDownReadingOnlyTheRowsInSight();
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

BRAIDMERE_TEST(TestLongDropList)
#include "TestLongDropList.moc"
