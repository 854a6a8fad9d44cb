#pragma once

#include "core/ColumnKind.h"
#include "core/Money.h"
#include "core/Result.h"
#include "core/ValueFormat.h"

#include <QVariant>

#include <optional>

// The one conversion between the three forms a value takes:
//   stored  what a column holds: money as INTEGER ten-thousandths, percentages as REAL, yes/no as 1/0,
//           dates as ISO text;
//   typed   what the program computes with: Money, Percent, Quantity, QDate, QDateTime, bool, qlonglong or
//           double, QString;
//   text    what a person reads and types: "$12.50", "7.5", "Yes", "3/14/2026".
// Grids, record screens, reports and statements all go through here, so a value reads the same
// everywhere.
namespace braidmere::values {

// The typed value of a stored one; NULL stays NULL. Fails for a stored value the kind cannot read (text in
// a money column, an amount with a fraction of a ten-thousandth, a date that is no date).
Result<QVariant> fromStored(ColumnKind kind, const QVariant& stored);

// The typed value of what a person typed (or an editor gave); nothing when it does not read as the kind.
// Empty text is NULL, except for yes/no, where it is no.
std::optional<QVariant> fromText(ColumnKind kind, const QVariant& typed);

// The stored form of a typed value, as statements bind it. Fails, naming the type, for a value that has no
// stored form, so nothing is ever written as an empty text by mistake.
Result<QVariant> toStored(const QVariant& typed);

// The stored form of typed text: fromText, then toStored.
std::optional<QVariant> storedFromText(ColumnKind kind, const QVariant& typed);

// How a kind is shown when nothing else is asked for: money as "Currency", percentages and numbers as
// plain numbers, yes/no as "Yes"/"No", dates as M/d/yyyy.
const ValueFormat& displayFormat(ColumnKind kind);

// The text of a stored value of the kind, in the format (the kind's own when none is given). A stored value
// the kind cannot read shows as it stands; NULL shows nothing (and "No" for yes/no).
QString display(ColumnKind kind, const QVariant& stored, const ValueFormat* format = nullptr);

// The stored value as an edit box takes it: "1234.50", "7.5", "3/14/2026".
QString editText(ColumnKind kind, const QVariant& stored);

// A money column's stored ten-thousandths as Money; NULL, an amount never set, reads as 0.
Money storedMoney(const QVariant& stored);

// Whether the value holds a whole number of any integer type (not bool).
bool isIntegral(const QVariant& value);

} // namespace braidmere::values
