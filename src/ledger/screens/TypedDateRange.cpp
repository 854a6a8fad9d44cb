/*
 * Reads the two typed boxes of a report screen as a pair of dates, saying why through the prompts
 * and giving nothing when it cannot.
 */
#include "ledger/screens/TypedDateRange.h"

#include "core/AppContext.h"
#include "core/Dates.h"

namespace braidmere {

std::optional<std::pair<QDate, QDate>> TypedDateRange(const QString& first, const QString& last) {
    const QString from = first.trimmed();
    const QString to = last.trimmed();
    // Both boxes empty gets one message of its own; a single empty box is named by the loop below.
    if (from.isEmpty() && to.isEmpty()) {
        app().prompts().inform(QStringLiteral(" You must enter a range of dates."));
        return std::nullopt;
    }
    std::pair<QDate, QDate> range;
    // The first box is checked before the last, so only the first problem found is reported. Each
    // tuple carries a pointer into `range`, so the loop fills both halves.
    for (const auto& [typed, date, caption] : {std::tuple(from, &range.first, QStringLiteral("first")),
                                               std::tuple(to, &range.second, QStringLiteral("last"))}) {
        if (typed.isEmpty()) {
            app().prompts().inform(QStringLiteral(" You must enter the %1 date of the range.").arg(caption));
            return std::nullopt;
        }
        const std::optional<QDate> read = dates::parse(typed);
        if (!read || !dates::isStorable(*read)) {
            app().prompts().inform(QStringLiteral(" The %1 date \"%2\" is not a date.").arg(caption, typed));
            return std::nullopt;
        }
        *date = *read;
    }
    return range;
}

} // namespace braidmere
