// The staff screens on the salon's staff and booth renters: the employee and the contractor screens each
// opened on their first row, moved to their last row and back, and a change saved; an employee found by
// part of the number and the look-up that refuses to delete an employee with paychecks; the rental periods
// screen opened and the busiest renter's periods shown; and the employee and contractor reports. Each
// beside the same SQL run bare.
#include "paths/AllPaths.h"
#include "paths/ReportPath.h"

#include "BareStatement.h"
#include "Gestures.h"
#include "Steps.h"

#include "data/Connections.h"
#include "data/DataAccess.h"
#include "record/RecordSession.h"
#include "record/screens/DetailGrid.h"
#include "record/screens/RecordFrame.h"
#include "record/screens/RecordTextBox.h"
#include "staff/StaffProfile.h"
#include "staff/StaffReports.h"
#include "staff/screens/RentalPeriodsScreen.h"
#include "staff/screens/StaffScreen.h"

#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QToolButton>

#include <algorithm>
#include <memory>

namespace braidmere::bench {

namespace {

constexpr int kStaffShownRows = 30; // the grid's screenful

QVariant g_paid;           // the employee with the most paychecks
QString g_staffNumberPart; // a part of the last employee's number
QVariant g_staffFound;     // the employee it finds first
QString g_renterName;      // the last name with the most rent periods
QVariant g_renterKey;      // the first contractor of that name
qint64 g_renterPeriods = 0;

// What a staff screen's path works on: its profile, the box a save changes, and its rows as the salon has
// them.
struct StaffSide {
    const StaffProfile& (*profile)();
    const char* key; // the laps' prefix
    QString changed; // the column of the box a save changes
    qint64 rows = 0;
    QVariant first;      // the first row's key
    QVariant last;       // the last row's key
    QVariant firstValue; // the changed column's value in the first row, as the salon has it
};

StaffSide g_employeeSide{&StaffProfile::employees, "staff.employees", QStringLiteral("Title")};
StaffSide g_contractorSide{&StaffProfile::contractors, "staff.contractors", QStringLiteral("Title")};

QString staffKey(const StaffSide& side, const char* step, const char* part = "ours") {
    return QStringLiteral("%1.%2/%3").arg(QLatin1String(side.key), QLatin1String(step), QLatin1String(part));
}

void fetchStaffShown(QTableView& grid) {
    QAbstractItemModel* model = grid.model();
    const int rows = std::min(model->rowCount(), kStaffShownRows);
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < model->columnCount(); ++c)
            (void)model->index(r, c).data();
    }
}

Result<void> staffRowsOf(StaffSide& side) {
    const StaffProfile& profile = side.profile();
    const Result<RowSet> edges = ReadAll(
        GetConnection(),
        {QStringLiteral("SELECT count(*), min(%1), max(%1) FROM %2").arg(profile.key, profile.table)});
    if (!edges)
        return Failure{edges.error()};
    side.rows = edges.value().value(0, 0).toLongLong();
    if (side.rows < 2)
        return Failure{QStringLiteral("the salon has fewer than two rows in %1").arg(profile.table)};
    side.first = edges.value().value(0, 1);
    side.last = edges.value().value(0, 2);
    const Result<QVariant> value = ReadValue(
        GetConnection(),
        {QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ?").arg(side.changed, profile.table, profile.key),
         {side.first}});
    if (!value)
        return Failure{value.error()};
    side.firstValue = value.value();
    return success();
}

Result<void> restoreStaffRow(const StaffSide& side) {
    const StaffProfile& profile = side.profile();
    const Result<Written> restored = Write(
        GetConnection(),
        {QStringLiteral("UPDATE %1 SET %2 = ? WHERE %3 = ?").arg(profile.table, side.changed, profile.key),
         {side.firstValue, side.first}});
    return restored ? success() : Failure{restored.error()};
}

