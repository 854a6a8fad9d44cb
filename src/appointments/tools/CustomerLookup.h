#pragma once

#include "core/Result.h"

#include <QSqlDatabase>
#include <QString>
#include <QStringList>

namespace braidmere {

// The customer names of the book, each once, in name order (as the book stores them: the look-up
// matches appointments by that text).
Result<QStringList> BookCustomers(QSqlDatabase db);

// The statement of one customer's appointments by date and start, with its value bound: Customer, Task,
// Date, StartTime, Length, TanLength, Employee and Info.
QString CustomerAppointmentsSql();

// The place in the list of the first name that contains the typed text anywhere, without regard to
// case; -1 when none does.
int FindCustomerContaining(const QStringList& customers, const QString& typed);

} // namespace braidmere
