#pragma once

#include "appointments/BookLayout.h"
#include "core/Dates.h"
#include "core/TimeOfDay.h"
#include "data/Connections.h"
#include "data/DataTesting.h"

#include <QDate>
#include <QTest>

// Small fixtures for the appointment book tests: staff, tasks and appointment rows written straight
// into the database, as the book would find them.
namespace braidmere::test {

// The day the book tests work on.
inline const QDate kDay(2026, 3, 10);

inline void addStaff(const QString& first, const QString& last) {
    QCOMPARE(run(GetConnection(),
                 QStringLiteral("INSERT INTO tbl_Personnel (FirstName, LastName) VALUES (?, ?)"),
                 {first, last}),
             QString());
}

inline void addTask(const QString& name, int length) {
    QCOMPARE(run(GetConnection(), QStringLiteral("INSERT INTO tbl_Tasks (TaskName, Length) VALUES (?, ?)"),
                 {name, length}),
             QString());
}

// An appointment row as an older release wrote it or as the book writes it; the minutes are read from
// the label. Returns its Index.
inline qint64 addAppointment(const QString& employee, QDate day, const QString& start,
                             const QString& customer, const QString& task, int length, bool complete = false,
                             const QString& freeText = QStringLiteral("555-0100"), qint64 seriesId = 0) {
    const std::optional<int> minutes = timeofday::parseMinutes(start);
    QSqlQuery q(GetConnection());
    q.prepare(
        QStringLiteral("INSERT INTO tbl_Appointments (\"Date\", StartTime, StartMinutes, Employee, Customer, "
                       "Task, Length, Complete, FreeText, SeriesID) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
    for (const QVariant& v :
         QVariantList{dates::toIso(day), start, minutes ? QVariant(*minutes) : QVariant(), employee, customer,
                      task, length, complete ? 1 : 0, freeText, seriesId ? QVariant(seriesId) : QVariant()})
        q.addBindValue(v);
    if (!q.exec())
        qWarning("%s", qPrintable(q.lastError().text()));
    return q.lastInsertId().toLongLong();
}

inline int appointmentCount() {
    return scalar(GetConnection(), QStringLiteral("SELECT count(*) FROM tbl_Appointments")).toInt();
}

} // namespace braidmere::test
