#pragma once

#include "core/AppContext.h"
#include "data/Connections.h"
#include "data/DataTesting.h"
#include "staff/StaffTesting.h"
#include "staff/screens/EmployeePickerScreen.h"
#include "staff/screens/TimeClockScreen.h"
#include "support/TestFiles.h"

#include <QStringList>
#include <QVariantList>

namespace braidmere::test {

// A schedule period with Monday's times only, as the time clock's tests keep them.
inline void addPeriod(int id, int employee, const QString& lastName, const QString& begin, const QString& end,
                      const QString& mondayIn = QStringLiteral("9:00 AM"),
                      const QString& mondayOut = QStringLiteral("5:00 PM"), const QVariant& total = {}) {
    RUN_OK(GetConnection(),
           QStringLiteral("INSERT INTO EmpSchedule (EmpSchedID, EmployeeID, LastName, DateScheduledBegin, "
                          "DateScheduledEnd, MondayTime, MondayTimeE, AllTotalHours) "
                          "VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
           {id, employee, lastName, begin, end, mondayIn, mondayOut, total});
}

inline qint64 periodCount() {
    return scalar(GetConnection(), QStringLiteral("SELECT count(*) FROM EmpSchedule")).toLongLong();
}

// A stored column of a period.
inline QVariant periodValue(int id, const QString& column) {
    return scalar(GetConnection(),
                  QStringLiteral("SELECT %1 FROM EmpSchedule WHERE EmpSchedID = ?").arg(column), {id});
}

// The time clock's screens over a started database.
class TimeClockCase : public StaffScreenCase {
protected:
    // The user logged in with these rights areas ("8", "5:8").
    void logInWithAreas(const QByteArray& areas) {
        writeFile(homeFile(QStringLiteral("data.ini")), "[USER]:ann:Pw1:" + areas + ":E\r\n");
        app().setCurrentUser(QStringLiteral("ann"), QStringLiteral("Pw1"));
    }
    static TimeClockScreen* openTimeClock() {
        return qobject_cast<TimeClockScreen*>(registry().show(screens::EmpSched));
    }
    static EmployeePickerScreen* picker() {
        return qobject_cast<EmployeePickerScreen*>(registry().screen(screens::Form3));
    }
};

} // namespace braidmere::test
