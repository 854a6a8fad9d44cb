/*
 * Reads and writes tbl_Appointments and the personnel, task and customer tables the appointment
 * book uses. Each call takes its connection from GetConnection and returns a Result that carries a
 * database error as a Failure. Readers take columns by position, so each SELECT's column order
 * must match its reader: readRow follows kColumns, and readEntries follows its own shorter list.
 * Booking, moving and the multi-row deletes do their checks and writes inside one
 * TransactionScope, and a return before commit() commits nothing. FindLaterOccurrences finds
 * repeats by SeriesID, or, for rows without one, by guessing the step between dates.
 */
#include "appointments/AppointmentRecords.h"

#include "core/Dates.h"
#include "data/Connections.h"
#include "data/DataAccess.h"
#include "data/TransactionScope.h"

#include <QPair>
#include <QSet>
#include <QVariant>

namespace braidmere::appts {

namespace {

// The order here is the order readRow reads, from Index at 0 to SeriesID at 17; adding or moving a
// column means changing both.
const QString kColumns = QStringLiteral(
    "\"Index\", \"Date\", StartTime, StartMinutes, Employee, Customer, Task, Length, Complete, FreeText, "
    "Info, "
    "TanLength, EmployeeRequest, NewCustomer, ReturnCustomer, Maintenance, WinterVisitor, SeriesID");

Appointment readRow(const DataRow& row) {
    Appointment a;
    a.id = row.int64(0);
    // An unreadable date becomes a null QDate instead of failing the whole read.
    a.date = dates::fromIso(row.text(1)).value_or(QDate());
    a.startTime = row.text(2);
    // A NULL StartMinutes leaves startMinutes empty, which Appointment::rows turns into no rows.
    if (!row.isNull(3))
        a.startMinutes = int(row.int64(3));
    a.employee = row.text(4);
    a.customer = row.text(5);
    a.task = row.text(6);
    a.length = int(row.int64(7));
    // Any nonzero value counts as complete.
    a.complete = row.int64(8) != 0;
    a.freeText = row.text(9);
    a.info = row.text(10);
    a.tanLength = int(row.int64(11));
    a.employeeRequest = row.text(12);
    a.newCustomer = row.text(13);
    a.returnCustomer = row.text(14);
    a.maintenance = row.text(15);
    a.winterVisitor = row.text(16);
    a.seriesId = row.int64(17);
    return a;
}

// The whole rows that meet the condition, in booking order: the text of one condition, made once.
QString appointmentsWhere(const QString& where) {
    // The condition is pasted into the text, so callers write placeholders and bind their values
    // separately.
    return QStringLiteral("SELECT %1 FROM tbl_Appointments WHERE %2 ORDER BY \"Index\"").arg(kColumns, where);
}

// Collects every row through readRow; if the read fails, only the error comes back and the rows
// already read are dropped.
Result<QList<Appointment>> readAll(QSqlDatabase db, const Statement& statement) {
    QList<Appointment> rows;
    Result<void> read = Read(db, statement, [&rows](const DataRow& row) { rows.append(readRow(row)); });
    if (!read)
        return Failure{read.error()};
    return rows;
}

// where is pasted into the SQL and values are bound to its placeholders; the SELECT lists only the
// nine columns a book entry holds, in the order the lambda reads them.
Result<QList<BookEntry>> readEntries(QSqlDatabase db, const QString& where, const QVariantList& values) {
    QList<BookEntry> entries;
    // The rows of one fill share a few dates: each date text is read once. They share their staff and
    // tasks too: a busy day's hundreds of entries hold a few dozen distinct names, each made once, which
    // also makes the next fill's freeing of them cheap.
    SharedTexts shared;
    // The last date text and its parsed QDate; a row whose date text equals the previous one
    // reuses the parse, so a day's 300 entries from BookEntriesOn parse their date once.
    QString dateText;
    QDate date;
    Result<void> read = Read(db,
                             {QStringLiteral("SELECT \"Index\", \"Date\", Employee, StartMinutes, Length, "
                                             "Complete, Customer, Task, FreeText FROM tbl_Appointments "
                                             "WHERE %1 ORDER BY \"Index\"")
                                  .arg(where),
                              values},
                             [&](const DataRow& row) {
                                 // The entry is added first and then filled in place, so each line
                                 // below writes into the list's own element.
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
                                 // The customer is read as its own text, not through shared like
                                 // the staff, task and free text.
                                 e.customer = row.text(6);
                                 e.task = shared.text(row, 7);
                                 e.freeText = shared.text(row, 8);
                             });
    if (!read)
        return Failure{read.error()};
    return entries;
}

// The rows an update or delete changed.
Result<int> changed(QSqlDatabase db, const Statement& statement) {
    // The count is what Write reports as changed; DeleteAppointment and MoveAppointment read 0 as
    // no such row.
    Result<Written> written = Write(db, statement);
    if (!written)
        return Failure{written.error()};
    return int(written.value().changed);
}

// The steps older series were booked with, in the order they are tried; 30 stands for one month.
constexpr int kSteps[] = {7, 14, 21, 28, 42, 56, 84, 30};

// Step 30 adds a calendar month through addMonths; any other step adds that many days.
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
                 // First and last name joined by a space, trimmed so that a missing part leaves no
                 // stray blank.
                 staff.append({row.int64(0), row.text(1).trimmed()});
             });
    if (!read)
        return Failure{read.error()};
    return staff;
}

