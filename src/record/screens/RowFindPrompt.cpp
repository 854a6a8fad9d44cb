/*
 * Asks for a text, finds through FirstRowContaining the first row of the session's source that
 * holds it in the column, and makes that row current, telling each failure through the app's
 * prompts.
 */
#include "record/screens/RowFindPrompt.h"

#include "core/AppContext.h"
#include "record/RecordFind.h"
#include "record/RecordSession.h"

namespace braidmere {

void FindRowPrompt(RecordSession& rows, const QString& column, const QString& prompt, const QString& missing,
                   const std::function<bool()>& beforeMove) {
    const std::optional<QString> typed = app().prompts().input({.prompt = prompt});
    if (!typed || typed->isEmpty())
        return;
    const Result<std::optional<QVariant>> found =
        FirstRowContaining(rows.cursor().database(), rows.source(), column, *typed);
    if (!found) {
        app().prompts().inform(found.error());
        return;
    }
    if (!found.value()) {
        app().prompts().inform(missing + *typed);
        return;
    }
    if (beforeMove && !beforeMove())
        return;
    // A failed move that has already told its reason (failure().said) is not told a second time.
    if (const Result<void> moved = rows.moveTo(*found.value()); !moved && !moved.failure().said)
        app().prompts().inform(moved.error());
}

} // namespace braidmere
