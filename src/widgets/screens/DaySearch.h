#pragma once

#include <QDate>

#include <functional>

class QCalendarWidget;
class QLineEdit;
class QObject;
class QPushButton;
class QTableView;

namespace braidmere {

class GridModel;
struct Statement;

// The search of the screens that list, in a read-only grid, the rows of a day clicked on a month calendar
// or of a range of days typed in two boxes (the ticket lists, the schedule report).
struct DaySearch {
    QCalendarWidget& calendar;
    QLineEdit& from;
    QLineEdit& to;
    QPushButton& find;
    QPushButton& clear;
    QTableView& grid;
};

// The grid read-only, every second column shaded; the calendar's weeks from Sunday, Sunday's heading bold.
// A click on a day runs `day`, Find runs `find`, and Clear empties both boxes.
void connectDaySearch(const DaySearch& search, QObject& owner, std::function<void(QDate)> day,
                      std::function<void()> find);

// Reads the rows into the model, which the grid then shows: false after saying why they could not be read.
bool listDaySearchRows(QTableView& grid, GridModel& model, const Statement& rows);

// Each column as wide as its widest text, and 500 twips more (a day's list).
void fitDaySearchColumns(QTableView& grid);

} // namespace braidmere
