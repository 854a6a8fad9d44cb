#pragma once

#include "core/PrintTarget.h"
#include "core/Result.h"

class QTextDocument;

namespace braidmere {

// Prints a text document with its formatting as one job, inside one-inch margins on every page;
// returns the number of pages. Used by the document windows and the help page.
Result<int> printTextDocument(const QTextDocument& document, const PrintTarget& target);

// What the user is told when a print job fails.
QString printFailedMessage();

} // namespace braidmere
