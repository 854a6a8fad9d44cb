// The appointment book: the day book filled for a busy date and then for the next date, the week book
// filled with seven days of one staff member, the appointment report of a month, the tanning and service
// record of the customer with the most appointments over the whole book, and the customer look-up opened,
// each beside the same SQL run bare.
#include "paths/AllPaths.h"
#include "paths/ReportPath.h"

#include "BareStatement.h"
#include "Steps.h"

#include "appointments/screens/DayBookScreen.h"
#include "appointments/screens/WeekBookScreen.h"
#include "appointments/tools/AppointmentReport.h"
#include "appointments/tools/CustomerLookup.h"
#include "appointments/tools/TanningReport.h"
#include "appointments/tools/screens/CustomerLookupScreen.h"
#include "core/Dates.h"
#include "data/Connections.h"
#include "data/DataAccess.h"

#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QTest>

#include <memory>

namespace braidmere::bench {

namespace {

// The busiest day of the book's last month, and the book staff member busiest in the week from it.
QDate g_bookDay;
QString g_employee;
// The customer with the most appointments, and the first and last day of the book.
QString g_regular;
QDate g_firstDay;
QDate g_lastDay;

// The columns the book shows of each appointment.
const QString kAppointmentColumns =
    QStringLiteral("\"Index\", \"Date\", Employee, StartMinutes, Length, Complete, Customer, Task, FreeText");

// Opened and shown on the day before (not timed), then the busy date clicked on the calendar, then the
// date after it, as a person picks the days: each a whole refill of every staff member's column, timed
// from the click to the book painted.
Result<void> dayOurs(Laps& laps) {
    auto screen = std::make_unique<DayBookScreen>();
    screen->load();
    showFillingArea(*screen);
    screen->showDate(g_bookDay.addDays(-1));
    for (const auto& [key, day] : {std::pair{QStringLiteral("daybook.fill/ours"), g_bookDay},
                                   std::pair{QStringLiteral("daybook.next/ours"), g_bookDay.addDays(1)}}) {
        if (Result<void> clicked = clickCalendarDay(laps, key, *screen, *screen->MonthView1, day); !clicked)
            return clicked;
        if (screen->model().columnCount() == 0)
            return Failure{QStringLiteral("the day book shows no staff")};
    }
    screen.reset();
    return nothingAsked();
}

void readAllAppointments(BareStatement& statement) {
    while (statement.step())
        statement.readRow();
}

void readDay(QDate day) {
    BareStatement staff(floorDb(),
                        QStringLiteral("SELECT \"Index\", ifnull(FirstName, '') || ' ' || "
                                       "ifnull(LastName, '') FROM tbl_Personnel ORDER BY \"Index\""));
    readAllAppointments(staff);
    BareStatement booked(floorDb(), QStringLiteral("SELECT %1 FROM tbl_Appointments WHERE \"Date\" = ? "
                                                   "ORDER BY \"Index\"")
                                        .arg(kAppointmentColumns));
    booked.bind(1, dates::toIso(day));
    readAllAppointments(booked);
}

Result<void> dayFloor(Laps& laps) {
    return bare([&] {
        laps.restart();
        readDay(g_bookDay);
        laps.lap(QStringLiteral("daybook.fill/floor"));
        laps.restart();
        readDay(g_bookDay.addDays(1));
        laps.lap(QStringLiteral("daybook.next/floor"));
    });
}

// Opened on the week before with the staff member chosen (not timed), then moved to the week by its next
// button: from the click to the seven days painted.
Result<void> weekOurs(Laps& laps) {
    auto screen = std::make_unique<WeekBookScreen>();
    screen->load();
    const int choice = screen->cboemployee->findText(g_employee);
    if (choice < 0)
        return Failure{g_employee + QStringLiteral(" is not on the book")};
    screen->cboemployee->setCurrentIndex(choice);
    screen->setStartDate(g_bookDay.addDays(-7));
    showAsWindow(*screen);
    if (Result<void> moved = timeStep(laps, QStringLiteral("weekbook.fill/ours"), *screen,
                                      [&] { QTest::mouseClick(screen->cmdnext, Qt::LeftButton); });
        !moved)
        return moved;
    if (screen->startDate() != g_bookDay || screen->model().columnCount() != 7)
        return Failure{QStringLiteral("the week book does not show the seven days from the busy date")};
    screen.reset();
    return nothingAsked();
}

Result<void> weekFloor(Laps& laps) {
    return bare([&] {
        laps.restart();
        BareStatement booked(floorDb(),
                             QStringLiteral("SELECT %1 FROM tbl_Appointments WHERE Employee = ? AND "
                                            "\"Date\" BETWEEN ? AND ? ORDER BY \"Index\"")
                                 .arg(kAppointmentColumns));
        booked.bind(1, g_employee)
            .bind(2, dates::toIso(g_bookDay))
            .bind(3, dates::toIso(g_bookDay.addDays(6)));
        readAllAppointments(booked);
        laps.lap(QStringLiteral("weekbook.fill/floor"));
    });
}

// The look-up opened on the first customer of the book, whole from its making to its painting, with its
// three parts beside it: its widgets built (no SQL), the first customer read on the index with their
// appointments (beside the same SQL bare), and the dialog shown and painted (no SQL). The floor's
// statements run between the same work as the look-up's read (the widgets built before, the dialog shown
// and closed after), so both are timed with the caches that work leaves behind.
Result<void> lookupOurs(Laps& laps) {
    std::unique_ptr<CustomerLookupScreen> screen;
    if (Result<void> opened = timeOpenInParts(laps, QStringLiteral("lookup.open"), screen); !opened)
        return opened;
    if (screen->customer().isEmpty())
        return Failure{QStringLiteral("the look-up shows no customer")};
    screen.reset();
    return nothingAsked();
}

Result<void> lookupFloor(Laps& laps) {
    // The work around the read is timed apart, under a key no line shows, so that the floor runs about as
    // many times as the look-up.
    laps.restart();
    auto screen = std::make_unique<CustomerLookupScreen>();
    laps.lap(QStringLiteral("lookup.open.around/floor"));
    Result<void> read = bare([&] {
        emptyFloorPageCache();
        laps.restart();
        BareStatement first(floorDb(),
                            QStringLiteral("SELECT Customer FROM tbl_Appointments WHERE Customer IS "
                                           "NOT NULL ORDER BY Customer LIMIT 1"));
        const QString name = first.step() ? first.text(0) : QString();
        BareStatement rows(floorDb(), CustomerAppointmentsSql());
        rows.bind(1, name);
        readAllAppointments(rows);
        laps.lap(QStringLiteral("lookup.open/floor"));
    });
    showAsWindow(*screen);
    QApplication::processEvents();
    screen.reset();
    laps.lap(QStringLiteral("lookup.open.around/floor"));
    if (!read)
        return read;
    return nothingAsked();
}

// The appointment report's statement bare, every row read.
void readReportFloor() {
    BareStatement rows(
        floorDb(), QStringLiteral("SELECT StartMinutes, StartTime, Employee, \"Date\", Task, Customer, "
                                  "Length, EmployeeRequest, FreeText, Info, NewCustomer, ReturnCustomer, "
                                  "Maintenance, WinterVisitor FROM tbl_Appointments WHERE \"Date\" "
                                  "BETWEEN ? AND ? ORDER BY Employee, \"Date\", StartMinutes, \"Index\""));
    rows.bind(1, dates::toIso(g_bookDay.addMonths(-1).addDays(1))).bind(2, dates::toIso(g_bookDay));
    readAllAppointments(rows);
}

// The tanning record's statement bare, every row read.
void readTanningFloor() {
    BareStatement rows(
        floorDb(),
        QStringLiteral("SELECT StartMinutes, StartTime, \"Date\", Task, Customer, TanLength, Length, "
                       "FreeText, Info FROM tbl_Appointments WHERE Customer = ? AND \"Date\" BETWEEN "
                       "? AND ? ORDER BY \"Date\", StartMinutes, \"Index\""));
    rows.bind(1, g_regular).bind(2, dates::toIso(g_firstDay)).bind(3, dates::toIso(g_lastDay));
    readAllAppointments(rows);
}

Result<void> chooseRegular() {
    const Result<RowSet> regular = ReadAll(
        GetConnection(),
        {QStringLiteral(
            "SELECT (SELECT Customer FROM tbl_Appointments WHERE Customer IS NOT NULL AND Customer <> '' "
            "GROUP BY Customer ORDER BY count(*) DESC, Customer LIMIT 1), min(\"Date\"), "
            "max(\"Date\") FROM tbl_Appointments")});
    if (!regular)
        return Failure{regular.error()};
    const RowSet& row = regular.value();
    if (row.rows() == 0 || row.value(0, 0).isNull())
        return Failure{QStringLiteral("the book has no customer")};
    g_regular = row.value(0, 0).toString();
    g_firstDay = dates::fromIso(row.value(0, 1).toString()).value_or(QDate());
    g_lastDay = dates::fromIso(row.value(0, 2).toString()).value_or(QDate());
    return success();
}

Result<void> chooseDayAndStaff() {
    const Result<QVariant> day = ReadValue(
        GetConnection(), {QStringLiteral("SELECT \"Date\" FROM tbl_Appointments WHERE \"Date\" >= "
                                         "(SELECT date(max(\"Date\"), '-1 month') FROM tbl_Appointments) "
                                         "GROUP BY \"Date\" ORDER BY count(*) DESC LIMIT 1")});
    if (!day)
        return Failure{day.error()};
    if (!day.value().isValid())
        return Failure{QStringLiteral("the salon has no appointments")};
    g_bookDay = dates::fromIso(day.value().toString()).value_or(QDate());
    // A staff member the week book lists, the busiest that week.
    const Result<QVariant> who = ReadValue(
        GetConnection(),
        {QStringLiteral(
             "SELECT ifnull(p.FirstName, '') || ' ' || ifnull(p.LastName, '') FROM tbl_Personnel p "
             "ORDER BY (SELECT count(*) FROM tbl_Appointments a WHERE a.Employee = "
             "ifnull(p.FirstName, '') || ' ' || ifnull(p.LastName, '') AND a.\"Date\" BETWEEN ? AND ?) DESC, "
             "p.\"Index\" LIMIT 1"),
         {dates::toIso(g_bookDay), dates::toIso(g_bookDay.addDays(6))}});
    if (!who)
        return Failure{who.error()};
    if (!who.value().isValid())
        return Failure{QStringLiteral("the book has no staff")};
    g_employee = who.value().toString().trimmed();
    return success();
}

} // namespace

Result<void> addAppointmentPaths(Paths& paths) {
    if (Result<void> chosen = chooseDayAndStaff(); !chosen)
        return chosen;
    paths.run(QStringLiteral("day_book/ours"), {.run = dayOurs});
    paths.run(QStringLiteral("day_book/floor"), floorSide(dayFloor));
    paths.line({QStringLiteral("day book: fill a busy date"), QStringLiteral("daybook.fill/ours"),
                QStringLiteral("daybook.fill/floor"), kStepMs, kNoRatio});
    paths.line({QStringLiteral("day book: the next date"), QStringLiteral("daybook.next/ours"),
                QStringLiteral("daybook.next/floor"), kStepMs, kNoRatio});
    paths.add(QStringLiteral("weekbook.fill"), QStringLiteral("week book: seven days of one staff member"),
              kStepMs, {.run = weekOurs}, floorSide(weekFloor), kNoRatio);
    // The appointment report of every staff member for the month up to the busy day.
    addReportPath(
        paths,
        {.name = QStringLiteral("appointment_report"),
         .key = QStringLiteral("apptreport"),
         .title = QStringLiteral("appointment report, one month"),
         .rows = [] { return AppointmentReport::data(g_bookDay.addMonths(-1).addDays(1), g_bookDay, {}); },
         .layout = [] { return AppointmentReport::layout(); },
         .check = [](const ReportData& rows) -> Result<void> {
             if (rows.rowCount() == 0)
                 return Failure{QStringLiteral("the month has no appointments")};
             return success();
         },
         .floor = readReportFloor});
    // The tanning and service record of the book's most regular customer, every day of the book.
    if (Result<void> chosen = chooseRegular(); !chosen)
        return chosen;
    addReportPath(paths, {.name = QStringLiteral("tanning_record"),
                          .key = QStringLiteral("tanning"),
                          .title = QStringLiteral("tanning record, the most regular customer's whole book"),
                          .rows = [] { return TanningReport::data(g_regular, g_firstDay, g_lastDay); },
                          .layout = [] { return TanningReport::layout(); },
                          .check = [](const ReportData& rows) -> Result<void> {
                              if (rows.rowCount() == 0)
                                  return Failure{QStringLiteral("the customer has no appointments")};
                              return success();
                          },
                          .floor = readTanningFloor});
    paths.run(QStringLiteral("lookup/ours"), {.run = lookupOurs});
    paths.run(QStringLiteral("lookup/floor"), floorSide(lookupFloor));
    paths.line({QStringLiteral("customer look-up: open on the first customer"),
                QStringLiteral("lookup.open.whole/ours"), QStringLiteral("lookup.open/floor"), kOpenMs,
                kNoRatio});
    paths.line({QStringLiteral("customer look-up: open on the first customer (data read)"),
                QStringLiteral("lookup.open/ours"), QStringLiteral("lookup.open/floor"), kOpenMs, kMaxRatio});
    // The opening's parts that run no SQL.
    paths.line({QStringLiteral("customer look-up: widgets built"), QStringLiteral("lookup.open.build/ours"),
                QString(), kOpenMs, kMaxRatio});
    paths.line({QStringLiteral("customer look-up: shown and painted"),
                QStringLiteral("lookup.open.shown/ours"), QString(), kOpenMs, kMaxRatio});
    return success();
}

} // namespace braidmere::bench
