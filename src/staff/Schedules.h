#pragma once

#include "core/Result.h"
#include "data/Statement.h"
#include "staff/ScheduleHours.h"

#include <QDate>
#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <array>
#include <functional>
#include <optional>

// The time clock's schedule periods (`EmpSchedule`): the checks and values of a save, the total kept
// beside each period, and the lists the search grid and the schedule report show.
namespace braidmere::Schedules {

// The fourteen time columns, Sunday's in and out first, and their boxes' captions.
const std::array<QString, 14>& TimeColumns();
QString TimeCaption(int column);

// Why a save was refused. An empty employee also keeps Save off until the user cancels.
struct SaveRefusal {
    enum class Kind { NoEmployee, NoBegin, NoEnd, NotADate, EndBeforeBegin, NotATime };
    Kind kind;
    QString message;
};

// What the time clock's boxes hold as a save begins: the employee's ID, the two dates and the fourteen
// times, each as the box shows it.
struct PeriodTexts {
    QString employeeId;
    QString begin;
    QString end;
    std::array<QString, 14> times;
};

// What a save writes beside what was typed: each time as its label ("9 Am" is stored "9:00 AM"), empty
// times empty, and the period's total hours.
struct PeriodWrite {
    std::array<QString, 14> times;
    ScheduledHours total;
};

// Save's checks in their order (an employee, a first day, a last day), then the dates and times read and
// the total worked out.
Result<PeriodWrite, SaveRefusal> PrepareSave(const PeriodTexts& texts);

// The stored row of a period, as compute2 takes it; nothing when there is no such row.
Result<std::optional<SchedulePeriod>> ReadPeriod(QSqlDatabase db, const QVariant& schedule);

// Works the first period's total out again (the first in key order) and stores it when it differs from
// the one kept. A period whose times do not read, or whose dates do not make a period, keeps its total;
// the failure says which schedule and why. Nothing to do on an empty table. On the main connection.
Result<void> StoreFirstTotal();

// The employee picker's list: each employee's key and last name, in key order.
Result<QList<std::pair<QVariant, QString>>> PickerEmployees();

// The search grid: its twenty columns, every period or those lying wholly inside a range of days,
// sorted on one of the columns (dates by day, numbers as numbers, times by the time of day), the key
// breaking ties.
const QStringList& GridColumns();
Statement AllPeriods(const QString& sortColumn);
Statement PeriodsWithin(QDate first, QDate last, const QString& sortColumn);
// The condition of the periods lying wholly inside a range of days (the schedule report's too), and its
// values.
const QString& WithinCondition();
QVariantList WithinValues(QDate first, QDate last);

// The range the two date boxes of a search give; nothing when both are empty (each screen words that
// itself); a failure naming the box when one is empty or not a date.
Result<std::optional<std::pair<QDate, QDate>>> ReadRange(const QString& first, const QString& last);

} // namespace braidmere::Schedules