Result<QList<BookEntry>> BookEntriesOn(QDate day) {
    // The day is bound as ISO text, the same form readEntries parses back with fromIso.
    return readEntries(GetConnection(), QStringLiteral("\"Date\" = ?"), {dates::toIso(day)});
}

Result<QList<BookEntry>> BookEntriesOf(const QString& employee, QDate first, QDate last) {
    // BETWEEN compares ISO texts, which sort like the dates they hold, and it includes both first
    // and last; the name is trimmed as it is when written.
    return readEntries(GetConnection(), QStringLiteral("Employee = ? AND \"Date\" BETWEEN ? AND ?"),
                       {employee.trimmed(), dates::toIso(first), dates::toIso(last)});
}

Result<QList<Appointment>> AppointmentsOf(const QString& employee, QDate first, QDate last) {
    // Built on the first call only, then reused for every later call.
    static const QString sql = appointmentsWhere(QStringLiteral("Employee = ? AND \"Date\" BETWEEN ? AND ?"));
    return readAll(GetConnection(), {sql, {employee.trimmed(), dates::toIso(first), dates::toIso(last)}});
}

Result<std::optional<Appointment>> FindAppointment(qint64 id) {
    static const QString sql = appointmentsWhere(QStringLiteral("\"Index\" = ?"));
    // Only the first row found is returned.
    Result<QList<Appointment>> rows = readAll(GetConnection(), {sql, {id}});
    if (!rows)
        return Failure{rows.error()};
    if (rows.value().isEmpty())
        return std::optional<Appointment>();
    return std::optional<Appointment>(rows.value().first());
}

Result<std::optional<int>> TaskLength(const QString& task) {
    // ORDER BY RowKey LIMIT 1 picks one row when a task name appears more than once.
    Result<QVariant> length =
        ReadValue(GetConnection(),
                  {QStringLiteral("SELECT Length FROM tbl_Tasks WHERE TaskName = ? ORDER BY RowKey LIMIT 1"),
                   {task.trimmed()}});
    if (!length)
        return Failure{length.error()};
    // An invalid value means no task of that name, given back as an empty optional.
    if (!length.value().isValid())
        return std::optional<int>();
    return std::optional<int>(length.value().toInt());
}

// Names are last name first, sorted by LastName; a missing part leaves an untrimmed leading or
// trailing space.
Result<QStringList> EmployeeNames() {
    QStringList names;
    Result<void> read = Read(GetConnection(),
                             {QStringLiteral("SELECT ifnull(LastName, '') || ' ' || ifnull(FirstName, '') "
                                             "FROM Employees ORDER BY LastName")},
                             [&names](const DataRow& row) { names.append(row.text(0)); });
    if (!read)
        return Failure{read.error()};
    return names;
}

