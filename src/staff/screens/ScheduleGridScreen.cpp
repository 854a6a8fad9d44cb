#include "staff/screens/ScheduleGridScreen.h"

#include "core/AppContext.h"
#include "core/Dates.h"
#include "data/GridModel.h"
#include "platform/screens/NamedControls.h"
#include "staff/Schedules.h"
#include "widgets/screens/ColumnDragSort.h"
#include "widgets/screens/MakeTopmost.h"

#include "ui_ScheduleGridScreen.h"

#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

#include <memory>

namespace braidmere {

namespace {

struct GridColumn {
    const char* caption;
    int twips;
};

// In the query's order.
constexpr GridColumn kScheduleGridColumns[] = {
    {"EmpSchedID", 1565},     {"EmployeeID", 1455},   {"LastName", 1215}, {"Total Hours", 1905},
    {"Begin Schedule", 1665}, {"End Schedule", 1220}, {"Sunday", 1230},   {"Sunday End", 750},
    {"Monday", 1260},         {"Monday End", 795},    {"Tuesday", 1380},  {"Tuesday End", 1080},
    {"Wednesday", 1620},      {"Wednesday End", 900}, {"Thursday", 1350}, {"Thursday End", 705},
    {"Friday", 1125},         {"Friday End", 1355},   {"Saturday", 1395}, {"Saturday End", 1350}};

} // namespace

ScheduleGridScreen::ScheduleGridScreen(QWidget* parent)
    : QDialog(parent)
    , ui(std::make_unique<Ui::ScheduleGridScreen>()) {
    ui->setupUi(this);
    restoreGivenNames(*this);
    setObjectName(kName);
    setWindowFlags(windowFlags() & ~(Qt::WindowMinMaxButtonsHint | Qt::WindowContextHelpButtonHint));

    m_rows = new GridModel(this);
    QList<GridModel::Column> columns;
    const QStringList& names = Schedules::GridColumns();
    for (int c = 0; c < names.size(); ++c) {
        GridModel::Column column{.name = names.at(c),
                                 .caption = QString::fromLatin1(kScheduleGridColumns[c].caption)};
        if (c == 3)
            column.format = fmt::number(2);
        columns.append(column);
    }
    m_rows->setColumns(columns);
    ui->MSHFlexGrid1->setModel(m_rows);
    ui->MSHFlexGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // One header row and no fixed column.
    ui->MSHFlexGrid1->verticalHeader()->hide();
    // Colours by palette: a style sheet would make every cell's paint go through the style sheet's style.
    QPalette silver = palette();
    silver.setColor(QPalette::Window, QColor(192, 192, 192));
    setPalette(silver);
    setAutoFillBackground(true);
    BoldHeader(*ui->MSHFlexGrid1, QColor(188, 207, 239));
    m_drag = new ColumnDragSort(*ui->MSHFlexGrid1, [this](int column) { sortOn(column); });
    // The model names its columns from the start: their widths are set once and kept, in the query's
    // order, for every new search.
    QHeaderView& header = *ui->MSHFlexGrid1->horizontalHeader();
    for (int c = 0; c < header.count(); ++c)
        header.resizeSection(c, kScheduleGridColumns[c].twips / 15);
    m_queryColumns = header.saveState();

    connect(ui->Command7, &QPushButton::clicked, this, &ScheduleGridScreen::find);
    connect(ui->Command8, &QPushButton::clicked, this, [this] {
        ui->txtfields_48_->clear();
        ui->txtfields_49_->clear();
    });
    connect(ui->Command1, &QPushButton::clicked, this, &ScheduleGridScreen::reset);
    connect(ui->cmdClose, &QPushButton::clicked, this, &QDialog::reject);
}

ScheduleGridScreen::~ScheduleGridScreen() = default;

void ScheduleGridScreen::load() {
    MakeTopmost(*this);
    ui->Label3->setText(QStringLiteral("Today's date....") + dates::toUs(app().clock().today()));
    // Each opening starts afresh: empty boxes, every period, the columns in the query's order.
    ui->txtfields_48_->clear();
    ui->txtfields_49_->clear();
    reset();
    ui->cmdClose->setFocus(Qt::OtherFocusReason);
}

void ScheduleGridScreen::reset() {
    m_range.reset();
    fill(0);
}

void ScheduleGridScreen::find() {
    if (ui->txtfields_48_->text().isEmpty() && ui->txtfields_49_->text().isEmpty()) {
        app().prompts().inform(
            QStringLiteral(" You must enter a range of dates,\ror if searching one date enter "
                           "the same date into both textboxes."));
        return;
    }
    const auto range = Schedules::ReadRange(ui->txtfields_48_->text(), ui->txtfields_49_->text());
    if (!range) {
        app().prompts().inform(range.error());
        return;
    }
    m_range = *range.value();
    fill(0);
}

void ScheduleGridScreen::sortOn(int column) {
    const QString& name = Schedules::GridColumns().value(column);
    const Statement rows = m_range ? Schedules::PeriodsWithin(m_range->first, m_range->second, name)
                                   : Schedules::AllPeriods(name);
    if (const Result<void> read = m_rows->setQuery(rows); !read)
        app().prompts().inform(read.error());
}

void ScheduleGridScreen::fill(int sortColumn) {
    ui->MSHFlexGrid1->setUpdatesEnabled(false);
    sortOn(sortColumn);
    // The columns in the query's order at their widths, in one step; a header never dragged is in that
    // order already, and restoring it would lay out and repaint the whole grid a second time.
    QHeaderView& header = *ui->MSHFlexGrid1->horizontalHeader();
    if (header.sectionsMoved())
        header.restoreState(m_queryColumns);
    // The new rows laid out while nothing paints: left to the view's own timer, the layout would paint the
    // whole grid again.
    ui->MSHFlexGrid1->doItemsLayout();
    ui->MSHFlexGrid1->setUpdatesEnabled(true);
}

} // namespace braidmere