Result<void> expectCurrent(StaffScreen& screen, const QVariant& key, const char* when) {
    const QVariant current = screen.frame().session().cursor().currentKey();
    if (current != key)
        return Failure{QStringLiteral("%1: the screen shows row %2, not %3")
                           .arg(QLatin1String(when), current.toString(), key.toString())};
    return success();
}

// Opening, one figure from the command to the painted screen (the page cache emptied first), with its three
// parts kept beside it: the widgets built, the data read into them (beside the same SQL bare), and the
// screen shown and painted. Then, each timed whole from the click to the last repaint: the last row, the
// first row again, and a change to the first row saved.
Result<void> staffScreenOurs(StaffSide& side, Laps& laps) {
    std::unique_ptr<StaffScreen> screen;
    emptyOursPageCache();
    if (Result<void> opened = timeOpen(laps, staffKey(side, "whole"),
                                       [&]() -> QWidget* {
                                           laps.restart();
                                           screen = std::make_unique<StaffScreen>(side.profile());
                                           laps.lap(staffKey(side, "build"));
                                           laps.restart();
                                           screen->load();
                                           fetchStaffShown(*screen->grid());
                                           laps.lap(staffKey(side, "open"));
                                           laps.restart();
                                           showAsWindow(*screen);
                                           QApplication::processEvents();
                                           laps.lap(staffKey(side, "shown"));
                                           return screen.get();
                                       });
        !opened)
        return opened;
    if (Result<void> ok = expectCurrent(*screen, side.first, "opened"); !ok)
        return ok;

    RecordFrame& frame = screen->frame();
    if (Result<void> last = timeStep(laps, staffKey(side, "last"), *screen,
                                     [&] { QTest::mouseClick(frame.cmdLast, Qt::LeftButton); });
        !last)
        return last;
    if (Result<void> ok = expectCurrent(*screen, side.last, "moved to the last row"); !ok)
        return ok;
    if (Result<void> first = timeStep(laps, staffKey(side, "first"), *screen,
                                      [&] { QTest::mouseClick(frame.cmdFirst, Qt::LeftButton); });
        !first)
        return first;
    if (Result<void> ok = expectCurrent(*screen, side.first, "back on the first row"); !ok)
        return ok;
    PathBook::instance().addSum(staffKey(side, "move"), {staffKey(side, "last"), staffKey(side, "first")});

    auto* box = qobject_cast<RecordTextBox*>(screen->boxOf(side.changed));
    if (!box)
        return Failure{QStringLiteral("the screen has no text box for %1").arg(side.changed)};
    QTest::mouseClick(frame.cmdEdit, Qt::LeftButton);
    box->setText(side.firstValue.toString() + QStringLiteral(" (checked)"));
    if (Result<void> saved = timeStep(laps, staffKey(side, "save"), *screen,
                                      [&] { QTest::mouseClick(frame.cmdUpdate, Qt::LeftButton); });
        !saved)
        return saved;
    if (!frame.session().isBrowsing())
        return Failure{QStringLiteral("the save did not end the edit")};
    screen.reset();
    if (Result<void> restored = restoreStaffRow(side); !restored)
        return restored;
    return nothingAsked();
}

void readStaffRows(BareStatement& statement, qint64 limit = -1) {
    while (limit != 0 && statement.step()) {
        statement.readRow();
        --limit;
    }
}