Result<QStringList> TaskNames() {
    QStringList names;
    Result<void> read =
        Read(GetConnection(),
             {QStringLiteral("SELECT TaskName FROM tbl_Tasks WHERE TaskName IS NOT NULL ORDER BY TaskName")},
             [&names](const DataRow& row) { names.append(row.text(0)); });
    if (!read)
        return Failure{read.error()};
    return names;
}

Result<QList<BookingCustomer>> CustomersStartingWith(const QString& text, int limit) {
    QList<BookingCustomer> customers;
    // A prefix search written as a range: CompanyName at least text and below text followed by
    // U+10FFFF, the highest code point. For example, "Sm" matches "Smith" but not "Sn".
    Result<void> read = Read(GetConnection(),
                             {QStringLiteral("SELECT CompanyName, ContactName, Phone FROM Customers "
                                             "WHERE CompanyName >= ? AND CompanyName < ? "
                                             "ORDER BY CompanyName LIMIT ?"),
                              {text, text + QStringLiteral("\U0010FFFF"), limit}},
                             [&customers](const DataRow& row) {
                                 customers.append({row.text(0), row.text(1), row.text(2)});
                             });
    if (!read)
        return Failure{read.error()};
    return customers;
}

Result<std::optional<Appointment>> FindOverlap(const QString& employee, QDate day, const book::RowSpan& rows,
                                               qint64 except) {
    // Reads the staff member's whole day and tests each row's rows against the given span; except
    // skips the row being moved, so it never collides with itself.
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
    // An empty or blank free text is stored as kNoFreeText instead.
    const QString freeText = a.freeText.trimmed().isEmpty() ? kNoFreeText : a.freeText.trimmed();
    // Complete is written as 0 in the SQL itself; StartTime is the label made from startMinutes,
    // so the two columns agree; a seriesId of 0 is stored as NULL.
    Result<Written> inserted =
        Write(GetConnection(),
              {QStringLiteral(
                   "INSERT INTO tbl_Appointments (Employee, Customer, Task, FreeText, TanLength, Complete, "
                   "StartTime, StartMinutes, \"Date\", Length, SeriesID) VALUES (?, ?, ?, ?, ?, 0, ?, ?, ?, "
                   "?, ?)"),
               {a.employee.trimmed(), a.customer.trimmed(), a.task.trimmed(), freeText, a.tanLength,
                book::label(a.startMinutes), a.startMinutes, a.date, length,
                a.seriesId != 0 ? QVariant(a.seriesId) : QVariant()}});
    if (!inserted)
        return Failure{inserted.error()};
    // newKey is the inserted row's key; 0 when Write reports none.
    return inserted.value().newKey.value_or(0);
}

Result<qint64> BookAppointment(const NewAppointment& a) {
    // The checks that need no database come first, so a refused booking never opens a transaction.
    if (a.customer.trimmed().isEmpty())
        return Failure{kNeedCustomer};
    if (a.task.trimmed().isEmpty())
        return Failure{kNeedService};
    if (!dates::isStorable(a.date))
        return Failure{dates::unstorableText(a.date)};
    if (!book::startsInBook(a.startMinutes))
        return Failure{book::outsideHoursText()};
    // The length lookup, the overlap check and the insert run in one transaction and are committed
    // together.
    TransactionScope scope(GetConnection());
    if (!scope.started())
        return Failure{scope.error()};
    Result<std::optional<int>> length = TaskLength(a.task);
    if (!length)
        return Failure{length.error()};
    if (!length.value())
        return Failure{kNeedService}; // a length nobody knows would be checked against nothing
    // The new rows come from paintedRows of the start and the task's stored length, not from a
    // length given by the caller.
    Result<std::optional<Appointment>> overlap =
        FindOverlap(a.employee, a.date, book::paintedRows(a.startMinutes, *length.value()));
    if (!overlap)
        return Failure{overlap.error()};
    if (overlap.value())
        return Failure{kSlotTaken};
    Result<qint64> id = InsertAppointment(a, *length.value());
    // A failed insert returns before commit.
    if (!id)
        return id;
    if (Result<void> done = scope.commit(); !done)
        return Failure{done.error()};
    return id;
}

