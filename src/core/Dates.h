#pragma once

#include <QDate>
#include <QDateTime>
#include <QLocale>
#include <QString>
#include <QStringView>
#include <QVariantList>

#include <optional>

// Dates are shown and read in the US conventions whatever the machine's locale (the tax rules are US
// rules) and stored as ISO text.
namespace braidmere::dates {

// The locale dates, times and numbers are shown in (US English).
const QLocale& usLocale();

// Reads "M/d/yyyy", "M/d/yy" (00-29 are 2000s, 30-99 1900s), "M-d-yyyy" and ISO "yyyy-MM-dd".
std::optional<QDate> parse(QStringView text);

QString toUs(QDate date);     // "M/d/yyyy"
QString toDotted(QDate date); // "yyyy.MM.dd"
QString toLong(QDate date);   // "Sunday, December 13, 2026"

// Storage forms. A date is stored as "yyyy-MM-dd", so only the years 1 to 9999 can be stored.
bool isStorable(QDate date);
// Why a date that is not storable is refused: "The date ... cannot be stored: ...".
QString unstorableText(QDate date);
QString toIso(QDate date); // "yyyy-MM-dd"; empty for a date that is not storable
std::optional<QDate> fromIso(QStringView text);
QString toIsoDateTime(const QDateTime& moment); // "yyyy-MM-dd HH:mm:ss"
std::optional<QDateTime> fromIsoDateTime(QStringView text);

// A range of days, both whole, as the two values of "column >= ? AND column < ?" on a column that holds
// dates, or dates with a time of day, as ISO text: the first day, then pastDay(last). The condition is on
// the bare column, so the column's index serves it.
QVariantList dayRange(QDate from, QDate to);
// The text just above every stored value that begins with the day, and below every later day: the day's
// ISO text with its last digit raised by one ("2025-06-3:" for 6/30/2025). Not a date, so the last
// storable day has one too, where the day after it cannot be stored. Empty for a date that is not
// storable.
QString pastDay(QDate day);

// Expands a two-digit year the way the date boxes read it.
int expandYear(int twoDigitYear);

} // namespace braidmere::dates