// The least SQL bare for each step: the rows of the first screenful in key order with the first row whole;
// the last row and the last screenful; the first row and its screenful again; the change written in its
// transaction and the row read back. Each floor step runs after the same screen work as the program's, so
// that it starts from the caches the screen leaves; that work is timed under a key no line shows.
Result<void> staffScreenFloor(StaffSide& side, Laps& laps) {
    const StaffProfile& profile = side.profile();
    const QString table = profile.table;
    const QString key = profile.key;
    const QString around = staffKey(side, "around", "floor");
    emptyFloorPageCache();
    const auto screenful = [&](bool fromEnd) {
        BareStatement page(floorDb(), QStringLiteral("SELECT * FROM %1 ORDER BY %2 %3 LIMIT ?")
                                          .arg(table, key, fromEnd ? QStringLiteral("DESC") : QString()));
        page.bind(1, qint64(kStaffShownRows));
        readStaffRows(page);
    };
    const auto row = [&](const QVariant& which) {
        BareStatement one(floorDb(), QStringLiteral("SELECT * FROM %1 WHERE %2 = ?").arg(table, key));
        one.bind(1, which);
        readStaffRows(one);
    };
    Result<void> opened = bare([&] {
        laps.restart();
        screenful(false);
        row(side.first);
        laps.lap(staffKey(side, "open", "floor"));
    });
    if (!opened)
        return opened;

    laps.restart();
    auto screen = std::make_unique<StaffScreen>(profile);
    screen->load();
    showAsWindow(*screen);
    QApplication::processEvents();
    laps.lap(around);

    Result<void> last = bare([&] {
        laps.restart();
        row(side.last);
        screenful(true);
        laps.lap(staffKey(side, "last", "floor"));
    });
    if (!last)
        return last;
    laps.restart();
    QTest::mouseClick(screen->frame().cmdLast, Qt::LeftButton);
    QApplication::processEvents();
    laps.lap(around);

    Result<void> first = bare([&] {
        laps.restart();
        row(side.first);
        screenful(false);
        laps.lap(staffKey(side, "first", "floor"));
        PathBook::instance().addSum(staffKey(side, "move", "floor"),
                                    {staffKey(side, "last", "floor"), staffKey(side, "first", "floor")});
    });
    if (!first)
        return first;
    laps.restart();
    QTest::mouseClick(screen->frame().cmdFirst, Qt::LeftButton);
    QApplication::processEvents();
    screen.reset();
    laps.lap(around);

    return bare([&] {
        laps.restart();
        floorDb().exec("BEGIN");
        {
            BareStatement write(
                floorDb(), QStringLiteral("UPDATE %1 SET %2 = ? WHERE %3 = ?").arg(table, side.changed, key));
            write.bind(1, side.firstValue.toString() + QStringLiteral(" (checked)"));
            write.bind(2, side.first);
            write.run();
        }
        floorDb().exec("COMMIT");
        row(side.first);
        laps.lap(staffKey(side, "save", "floor"));
        BareStatement back(floorDb(),
                           QStringLiteral("UPDATE %1 SET %2 = ? WHERE %3 = ?").arg(table, side.changed, key));
        back.bind(1, side.firstValue);
        back.bind(2, side.first);
        back.run();
    });
}

void addStaffScreenPaths(Paths& paths, StaffSide& side, const char* title) {
    const QString name = QLatin1String(side.key);
    paths.run(name + QStringLiteral("/ours"),
              {.run = [&side](Laps& laps) { return staffScreenOurs(side, laps); }});
    paths.run(name + QStringLiteral("/floor"),
              floorSide([&side](Laps& laps) { return staffScreenFloor(side, laps); }));
    const QString screen = QLatin1String(title);
    paths.line({screen + QStringLiteral(": open"), staffKey(side, "whole"), QString(), kOpenMs, kNoRatio});
    for (const auto& [step, what] : {std::pair{"move", "to the last row and back"},
                                     std::pair{"save", "a change to the first row saved"}})
        paths.line({screen + QStringLiteral(": ") + QLatin1String(what), staffKey(side, step),
                    staffKey(side, step, "floor"), kStepMs, kNoRatio});
    // The opening's parts: its data read against its floor, its widgets built and painted.
    paths.line({QStringLiteral("  ") + screen + QStringLiteral(": its data read"), staffKey(side, "open"),
                staffKey(side, "open", "floor"), 0, kMaxRatio});
    paths.line({QStringLiteral("  ") + screen + QStringLiteral(": its widgets built"),
                staffKey(side, "build"), QString(), 0, 0});
    paths.line({QStringLiteral("  ") + screen + QStringLiteral(": shown and painted"),
                staffKey(side, "shown"), QString(), 0, 0});
}

