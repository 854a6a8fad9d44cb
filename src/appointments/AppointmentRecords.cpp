#include "appointments/AppointmentRecords.h"

#include "core/Dates.h"
#include "core/TransactionScope.h"
#include "data/BoundQuery.h"
#include "data/Connections.h"
#include "data/DataAccess.h"

#include <QPair>
#include <QSet>
#include <QSqlQuery>
#include <QVariant>

namespace braidmere::appts {

namespace {

const QString kColumns = QStringLiteral(
    "\"Index\", \"Date\", StartTime, StartMinutes, Employee, Customer, Task, Length, Complete, FreeText, "
    "Info, "
    "TanLength, EmployeeRequest, NewCustomer, ReturnCustomer, Maintenance, WinterVisitor, SeriesID");

Appointment readRow(const QSqlQuery& q) {
    Appointment a;
    a.id = q.value(0).toLongLong();
    a.date = dates::fromIso(q.value(1).toString()).value_or(QDate());
    a.startTime = q.value(2).toString();
    if (!q.value(3).isNull())
        a.startMinutes = q.value(3).toInt();
    a.employee = q.value(4).toString();
    a.customer = q.value(5).toString();
    a.task = q.value(6).toString();
    a.length = q.value(7).toInt();
    a.complete = q.value(8).toInt() != 0;
    a.freeText = q.value(9).toString();
    a.info = q.value(10).toString();
    a.tanLength = q.value(11).toInt();
    a.employeeRequest = q.value(12).toString();
    a.newCustomer = q.value(13).toString();
    a.returnCustomer = q.value(14).toString();
    a.maintenance = q.value(15).toString();
    a.winterVisitor = q.value(16).toString();
    a.seriesId = q.value(17).toLongLong();
    return a;
}

Result<QList<Appointment>> readAll(QSqlDatabase db, const QString& where, const QVariantList& values) {
    Result<QSqlQuery> q = RunBound(
        db,
        QStringLiteral("SELECT %1 FROM tbl_Appointments WHERE %2 ORDER BY \"Index\"").arg(kColumns, where),
        values);
    if (!q)
        return Failure{q.error()};
    QList<Appointment> rows;
    while (q.value().next())
        rows.append(readRow(q.value()));
    return rows;
}

Result<QList<BookEntry>> readEntries(QSqlDatabase db, const QString& where, const QVariantList& values) {
    QList<BookEntry> entries;
    // The rows of one fill share a few dates: each date text is read once. They share their staff and
    // tasks too: a busy day's hundreds of entries hold a few dozen distinct names, each made once, which
    // also makes the next fill's freeing of them cheap.
    SharedTexts shared;
    QString dateText;
    QDate date;
    Result<void> read = Read(db,
                             {QStringLiteral("SELECT \"Index\", \"Date\", Employee, StartMinutes, Length, "
                                             "Complete, Customer, Task, FreeText FROM tbl_Appointments "
                                             "WHERE %1 ORDER BY \"Index\"")
                                  .arg(where),
                              values},
                             [&](const DataRow& row) {
                                 BookEntry& e = entries.emplace_back();
                                 e.id = row.int64(0);
                                 const QString text = shared.text(row, 1);
                                 if (text != dateText) {
                                     dateText = text;
                                     date = dates::fromIso(text).value_or(QDate());
                                 }
                                 e.date = date;
                                 e.employee = shared.text(row, 2);
                                 if (!row.isNull(3))
                                     e.startMinutes = int(row.int64(3));
                                 e.length = int(row.int64(4));
                                 e.complete = row.int64(5) != 0;
                                 e.customer = row.text(6);
                                 e.task = shared.text(row, 7);
                                 e.freeText = shared.text(row, 8);
                             });
    if (!read)
        return Failure{read.error()};
    return entries;
}

Result<int> changed(Result<QSqlQuery> q) {
    if (!q)
        return Failure{q.error()};
    return q.value().numRowsAffected();
}

// The steps older series were booked with, in the order they are tried; 30 stands for one month.
constexpr int kSteps[] = {7, 14, 21, 28, 42, 56, 84, 30};

QDate stepOn(QDate date, int step) {
    return step == 30 ? date.addMonths(1) : date.addDays(step);
}

} // namespace

Result<QList<BookStaff>> ReadBookStaff() {
    QList<BookStaff> staff;
    Result<void> read =
        Read(GetConnection(),
             {QStringLiteral("SELECT \"Index\", ifnull(FirstName, '') || ' ' || ifnull(LastName, '') "
                             "FROM tbl_Personnel ORDER BY \"Index\"")},
             [&](const DataRow& row) {
                 staff.append({row.int64(0), row.text(1).trimmed()});
             });
    if (!read)
        return Failure{read.error()};
    return staff;
}

Result<QList<BookEntry>> BookEntriesOn(QDate day) {
    return readEntries(GetConnection(), QStringLiteral("\"Date\" = ?"), {dates::toIso(day)});
}

Result<QList<BookEntry>> BookEntriesOf(const QString& employee, QDate first, QDate last) {
    return readEntries(GetConnection(), QStringLiteral("Employee = ? AND \"Date\" BETWEEN ? AND ?"),
                       {employee.trimmed(), dates::toIso(first), dates::toIso(last)});
}

Result<QList<Appointment>> AppointmentsOf(const QString& employee, QDate first, QDate last) {
    return readAll(GetConnection(), QStringLiteral("Employee = ? AND \"Date\" BETWEEN ? AND ?"),
                   {employee.trimmed(), dates::toIso(first), dates::toIso(last)});
}

Result<std::optional<Appointment>> FindAppointment(qint64 id) {
    Result<QList<Appointment>> rows = readAll(GetConnection(), QStringLiteral("\"Index\" = ?"), {id});
    if (!rows)
        return Failure{rows.error()};
    if (rows.value().isEmpty())
        return std::optional<Appointment>();
    return std::optional<Appointment>(rows.value().first());
}

Result<std::optional<int>> TaskLength(const QString& task) {
    Result<QSqlQuery> q =
        RunBound(GetConnection(),
                 QStringLiteral("SELECT Length FROM tbl_Tasks WHERE TaskName = ? ORDER BY RowKey LIMIT 1"),
                 {task.trimmed()});
    if (!q)
        return Failure{q.error()};
    if (!q.value().next())
        return std::optional<int>();
    return std::optional<int>(q.value().value(0).toInt());
}

Result<QStringList> EmployeeNames() {
    Result<QSqlQuery> q =
        RunBound(GetConnection(),
                 QStringLiteral("SELECT ifnull(LastName, '') || ' ' || ifnull(FirstName, '') FROM Employees "
                                "ORDER BY LastName"));
    if (!q)
        return Failure{q.error()};
    QStringList names;
    while (q.value().next())
        names.append(q.value().value(0).toString());
    return names;
}

Result<QStringList> TaskNames() {
    Result<QSqlQuery> q = RunBound(
        GetConnection(),
        QStringLiteral("SELECT TaskName FROM tbl_Tasks WHERE TaskName IS NOT NULL ORDER BY TaskName"));
    if (!q)
        return Failure{q.error()};
    QStringList names;
    while (q.value().next())
        names.append(q.value().value(0).toString());
    return names;
}

Result<QList<BookingCustomer>> CustomersStartingWith(const QString& text, int limit) {
    Result<QSqlQuery> q = RunBound(GetConnection(),
                                   QStringLiteral("SELECT CompanyName, ContactName, Phone FROM Customers "
                                                  "WHERE CompanyName >= ? AND CompanyName < ? "
                                                  "ORDER BY CompanyName LIMIT ?"),
                                   {text, text + QStringLiteral("\U0010FFFF"), limit});
    if (!q)
        return Failure{q.error()};
    QList<BookingCustomer> customers;
    while (q.value().next())
        customers.append(
            {q.value().value(0).toString(), q.value().value(1).toString(), q.value().value(2).toString()});
    return customers;
}

Result<std::optional<Appointment>> FindOverlap(const QString& employee, QDate day, const book::RowSpan& rows,
                                               qint64 except) {
    Result<QList<Appointment>> booked = AppointmentsOf(employee, day, day);
    if (!booked)
        return Failure{booked.error()};
    for (const Appointment& a : booked.value()) {
        if (a.id != except && a.rows().overlaps(rows))
            return std::optional<Appointment>(a);
    }
    return std::optional<Appointment>();
}

Result<qint64> InsertAppointment(const NewAppointment& a, int length) {
    const QString freeText = a.freeText.trimmed().isEmpty() ? kNoFreeText : a.freeText.trimmed();
    Result<QSqlQuery> q = RunBound(
        GetConnection(),
        QStringLiteral(
            "INSERT INTO tbl_Appointments (Employee, Customer, Task, FreeText, TanLength, Complete, "
            "StartTime, StartMinutes, \"Date\", Length, SeriesID) VALUES (?, ?, ?, ?, ?, 0, ?, ?, ?, "
            "?, ?)"),
        {a.employee.trimmed(), a.customer.trimmed(), a.task.trimmed(), freeText, a.tanLength,
         book::label(a.startMinutes), a.startMinutes, a.date, length,
         a.seriesId != 0 ? QVariant(a.seriesId) : QVariant()});
    if (!q)
        return Failure{q.error()};
    return q.value().lastInsertId().toLongLong();
}

Result<qint64> BookAppointment(const NewAppointment& a) {
    if (a.customer.trimmed().isEmpty())
        return Failure{kNeedCustomer};
    if (a.task.trimmed().isEmpty())
        return Failure{kNeedService};
    if (!dates::isStorable(a.date))
        return Failure{dates::unstorableText(a.date)};
    if (!book::startsInBook(a.startMinutes))
        return Failure{book::outsideHoursText()};
    TransactionScope scope(GetConnection());
    if (!scope.started())
        return Failure{scope.error()};
    Result<std::optional<int>> length = TaskLength(a.task);
    if (!length)
        return Failure{length.error()};
    if (!length.value())
        return Failure{kNeedService}; // a length nobody knows would be checked against nothing
    Result<std::optional<Appointment>> overlap =
        FindOverlap(a.employee, a.date, book::paintedRows(a.startMinutes, *length.value()));
    if (!overlap)
        return Failure{overlap.error()};
    if (overlap.value())
        return Failure{kSlotTaken};
    Result<qint64> id = InsertAppointment(a, *length.value());
    if (!id)
        return id;
    if (Result<void> done = scope.commit(); !done)
        return Failure{done.error()};
    return id;
}

Result<bool> MoveAppointment(qint64 id, const QString& employee, QDate day, int startMinutes) {
    if (!dates::isStorable(day))
        return Failure{dates::unstorableText(day)};
    QSqlDatabase db = GetConnection();
    TransactionScope scope(db);
    if (!scope.started())
        return Failure{scope.error()};
    Result<std::optional<Appointment>> found = FindAppointment(id);
    if (!found)
        return Failure{found.error()};
    if (!found.value())
        return false;
    const book::RowSpan rows = book::paintedRows(startMinutes, found.value()->length);
    if (rows.isEmpty())
        return false;
    Result<std::optional<Appointment>> overlap = FindOverlap(employee, day, rows, id);
    if (!overlap)
        return Failure{overlap.error()};
    if (overlap.value())
        return false;
    Result<int> moved = changed(RunBound(
        db,
        QStringLiteral(
            "UPDATE tbl_Appointments SET Employee = ?, StartTime = ?, StartMinutes = ?, \"Date\" = ? "
            "WHERE \"Index\" = ?"),
        {employee.trimmed(), book::label(startMinutes), startMinutes, day, id}));
    if (!moved)
        return Failure{moved.error()};
    if (Result<void> done = scope.commit(); !done)
        return Failure{done.error()};
    return moved.value() > 0;
}

Result<void> SetCompleted(qint64 id, bool complete, const QString& freeText) {
    Result<int> n = changed(
        RunBound(GetConnection(),
                 QStringLiteral("UPDATE tbl_Appointments SET Complete = ?, FreeText = ? WHERE \"Index\" = ?"),
                 {complete ? 1 : 0, freeText, id}));
    if (!n)
        return Failure{n.error()};
    return success();
}

Result<void> SetFreeText(qint64 id, const QString& freeText) {
    Result<int> n = changed(RunBound(
        GetConnection(), QStringLiteral("UPDATE tbl_Appointments SET FreeText = ? WHERE \"Index\" = ?"),
        {freeText, id}));
    if (!n)
        return Failure{n.error()};
    return success();
}

Result<void> SetMemoField(qint64 id, MemoField field, const QString& text) {
    static const char* const names[] = {"Info",        "NewCustomer",   "ReturnCustomer",
                                        "Maintenance", "WinterVisitor", "EmployeeRequest"};
    const QString column = QString::fromLatin1(names[int(field)]);
    Result<int> n = changed(RunBound(
        GetConnection(), QStringLiteral("UPDATE tbl_Appointments SET %1 = ? WHERE \"Index\" = ?").arg(column),
        {text, id}));
    if (!n)
        return Failure{n.error()};
    return success();
}

Result<void> SaveMemo(qint64 id, const Memo& memo) {
    Result<int> n = changed(RunBound(
        GetConnection(),
        QStringLiteral(
            "UPDATE tbl_Appointments SET Info = ?, NewCustomer = ?, ReturnCustomer = ?, Maintenance = ?, "
            "WinterVisitor = ?, EmployeeRequest = ? WHERE \"Index\" = ?"),
        {memo.info, memo.newCustomer, memo.returnCustomer, memo.maintenance, memo.winterVisitor,
         memo.employeeRequest, id}));
    if (!n)
        return Failure{n.error()};
    return success();
}

Result<bool> DeleteAppointment(qint64 id) {
    Result<int> n = changed(
        RunBound(GetConnection(), QStringLiteral("DELETE FROM tbl_Appointments WHERE \"Index\" = ?"), {id}));
    if (!n)
        return Failure{n.error()};
    return n.value() > 0;
}

Result<LaterOccurrences> FindLaterOccurrences(const Appointment& a) {
    QSqlDatabase db = GetConnection();
    LaterOccurrences later;
    if (a.seriesId != 0) {
        later.bySeriesId = true;
        Result<QSqlQuery> q =
            RunBound(db,
                     QStringLiteral("SELECT \"Index\" FROM tbl_Appointments WHERE SeriesID = ? "
                                    "AND \"Date\" > ? ORDER BY \"Date\", \"Index\""),
                     {a.seriesId, dates::toIso(a.date)});
        if (!q)
            return Failure{q.error()};
        while (q.value().next())
            later.ids.append(q.value().value(0).toLongLong());
        return later;
    }
    // Rows of the same staff member, customer and start time after this one.
    Result<QSqlQuery> q =
        RunBound(db,
                 QStringLiteral("SELECT \"Index\", \"Date\" FROM tbl_Appointments WHERE "
                                "Employee = ? AND Customer = ? AND StartTime = ? AND \"Date\" > ? "
                                "ORDER BY \"Date\", \"Index\""),
                 {a.employee, a.customer, a.startTime, dates::toIso(a.date)});
    if (!q)
        return Failure{q.error()};
    QList<QPair<qint64, QDate>> candidates;
    while (q.value().next())
        candidates.append({q.value().value(0).toLongLong(),
                           dates::fromIso(q.value().value(1).toString()).value_or(QDate())});
    int step = 0;
    for (const auto& candidate : candidates) {
        for (int s : kSteps) {
            if (candidate.second == stepOn(a.date, s)) {
                step = s;
                break;
            }
        }
        if (step != 0)
            break;
    }
    if (step == 0)
        return later;
    // The dates of the next 48 steps (12 months), each from the one before.
    QSet<QDate> stepDates;
    QDate date = a.date;
    for (int i = 0; i < (step == 30 ? 12 : 48); ++i) {
        date = stepOn(date, step);
        stepDates.insert(date);
    }
    for (const auto& candidate : candidates) {
        if (stepDates.contains(candidate.second))
            later.ids.append(candidate.first);
    }
    return later;
}

Result<int> DeleteWithLaterOccurrences(const Appointment& a) {
    TransactionScope scope(GetConnection());
    if (!scope.started())
        return Failure{scope.error()};
    Result<LaterOccurrences> later = FindLaterOccurrences(a);
    if (!later)
        return Failure{later.error()};
    int deleted = 0;
    for (qint64 id : QList<qint64>{a.id} + later.value().ids) {
        Result<bool> gone = DeleteAppointment(id);
        if (!gone)
            return Failure{gone.error()};
        deleted += gone.value() ? 1 : 0;
    }
    if (Result<void> done = scope.commit(); !done)
        return Failure{done.error()};
    return deleted;
}

Result<int> ClearDay(const QString& employee, QDate day) {
    QSqlDatabase db = GetConnection();
    TransactionScope scope(db);
    if (!scope.started())
        return Failure{scope.error()};
    Result<int> n = changed(
        RunBound(db, QStringLiteral("DELETE FROM tbl_Appointments WHERE Employee = ? AND \"Date\" = ?"),
                 {employee.trimmed(), dates::toIso(day)}));
    if (!n)
        return n;
    if (Result<void> done = scope.commit(); !done)
        return Failure{done.error()};
    return n;
}

} // namespace braidmere::appts
