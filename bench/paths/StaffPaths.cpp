// The employee screen on the salon's staff: the screen opened on its first employee (built, then its rows
// read and its first screenful shown), an employee found by part of the number, and the look-up that
// refuses to delete an employee with paychecks, each beside the same SQL run bare.
#include "paths/AllPaths.h"

#include "BareStatement.h"

#include "data/Connections.h"
#include "data/DataAccess.h"
#include "record/RecordFind.h"
#include "record/RecordSession.h"
#include "record/screens/RecordFrame.h"
#include "staff/EmployeeRecords.h"
#include "staff/StaffProfile.h"
#include "staff/screens/StaffScreen.h"

#include <QTableView>

#include <algorithm>
#include <memory>

namespace braidmere::bench {

namespace {

constexpr int kStaffShownRows = 30; // the grid's screenful

QVariant g_paid;           // the employee with the most paychecks
QString g_staffNumberPart; // a part of the last employee's number
QVariant g_staffFound;     // the employee it finds first

void fetchStaffShown(QTableView& grid) {
    QAbstractItemModel* model = grid.model();
    const int rows = std::min(model->rowCount(), kStaffShownRows);
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < model->columnCount(); ++c)
            (void)model->index(r, c).data();
    }
}

Result<void> staffOpenOurs(Laps& laps) {
    laps.restart();
    auto screen = std::make_unique<StaffScreen>(StaffProfile::employees());
    laps.lap(QStringLiteral("staff.open.build/ours"));
    emptyOursPageCache();
    laps.restart();
    screen->load();
    fetchStaffShown(*screen->DataGrid1);
    laps.lap(QStringLiteral("staff.open/ours"));
    if (!screen->frame().session().cursor().hasCurrent())
        return Failure{QStringLiteral("the employee screen opened on no employee")};
    screen.reset();
    return nothingAsked();
}

// The employees' first page in key order and the first employee's row.
Result<void> staffOpenFloor(Laps& laps) {
    emptyFloorPageCache();
    return bare([&] {
        laps.restart();
        BareStatement page(floorDb(),
                           QStringLiteral("SELECT EmployeeSS, LastName, HireDate, TerminationDate, "
                                          "EmployeeID FROM Employees ORDER BY EmployeeID LIMIT ?"));
        page.bind(1, qint64(kStaffShownRows));
        while (page.step())
            page.readRow();
        BareStatement first(floorDb(), QStringLiteral("SELECT * FROM Employees ORDER BY EmployeeID LIMIT 1"));
        if (first.step())
            first.readRow();
        laps.lap(QStringLiteral("staff.open/floor"));
    });
}

Result<void> staffFindOurs(Laps& laps) {
    const StaffProfile& profile = StaffProfile::employees();
    laps.restart();
    const Result<std::optional<QVariant>> found = FirstRowContaining(
        GetConnection(), {.table = profile.table, .key = profile.key, .order = {{profile.key}}},
        profile.idColumn, g_staffNumberPart);
    laps.lap();
    if (!found)
        return Failure{found.error()};
    if (!found.value() || *found.value() != g_staffFound)
        return Failure{
            QStringLiteral("the find by number did not find employee %1").arg(g_staffFound.toString())};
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
        laps.lap();
    });
}

Result<void> staffRefusalOurs(Laps& laps) {
    laps.restart();
    const Result<void> may = EmployeeRecords::CheckDelete(GetConnection(), g_paid);
    laps.lap();
    if (may)
        return Failure{QStringLiteral("employee %1 with paychecks may be deleted").arg(g_paid.toString())};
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
    return success();
}

} // namespace

Result<void> addStaffPaths(Paths& paths) {
    if (Result<void> found = findStaffRows(); !found)
        return found;
    paths.run(QStringLiteral("staff/ours"), {.run = staffOpenOurs});
    paths.run(QStringLiteral("staff/floor"), floorSide(staffOpenFloor));
    paths.workLines(kOpenMs, {{"employee screen built", "staff.open.build"}});
    paths.waitLines(kOpenMs, {{"employee screen opened", "staff.open"}});
    paths.add(QStringLiteral("staff.find"), QStringLiteral("employee found by part of the number"), kStepMs,
              {.run = staffFindOurs}, floorSide(staffFindFloor));
    paths.add(QStringLiteral("staff.deleteRefusal"),
              QStringLiteral("employee with paychecks kept from delete"), kStepMs, {.run = staffRefusalOurs},
              floorSide(staffRefusalFloor));
    return success();
}

} // namespace braidmere::bench
