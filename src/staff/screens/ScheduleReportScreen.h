#pragma once

#include "core/ScreenNames.h"
#include "platform/screens/ScreenHost.h"

#include <QWidget>

#include <memory>

namespace Ui {
class ScheduleReportScreen;
}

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

private:
    void find();
    // Lists the rows in the grid and shows them in the report.
    void show(GridModel& model, const Statement& rows);

    std::unique_ptr<Ui::ScheduleReportScreen> ui;
    GridModel* m_rangeRows;
    GridModel* m_dayRows;
};

} // namespace braidmere
