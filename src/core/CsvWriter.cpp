#include "core/CsvWriter.h"

#include "core/FileText.h"
#include "core/Money.h"

#include <QLocale>
#include <QRegularExpression>

namespace braidmere {

namespace {

const QByteArray kLineEnd = QByteArrayLiteral("\r\n");

// A text that a spreadsheet reads as a plain number is no formula, whatever its sign.
bool isPlainNumber(const QString& text) {
    static const QRegularExpression number(QStringLiteral("^[-+]?(\\d+(\\.\\d*)?|\\.\\d+)$"));
    return number.match(text).hasMatch();
}

// A character with no glyph of its own: a control character (NUL among them) or a format character such as
// the byte-order mark U+FEFF, the zero-width space U+200B and its joiners, and the word joiner U+2060.
bool isUnseen(QChar c) {
    const QChar::Category category = c.category();
    return category == QChar::Other_Control || category == QChar::Other_Format || c == QChar(0x200B);
}

// "=", "+", "-" and "@", and the fullwidth, small and mathematical forms a spreadsheet reads as them.
bool isFormulaSign(QChar c) {
    switch (c.unicode()) {
    case u'=':
    case u'+':
    case u'-':
    case u'@':
    case 0xFF1D: // fullwidth =
    case 0xFF0B: // fullwidth +
    case 0xFF0D: // fullwidth -
    case 0xFF20: // fullwidth @
    case 0xFE66: // small =
    case 0xFE62: // small +
    case 0xFE63: // small -
    case 0xFE6B: // small @
    case 0x2212: // minus sign
        return true;
    default:
        return false;
    }
}

bool startsFormula(const QString& text) {
    if (text.isEmpty())
        return false;
    switch (text.front().unicode()) {
    case u'\t':
    case u'\r':
        return !isPlainNumber(text);
    default:
        break;
    }
    // A spreadsheet trims the blanks before a field as it reads it (" =HYPERLINK(...)" runs), and some
    // drop what cannot be seen (a byte-order mark, a zero-width space, a NUL) or read a fullwidth sign as
    // its plain one, so the field is judged by its first character past them.
    qsizetype first = 0;
    while (first < text.size() && (text[first].isSpace() || isUnseen(text[first])))
        ++first;
    if (first == text.size() || !isFormulaSign(text[first]))
        return false;
    return !isPlainNumber(text.mid(first).trimmed());
}

QString quotedIfNeeded(const QString& text) {
    const bool needsQuotes = text.contains(u',') || text.contains(u'"') || text.contains(u'\n') ||
                             text.contains(u'\r') || text.startsWith(u' ') || text.endsWith(u' ');
    if (!needsQuotes)
        return text;
    QString doubled = text;
    doubled.replace(u'"', QStringLiteral("\"\""));
    return u'"' + doubled + u'"';
}

} // namespace

QString CsvWriter::field(const QVariant& value) {
    if (!value.isValid() || value.isNull())
        return {};
    if (value.metaType() == QMetaType::fromType<Money>())
        return value.value<Money>().toExact();
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
        return value.toString();
    case QMetaType::Double:
    case QMetaType::Float:
        // The shortest text that reads back as the same number, with "." whatever the locale.
        return QString::number(value.toDouble(), 'g', QLocale::FloatingPointShortest);
    case QMetaType::Bool:
        return value.toBool() ? QStringLiteral("1") : QStringLiteral("0");
    default:
        break;
    }
    QString text = value.toString();
    if (startsFormula(text))
        text.prepend(u'\'');
    return quotedIfNeeded(text);
}

void CsvWriter::addLine(const QString& line) {
    m_bytes += line.toUtf8();
    m_bytes += kLineEnd;
}

void CsvWriter::addRecord(const QVariantList& fields) {
    QStringList texts;
    texts.reserve(fields.size());
    for (const QVariant& value : fields)
        texts << field(value);
    addLine(texts.join(u','));
}

Result<void> CsvWriter::writeTo(const QString& path) const {
    return WriteFileAtomically(path, m_bytes);
}

} // namespace braidmere
