#pragma once

#include "core/ScreenNames.h"
#include "platform/screens/ScreenHost.h"
#include "staff/AllTips.h"

#include <QWidget>

class QCalendarWidget;
class QLineEdit;
class QPushButton;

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
    void load() override;
    void offerTips() override;

    QCalendarWidget* MonthView1; // tips
    QCalendarWidget* MonthView2; // tickets
    QPushButton* Command1;       // Find Tips
    QPushButton* Command7;       // Find Appt's
    QPushButton* Command8;       // Clear
    QLineEdit* Txtfields48;
    QLineEdit* Txtfields49;

private:
    void findRange(bool tips);
    void showDay(QDate day, bool tips);
};

} // namespace braidmere
