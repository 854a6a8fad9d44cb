#pragma once

#include "core/Result.h"

#include <QString>

class QTextDocument;

namespace braidmere {

// Opens and saves the text of a document window. A file that starts as rich text opens as rich text
// whatever its name; otherwise ".htm" and ".html" open as a web page and anything else as plain text
// (UTF-8, or the Windows Latin-1 code page when it is not UTF-8). Saving goes by the file's extension:
// ".htm" and ".html" as a web page, ".txt" as plain UTF-8 text, any other name as rich text, the
// format the documents have always had. A save replaces the file only once it is written whole.
class DocumentFile {
public:
    enum class Kind { RichText, Html, PlainText };

    static Kind kindForSaving(const QString& path);
    // Replaces the document's content; on failure the document is left as it was.
    static Result<void> load(const QString& path, QTextDocument& document);
    static Result<void> save(const QString& path, const QTextDocument& document);
};

} // namespace braidmere
