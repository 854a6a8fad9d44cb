/*
 * Extends QTextEdit's clipboard handling with RTF: copying writes the selection as plain text,
 * HTML and RTF, and pasting looks for RTF first, parsing it with RtfReader before falling back to
 * QTextEdit's own handling. richTextFormats is the one list both directions consult, in order of
 * preference.
 */
#include "shell/screens/DocumentTextBox.h"

#include "platform/RtfReader.h"
#include "platform/RtfWriter.h"
#include "platform/screens/ControlConventions.h"

#include <QMimeData>
#include <QTextDocumentFragment>

namespace braidmere {

DocumentTextBox::DocumentTextBox(QWidget* parent)
    : QTextEdit(parent) {
    setObjectName(QStringLiteral("rtfText"));
    setAcceptRichText(true);
    // A document is written with tabs; the window holds nothing else to Tab to.
    KeepTabsInText(*this);
}

const QStringList& DocumentTextBox::richTextFormats() {
    static const QStringList formats = {QStringLiteral("text/rtf"), QStringLiteral("application/rtf"),
                                        QStringLiteral("text/richtext")};
    return formats;
}

QMimeData* DocumentTextBox::createMimeDataFromSelection() const {
    const QTextDocumentFragment selection = textCursor().selection();
    auto* mime = new QMimeData;
    mime->setText(selection.toPlainText());
    mime->setHtml(selection.toHtml());
    const QByteArray rtf = RtfWriter::write(selection, document()->defaultFont());
    // The RTF goes under the first two formats only; "text/richtext" is accepted on paste but
    // never written.
    for (const QString& format : richTextFormats().mid(0, 2))
        mime->setData(format, rtf);
    return mime;
}

bool DocumentTextBox::canInsertFromMimeData(const QMimeData* source) const {
    for (const QString& format : richTextFormats()) {
        if (source->hasFormat(format))
            return true;
    }
    return QTextEdit::canInsertFromMimeData(source);
}

void DocumentTextBox::insertFromMimeData(const QMimeData* source) {
    QByteArray rtf;
    // The first format found in list order wins, so "text/rtf" beats "application/rtf" when both
    // are present.
    for (const QString& format : richTextFormats()) {
        if (source->hasFormat(format)) {
            rtf = source->data(format);
            break;
        }
    }
    if (rtf.isEmpty() && source->hasText() && RtfReader::isRtf(source->text().toUtf8()))
        rtf = source->text().toUtf8();
    if (!rtf.isEmpty()) {
        QTextCursor cursor = textCursor();
        // On success the caret moves to where RtfReader left the cursor; on failure, as with no
        // RTF at all, QTextEdit inserts the HTML or plain text instead.
        if (RtfReader::insert(rtf, cursor).ok()) {
            setTextCursor(cursor);
            ensureCursorVisible();
            return;
        }
    }
    QTextEdit::insertFromMimeData(source);
}

} // namespace braidmere
