// A grid shaded every second place paints its plain text cells itself: they look as the style paints
// them (background, selection, text where the alignment puts it, a text too long for its column elided or
// wrapped as the view does), and a cell with a check box of its own is left to the style.
#include "support/TestCase.h"
#include "widgets/screens/ColumnDragSort.h"

#include <QHeaderView>
#include <QImage>
#include <QPainter>
#include <QStandardItemModel>
#include <QStyledItemDelegate>
#include <QTableView>

using namespace braidmere;
using namespace braidmere::test;

namespace {

// The style's own painting, shaded by place as the grids are.
class StyleShading : public QStyledItemDelegate {
public:
    StyleShading(QHeaderView& header, QObject* parent)
        : QStyledItemDelegate(parent)
        , m_header(header) {}

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
        QStyledItemDelegate::initStyleOption(option, index);
        if (m_header.visualIndex(index.column()) % 2 == 0)
            option->backgroundBrush = QColor(192, 192, 192);
    }

private:
    QHeaderView& m_header;
};

void fillShadingModel(QStandardItemModel& model) {
    model.setRowCount(3);
    model.setColumnCount(4);
    const QStringList texts{"Ann",     "12.50",    "Wednesday End of the week",
                            "9:00 AM", "",         "7",
                            "Mesa",    "10:00 PM", "Bob",
                            "-3.25",   "Phoenix",  ""};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 4; ++column) {
            auto* item = new QStandardItem(texts[row * 4 + column]);
            if (column == 1)
                item->setData(int(Qt::AlignRight | Qt::AlignVCenter), Qt::TextAlignmentRole);
            model.setItem(row, column, item);
        }
    }
    // A check box of its own: painted by the style on both grids.
    model.item(2, 3)->setCheckable(true);
    model.item(2, 3)->setCheckState(Qt::Checked);
}

// The box of the dark pixels of a part of an image, by whole columns: where a text's ink lies, to a pixel.
QRect inkIn(const QImage& image, const QRect& part) {
    int left = part.right() + 1;
    int right = part.left() - 1;
    int top = part.bottom() + 1;
    int bottom = part.top() - 1;
    for (int y = part.top(); y <= part.bottom(); ++y) {
        for (int x = part.left(); x <= part.right(); ++x) {
            if (qGray(image.pixel(x, y)) < 128) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
    }
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

void sizeShadingGrid(QTableView& grid) {
    // A selected cell looks the same whichever of the two windows is active.
    QPalette colours = grid.palette();
    for (const QPalette::ColorRole role : {QPalette::Highlight, QPalette::HighlightedText})
        colours.setColor(QPalette::Inactive, role, colours.color(QPalette::Active, role));
    grid.setPalette(colours);
    grid.resize(420, 160);
    grid.horizontalHeader()->resizeSection(0, 80);
    grid.horizontalHeader()->resizeSection(1, 90);
    grid.horizontalHeader()->resizeSection(2, 70); // too narrow for its first text
    grid.horizontalHeader()->resizeSection(3, 90);
    grid.show();
}

} // namespace

class TestColumnShading : public TestCase {
    Q_OBJECT
private Q_SLOTS:
    void paintsAsTheStyleDoes_data();
    void paintsAsTheStyleDoes();
};

void TestColumnShading::paintsAsTheStyleDoes_data() {
    QTest::addColumn<bool>("wrap");
    QTest::newRow("a long text wrapped") << true;
    QTest::newRow("a long text elided") << false;
}

void TestColumnShading::paintsAsTheStyleDoes() {
    QFETCH(bool, wrap);
    QStandardItemModel model;
    fillShadingModel(model);
    QTableView ours;
    ours.setModel(&model);
    ShadeEverySecondColumn(ours);
    QTableView styled;
    styled.setModel(&model);
    styled.setItemDelegate(new StyleShading(*styled.horizontalHeader(), &styled));
    for (QTableView* grid : {&ours, &styled}) {
        grid->setWordWrap(wrap);
        sizeShadingGrid(*grid);
        grid->selectionModel()->select(model.index(1, 2), QItemSelectionModel::Select);
    }
    QVERIFY(QTest::qWaitForWindowExposed(&ours));
    QVERIFY(QTest::qWaitForWindowExposed(&styled));
    QImage oursShown = ours.viewport()->grab().toImage();
    QImage styledShown = styled.viewport()->grab().toImage();
    QCOMPARE(oursShown.size(), styledShown.size());
    // The right-aligned column's text may stand a fraction of a pixel apart (the style places a line's
    // glyphs within its width): its ink is compared by where it lies, the rest pixel for pixel.
    const QRect rightAligned(ours.columnViewportPosition(1), 0, ours.columnWidth(1), oursShown.height());
    QCOMPARE(inkIn(oursShown, rightAligned), inkIn(styledShown, rightAligned));
    for (QImage* shown : {&oursShown, &styledShown}) {
        QPainter blank(shown);
        blank.fillRect(rightAligned, Qt::black);
    }
    QVERIFY(oursShown == styledShown);
    // Silver by place, and the right-aligned amounts at the right of their cells.
    QCOMPARE(oursShown.pixelColor(3, 3), QColor(192, 192, 192));
    const QImage again = ours.viewport()->grab().toImage();
    QCOMPARE(again.pixelColor(ours.columnViewportPosition(1) + 3, 3), QColor(Qt::white));
    const QRect ink = inkIn(again, rightAligned);
    QVERIFY2(ink.right() >= rightAligned.right() - 6 && ink.left() > rightAligned.left() + 30,
             qPrintable(QStringLiteral("%1..%2").arg(ink.left()).arg(ink.right())));
}

BRAIDMERE_TEST(TestColumnShading)

#include "TestColumnShading.moc"
