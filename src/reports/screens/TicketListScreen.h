#pragma once

#include "core/ScreenNames.h"
#include "platform/screens/ScreenHost.h"

#include <QWidget>

#include <memory>

namespace Ui {
class TicketListScreen;
}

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

private:
    void find();
    bool list(GridModel& model, const Statement& rows);

    std::unique_ptr<Ui::TicketListScreen> ui;
    Profile m_profile;
    GridModel* m_rangeRows;
    GridModel* m_dayRows;
};

} // namespace braidmere
