#pragma once

#include "core/Result.h"

#include <QByteArray>

class QTextCursor;
class QTextDocument;

namespace braidmere {

// Reads Rich Text Format as a rich-text box or a word processor writes it: paragraphs with their
// alignment and indents, bold, italic, underline, strike-out, font face and size, colour, line breaks,
// tabs, character escapes in the Windows Latin-1 code page and Unicode characters. Pictures, tables'
// layout, headers, footers, style sheets, document information and field instructions are passed over
// (a field's shown result is kept); a list item keeps the bullet or number its writer spelled out.
class RtfReader {
public:
    // Whether the data starts as rich text does ("{\rtf").
    static bool isRtf(const QByteArray& data);
    // Replaces the document's content with the rich text. Fails, leaving the document as it was, when
    // the data is not rich text.
    static Result<void> read(const QByteArray& data, QTextDocument& document);
    // Inserts the rich text at the cursor, replacing its selection.
    static Result<void> insert(const QByteArray& data, QTextCursor& cursor);
};

} // namespace braidmere
