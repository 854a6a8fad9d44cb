#pragma once

#include "core/ScreenNames.h"
#include "platform/screens/ScreenHost.h"

#include <QDialog>

class QCalendarWidget;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace braidmere {

class AutoComplete;
class DateRangeBoxes;

// "Services & Tanning Time Records  for Customers" (frmTanning): one customer's services and tanning
// minutes of a day clicked in the calendar, or of a range typed in the two date boxes and "Find", printed
// in the tanning record report. The customer box completes the names of the book as they are typed (on
// the index, so the screen opens as fast on ten years of appointments as on ten). A range needs both
// dates, each a real date; the calendar goes back to today whenever the window becomes active. Nothing
// here writes.
class TanningRecordScreen : public QDialog, public LoadableScreen {
    Q_OBJECT
public:
    static inline const QString& kName = screens::frmTanning;

    explicit TanningRecordScreen(QWidget* parent = nullptr);
    // Starts the customer box's completion (it opens a read-only connection of its own).
    void load() override;

    QLineEdit* LstCust;
    QCalendarWidget* MonthView2;
    QLineEdit* Txtfields48;
    QLineEdit* Txtfields49;
    QPushButton* Command7;
    QPushButton* Command8;
    QToolButton* Picture3;
    QLabel* Label1;
    QLabel* Label4;
    QLabel* Label2;

protected:
    void changeEvent(QEvent* event) override;

private:
    void jumpToToday();
    void findRange();
    void report(QDate from, QDate to);

    DateRangeBoxes* m_range;
    AutoComplete* m_customers;
};

} // namespace braidmere
