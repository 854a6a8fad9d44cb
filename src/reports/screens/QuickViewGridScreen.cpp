/*
 * Shows one table read-only in a grid whose columns, captions and widths come from the
 * SortableGrid it is given, and reads its rows through quickviews::gridRows for a chosen sort
 * column. The constructor builds the columns, load reads the rows sorted on column 0, and
 * afterwards ColumnDragSort calls sortOn with the column a header drag leaves standing first;
 * DoSort asks it to do that again. The grid is kept by reference, so it must outlive the window.
 */
#include "reports/screens/QuickViewGridScreen.h"

#include "core/AppContext.h"
#include "data/GridModel.h"
#include "platform/screens/NamedControls.h"
#include "widgets/screens/ColumnDragSort.h"
#include "widgets/screens/MakeTopmost.h"

#include "ui_QuickViewGridScreen.h"

#include <QHeaderView>
#include <QPushButton>
#include <QTableView>

namespace braidmere {

QuickViewGridScreen::QuickViewGridScreen(const quickviews::SortableGrid& grid, QWidget* parent)
    : QDialog(parent)
    , ui(std::make_unique<Ui::QuickViewGridScreen>())
    , m_grid(grid) {
    ui->setupUi(this);
    restoreGivenNames(*this);
    setObjectName(grid.name);
    setWindowTitle(grid.caption);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    // A closed window goes: the next opening reads the table again, its columns in the query's order.
    setAttribute(Qt::WA_DeleteOnClose);

    m_rows = new GridModel(this);
    QList<GridModel::Column> columns;
    for (const quickviews::GridColumn& c : grid.columns)
        columns.append({.name = c.header, .caption = c.header});
    m_rows->setColumns(columns);
    ui->MSHFlexGrid1->setModel(m_rows);
    ui->MSHFlexGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // One header row and no fixed column.
    ui->MSHFlexGrid1->verticalHeader()->hide();
    BoldHeader(*ui->MSHFlexGrid1);
    m_drag = new ColumnDragSort(*ui->MSHFlexGrid1, [this](int column) { sortOn(column); });
    QHeaderView& header = *ui->MSHFlexGrid1->horizontalHeader();
    for (int c = 0; c < grid.columns.size(); ++c) {
        // A width of 0 hides the column. A positive width is in twips at 15 to a pixel, so 1500
        // becomes 100. A negative width keeps the default width.
        const int twips = grid.columns.at(c).twips;
        if (twips == 0)
            header.hideSection(c);
        else if (twips > 0)
            header.resizeSection(c, twips / 15);
    }
    connect(ui->cmdClose, &QPushButton::clicked, this, &QWidget::close);
    resize(760, 420);
}

QuickViewGridScreen::~QuickViewGridScreen() = default;

void QuickViewGridScreen::load() {
    MakeTopmost(*this);
    // Updates are off during the first read so that the table is drawn once, with its rows in
    // place.
    ui->MSHFlexGrid1->setUpdatesEnabled(false);
    sortOn(0);
    ui->MSHFlexGrid1->setUpdatesEnabled(true);
}

void QuickViewGridScreen::DoSort() {
    m_drag->DoSort();
}

void QuickViewGridScreen::sortOn(int column) {
    // A failed read is only reported to the user; nothing here clears or restores the rows.
    if (const Result<void> read = m_rows->setQuery(quickviews::gridRows(m_grid, column)); !read)
        app().prompts().inform(read.error());
}

} // namespace braidmere
