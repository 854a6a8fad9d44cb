#pragma once

#include <QByteArray>

class QFont;
class QTextDocument;
class QTextDocumentFragment;

namespace braidmere {

// Writes Rich Text Format as a rich-text box does: each paragraph with its alignment and indents, each
// run of text with its font face and size, bold, italic, underline, strike-out and colour. Characters
// outside plain ASCII are written as Unicode with a Windows Latin-1 fallback, so older readers still
// show accented letters. RtfReader reads back everything written here.
class RtfWriter {
public:
    static QByteArray write(const QTextDocument& document);
    // A piece of a document (a copied selection); text without a font of its own is in defaultFont.
    static QByteArray write(const QTextDocumentFragment& fragment, const QFont& defaultFont);
};

} // namespace braidmere
