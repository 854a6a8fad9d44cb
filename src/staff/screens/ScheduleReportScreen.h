#pragma once

#include "core/ScreenNames.h"
#include "platform/screens/ScreenHost.h"

#include <QWidget>

class QCalendarWidget;
class QLineEdit;
class QPushButton;
class QTableView;

namespace braidmere {

class GridModel;
struct Statement;

// The schedule report screen `Form7`: the time-clock periods lying wholly inside a range of days typed in two
// boxes, or those beginning on a day clicked on the calendar, listed in its grid and shown at once in the
// schedule report, one block per period.
class ScheduleReportScreen : public QWidget, public LoadableScreen {
    Q_OBJECT
public:
    static inline const QString& kName = screens::Form7;

    explicit ScheduleReportScreen(QWidget* parent = nullptr);
    ~ScheduleReportScreen() override;

    void load() override;

    // The periods beginning on the day, as a click on the calendar lists and reports them.
    void showDay(QDate day);

    QCalendarWidget* MonthView2;
    QLineEdit* from;
    QLineEdit* to;
    QPushButton* Command7; // Find
    QPushButton* Command8; // Clear
    QTableView* MSHFlexGrid1;

private:
    void find();
    // Lists the rows in the grid and shows them in the report.
    void show(GridModel& model, const Statement& rows);

    GridModel* m_rangeRows;
    GridModel* m_dayRows;
};

} // namespace braidmere
