/*
 * Turns the texts of a screen's two date boxes into a Range of two valid dates, or into the one
 * message the screen should show.
 */
#include "staff/DateRangeText.h"

#include "core/Dates.h"

namespace braidmere::DateRangeText {

Result<Range> Read(const QString& from, const QString& to, const QString& bothEmpty) {
    const QString first = from.trimmed();
    const QString last = to.trimmed();
    // Because both texts are trimmed first, boxes holding only blanks count as empty.
    if (first.isEmpty() && last.isEmpty())
        return Failure{bothEmpty};
    const auto day = [](const QString& text, const char* which, const char* example) -> Result<QDate> {
        if (text.isEmpty())
            return Failure{QStringLiteral("Enter the %1 date of the range, for example %2.")
                               .arg(QLatin1String(which), QLatin1String(example))};
        const std::optional<QDate> read = dates::parse(text);
        // A parse that returns a date Qt marks invalid is refused in the same way as no date at
        // all.
        if (!read || !read->isValid())
            return Failure{
                QStringLiteral("The %1 date of the range, \"%2\", is not a date. Enter it as in %3.")
                    .arg(QLatin1String(which), text, QLatin1String(example))};
        return *read;
    };
    // The first date is checked before the last, so when both are wrong only the first one's
    // message comes back.
    const Result<QDate> begin = day(first, "first", "4/5/02");
    if (!begin)
        return Failure{begin.error()};
    const Result<QDate> end = day(last, "last", "5/5/02");
    if (!end)
        return Failure{end.error()};
    return Range{begin.value(), end.value()};
}

} // namespace braidmere::DateRangeText