// Returns false, not a failure, when no row has this id, when the new rows would be empty or when
// the slot is taken; true only when the update changed a row.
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
    // The appointment keeps its stored length; only its staff member, day and start change.
    const book::RowSpan rows = book::paintedRows(startMinutes, found.value()->length);
    if (rows.isEmpty())
        return false;
    // Passing id as except keeps the appointment from blocking itself; for example, moving 9:00 to
    // 9:15 overlaps its own old place and is still allowed.
    Result<std::optional<Appointment>> overlap = FindOverlap(employee, day, rows, id);
    if (!overlap)
        return Failure{overlap.error()};
    if (overlap.value())
        return false;
    // StartTime and StartMinutes are written from the same value, as on insert.
    Result<int> moved = changed(
        db, {QStringLiteral(
                 "UPDATE tbl_Appointments SET Employee = ?, StartTime = ?, StartMinutes = ?, \"Date\" = ? "
                 "WHERE \"Index\" = ?"),
             {employee.trimmed(), book::label(startMinutes), startMinutes, day, id}});
    if (!moved)
        return Failure{moved.error()};
    if (Result<void> done = scope.commit(); !done)
        return Failure{done.error()};
    return moved.value() > 0;
}

// The free text is replaced each time completion is set; a count of 0 changed rows is still
// success.
Result<void> SetCompleted(qint64 id, bool complete, const QString& freeText) {
    Result<int> n =
        changed(GetConnection(),
                {QStringLiteral("UPDATE tbl_Appointments SET Complete = ?, FreeText = ? WHERE \"Index\" = ?"),
                 {complete ? 1 : 0, freeText, id}});
    if (!n)
        return Failure{n.error()};
    return success();
}

// Succeeds even when no row has this id.
Result<void> SetFreeText(qint64 id, const QString& freeText) {
    Result<int> n = changed(
        GetConnection(),
        {QStringLiteral("UPDATE tbl_Appointments SET FreeText = ? WHERE \"Index\" = ?"), {freeText, id}});
    if (!n)
        return Failure{n.error()};
    return success();
}

Result<void> SetMemoField(qint64 id, MemoField field, const QString& text) {
    // One update per field, each text made once.
    static const QStringList updates = [] {
        QStringList all;
        for (const char* column :
             {"Info", "NewCustomer", "ReturnCustomer", "Maintenance", "WinterVisitor", "EmployeeRequest"})
            all << QStringLiteral("UPDATE tbl_Appointments SET %1 = ? WHERE \"Index\" = ?")
                       .arg(QLatin1String(column));
        return all;
    }();
    // updates.at(int(field)) needs MemoField's values to run 0 to 5 in the order of the column
    // list above, from Info to EmployeeRequest.
    Result<int> n = changed(GetConnection(), {updates.at(int(field)), {text, id}});
    if (!n)
        return Failure{n.error()};
    return success();
}

// Writes all six memo columns in one update, so an empty field in memo overwrites the stored text,
// unlike SetMemoField, which touches one column.
Result<void> SaveMemo(qint64 id, const Memo& memo) {
    Result<int> n = changed(
        GetConnection(),
        {QStringLiteral(
             "UPDATE tbl_Appointments SET Info = ?, NewCustomer = ?, ReturnCustomer = ?, Maintenance = ?, "
             "WinterVisitor = ?, EmployeeRequest = ? WHERE \"Index\" = ?"),
         {memo.info, memo.newCustomer, memo.returnCustomer, memo.maintenance, memo.winterVisitor,
          memo.employeeRequest, id}});
    if (!n)
        return Failure{n.error()};
    return success();
}

// True when a row was deleted; false when none had this id.
Result<bool> DeleteAppointment(qint64 id) {
    Result<int> n =
        changed(GetConnection(), {QStringLiteral("DELETE FROM tbl_Appointments WHERE \"Index\" = ?"), {id}});
    if (!n)
        return Failure{n.error()};
    return n.value() > 0;
}

