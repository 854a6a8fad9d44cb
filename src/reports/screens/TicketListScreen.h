#pragma once

#include "core/ScreenNames.h"
#include "platform/screens/ScreenHost.h"

#include <QWidget>

class QCalendarWidget;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;

namespace braidmere {

class GridModel;
struct Statement;

// The two ticket-list screens, "Invoice / Report  Customers" (frminvoicereport) and "Find by dates" (Form10):
// every ticket of a range of days typed in two boxes, or of a day clicked on the calendar, with all its
// columns, in the grid. They print and write nothing, and nothing in the program opens them.
class TicketListScreen : public QWidget, public LoadableScreen {
    Q_OBJECT
public:
    enum class Profile { Invoices, FindByDates };

    explicit TicketListScreen(Profile profile, QWidget* parent = nullptr);
    ~TicketListScreen() override;

    void load() override;

    // The tickets of the day, as a click on the calendar lists them.
    void showDay(QDate day);

    QCalendarWidget* MonthView2;
    QLineEdit* from;
    QLineEdit* to;
    QPushButton* Command7; // Find
    QPushButton* Command8; // Clear
    QTableView* MSHFlexGrid1;

private:
    void find();
    bool list(GridModel& model, const Statement& rows);

    Profile m_profile;
    GridModel* m_rangeRows;
    GridModel* m_dayRows;
};

} // namespace braidmere