// The employee screen's find by number pressed, its prompt answered with part of a number typed: timed
// whole from the press to the last repaint of the employee found.
Result<void> staffFindOurs(Laps& laps) {
    auto screen = std::make_unique<StaffScreen>(StaffProfile::employees());
    screen->load();
    showAsWindow(*screen);
    if (Result<void> found =
            timeFind(laps, QStringLiteral("staff.find/ours"), *screen,
                     *screen->findChild<QToolButton*>(QStringLiteral("bttnFind")), g_staffNumberPart);
        !found)
        return found;
    if (Result<void> ok = expectCurrent(*screen, g_staffFound, "found by number"); !ok)
        return ok;
    screen.reset();
    return nothingAsked();
}

Result<void> staffFindFloor(Laps& laps) {
    return bare([&] {
        laps.restart();
        BareStatement find(floorDb(),
                           QStringLiteral("SELECT EmployeeID FROM Employees WHERE "
                                          "instr(EmployeeID1, ?) > 0 ORDER BY EmployeeID LIMIT 1"));
        find.bind(1, g_staffNumberPart);
        if (find.step())
            find.readRow();
        // The employee found, shown.
        BareStatement row(floorDb(), QStringLiteral("SELECT * FROM Employees WHERE EmployeeID = ?"));
        row.bind(1, g_staffFound);
        if (row.step())
            row.readRow();
        laps.lap();
    });
}

// Delete pressed on the shown employee screen on an employee with paychecks, its question answered Yes as
// a person who means to delete answers it: timed whole from the press to the refusal said and the screen
// painted, the employee still shown.
Result<void> staffRefusalOurs(Laps& laps) {
    auto screen = std::make_unique<StaffScreen>(StaffProfile::employees());
    screen->load();
    showAsWindow(*screen);
    if (Result<void> moved = screen->frame().session().moveTo(g_paid); !moved)
        return moved;
    answerNext(PromptButton::Yes);
    const Result<void> refused = timeStep(laps, QStringLiteral("staff.deleteRefusal/ours"), *screen, [&] {
        QTest::mouseClick(screen->frame().cmdDelete, Qt::LeftButton);
    });
    const QStringList asked = takeAsked();
    if (!refused)
        return refused;
    if (asked.size() != 2)
        return Failure{QStringLiteral("the delete asked: ") + asked.join(QStringLiteral(" | "))};
    if (Result<void> ok = expectCurrent(*screen, g_paid, "refused"); !ok)
        return Failure{
            QStringLiteral("employee %1 with paychecks was not kept: %2").arg(g_paid.toString(), ok.error())};
    screen.reset();
    return nothingAsked();
}

Result<void> staffRefusalFloor(Laps& laps) {
    return bare([&] {
        laps.restart();
        BareStatement look(floorDb(),
                           QStringLiteral("SELECT EXISTS (SELECT 1 FROM Payroll WHERE EmployeeID = ?), "
                                          "EXISTS (SELECT 1 FROM EmpSchedule WHERE EmployeeID = ?)"));
        look.bind(1, g_paid).bind(2, g_paid);
        if (look.step())
            look.readRow();
        laps.lap();
    });
}

