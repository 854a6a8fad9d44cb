#pragma once

#include "core/ScreenNames.h"
#include "platform/screens/ScreenHost.h"
#include "staff/AllTips.h"

#include <QWidget>

#include <memory>

namespace Ui {
class TicketsByDatesForm;
}

namespace braidmere {

// "Find By Appointment Dates" (Form2): the tickets of a range of dates or of a day clicked on a calendar,
// in the ticket cards report (its tickets mode, from the reports menu: "Find Appt's" and the tickets
// calendar) or in the tips report (its tips mode, from the commissions screen: "Find Tips" and the tips
// calendar). It writes nothing.
class TicketsByDatesScreen : public QWidget, public LoadableScreen, public AllTips {
    Q_OBJECT
public:
    static inline const QString& kName = screens::Form2;

    explicit TicketsByDatesScreen(QWidget* parent = nullptr);
    ~TicketsByDatesScreen() override;
    void load() override;
    void offerTips() override;

private:
    void findRange(bool tips);
    void showDay(QDate day, bool tips);

    std::unique_ptr<Ui::TicketsByDatesForm> ui;
};

} // namespace braidmere
