#pragma once

#include "core/Result.h"

#include <functional>

class QPainter;
class QTextDocument;

namespace braidmere {

// Margins in twips, each measured from its own edge of the paper.
struct RichTextMargins {
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;
};

// Prints the whole document with its formatting, from the painter's current page on, inside the same margins
// on every page and over as many pages as it needs. The caller has opened the page and may already have
// printed on it (fields above the notes); the caller also ends the document. newPage starts the next page
// (the line printer's, when the caller prints with one); by default the painter's paged device does.
// Returns the number of pages printed on, the current one included.
Result<int> PrintRichText(const QTextDocument& document, QPainter& painter, const RichTextMargins& margins,
                          const std::function<void()>& newPage = {});

} // namespace braidmere
