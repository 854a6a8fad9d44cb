/*
 * Builds the Form7 schedule screen: the calendar, two date boxes, the Find and Clear buttons and
 * the grid are joined by connectDaySearch, which calls showDay for a clicked day and find for
 * Find. A day fills m_dayRows, a list whose columns keep the query's own names; a range fills
 * m_rangeRows, whose column captions and widths come from kReportGridColumns by position. Both go
 * through show, which lists the statement in the grid and, only when that succeeds, opens the
 * schedule report of the same statement as a modal window.
 */
#include "staff/screens/ScheduleReportScreen.h"

#include "core/AppContext.h"
#include "data/GridModel.h"
#include "platform/screens/NamedControls.h"
#include "report/screens/ReportWindow.h"
#include "staff/ScheduleReport.h"
#include "staff/Schedules.h"
#include "widgets/screens/ColumnDragSort.h"
#include "widgets/screens/DaySearch.h"
#include "widgets/screens/StripSystemMenu.h"

#include "ui_ScheduleReportScreen.h"

#include <QCalendarWidget>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

namespace braidmere {

namespace {

// The caption and width of one range-list column; widths are in twips, turned into pixels at 15
// twips to a pixel.
struct ReportGridColumn {
    const char* caption;
    int twips;
};

// The range list's columns, in the query's order.
constexpr ReportGridColumn kReportGridColumns[] = {
    {"EmployeeID", 1065},    {"LastName", 1455}, {"Total Hours", 1815},  {"Begin Schedule", 1905},
    {"End Schedule", 1665},  {"Sunday", 1720},   {"Sunday End", 1230},   {"Monday", 750},
    {"Monday End", 1260},    {"Tuesday", 795},   {"Tuesday End", 1380},  {"Wednesday", 1080},
    {"Wednesday End", 1620}, {"Thursday", 900},  {"Thursday End", 1350}, {"Friday", 705},
    {"Friday End", 1125},    {"Saturday", 1355}, {"Saturday End", 1395}};

} // namespace

ScheduleReportScreen::ScheduleReportScreen(QWidget* parent)
    : QWidget(parent)
    , ui(std::make_unique<Ui::ScheduleReportScreen>()) {
    ui->setupUi(this);
    restoreGivenNames(*this);
    setObjectName(kName);
    StripSystemMenu(*this);

    m_rangeRows = new GridModel(this);
    QList<GridModel::Column> columns;
    // The captions are taken by position, so kReportGridColumns must hold at least as many entries
    // as RangeColumns has names.
    const QStringList& names = ScheduleReport::RangeColumns();
    for (int c = 0; c < names.size(); ++c) {
        GridModel::Column column{.name = names.at(c),
                                 .caption = QString::fromLatin1(kReportGridColumns[c].caption)};
        // Column 2 is "Total Hours", shown with two decimals.
        if (c == 2)
            column.format = fmt::number(2);
        columns.append(column);
    }
    m_rangeRows->setColumns(columns);
    // The day's list shows every column under its own name.
    m_dayRows = new GridModel(this);
    BoldHeader(*ui->MSHFlexGrid1);
    connectDaySearch(
        {.calendar = *ui->MonthView2,
         .from = *ui->txtfields_48_,
         .to = *ui->txtfields_49_,
         .find = *ui->Command7,
         .clear = *ui->Command8,
         .grid = *ui->MSHFlexGrid1},
        *this, [this](QDate day) { showDay(day); }, [this] { find(); });
}

ScheduleReportScreen::~ScheduleReportScreen() = default;

// Shows the calendar and the grid each time the screen is loaded.
void ScheduleReportScreen::load() {
    ui->MonthView2->show();
    ui->MSHFlexGrid1->show();
}

void ScheduleReportScreen::find() {
    const QString from = ui->txtfields_48_->text();
    const QString to = ui->txtfields_49_->text();
    // Only two empty boxes are refused here; a single empty box is left for ReadRange to accept or
    // refuse.
    if (from.isEmpty() && to.isEmpty()) {
        app().prompts().inform(QStringLiteral(" You must enter a range of dates."));
        return;
    }
    const auto range = Schedules::ReadRange(from, to);
    if (!range) {
        app().prompts().inform(range.error());
        return;
    }
    // The range statement runs for both the grid and the report.
    show(*m_rangeRows, ScheduleReport::rangeRows(range.value()->first, range.value()->second));
    // Widths are set again after every find, because listing the rows may lay the header out
    // afresh; for example, "EmployeeID" at 1065 twips becomes 71 pixels.
    QHeaderView& header = *ui->MSHFlexGrid1->horizontalHeader();
    for (int c = 0; c < header.count(); ++c)
        header.resizeSection(c, kReportGridColumns[c].twips / 15);
}

void ScheduleReportScreen::showDay(QDate day) {
    // The day list is then sized by fitDaySearchColumns, not by the fixed widths the range list
    // uses.
    show(*m_dayRows, ScheduleReport::dayRows(day));
    fitDaySearchColumns(*ui->MSHFlexGrid1);
}

void ScheduleReportScreen::show(GridModel& model, const Statement& rows) {
    // When listing fails, no report is opened.
    if (!listDaySearchRows(*ui->MSHFlexGrid1, model, rows))
        return;
    // The report's failure messages carry this window's title.
    ReportWindow::showReport(Result<ReportDefinition>(ScheduleReport::layout()), ScheduleReport::data(rows),
                             {.modal = true, .owner = this, .failureTitle = windowTitle()});
}

} // namespace braidmere
