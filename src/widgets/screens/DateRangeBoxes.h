#pragma once

#include <QDate>
#include <QObject>

#include <array>
#include <optional>

class QCalendarWidget;
class QHBoxLayout;
class QLineEdit;
class QPushButton;
class QWidget;

namespace braidmere {

// The first and last date boxes of the report and purge screens. Each shows today's date when the screen
// loads; typing the letter T, in either case, anywhere in a box puts today's date in its place, selected
// whole; entering a box selects its text. Leaving a box with text that is not a date is refused with
// "Please enter a valid date.", and a last date before the first with "Invalid date range." (both with
// the exclamation icon); the focus then stays in the box with its text selected.
class DateRangeBoxes : public QObject {
    Q_OBJECT
public:
    struct Range {
        QDate from;
        QDate to;
    };

    // The boxes are not owned; they must outlive this object (make them its parent's children).
    DateRangeBoxes(QLineEdit& from, QLineEdit& to, QObject* parent = nullptr);

    // Both boxes to today's date in the short form ("M/d/yyyy").
    void setToday();
    // The box's checks, as leaving it runs them: false after the refusal's message.
    bool validate(int index);
    // Both dates, when both boxes pass their checks; nothing after the refusal's message.
    std::optional<Range> range();

    static QString invalidDateText();
    static QString invalidRangeText();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void refuse(int index, const QString& text);

    std::array<QLineEdit*, 2> m_boxes;
    bool m_returning = false; // a refused box is taking the focus back
};

// The date block of the appointment screens that report a day or a range: a month calendar with weeks
// from Sunday and Sunday's heading bold (`MonthView2`), the first and last date boxes (`Txtfields48`,
// `Txtfields49`) with their checks, Find (`Command7`) and Clear (`Command8`, which empties both boxes).
// The boxes and buttons stand in `row`, for the screen to place with its calendar.
struct CalendarRange {
    QCalendarWidget* calendar;
    QLineEdit* from;
    QLineEdit* to;
    DateRangeBoxes* boxes;
    QPushButton* find;
    QPushButton* clear;
    QHBoxLayout* row;
};
CalendarRange makeCalendarRange(QWidget& parent);

} // namespace braidmere
