#pragma once

#include "core/ScreenNames.h"

#include <QDialog>

class QCalendarWidget;
class QLabel;
class QLineEdit;
class QPushButton;

namespace braidmere {

class DateRangeBoxes;

// "Wait List report": a day clicked in the calendar, or a range typed in the two date boxes and "Find",
// prints the wait list of those days. A range needs both dates, each a real date; the calendar goes back
// to today whenever the window becomes active.
class WaitListScreen : public QDialog {
    Q_OBJECT
public:
    static inline const QString& kName = screens::Frmwaitlistreport2;

    explicit WaitListScreen(QWidget* parent = nullptr);

    QCalendarWidget* dtCalendar;
    QLineEdit* txtDtStart;
    QLineEdit* txtDtEnd;
    QPushButton* cmdReport;
    QPushButton* cmdClear;
    QLabel* LblDate;
    QLabel* Label4;

protected:
    void changeEvent(QEvent* event) override;

private:
    void jumpToToday();
    void report(QDate from, QDate to);
    void findRange();

    DateRangeBoxes* m_range;
};

} // namespace braidmere
