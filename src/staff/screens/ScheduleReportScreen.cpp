#include "staff/screens/ScheduleReportScreen.h"

#include "core/AppContext.h"
#include "data/GridModel.h"
#include "platform/screens/NamedControls.h"
#include "report/screens/ReportWindow.h"
#include "staff/ScheduleReport.h"
#include "staff/Schedules.h"
#include "widgets/screens/BoldSundays.h"
#include "widgets/screens/ColumnDragSort.h"
#include "widgets/screens/StripSystemMenu.h"

#include "ui_ScheduleReportScreen.h"

#include <QCalendarWidget>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

namespace braidmere {

namespace {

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

// The width a column's widest text needs, and 500 twips more.
constexpr int kFitMarginPixels = 500 / 15;

} // namespace

ScheduleReportScreen::ScheduleReportScreen(QWidget* parent)
    : QWidget(parent) {
    Ui::ScheduleReportScreen().setupUi(this);
    restoreGivenNames(*this);
    setObjectName(kName);
    StripSystemMenu(*this);

    MonthView2 = findChild<QCalendarWidget*>(QStringLiteral("MonthView2"));
    from = findChild<QLineEdit*>(QStringLiteral("txtfields(48)"));
    to = findChild<QLineEdit*>(QStringLiteral("txtfields(49)"));
    Command7 = findChild<QPushButton*>(QStringLiteral("Command7"));
    Command8 = findChild<QPushButton*>(QStringLiteral("Command8"));
    MSHFlexGrid1 = findChild<QTableView*>(QStringLiteral("MSHFlexGrid1"));

    m_rangeRows = new GridModel(this);
    QList<GridModel::Column> columns;
    const QStringList& names = ScheduleReport::RangeColumns();
    for (int c = 0; c < names.size(); ++c) {
        GridModel::Column column{.name = names.at(c),
                                 .caption = QString::fromLatin1(kReportGridColumns[c].caption)};
        if (c == 2)
            column.format = fmt::number(2);
        columns.append(column);
    }
    m_rangeRows->setColumns(columns);
    // The day's list shows every column under its own name.
    m_dayRows = new GridModel(this);
    MSHFlexGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    BoldHeader(*MSHFlexGrid1);
    ShadeEverySecondColumn(*MSHFlexGrid1);

    MonthView2->setFirstDayOfWeek(Qt::Sunday);
    boldSundays(*MonthView2);
    connect(MonthView2, &QCalendarWidget::clicked, this, &ScheduleReportScreen::showDay);
    connect(Command7, &QPushButton::clicked, this, &ScheduleReportScreen::find);
    connect(Command8, &QPushButton::clicked, this, [this] {
        from->clear();
        to->clear();
    });
}

ScheduleReportScreen::~ScheduleReportScreen() = default;

void ScheduleReportScreen::load() {
    MonthView2->show();
    MSHFlexGrid1->show();
}

void ScheduleReportScreen::find() {
    if (from->text().isEmpty() && to->text().isEmpty()) {
        app().prompts().inform(QStringLiteral(" You must enter a range of dates."));
        return;
    }
    const auto range = Schedules::ReadRange(from->text(), to->text());
    if (!range) {
        app().prompts().inform(range.error());
        return;
    }
    show(*m_rangeRows, ScheduleReport::rangeRows(range.value()->first, range.value()->second));
    QHeaderView& header = *MSHFlexGrid1->horizontalHeader();
    for (int c = 0; c < header.count(); ++c)
        header.resizeSection(c, kReportGridColumns[c].twips / 15);
}

void ScheduleReportScreen::showDay(QDate day) {
    show(*m_dayRows, ScheduleReport::dayRows(day));
    MSHFlexGrid1->resizeColumnsToContents();
    QHeaderView& header = *MSHFlexGrid1->horizontalHeader();
    for (int c = 0; c < header.count(); ++c)
        header.resizeSection(c, header.sectionSize(c) + kFitMarginPixels);
}

void ScheduleReportScreen::show(GridModel& model, const Statement& rows) {
    if (MSHFlexGrid1->model() != &model)
        MSHFlexGrid1->setModel(&model);
    if (const Result<void> read = model.setQuery(rows); !read) {
        app().prompts().inform(read.error());
        return;
    }
    ReportWindow::showReport(Result<ReportDefinition>(ScheduleReport::layout()), ScheduleReport::data(rows),
                             {.modal = true, .owner = this, .failureTitle = windowTitle()});
}

} // namespace braidmere
