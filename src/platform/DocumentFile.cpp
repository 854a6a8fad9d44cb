/*
 * Reads a file into a QTextDocument and writes one back, choosing the format by content on load
 * and by extension on save. load tries RTF first, then decodes HTML or plain text, falling back
 * from UTF-8 to Windows-1252; save picks the format through kindForSaving and writes through
 * QSaveFile.
 */
#include "platform/DocumentFile.h"

#include "platform/RtfReader.h"
#include "platform/RtfWriter.h"
#include "platform/Windows1252.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringDecoder>
#include <QTextDocument>

namespace braidmere {

namespace {

bool isHtmlName(const QString& path) {
    const QString suffix = QFileInfo(path).suffix().toLower();
    return suffix == u"htm" || suffix == u"html";
}

QString decodeText(const QByteArray& bytes) {
    // Stateless decoding of the whole buffer sets hasError on any invalid UTF-8 sequence, and the
    // bytes then go to the Windows-1252 decoder instead.
    QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    QString text = utf8(bytes);
    if (utf8.hasError())
        return Windows1252::decode(bytes);
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    return text;
}

QString shown(const QString& path) {
    return QDir::toNativeSeparators(path);
}

} // namespace

DocumentFile::Kind DocumentFile::kindForSaving(const QString& path) {
    if (isHtmlName(path))
        return Kind::Html;
    // Matches ".txt" in any letter case, as isHtmlName does for ".htm" and ".html", so ".TXT"
    // saves as plain text.
    if (QFileInfo(path).suffix().compare(u"txt", Qt::CaseInsensitive) == 0)
        return Kind::PlainText;
    return Kind::RichText;
}

Result<void> DocumentFile::load(const QString& path, QTextDocument& document) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return Failure{QStringLiteral("The file \"%1\" could not be opened.\n\n%2")
                           .arg(shown(path), file.errorString())};
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return Failure{
            QStringLiteral("The file \"%1\" could not be read.\n\n%2").arg(shown(path), file.errorString())};

    // The bytes are checked for RTF before the name is looked at, so an RTF file named ".txt"
    // still opens as rich text.
    if (RtfReader::isRtf(bytes))
        return RtfReader::read(bytes, document);
    // Undo recording is off while the content is replaced, so the load is not an undoable step;
    // the caller's setting is restored afterwards.
    const bool undo = document.isUndoRedoEnabled();
    document.setUndoRedoEnabled(false);
    if (isHtmlName(path)) {
        QStringDecoder decoder = QStringDecoder::decoderForHtml(bytes);
        // A charset found in the HTML bytes is used when Qt gives a valid decoder for it;
        // otherwise the UTF-8 or Windows-1252 guess applies.
        document.setHtml(decoder.isValid() ? decoder(bytes) : decodeText(bytes));
    } else {
        document.setPlainText(decodeText(bytes));
    }
    document.setUndoRedoEnabled(undo);
    return success();
}

Result<void> DocumentFile::save(const QString& path, const QTextDocument& document) {
    QByteArray bytes;
    switch (kindForSaving(path)) {
    case Kind::Html:
        bytes = document.toHtml().toUtf8();
        break;
    case Kind::PlainText:
        bytes = document.toPlainText().toUtf8();
        break;
    case Kind::RichText:
        bytes = RtfWriter::write(document);
        break;
    }
    QSaveFile file(path);
    // QSaveFile replaces the target only on commit, so a failed open, a short write or a failed
    // commit leaves the old file in place and reports Qt's error text.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        return Failure{
            QStringLiteral("The file \"%1\" could not be saved.\n\n%2").arg(shown(path), file.errorString())};
    return success();
}

} // namespace braidmere