// The rental periods screen opened whole, then the busiest renter picked in its list: the whole wait from
// the pick to the repainted periods.
Result<void> rentalsOurs(Laps& laps) {
    std::unique_ptr<RentalPeriodsScreen> screen;
    emptyOursPageCache();
    if (Result<void> opened = timeOpen(laps, QStringLiteral("staff.rentals.whole/ours"),
                                       [&]() -> QWidget* {
                                           screen = std::make_unique<RentalPeriodsScreen>();
                                           screen->load();
                                           showAsWindow(*screen);
                                           return screen.get();
                                       });
        !opened)
        return opened;
    QComboBox* renters = screen->findChild<QComboBox*>(QStringLiteral("DataCombo1"));
    const int index = renters->findData(g_renterKey);
    if (index < 0)
        return Failure{QStringLiteral("the renter %1 is not in the list").arg(g_renterName)};
    if (!dropDownTo(*renters, index))
        return Failure{QStringLiteral("the renters' list did not drop down")};
    if (Result<void> picked = timeStep(laps, QStringLiteral("staff.rentals.pick/ours"), *screen,
                                       [&] { clickListRow(*renters, index); });
        !picked)
        return picked;
    // The periods' grid holds them all and the row the last row's new period is typed in.
    if (screen->findChild<QTableView*>(QStringLiteral("grdDataGrid"))->model()->rowCount() <
        std::min<qint64>(g_renterPeriods, 2))
        return Failure{QStringLiteral("the renter's periods are not shown")};
    screen.reset();
    return nothingAsked();
}

// The contractors' list, the first contractor's row and the first screenful of its periods; then the
// picked renter's row and the first screenful of its periods.
Result<void> rentalsFloor(Laps& laps) {
    emptyFloorPageCache();
    const auto periodsOf = [](const QString& lastName) {
        BareStatement periods(floorDb(),
                              QStringLiteral("SELECT LastName, FirstName, RentalAmount, "
                                             "RentalDateBegin, RentalDateEnd, RowKey FROM "
                                             "BoothRental1 WHERE LastName = ? ORDER BY RowKey LIMIT ?"));
        periods.bind(1, lastName).bind(2, qint64(kStaffShownRows));
        readStaffRows(periods);
    };
    const auto contractor = [](const char* sql, const QVariant& key) {
        BareStatement one(floorDb(), QString::fromLatin1(sql));
        if (key.isValid())
            one.bind(1, key);
        QString lastName;
        if (one.step()) {
            one.readRow();
            lastName = one.text(0);
        }
        return lastName;
    };
    return bare([&] {
        laps.restart();
        BareStatement list(floorDb(),
                           QStringLiteral("SELECT RowKey, LastName FROM BoothRental ORDER BY RowKey"));
        readStaffRows(list);
        periodsOf(contractor("SELECT LastName FROM BoothRental ORDER BY RowKey LIMIT 1", {}));
        laps.lap(QStringLiteral("staff.rentals.open/floor"));
        laps.restart();
        periodsOf(contractor("SELECT LastName FROM BoothRental WHERE RowKey = ?", g_renterKey));
        laps.lap(QStringLiteral("staff.rentals.pick/floor"));
    });
}

// The two record reports read every row of their table.
void staffReportFloor(const char* sql) {
    BareStatement all(floorDb(), QString::fromLatin1(sql));
    readStaffRows(all);
}

// The rows the paths work on, as the salon has them.
Result<void> findStaffRows() {
    const Result<QVariant> paid =
        ReadValue(GetConnection(), {QStringLiteral("SELECT EmployeeID FROM Payroll GROUP BY EmployeeID "
                                                   "ORDER BY count(*) DESC, EmployeeID LIMIT 1")});
    if (!paid)
        return Failure{paid.error()};
    if (!paid.value().isValid())
        return Failure{QStringLiteral("the salon has no paychecks")};
    g_paid = paid.value();
    const Result<QVariant> last =
        ReadValue(GetConnection(), {QStringLiteral("SELECT max(EmployeeID) FROM Employees")});
    if (!last)
        return Failure{last.error()};
    if (last.value().isNull())
        return Failure{QStringLiteral("the salon has no employees")};
    g_staffNumberPart = last.value().toString().right(1);
    const Result<QVariant> found = ReadValue(
        GetConnection(), {QStringLiteral("SELECT EmployeeID FROM Employees WHERE instr(EmployeeID1, ?) > 0 "
                                         "ORDER BY EmployeeID LIMIT 1"),
                          {g_staffNumberPart}});
    if (!found)
        return Failure{found.error()};
    g_staffFound = found.value();

    const Result<RowSet> renter =
        ReadAll(GetConnection(),
                {QStringLiteral(
                    "SELECT p.LastName, count(*), (SELECT min(RowKey) FROM BoothRental AS b WHERE "
                    "b.LastName = p.LastName) FROM BoothRental1 AS p GROUP BY p.LastName ORDER BY 2 DESC, "
                    "1 LIMIT 1")});
    if (!renter)
        return Failure{renter.error()};
    if (renter.value().rows() == 0)
        return Failure{QStringLiteral("the salon has no rent periods")};
    g_renterName = renter.value().value(0, 0).toString();
    g_renterPeriods = renter.value().value(0, 1).toLongLong();
    g_renterKey = renter.value().value(0, 2);
    for (StaffSide* side : {&g_employeeSide, &g_contractorSide}) {
        if (Result<void> rows = staffRowsOf(*side); !rows)
            return rows;
    }
    return success();
}

} // namespace