// With a SeriesID, every later row of the series is taken, with no limit on how far ahead, and
// bySeriesId records that this way was used.
Result<LaterOccurrences> FindLaterOccurrences(const Appointment& a) {
    QSqlDatabase db = GetConnection();
    LaterOccurrences later;
    if (a.seriesId != 0) {
        later.bySeriesId = true;
        Result<void> read = Read(db,
                                 {QStringLiteral("SELECT \"Index\" FROM tbl_Appointments WHERE SeriesID = ? "
                                                 "AND \"Date\" > ? ORDER BY \"Date\", \"Index\""),
                                  {a.seriesId, dates::toIso(a.date)}},
                                 [&later](const DataRow& row) { later.ids.append(row.int64(0)); });
        if (!read)
            return Failure{read.error()};
        return later;
    }
    // Rows of the same staff member, customer and start time after this one.
    QList<QPair<qint64, QDate>> candidates;
    Result<void> read =
        Read(db,
             {QStringLiteral("SELECT \"Index\", \"Date\" FROM tbl_Appointments WHERE "
                             "Employee = ? AND Customer = ? AND StartTime = ? AND \"Date\" > ? "
                             "ORDER BY \"Date\", \"Index\""),
              {a.employee, a.customer, a.startTime, dates::toIso(a.date)}},
             [&candidates](const DataRow& row) {
                 candidates.append({row.int64(0), dates::fromIso(row.text(1)).value_or(QDate())});
             });
    if (!read)
        return Failure{read.error()};
    // The step is taken from the first candidate, in date order, that lies exactly one step after
    // this appointment; for example, a 9 May booking with candidates on 16 and 23 May gives a step
    // of 7.
    int step = 0;
    for (const auto& candidate : candidates) {
        // Steps are tried in kSteps order, so 28 days wins over a month when both land on the same
        // date, as 1 February plus 28 days and plus one month both do in a non-leap year.
        for (int s : kSteps) {
            if (candidate.second == stepOn(a.date, s)) {
                step = s;
                break;
            }
        }
        if (step != 0)
            break;
    }
    // No candidate lies one step away, so nothing counts as a later occurrence, even if matching
    // rows exist further on.
    if (step == 0)
        return later;
    // The dates of the next 48 steps (12 months), each from the one before.
    QSet<QDate> stepDates;
    QDate date = a.date;
    // A month step runs 12 times and any other step 48 times; for example, 48 steps of 14 days
    // reach 672 days ahead.
    for (int i = 0; i < (step == 30 ? 12 : 48); ++i) {
        // Each date steps from the one before, so month steps follow addMonths' clamping: in a
        // non-leap year 31 January goes to 28 February, then 28 March.
        date = stepOn(date, step);
        stepDates.insert(date);
    }
    for (const auto& candidate : candidates) {
        // Candidates off the pattern, such as a one-off booking at the same time, are left out, as
        // are those beyond the last step date.
        if (stepDates.contains(candidate.second))
            later.ids.append(candidate.first);
    }
    return later;
}

// Deletes this appointment and its later occurrences in one transaction; the count covers only
// rows actually deleted, so an id already gone adds 0.
Result<int> DeleteWithLaterOccurrences(const Appointment& a) {
    TransactionScope scope(GetConnection());
    if (!scope.started())
        return Failure{scope.error()};
    Result<LaterOccurrences> later = FindLaterOccurrences(a);
    if (!later)
        return Failure{later.error()};
    int deleted = 0;
    // This appointment's own id comes first, then the later ones in date order.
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

// Deletes every row of that staff member on that day, with no filter on task, and returns how many
// went.
Result<int> ClearDay(const QString& employee, QDate day) {
    QSqlDatabase db = GetConnection();
    TransactionScope scope(db);
    if (!scope.started())
        return Failure{scope.error()};
    Result<int> n =
        changed(db, {QStringLiteral("DELETE FROM tbl_Appointments WHERE Employee = ? AND \"Date\" = ?"),
                     {employee.trimmed(), dates::toIso(day)}});
    // A failed delete returns its failure without committing.
    if (!n)
        return n;
    if (Result<void> done = scope.commit(); !done)
        return Failure{done.error()};
    return n;
}

} // namespace braidmere::appts
