// The time clock on the salon's schedule periods (one a week per employee): the screen opened on its first
// period, a move to the next, a changed time saved with its total, the screen come back to from another
// window; the employee picker opened; the schedule search grid opened on every period, narrowed to a month,
// and sorted by a column dragged first (a date, then a time of day); and the schedule report of a month and
// of a year. Each beside the same SQL run bare.
#include "paths/AllPaths.h"
#include "paths/ReportPath.h"

#include "BareStatement.h"
#include "StatementCounter.h"
#include "Steps.h"

#include "core/Dates.h"
#include "data/Connections.h"
#include "data/DataAccess.h"
#include "data/GridModel.h"
#include "data/Schema.h"
#include "record/RecordSession.h"
#include "record/screens/RecordFrame.h"
#include "record/screens/RecordTextBox.h"
#include "staff/ScheduleReport.h"
#include "staff/screens/EmployeePickerScreen.h"
#include "staff/screens/ScheduleGridScreen.h"
#include "staff/screens/TimeClockScreen.h"
#include "widgets/screens/ColumnDragSort.h"

#include <QApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTableView>
#include <QTest>

#include <memory>

namespace braidmere::bench {

namespace {

// The two lowest EmpSchedID keys, which findClockRows reads: the clock must open on the first, and
// Next must land on the second.
QVariant g_firstPeriod;
QVariant g_secondPeriod;
// Kept so that putBackClockChange can restore it; an empty string goes back as a null value.
QString g_secondMondayOut; // as the salon has it
// The second period's AllTotalHours before the save, restored together with the Monday out time.
QVariant g_secondTotal;
// The window runs from a month before the latest DateScheduledEnd, plus one day, up to that day;
// for example, a last end on the 15th gives a start on the 16th of the month before.
QDate g_clockMonthFrom;
QDate g_clockMonthTo;
// Periods lying wholly inside the window; it gives the grid's expected rows (capped at one batch)
// and the least number of rows either report must list.
qint64 g_clockMonthRows = 0;

// Undoes the save that both sides make on the second period, so each run of either side starts
// from the values findClockRows read.
Result<void> putBackClockChange() {
    const Result<Written> back = Write(
        GetConnection(),
        {QStringLiteral("UPDATE EmpSchedule SET MondayTimeE = ?, AllTotalHours = ? WHERE EmpSchedID = ?"),
         {g_secondMondayOut.isEmpty() ? QVariant() : QVariant(g_secondMondayOut), g_secondTotal,
          g_secondPeriod}});
    return back ? success() : Failure{back.error()};
}

// Steps run in a fixed order on live screens; each one is checked after it, and the first failed
// check ends the run.
Result<void> clockOurs(Laps& laps) {
    std::unique_ptr<TimeClockScreen> clock;
    // Creates the screen into clock; the lines that addTimeClockPaths registers read this key's
    // whole, build and shown parts.
    if (Result<void> opened = timeOpenInParts(laps, QStringLiteral("timeclock.open"), clock); !opened)
        return opened;
    if (clock->session().cursor().currentKey() != g_firstPeriod)
        return Failure{QStringLiteral("the time clock did not open on the first period")};
    if (Result<void> moved = timeStep(laps, QStringLiteral("timeclock.next/ours"), *clock,
                                      [&] { QTest::mouseClick(clock->frame().cmdNext, Qt::LeftButton); });
        !moved)
        return moved;
    if (clock->session().cursor().currentKey() != g_secondPeriod)
        return Failure{QStringLiteral("Next did not move to the second period")};
    // Monday's out time typed (untimed), then Save: the period and its total in one write.
    clock->box(6)->setText(QStringLiteral("11:30 PM"));
    if (Result<void> saved = timeStep(laps, QStringLiteral("timeclock.save/ours"), *clock,
                                      [&] { QTest::mouseClick(clock->frame().cmdUpdate, Qt::LeftButton); });
        !saved)
        return saved;
    // No pending changes and the typed text still shown mean the save went through and was not
    // reverted.
    if (clock->session().hasChanges() || clock->box(6)->text() != QLatin1String("11:30 PM"))
        return Failure{QStringLiteral("the changed time was not saved")};
    // Another window of the program taken up (untimed), then the time clock again: coming back, it reads
    // its periods afresh, what another desk or window changed meanwhile, from the first.
    QWidget elsewhere;
    elsewhere.setWindowTitle(QStringLiteral("Calculator"));
    showAsWindow(elsewhere);
    if (!QTest::qWaitForWindowActive(&elsewhere))
        return Failure{QStringLiteral("another window of the program could not be taken up")};
    // If the statement count does not change across the return, the clock did not read its periods
    // again.
    const long long readBefore = StatementCounter::count();
    if (Result<void> back =
            timeStep(laps, QStringLiteral("timeclock.back/ours"), *clock, [&] { clock->activateWindow(); });
        !back)
        return back;
    if (StatementCounter::count() == readBefore || clock->session().cursor().currentKey() != g_firstPeriod)
        return Failure{QStringLiteral("coming back to the time clock did not read its periods again")};
    // The screen is closed before the saved change is undone in the database.
    clock.reset();
    if (Result<void> back = putBackClockChange(); !back)
        return back;

    std::unique_ptr<EmployeePickerScreen> picker;
    if (Result<void> opened = timeOpenInParts(laps, QStringLiteral("picker.open"), picker); !opened)
        return opened;
    // The picker is only opened and timed, with no steps inside it.
    picker.reset();

    std::unique_ptr<ScheduleGridScreen> grid;
    if (Result<void> opened = timeOpenInParts(laps, QStringLiteral("schedgrid.open"), grid); !opened)
        return opened;
    if (grid->rows().rowCount() == 0)
        return Failure{QStringLiteral("the schedule grid opened empty")};
    // The two boxes take the month's first and last days as US-format text, and Command7 then runs
    // the search.
    grid->findChild<QLineEdit*>(QStringLiteral("txtfields(48)"))->setText(dates::toUs(g_clockMonthFrom));
    grid->findChild<QLineEdit*>(QStringLiteral("txtfields(49)"))->setText(dates::toUs(g_clockMonthTo));
    QPushButton* find = grid->findChild<QPushButton*>(QStringLiteral("Command7"));
    if (Result<void> found = timeStep(laps, QStringLiteral("schedgrid.range/ours"), *grid,
                                      [&] { QTest::mouseClick(find, Qt::LeftButton); });
        !found)
        return found;
    // The grid loads at most one batch; a month of 30 periods must list exactly 30 unless
    // GridModel::kBatch is smaller.
    if (grid->rows().rowCount() != std::min<qint64>(g_clockMonthRows, GridModel::kBatch))
        return Failure{QStringLiteral("the month listed %1 periods").arg(grid->rows().rowCount())};
    // Every period again (untimed).
    QTest::mouseClick(grid->findChild<QPushButton*>(QStringLiteral("Command1")), Qt::LeftButton);
    QHeaderView* header = grid->findChild<QTableView*>(QStringLiteral("MSHFlexGrid1"))->horizontalHeader();
    // The grid opens narrower than its columns, and a press on a caption partly out of view scrolls it
    // into view and the first column out of it: a person maximises the window (untimed) to drag a column
    // onto the first one's place.
    grid->showMaximized();
    // Waits for the maximised layout, because the section positions read by middle depend on it.
    if (Result<void> settled = WholeWait::settle(); !settled)
        return settled;
    // The centre of a column as the header viewport shows it, taken from its visual position
    // rather than its logical one.
    const auto middle = [&](int column) {
        return QPointF(header->sectionViewportPosition(column) + header->sectionSize(column) / 2.0,
                       header->height() / 2.0);
    };
    // Builds a mouse event with the global position mapped from the local one, and delivers it
    // straight to the header's viewport.
    const auto send = [&](QEvent::Type type, QPointF at, Qt::MouseButton button, Qt::MouseButtons held) {
        QMouseEvent event(type, at, header->viewport()->mapToGlobal(at), button, held, Qt::NoModifier);
        QApplication::sendEvent(header->viewport(), &event);
    };
    // A column dragged onto the first one's place, the drop timed: "End Schedule" (a date), then "Sunday"
    // (a time of day).
    const auto dragFirst = [&](int column, const QString& caption, const QString& key) -> Result<void> {
        // The column currently shown first; the release is dropped on its centre.
        const int first = header->logicalIndex(0);
        send(QEvent::MouseButtonPress, middle(column), Qt::LeftButton, Qt::LeftButton);
        // A 10-pixel move to the left with the button held starts the drag, which dragColumn then
        // confirms.
        send(QEvent::MouseMove, middle(column) - QPointF(10, 0), Qt::NoButton, Qt::LeftButton);
        if (grid->columnDrag().dragColumn() != column)
            return Failure{QStringLiteral("the drag of \"%1\" did not begin").arg(caption)};
        // Only the release, which drops and sorts, is timed.
        if (Result<void> sorted = timeStep(
                laps, key, *grid,
                [&] { send(QEvent::MouseButtonRelease, middle(first), Qt::LeftButton, Qt::NoButton); });
            !sorted)
            return sorted;
        if (header->logicalIndex(0) != column)
            return Failure{QStringLiteral("the drop did not put \"%1\" first").arg(caption)};
        return success();
    };
    // Columns 5 and 6 are DateScheduledEnd and SundayTime, as kClockGridColumns orders them.
    if (Result<void> dragged =
            dragFirst(5, QStringLiteral("End Schedule"), QStringLiteral("schedgrid.drag/ours"));
        !dragged)
        return dragged;
    if (Result<void> dragged =
            dragFirst(6, QStringLiteral("Sunday"), QStringLiteral("schedgrid.timesort/ours"));
        !dragged)
        return dragged;
    grid.reset();
    return nothingAsked();
}

// The grid's columns in its own order, shared by the floor's open, range and sort queries.
const QString kClockGridColumns = QStringLiteral(
    "SELECT EmpSchedID, EmployeeID, LastName, AllTotalHours, DateScheduledBegin, DateScheduledEnd, "
    "SundayTime, "
    "SundayTimeE, MondayTime, MondayTimeE, TuesdayTime, TuesdayTimeE, WednesdayTime, WednesdayTimeE, "
    "ThursdayTime, ThursdayTimeE, FridayTime, FridayTimeE, SaturdayTime, SaturdayTimeE FROM EmpSchedule");

// Mirrors clockOurs step by step under the same keys ending in /floor, with the queries each step
// makes.
Result<void> clockFloor(Laps& laps) {
    Result<void> ran = bare([&] {
        // The first period, its total worked out from it (the same row), and the rows counted for the
        // position.
        emptyFloorPageCache();
        laps.restart();
        readFloorRows(QStringLiteral("SELECT * FROM EmpSchedule ORDER BY EmpSchedID LIMIT 1"));
        readFloorRows(QStringLiteral("SELECT count(*) FROM EmpSchedule"));
        laps.lap(QStringLiteral("timeclock.open/floor"));
        laps.restart();
        readFloorRows(
            QStringLiteral("SELECT * FROM EmpSchedule WHERE EmpSchedID > ? ORDER BY EmpSchedID LIMIT 1"),
            {g_firstPeriod});
        laps.lap(QStringLiteral("timeclock.next/floor"));
        // The change and its total written, and the row read back.
        laps.restart();
        // The write lock is taken at once, and the fixed out time matches the text that clockOurs
        // types.
        floorDb().exec("BEGIN IMMEDIATE");
        {
            BareStatement update(floorDb(), QStringLiteral("UPDATE EmpSchedule SET MondayTimeE = ?, "
                                                           "AllTotalHours = ? WHERE EmpSchedID = ?"));
            update.bind(1, QStringLiteral("11:30 PM")).bind(2, 50.0).bind(3, g_secondPeriod).run();
        }
        floorDb().exec("COMMIT");
        readFloorRows(QStringLiteral("SELECT * FROM EmpSchedule WHERE EmpSchedID = ?"), {g_secondPeriod});
        laps.lap(QStringLiteral("timeclock.save/floor"));
        // Coming back: the first period again, and the periods counted for its position.
        laps.restart();
        readFloorRows(QStringLiteral("SELECT * FROM EmpSchedule ORDER BY EmpSchedID LIMIT 1"));
        readFloorRows(QStringLiteral("SELECT count(*) FROM EmpSchedule"));
        laps.lap(QStringLiteral("timeclock.back/floor"));
        // The picker: the first employee and the names of its list.
        emptyFloorPageCache();
        laps.restart();
        readFloorRows(QStringLiteral("SELECT * FROM Employees ORDER BY EmployeeID LIMIT 1"));
        readFloorRows(QStringLiteral("SELECT EmployeeID, LastName FROM Employees ORDER BY EmployeeID"));
        laps.lap(QStringLiteral("picker.open/floor"));
        // The grid: a batch of every period, of the month's, and of every period by end date.
        emptyFloorPageCache();
        laps.restart();
        // LIMIT binds GridModel::kBatch, since the grid loads a single batch.
        readFloorRows(kClockGridColumns + QStringLiteral(" ORDER BY EmpSchedID LIMIT ?"),
                      {GridModel::kBatch});
        laps.lap(QStringLiteral("schedgrid.open/floor"));
        laps.restart();
        // Here the bounds are bound as ISO text, whereas clockOurs typed them in US format.
        readFloorRows(kClockGridColumns +
                          QStringLiteral(" WHERE DateScheduledBegin >= ? AND DateScheduledEnd <= ? "
                                         "ORDER BY EmpSchedID LIMIT ?"),
                      {dates::toIso(g_clockMonthFrom), dates::toIso(g_clockMonthTo), GridModel::kBatch});
        laps.lap(QStringLiteral("schedgrid.range/floor"));
        laps.restart();
        readFloorRows(kClockGridColumns + QStringLiteral(" ORDER BY DateScheduledEnd, EmpSchedID LIMIT ?"),
                      {GridModel::kBatch});
        laps.lap(QStringLiteral("schedgrid.drag/floor"));
        laps.restart();
        // Ordered through schema::timeOfDayMinutes on SundayTime rather than by the raw column,
        // with EmpSchedID breaking ties.
        readFloorRows(kClockGridColumns + QStringLiteral(" ORDER BY ") +
                          schema::timeOfDayMinutes(u"SundayTime") + QStringLiteral(", EmpSchedID LIMIT ?"),
                      {GridModel::kBatch});
        laps.lap(QStringLiteral("schedgrid.timesort/floor"));
    });
    // The change is put back only after a bare run that succeeded; a failure is returned as it
    // stands.
    if (!ran)
        return ran;
    return putBackClockChange();
}

// The report's query for one window, ordered by employee and then by period, as the report lists
// them.
void readScheduleReportFloor(QDate from, QDate to) {
    readFloorRows(
        QStringLiteral("SELECT EmployeeID, LastName, AllTotalHours, DateScheduledBegin, "
                       "DateScheduledEnd, SundayTime, SundayTimeE, MondayTime, MondayTimeE, TuesdayTime, "
                       "TuesdayTimeE, WednesdayTime, WednesdayTimeE, ThursdayTime, ThursdayTimeE, "
                       "FridayTime, FridayTimeE, SaturdayTime, SaturdayTimeE FROM EmpSchedule WHERE "
                       "DateScheduledBegin >= ? AND DateScheduledEnd <= ? ORDER BY EmployeeID, EmpSchedID"),
        {dates::toIso(from), dates::toIso(to)});
}

// Fills every g_ global in this file, so it must succeed before either side or either report runs.
Result<void> findClockRows() {
    const Result<RowSet> first = ReadAll(
        GetConnection(),
        {QStringLiteral(
            "SELECT EmpSchedID, MondayTimeE, AllTotalHours FROM EmpSchedule ORDER BY EmpSchedID LIMIT 2")});
    if (!first)
        return Failure{first.error()};
    if (first.value().rows() < 2)
        return Failure{QStringLiteral("the salon has fewer than two schedule periods")};
    g_firstPeriod = first.value().value(0, 0);
    g_secondPeriod = first.value().value(1, 0);
    g_secondMondayOut = first.value().value(1, 1).toString();
    g_secondTotal = first.value().value(1, 2);
    const Result<QVariant> last =
        ReadValue(GetConnection(), {QStringLiteral("SELECT max(DateScheduledEnd) FROM EmpSchedule")});
    if (!last)
        return Failure{last.error()};
    // A null or unparseable maximum becomes an invalid date, and the check below turns that into a
    // failure.
    g_clockMonthTo = dates::fromIso(last.value().toString()).value_or(QDate());
    if (!g_clockMonthTo.isValid())
        return Failure{QStringLiteral("the salon's schedule periods have no last day")};
    g_clockMonthFrom = g_clockMonthTo.addMonths(-1).addDays(1);
    const Result<QVariant> rows = ReadValue(
        GetConnection(), {QStringLiteral("SELECT count(*) FROM EmpSchedule WHERE DateScheduledBegin >= ? AND "
                                         "DateScheduledEnd <= ?"),
                          {g_clockMonthFrom, g_clockMonthTo}});
    if (!rows)
        return Failure{rows.error()};
    g_clockMonthRows = rows.value().toLongLong();
    if (g_clockMonthRows == 0)
        return Failure{QStringLiteral("the salon's last month has no schedule periods")};
    return success();
}

// The year's window contains the month's, so the month's count is a lower bound for both reports.
Result<void> scheduleReportRows(const ReportData& rows, qint64 atLeast) {
    return rows.rowCount() >= atLeast
               ? success()
               : Failure{QStringLiteral("the report listed %1 periods").arg(rows.rowCount())};
}

} // namespace

// The rows are found first, since clockOurs, clockFloor and the report lambdas all read the
// globals set there.
Result<void> addTimeClockPaths(Paths& paths) {
    if (Result<void> found = findClockRows(); !found)
        return found;
    paths.run(QStringLiteral("timeclock/ours"), {.run = clockOurs});
    paths.run(QStringLiteral("timeclock/floor"), floorSide(clockFloor));
    // The indented lines given 0 for a limit break the whole openings and steps down into data
    // read, widgets built and shown and painted.
    paths.workLines(kOpenMs, {
                                 {"time clock: open on the first period", "timeclock.open.whole"},
                                 {"employee picker: open", "picker.open.whole"},
                                 {"schedule grid: open on every period", "schedgrid.open.whole"},
                             });
    paths.waitLines(
        kStepMs,
        {
            {"time clock: Next", "timeclock.next"},
            {"time clock: a changed time saved with its total", "timeclock.save"},
            {"time clock: come back to it from another window", "timeclock.back"},
            {"schedule grid: a month found", "schedgrid.range"},
            {"schedule grid: \"End Schedule\" dragged first, sorted", "schedgrid.drag"},
            {"schedule grid: \"Sunday\" dragged first, sorted by time of day", "schedgrid.timesort"},
        },
        kNoRatio);
    paths.waitLines(0, {
                           {"  time clock: its data read", "timeclock.open"},
                           {"  employee picker: its data read", "picker.open"},
                           {"  schedule grid: its data read", "schedgrid.open"},
                       });
    paths.workLines(0, {
                           {"  time clock: widgets built", "timeclock.open.build"},
                           {"  time clock: shown and painted", "timeclock.open.shown"},
                           {"  schedule grid: widgets built", "schedgrid.open.build"},
                           {"  schedule grid: shown and painted", "schedgrid.open.shown"},
                       });
    // The month report uses the same window as the grid's range step.
    addReportPath(
        paths,
        {.name = QStringLiteral("schedule_month"),
         .key = QStringLiteral("schedmonth"),
         .title = QStringLiteral("schedule report, a month"),
         .rows =
             [] { return ScheduleReport::data(ScheduleReport::rangeRows(g_clockMonthFrom, g_clockMonthTo)); },
         .layout = [] { return ScheduleReport::layout(); },
         .check = [](const ReportData& rows) { return scheduleReportRows(rows, g_clockMonthRows); },
         .floor = [] { readScheduleReportFloor(g_clockMonthFrom, g_clockMonthTo); }});
    addReportPath(
        paths,
        {.name = QStringLiteral("schedule_year"),
         .key = QStringLiteral("schedyear"),
         .title = QStringLiteral("schedule report, a year"),
         .rows =
             [] {
                 // A year's window that ends on the month's last day and begins one day after the
                 // same date a year earlier.
                 return ScheduleReport::data(
                     ScheduleReport::rangeRows(g_clockMonthTo.addYears(-1).addDays(1), g_clockMonthTo));
             },
         .layout = [] { return ScheduleReport::layout(); },
         .check = [](const ReportData& rows) { return scheduleReportRows(rows, g_clockMonthRows); },
         .floor = [] { readScheduleReportFloor(g_clockMonthTo.addYears(-1).addDays(1), g_clockMonthTo); }});
    return success();
}

} // namespace braidmere::bench
