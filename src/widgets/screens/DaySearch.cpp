/*
 * Wires the day-search controls of a list screen to the screen's callbacks, reads a statement's
 * rows into the grid's model and widens the grid's columns. connectDaySearch sets up the grid and
 * calendar and ties the calendar click, Find and Clear to `owner`. listDaySearchRows attaches the
 * model and fills it. fitDaySearchColumns sizes columns by the text the grid shows, so it reflects
 * only rows already read.
 */
#include "widgets/screens/DaySearch.h"

#include "core/AppContext.h"
#include "data/GridModel.h"
#include "data/Statement.h"
#include "widgets/screens/BoldSundays.h"
#include "widgets/screens/ColumnDragSort.h"

#include <QCalendarWidget>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

namespace braidmere {

namespace {

// The margin a day's columns get beyond their widest text: 500 twips.
constexpr int kDaySearchFitMarginPixels = 500 / 15;

} // namespace

void connectDaySearch(const DaySearch& search, QObject& owner, std::function<void(QDate)> day,
                      std::function<void()> find) {
    search.grid.setEditTriggers(QAbstractItemView::NoEditTriggers);
    ShadeEverySecondColumn(search.grid);
    search.calendar.setFirstDayOfWeek(Qt::Sunday);
    boldSundays(search.calendar);
    // `owner` is the connection's context, so the callbacks stop running once it is destroyed; the
    // clicked signal's QDate is what `day` receives.
    QObject::connect(&search.calendar, &QCalendarWidget::clicked, &owner, std::move(day));
    QObject::connect(&search.find, &QPushButton::clicked, &owner, std::move(find));
    // The captures bind to the QLineEdit objects themselves, not to the DaySearch, so the struct
    // may be a temporary while the boxes must stay alive.
    QObject::connect(&search.clear, &QPushButton::clicked, &owner, [&from = search.from, &to = search.to] {
        from.clear();
        to.clear();
    });
}

bool listDaySearchRows(QTableView& grid, GridModel& model, const Statement& rows) {
    // The model is attached only when the grid is not already showing it, so a repeated search
    // reuses the existing attachment.
    if (grid.model() != &model)
        grid.setModel(&model);
    // On failure the error goes to the user through inform and the caller gets false.
    if (const Result<void> read = model.setQuery(rows); !read) {
        app().prompts().inform(read.error());
        return false;
    }
    return true;
}

void fitDaySearchColumns(QTableView& grid) {
    grid.resizeColumnsToContents();
    QHeaderView& header = *grid.horizontalHeader();
    // The margin is 500 / 15 = 33 pixels, so a column fitted to 120 pixels ends at 153.
    for (int c = 0; c < header.count(); ++c)
        header.resizeSection(c, header.sectionSize(c) + kDaySearchFitMarginPixels);
}

} // namespace braidmere