Result<void> addStaffPaths(Paths& paths) {
    if (Result<void> found = findStaffRows(); !found)
        return found;
    addStaffScreenPaths(paths, g_employeeSide, "employee screen");
    addStaffScreenPaths(paths, g_contractorSide, "contractor screen");
    paths.add(QStringLiteral("staff.find"), QStringLiteral("employee found by part of the number"), kStepMs,
              {.run = staffFindOurs}, floorSide(staffFindFloor), kNoRatio);
    paths.add(QStringLiteral("staff.deleteRefusal"),
              QStringLiteral("employee with paychecks kept from delete"), kStepMs, {.run = staffRefusalOurs},
              floorSide(staffRefusalFloor), kNoRatio);

    paths.run(QStringLiteral("staff.rentals/ours"), {.run = rentalsOurs});
    paths.run(QStringLiteral("staff.rentals/floor"), floorSide(rentalsFloor));
    paths.line({QStringLiteral("rental periods screen: open"), QStringLiteral("staff.rentals.whole/ours"),
                QStringLiteral("staff.rentals.open/floor"), kOpenMs, kNoRatio});
    paths.line({QStringLiteral("rental periods screen: the busiest renter's periods"),
                QStringLiteral("staff.rentals.pick/ours"), QStringLiteral("staff.rentals.pick/floor"),
                kStepMs, kNoRatio});

    const qint64 employees = g_employeeSide.rows;
    addReportPath(paths, {.name = QStringLiteral("staff.employeeReport"),
                          .key = QStringLiteral("staff.employeeReport"),
                          .title = QStringLiteral("employee report, every employee"),
                          .rows = [] { return StaffReports::employeeRows(); },
                          .layout = [] { return StaffReports::employeesLayout(); },
                          .check = [employees](const ReportData& rows) -> Result<void> {
                              if (rows.rowCount() != employees)
                                  return Failure{QStringLiteral("the employee report read %1 rows, not %2")
                                                     .arg(rows.rowCount())
                                                     .arg(employees)};
                              return success();
                          },
                          .floor = [] { staffReportFloor("SELECT * FROM Employees ORDER BY EmployeeID"); }});
    const qint64 contractors = g_contractorSide.rows;
    addReportPath(paths, {.name = QStringLiteral("staff.contractorReport"),
                          .key = QStringLiteral("staff.contractorReport"),
                          .title = QStringLiteral("contractor report, every contractor"),
                          .rows = [] { return StaffReports::contractorRows(); },
                          .layout = [] { return StaffReports::contractorsLayout(); },
                          .check = [contractors](const ReportData& rows) -> Result<void> {
                              if (rows.rowCount() != contractors)
                                  return Failure{QStringLiteral("the contractor report read %1 rows, not %2")
                                                     .arg(rows.rowCount())
                                                     .arg(contractors)};
                              return success();
                          },
                          .floor = [] { staffReportFloor("SELECT * FROM BoothRental ORDER BY RowKey"); }});
    return success();
}

} // namespace braidmere::bench
