#pragma once

#include "platform/screens/ScreenHost.h"
#include "reports/QuickViews.h"

#include <QDialog>

#include <memory>

namespace Ui {
class QuickViewGridScreen;
}

namespace braidmere {

class ColumnDragSort;
class GridModel;

// A quick-view grid (CustomersGrid, SuppliersDatabase): one table whole, read-only, sorted on its first
// column. The user drags a column's header onto another to reorder the columns; the rows are then sorted
// again on the column standing first. Every second column is shaded by place. Each opening starts afresh,
// with the columns in the query's order.
class QuickViewGridScreen : public QDialog, public LoadableScreen {
    Q_OBJECT
public:
    explicit QuickViewGridScreen(const quickviews::SortableGrid& grid, QWidget* parent = nullptr);
    ~QuickViewGridScreen() override;

    void load() override;
    // Sorts the rows again on the column standing first.
    void DoSort();

    GridModel& rows() { return *m_rows; }
    ColumnDragSort& columnDrag() { return *m_drag; }

private:
    void sortOn(int column);

    std::unique_ptr<Ui::QuickViewGridScreen> ui;
    const quickviews::SortableGrid& m_grid;
    GridModel* m_rows;
    ColumnDragSort* m_drag;
};

} // namespace braidmere
