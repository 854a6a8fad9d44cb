/*
 * Turns a QTextDocument into RTF bytes in two passes over its blocks. The first pass gathers each
 * fragment's font family and foreground colour into numbered tables; the second writes each block
 * as a \pard paragraph and each fragment as a braced group that names its table entries by those
 * numbers. appendEscaped makes text safe for RTF, familyOf and halfPointsOf fall back on the
 * document's default font, and twips turns pixel indents into RTF units. The fragment overload
 * copies a selection into a temporary document and writes that.
 */
#include "platform/RtfWriter.h"

#include "platform/RtfReader.h"
#include "platform/Twips.h"
#include "platform/Windows1252.h"

#include <QColor>
#include <QHash>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>

#include <cmath>

namespace braidmere {

namespace {

void appendEscaped(QByteArray& out, const QString& text) {
    for (const QChar c : text) {
        const char16_t code = c.unicode();
        switch (code) {
        case u'\\':
        case u'{':
        case u'}':
            out += '\\';
            out += char(code);
            continue;
        case u'\t':
            out += "\\tab ";
            continue;
        case 0x2028: // a line break inside the paragraph
            out += "\\line ";
            continue;
        case 0x00A0:
            out += "\\~";
            continue;
        case 0xFFFC: // an embedded object: not written
            continue;
        default:
            break;
        }
        // Other control characters are kept as the reader keeps them: as escapes of their code.
        if (code < 0x20) {
            // Written as two lowercase hex digits, so 0x1B becomes \'1b.
            out += "\\'" + QByteArray::number(code, 16).rightJustified(2, '0');
            continue;
        }
        if (code < 0x80) {
            out += char(code);
            continue;
        }
        // \uN takes a signed 16-bit number; the fallback after it is one character (\uc1).
        out += "\\u" + QByteArray::number(code > 0x7FFF ? int(code) - 65536 : int(code));
        if (const auto ansi = Windows1252::fromUnicode(c))
            out += "\\'" + QByteArray::number(*ansi, 16).rightJustified(2, '0');
        else
            out += '?';
    }
}

// Uses the fragment's first family when it names one; otherwise the text is in the default font.
QString familyOf(const QTextCharFormat& format, const QFont& defaultFont) {
    const QStringList families = format.fontFamilies().toStringList();
    if (!families.isEmpty() && !families.first().isEmpty())
        return families.first();
    return defaultFont.family();
}

// Sizes are in half points: 10.5 pt gives 21. An unset size takes the default font's size, and a
// default sized in pixels (pointSizeF 0 or less) falls back to 12 pt, giving 24.
int halfPointsOf(const QTextCharFormat& format, const QFont& defaultFont) {
    double points = format.hasProperty(QTextFormat::FontPointSize) ? format.fontPointSize() : 0;
    if (points <= 0)
        points = defaultFont.pointSizeF();
    if (points <= 0)
        points = 12;
    return int(std::lround(points * 2));
}

// Checked in this order, so a centred flag wins over justify or right. Leading, absolute-left and
// no flag all become \ql.
QByteArray alignmentWord(Qt::Alignment alignment) {
    const Qt::Alignment horizontal = alignment & Qt::AlignHorizontal_Mask;
    if (horizontal & Qt::AlignHCenter)
        return "\\qc";
    if (horizontal & Qt::AlignJustify)
        return "\\qj";
    if (horizontal & (Qt::AlignRight | Qt::AlignTrailing))
        return "\\qr";
    return "\\ql";
}

// A 20-pixel margin gives 20 × 15 = 300, so "\li300". A value that rounds to 0 writes nothing,
// since zero is RTF's default.
QByteArray twips(const char* word, double pixels) {
    const long value = std::lround(pixels * kTwipsPerPixel);
    return value == 0 ? QByteArray() : QByteArray(word) + QByteArray::number(qint64(value));
}

} // namespace

// Both passes walk the same blocks and fragments, so every family looked up in the second pass is
// already in fontNumbers.
QByteArray RtfWriter::write(const QTextDocument& document) {
    const QFont defaultFont = document.defaultFont();

    // The font and colour tables: each face and colour as it first appears, numbered in that order; a
    // document without text names its own font.
    QStringList fonts;
    QHash<QString, qsizetype> fontNumbers;
    QList<QRgb> colors;
    // The \colortbl written below opens with an empty entry, so the first real colour is 1.
    QHash<QRgb, qsizetype> colorNumbers; // from 1: colour 0 is the automatic colour
    const auto addFont = [&](const QString& family) {
        if (!fontNumbers.contains(family)) {
            fontNumbers.insert(family, fonts.size());
            fonts << family;
        }
    };
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat format = it.fragment().charFormat();
            addFont(familyOf(format, defaultFont));
            // Only a colour the fragment sets is recorded; text without one gets no \cf and shows
            // in the reader's automatic colour.
            if (format.foreground().style() != Qt::NoBrush) {
                const QRgb rgb = format.foreground().color().rgb();
                if (!colorNumbers.contains(rgb)) {
                    colors << rgb;
                    colorNumbers.insert(rgb, colors.size());
                }
            }
        }
    }
    // A document with no fragments adds nothing in the loop, yet \deff0 still needs a font 0.
    if (fonts.isEmpty())
        addFont(defaultFont.family());

    // \deff0 makes the first face found the default font.
    QByteArray out = "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1033{\\fonttbl";
    for (qsizetype i = 0; i < fonts.size(); ++i) {
        out += "{\\f" + QByteArray::number(i) + "\\fnil\\fcharset0 ";
        appendEscaped(out, fonts[i]);
        out += ";}";
    }
    out += "}\r\n";
    if (!colors.isEmpty()) {
        out += "{\\colortbl ;";
        for (QRgb rgb : std::as_const(colors)) {
            out += "\\red" + QByteArray::number(qRed(rgb)) + "\\green" + QByteArray::number(qGreen(rgb)) +
                   "\\blue" + QByteArray::number(qBlue(rgb)) + ";";
        }
        out += "}\r\n";
    }
    out += "\\viewkind4\\uc1\r\n";

    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const QTextBlockFormat para = block.blockFormat();
        // \pard resets the paragraph settings, so one block's alignment and indents never carry
        // over into the next.
        out += "\\pard" + alignmentWord(para.alignment()) + twips("\\li", para.leftMargin()) +
               twips("\\ri", para.rightMargin()) + twips("\\fi", para.textIndent());
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const QTextCharFormat format = fragment.charFormat();
            // Each fragment is its own group, so its formatting ends at the closing brace and the
            // next run starts from the paragraph's defaults.
            out += "{\\f" + QByteArray::number(fontNumbers.value(familyOf(format, defaultFont))) + "\\fs" +
                   QByteArray::number(halfPointsOf(format, defaultFont));
            // Weights above Medium (DemiBold and heavier) count as bold.
            if (format.fontWeight() > QFont::Medium)
                out += "\\b";
            if (format.fontItalic())
                out += "\\i";
            if (format.fontUnderline())
                out += "\\ul";
            if (format.fontStrikeOut())
                out += "\\strike";
            if (format.foreground().style() != Qt::NoBrush)
                out += "\\cf" + QByteArray::number(colorNumbers.value(format.foreground().color().rgb()));
            // The space ends the last control word, so text starting with a letter or digit is not
            // read as part of it.
            out += ' ';
            appendEscaped(out, fragment.text());
            out += '}';
        }
        // Every block, the last one too, ends with \par; readers ignore the CR LF, so it only
        // breaks the output into lines.
        out += "\\par\r\n";
    }
    out += "}\r\n";
    return out;
}

// Pasting into an empty document first gives the writer whole blocks to walk, and unset fonts
// resolve against defaultFont through the piece's default.
QByteArray RtfWriter::write(const QTextDocumentFragment& fragment, const QFont& defaultFont) {
    QTextDocument piece;
    piece.setDefaultFont(defaultFont);
    QTextCursor(&piece).insertFragment(fragment);
    return write(piece);
}

} // namespace braidmere
