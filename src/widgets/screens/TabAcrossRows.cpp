/*
 * Orders a grid's Tab stops row by row, cells left to right, chaining each cell's tab-focusable
 * widgets, found through nested layouts and non-focusable frames, in that order. A dynamic
 * property on the grid records the call for TabsAcrossRows.
 */
#include "widgets/screens/TabAcrossRows.h"

#include <QGridLayout>
#include <QList>
#include <QWidget>

namespace braidmere {

namespace {

const char kAcrossRows[] = "braidmereTabAcrossRows";

// Depth-first: a tab-focusable widget is one stop and is not searched inside; a frame holding a
// start and an end time box yields both, in its layout's order.
void collectTabStops(QLayoutItem& item, QList<QWidget*>& stops) {
    QLayout* layout = item.layout();
    if (QWidget* widget = item.widget()) {
        if (widget->focusPolicy() & Qt::TabFocus) {
            stops << widget;
            return;
        }
        // A frame of controls: its own layout's.
        layout = widget->layout();
    }
    if (layout) {
        for (int i = 0; i < layout->count(); ++i)
            collectTabStops(*layout->itemAt(i), stops);
    }
}

} // namespace

void TabAcrossRows(QGridLayout& grid) {
    grid.setProperty(kAcrossRows, true);
    QList<QWidget*> stops;
    for (int row = 0; row < grid.rowCount(); ++row) {
        for (int column = 0; column < grid.columnCount(); ++column) {
            QLayoutItem* item = grid.itemAtPosition(row, column);
            if (!item)
                continue;
            int top = 0;
            int left = 0;
            int rows = 0;
            int columns = 0;
            grid.getItemPosition(grid.indexOf(item), &top, &left, &rows, &columns);
            // A cell that spans is visited once, where it begins.
            if (top == row && left == column)
                collectTabStops(*item, stops);
        }
    }
    // One stop or none sets no order.
    for (qsizetype i = 0; i + 1 < stops.size(); ++i)
        QWidget::setTabOrder(stops[i], stops[i + 1]);
}

bool TabsAcrossRows(const QGridLayout& grid) {
    return grid.property(kAcrossRows).toBool();
}

} // namespace braidmere
