#pragma once

#include "core/Result.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace braidmere {

// The customers of the book are the names its appointments carry, in name order (letter case ignored, as
// the book matches them). They are read one at a time on the Customer index, never listed whole, so the
// look-up opens as fast on ten years of appointments as on ten.
enum class CustomerStep { First, Previous, Next, Last };
// The customer a step leads to from `from` (Previous and Next; First and Last ignore it); nothing when
// there is none that way.
Result<std::optional<QString>> StepBookCustomer(CustomerStep step, const QString& from = {});
// The customer's place among the book's customers in name order, 1 for the first. It counts the names up
// to this one on the index: the screen asks it only on a jump (a pick, a find, Last), and counts its
// steps itself.
Result<qint64> BookCustomerPosition(const QString& customer);
// The first customer, in name order, whose name contains the typed text anywhere, letter case ignored;
// nothing when none does.
Result<std::optional<QString>> FindBookCustomer(const QString& typed);

// The statement of one customer's appointments by date and start, with its value bound, and the columns
// it reads (of tbl_Appointments): Customer, Task, Date, StartTime, Length, TanLength, Employee and Info.
const QString& CustomerAppointmentsSql();
const QStringList& CustomerAppointmentColumns();

} // namespace braidmere
