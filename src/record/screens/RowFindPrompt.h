#pragma once

#include <QString>

#include <functional>

namespace braidmere {

class RecordSession;

// A record screen's find by part of a column: asks for the text with `prompt`; an empty answer (or Cancel)
// does nothing; otherwise the first row, in the screen's order, whose column holds the text anywhere (every
// character standing for itself) becomes current, or `missing` followed by the text is said. `beforeMove`
// runs once a row is found and may stop the move (it has said why).
void FindRowPrompt(RecordSession& rows, const QString& column, const QString& prompt, const QString& missing,
                   const std::function<bool()>& beforeMove = {});

} // namespace braidmere
