#pragma once

#include "core/Result.h"
#include "staff/DateRangeText.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QVariant>

// The contractors' rent periods (`BoothRental1`), tied to a contractor by last name: every contractor
// with that last name shares them.
namespace braidmere::RentalPeriods {

struct Contractor {
    QVariant key; // the contractor's hidden key
    QString lastName;
};
// Every contractor, in the order they were entered, for the pick list.
Result<QList<Contractor>> Contractors();

// Deletes these periods, all of them or, when one cannot be deleted, none.
Result<void> Delete(const QVariantList& keys);

using Range = DateRangeText::Range;
// The report's range from the two date boxes' texts: both empty asks for a contractor and a range; one
// empty, or not a date, is named.
Result<Range> ReadRange(const QString& from, const QString& to);

} // namespace braidmere::RentalPeriods
