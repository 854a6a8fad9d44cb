#pragma once

#include "appointments/Appointment.h"
#include "core/Result.h"

#include <QList>
#include <QString>

#include <optional>

// Reading and writing tbl_Appointments, tbl_Personnel and tbl_Tasks for the appointment book. Every
// write that could collide with another booking repeats the slot check inside its own transaction, so
// the book on screen is never the only guard against a double booking.
namespace braidmere::appts {

// The free text stored for an appointment booked or edited with none.
inline const QString kNoFreeText = QStringLiteral("000-0000");
// The messages of the booking checks.
inline const QString kNeedCustomer = QStringLiteral("You must have a customer name listed.");
inline const QString kNeedService = QStringLiteral("You must select a service from the drop down list.");
inline const QString kSlotTaken = QStringLiteral(
    "Cannot proceed - This appointment tries to overwite one or more existing appointment(s) Please "
    "review the amount of time allowed for the service you are trying to book.");

// One column of the day book: a tbl_Personnel row and its book name.
struct BookStaff {
    qint64 index = 0;
    QString name; // FirstName + " " + LastName, trimmed: the Employee text of its appointments
};

// The book staff in the table's own order (by key).
Result<QList<BookStaff>> ReadBookStaff();

// What a book cell shows of an appointment, and no more: a busy day repaints hundreds of them on every
// change of date, so the book reads only these columns.
struct BookEntry {
    qint64 id = 0; // Index
    QDate date;
    QString employee;
    std::optional<int> startMinutes;
    int length = 0;
    bool complete = false;
    QString customer;
    QString task;
    QString freeText;
};
// The book's entries of a day, every staff member, in the order they were booked.
Result<QList<BookEntry>> BookEntriesOn(QDate day);
// One staff member's book entries from first to last (both included), in the order they were booked.
Result<QList<BookEntry>> BookEntriesOf(const QString& employee, QDate first, QDate last);

// One staff member's appointments from first to last (both included), in the order they were booked.
Result<QList<Appointment>> AppointmentsOf(const QString& employee, QDate first, QDate last);
Result<std::optional<Appointment>> FindAppointment(qint64 id);

// The length of the task of that name (letter case ignored); nothing when no task has the name.
Result<std::optional<int>> TaskLength(const QString& task);
// The employees as the request and day-off lists show them: "LastName FirstName", by last name.
Result<QStringList> EmployeeNames();

// The task names in name order.
Result<QStringList> TaskNames();

// A customer the booking dialog offers: the names it shows and the phone it books under.
struct BookingCustomer {
    QString lastName;
    QString firstName;
    QString phone;
};
// The first `limit` customers whose last name starts with the text (letter case ignored), in last-name
// order, read from the name index.
Result<QList<BookingCustomer>> CustomersStartingWith(const QString& text, int limit);

// The first of the staff member's appointments on that day, in booking order, whose rows meet the
// span; `except` is left out (an appointment being moved). Nothing when the rows are free.
Result<std::optional<Appointment>> FindOverlap(const QString& employee, QDate day, const book::RowSpan& rows,
                                               qint64 except = 0);

struct NewAppointment {
    QString employee;
    QDate date;
    int startMinutes = 0;
    QString customer;
    QString task;
    QString freeText; // blank: kNoFreeText
    int tanLength = 0;
    qint64 seriesId = 0;
};

// Books one appointment: the task must be a task of the list (its length is copied), and the rows it
// takes must be free in the database. Returns the new Index.
Result<qint64> BookAppointment(const NewAppointment& appointment);
// The insert alone, for callers already inside a transaction that checked the rows; `length` is the
// task's.
Result<qint64> InsertAppointment(const NewAppointment& appointment, int length);

// Moves an appointment to another staff member, day or start time, keeping everything else. Its own
// length decides the rows it needs, and its present rows do not block it. False (and nothing changed)
// when those rows are taken or past the end of the book.
Result<bool> MoveAppointment(qint64 id, const QString& employee, QDate day, int startMinutes);

// Confirm or undo the confirm; the free text is saved with it as it stands.
Result<void> SetCompleted(qint64 id, bool complete, const QString& freeText);
Result<void> SetFreeText(qint64 id, const QString& freeText);

// The client memo fields.
enum class MemoField { Info, NewCustomer, ReturnCustomer, Maintenance, WinterVisitor, EmployeeRequest };
Result<void> SetMemoField(qint64 id, MemoField field, const QString& text);
struct Memo {
    QString info;
    QString newCustomer;
    QString returnCustomer;
    QString maintenance;
    QString winterVisitor;
    QString employeeRequest;
};
Result<void> SaveMemo(qint64 id, const Memo& memo);

// Deletes one appointment. False when it was already gone.
Result<bool> DeleteAppointment(qint64 id);

// The later occurrences a series delete of this appointment would remove. Rows booked with a series
// id are found by it. Older rows (no series id) are matched as the book always did: the first later
// row of the same staff member, customer and start time that lies 7, 14, 21, 28, 42, 56 or 84 days or
// one month on gives the step, and the occurrences are the rows on the next 48 steps (12 months).
struct LaterOccurrences {
    QList<qint64> ids;
    bool bySeriesId = false;
};
Result<LaterOccurrences> FindLaterOccurrences(const Appointment& appointment);
// Deletes the appointment and the later occurrences in one transaction; the number of rows deleted.
Result<int> DeleteWithLaterOccurrences(const Appointment& appointment);

// Deletes every row of the staff member on that day (time in, time out and day off included), in one
// transaction; the number deleted.
Result<int> ClearDay(const QString& employee, QDate day);

} // namespace braidmere::appts
