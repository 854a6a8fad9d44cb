/*
 * Reads Rich Text Format bytes into a QTextDocument in two passes. Parser::parse walks the bytes
 * once. On each '{' it pushes a copy of the group state (character and paragraph formatting,
 * fallback count and destination), and on each '}' it restores that copy. Characters go to the
 * destination in force: paragraphs of equally formatted runs, the font table, the colour table, or
 * nowhere. emitInto then writes the collected paragraphs through a cursor in one edit. read
 * replaces a document's contents, while insert builds the text in a separate document and inserts
 * it at a cursor as one fragment.
 */
#include "platform/RtfReader.h"
#include "platform/Twips.h"

#include "platform/Windows1252.h"

#include <QColor>
#include <QHash>
#include <QSet>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>

#include <vector>

namespace braidmere {

namespace {

// Groups nest this deep at most in what word processors write; deeper groups share the state of the
// deepest one kept, so input of nothing but braces cannot take memory without bound.
constexpr size_t kMaxDepth = 1000;
// A run's font name as plain text, beside the platform's list of names (see charFormat).
constexpr int kFamilyName = QTextFormat::UserProperty + 1;

// Two states compare equal exactly when a character can join the current run, so each change of
// formatting starts a new run.
struct CharState {
    int font = -1; // -1: the default font
    // Half-points, as the \fs word gives them: 24 is 12 points.
    int halfPoints = 24;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strike = false;
    int color = 0; // 0: automatic
    bool operator==(const CharState&) const = default;
};

// Set by the \pard, \q*, \li, \ri and \fi words and reset by \pard; the values a paragraph has
// when it ends become its block format.
struct ParaState {
    Qt::Alignment alignment = Qt::AlignLeft;
    int leftIndent = 0; // twips
    int rightIndent = 0;
    int firstIndent = 0;
};

// Where the characters of the current group go. A group inherits its parent's destination through
// the copied state.
enum class Destination { Text, Skip, FontTable, ColorTable };

struct GroupState {
    CharState chars;
    ParaState para;
    int unicodeSkip = 1;
    Destination destination = Destination::Text;
};

struct Run {
    QString text;
    CharState chars;
};

struct Paragraph {
    ParaState para;
    CharState mark; // the formatting at the paragraph mark
    // The first run's format, or the mark's when there are no runs, becomes the format of the
    // paragraph's block.
    std::vector<Run> runs;
};

// Destinations whose text is not part of the document.
const QSet<QByteArray>& skippedDestinations() {
    static const QSet<QByteArray> names = {
        "stylesheet",
        "info",
        "pict",
        "header",
        "headerl",
        "headerr",
        "headerf",
        "footer",
        "footerl",
        "footerr",
        "footerf",
        "footnote",
        "fldinst",
        "object",
        "nonshppict",
        "shppict",
        "listtable",
        "listoverridetable",
        "rsidtbl",
        "xmlnstbl",
        "themedata",
        "datastore",
        "colorschememapping",
        "latentstyles",
        "generator",
        "filetbl",
        "revtbl",
        "pgdsctbl",
        "private",
        "annotation",
        "atnid",
        "atnauthor",
        "txe",
        "xe",
        "tc",
        "do",
        "template",
        "userprops",
        "docvar",
        "bkmkstart",
        "bkmkend",
        "ftnsep",
        "ftnsepc",
        "ftncn",
        "aftnsep",
        "aftnsepc",
        "aftncn",
        "mmathPr",
        "wgrffmtfilter",
    };
    return names;
}

const QHash<QByteArray, char16_t>& symbolWords() {
    // Control words that stand for a single character. Table cells become tabs, and \row ends a
    // paragraph in word(), so a table reads as tab-separated lines.
    static const QHash<QByteArray, char16_t> words = {
        {"emdash", 0x2014},  {"endash", 0x2013},    {"bullet", 0x2022},    {"lquote", 0x2018},
        {"rquote", 0x2019},  {"ldblquote", 0x201C}, {"rdblquote", 0x201D}, {"emspace", 0x2003},
        {"enspace", 0x2002}, {"qmspace", 0x2005},   {"zwj", 0x200D},       {"zwnj", 0x200C},
        {"line", 0x2028},    {"tab", u'\t'},        {"cell", u'\t'},       {"nestcell", u'\t'},
    };
    return words;
}

bool isLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

int hexValue(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

class Parser {
public:
    explicit Parser(const QByteArray& data)
        : m_in(data) {}

    void parse();
    void emitInto(QTextCursor& cursor) const;
    QString defaultFamily() const { return m_fonts.value(m_defaultFont); }

private:
    void controlWord();
    void controlSymbol(char symbol);
    void word(const QByteArray& name, int param, bool hasParam);
    void character(QChar c);
    // Bytes of the text, whether raw or given as \'hh, are read as Windows-1252.
    void byte(unsigned char b) { character(Windows1252::toUnicode(b)); }
    void endParagraph();
    void openGroup();
    void closeGroup();
    void finishFontEntry();

    QTextCharFormat charFormat(const CharState& chars) const;
    static QTextBlockFormat blockFormat(const ParaState& para);

    // Only a reference is held, so the data must outlive the parser; read and insert keep it for
    // the whole parse.
    const QByteArray& m_in;
    qsizetype m_pos = 0;
    std::vector<GroupState> m_stack;
    GroupState m_state;
    int m_excessDepth = 0;    // groups open beyond kMaxDepth
    // When the excess groups have all closed, this copy is restored, so formatting set inside any
    // of them carries on until the last one closes.
    GroupState m_excessState; // the state as the first of them opened
    int m_pendingSkip = 0;    // fallback characters still to pass over after a \u
    bool m_ignorable = false; // the last token was \* : an unknown destination is skipped
    bool m_done = false;

    int m_defaultFont = 0;
    QHash<int, QString> m_fonts;
    int m_fontNumber = 0;
    QString m_fontName;
    std::vector<QColor> m_colors;
    int m_red = 0, m_green = 0, m_blue = 0;
    bool m_colorSet = false;

    std::vector<Paragraph> m_paragraphs;
    Paragraph m_current;
};

void Parser::parse() {
    const qsizetype size = m_in.size();
    while (m_pos < size && !m_done) {
        const char c = m_in.at(m_pos);
        switch (c) {
        case '{':
            ++m_pos;
            openGroup();
            break;
        case '}':
            ++m_pos;
            closeGroup();
            break;
        case '\\':
            ++m_pos;
            if (m_pos < size && isLetter(m_in.at(m_pos)))
                controlWord();
            else if (m_pos < size)
                controlSymbol(m_in.at(m_pos++));
            break;
        // Raw line breaks in the file are layout only. A paragraph ends on \par or on a backslash
        // before the line break.
        case '\r':
        case '\n':
            ++m_pos;
            break;
        default:
            ++m_pos;
            if (m_pendingSkip > 0) {
                --m_pendingSkip;
                break;
            }
            byte(static_cast<unsigned char>(c));
            break;
        }
    }
    if (!m_done) { // the data ended inside the document's group
        m_current.para = m_state.para;
        m_current.mark = m_state.chars;
    }
    // The last paragraph needs no mark of its own; a writer's closing mark leaves nothing after it.
    if (!m_current.runs.empty() || m_paragraphs.empty())
        m_paragraphs.push_back(std::move(m_current));
}

void Parser::openGroup() {
    // With 1002 nested groups, the stack holds 1000 states and m_excessDepth reaches 2.
    if (m_stack.size() < kMaxDepth)
        m_stack.push_back(m_state);
    else if (m_excessDepth++ == 0)
        m_excessState = m_state;
    m_pendingSkip = 0;
    m_ignorable = false;
}

void Parser::closeGroup() {
    // A font entry closed by its brace rather than by ';', as in {\f0 Arial}, is still recorded.
    if (m_state.destination == Destination::FontTable)
        finishFontEntry();
    m_pendingSkip = 0;
    m_ignorable = false;
    if (m_excessDepth > 0) {
        if (--m_excessDepth == 0)
            m_state = m_excessState;
        return;
    }
    // A closing brace without an opening one ends the parse.
    if (m_stack.empty()) {
        m_done = true;
        return;
    }
    if (m_stack.size() == 1) {
        // The document's own group closes: a last paragraph without a mark keeps what it ended with.
        m_current.para = m_state.para;
        m_current.mark = m_state.chars;
        m_done = true;
    }
    m_state = m_stack.back();
    m_stack.pop_back();
}

void Parser::controlWord() {
    const qsizetype size = m_in.size();
    const qsizetype start = m_pos;
    // A control word's name is at most 32 letters long.
    while (m_pos < size && isLetter(m_in.at(m_pos)) && m_pos - start < 32)
        ++m_pos;
    const QByteArray name = m_in.mid(start, m_pos - start);
    bool negative = false;
    bool hasParam = false;
    qint64 param = 0;
    if (m_pos < size && m_in.at(m_pos) == '-' && m_pos + 1 < size && isDigit(m_in.at(m_pos + 1))) {
        negative = true;
        ++m_pos;
    }
    while (m_pos < size && isDigit(m_in.at(m_pos))) {
        hasParam = true;
        // Digits stop adding once the value reaches 10^8, so it stays below 10^9 and fits in an
        // int.
        if (param < 100000000)
            param = param * 10 + (m_in.at(m_pos) - '0');
        ++m_pos;
    }
    if (m_pos < size && m_in.at(m_pos) == ' ')
        ++m_pos; // the delimiter belongs to the word
    if (negative)
        param = -param;

    if (name == "bin") { // binary data of the given length follows
        // The data of \bin is passed over whether or not a fallback is pending. A negative length
        // counts as zero, and the jump stops at the end of the data.
        m_pos = std::min<qsizetype>(size, m_pos + std::max<qint64>(param, 0));
        return;
    }
    if (m_pendingSkip > 0) {
        --m_pendingSkip;
        return;
    }
    word(name, int(param), hasParam);
    m_ignorable = false;
}

void Parser::controlSymbol(char symbol) {
    switch (symbol) {
    case '\'': {
        const int high = m_pos < m_in.size() ? hexValue(m_in.at(m_pos)) : -1;
        const int low = m_pos + 1 < m_in.size() ? hexValue(m_in.at(m_pos + 1)) : -1;
        // Without two hex digits, the symbol is dropped and the characters after it are read as
        // text.
        if (high < 0 || low < 0)
            return;
        m_pos += 2;
        if (m_pendingSkip > 0) {
            --m_pendingSkip;
            return;
        }
        byte(static_cast<unsigned char>(high * 16 + low));
        return;
    }
    case '*':
        // The flag lives only until the next control word, which clears it in controlWord.
        m_ignorable = true;
        return;
    default:
        break;
    }
    if (m_pendingSkip > 0) {
        --m_pendingSkip;
        return;
    }
    switch (symbol) {
    case '\\':
    case '{':
    case '}':
        character(QChar::fromLatin1(symbol));
        break;
    case '~':
        character(QChar(0x00A0));
        break;
    case '_':
        character(QChar(0x2011));
        break;
    case '\r':
    case '\n':
        if (m_state.destination == Destination::Text)
            endParagraph();
        break;
    default: // \- optional hyphen, \: index entry, and unknown symbols
        break;
    }
}

void Parser::word(const QByteArray& name, int param, bool hasParam) {
    GroupState& s = m_state;
    // A word without a parameter, or with a nonzero one, switches on; \b0 switches bold off.
    const bool on = !hasParam || param != 0;

    // The two table words are recognised before the skipped destinations are checked.
    if (name == "fonttbl") {
        s.destination = Destination::FontTable;
        m_fontName.clear();
        return;
    }
    if (name == "colortbl") {
        s.destination = Destination::ColorTable;
        m_colorSet = false;
        m_red = m_green = m_blue = 0;
        return;
    }
    // After \*, an unknown destination is skipped, but \fldrslt and \pntext keep their text, so a
    // field's shown result and a list's number text appear.
    if (skippedDestinations().contains(name) || (m_ignorable && name != "fldrslt" && name != "pntext")) {
        s.destination = Destination::Skip;
        return;
    }
    if (s.destination == Destination::Skip)
        return;

    if (s.destination == Destination::FontTable) {
        // Within the font table only the font number is read; the name arrives as characters
        // through character().
        if (name == "f")
            m_fontNumber = param;
        return;
    }
    if (s.destination == Destination::ColorTable) {
        if (name == "red")
            m_red = param;
        else if (name == "green")
            m_green = param;
        else if (name == "blue")
            m_blue = param;
        else
            return;
        // The flag distinguishes an entry that names its components (black included) from an empty
        // one.
        m_colorSet = true;
        return;
    }

    if (name == "par" || name == "page" || name == "sect" || name == "row") {
        endParagraph();
    } else if (auto it = symbolWords().constFind(name); it != symbolWords().constEnd()) {
        character(QChar(*it));
    } else if (name == "u") {
        // Parameters above 32767 are written as negatives: -4064 becomes 61472.
        character(QChar(char16_t(param < 0 ? param + 65536 : param)));
        // The fallback count in force now applies to the characters that follow.
        m_pendingSkip = s.unicodeSkip;
    } else if (name == "uc") {
        s.unicodeSkip = std::max(0, param);
    } else if (name == "deff") {
        m_defaultFont = param;
    } else if (name == "pard") {
        s.para = ParaState{};
    } else if (name == "plain") {
        s.chars = CharState{};
    } else if (name == "ql") {
        s.para.alignment = Qt::AlignLeft;
    } else if (name == "qc") {
        s.para.alignment = Qt::AlignHCenter;
    } else if (name == "qr") {
        s.para.alignment = Qt::AlignRight;
    } else if (name == "qj") {
        s.para.alignment = Qt::AlignJustify;
    } else if (name == "li") {
        s.para.leftIndent = param;
    } else if (name == "ri") {
        s.para.rightIndent = param;
    } else if (name == "fi") {
        s.para.firstIndent = param;
    } else if (name == "b") {
        s.chars.bold = on;
    } else if (name == "i") {
        s.chars.italic = on;
    } else if (name == "ulnone") {
        s.chars.underline = false;
    } else if (name == "ul" || name == "uld" || name == "uldash" || name == "uldashd" || name == "uldashdd" ||
               name == "uldb" || name == "ulhwave" || name == "ulldash" || name == "ulth" ||
               name == "ulthd" || name == "ulthdash" || name == "ulw" || name == "ulwave") {
        s.chars.underline = on;
    } else if (name == "strike" || name == "striked") {
        s.chars.strike = on;
    } else if (name == "f") {
        s.chars.font = param;
    } else if (name == "fs") {
        if (param > 0)
            s.chars.halfPoints = std::min(param, 3276); // the largest size word processors offer
    } else if (name == "cf") {
        s.chars.color = param;
    }
}

void Parser::character(QChar c) {
    // The document keeps these for its own objects and frames: read as text they would be dropped on the
    // next save, or break the paragraph.
    if (c.unicode() == 0xFFFC || c.unicode() == 0xFDD0 || c.unicode() == 0xFDD1)
        return;
    switch (m_state.destination) {
    case Destination::Text: {
        auto& runs = m_current.runs;
        // A character joins the last run when its formatting matches that run's; otherwise it
        // starts a new run.
        if (runs.empty() || !(runs.back().chars == m_state.chars))
            runs.push_back({QString(), m_state.chars});
        runs.back().text += c;
        break;
    }
    case Destination::FontTable:
        // A semicolon ends a font entry; the font's number was set by \f before its name.
        if (c == u';')
            finishFontEntry();
        else
            m_fontName += c;
        break;
    case Destination::ColorTable:
        if (c == u';') {
            // Each semicolon adds one entry, so a \cf number indexes this list directly. An entry
            // without components is an invalid colour, which charFormat treats as automatic.
            m_colors.push_back(m_colorSet ? QColor(m_red, m_green, m_blue) : QColor());
            m_colorSet = false;
            m_red = m_green = m_blue = 0;
        }
        break;
    case Destination::Skip:
        break;
    }
}

void Parser::finishFontEntry() {
    const QString name = m_fontName.trimmed();
    // Blank names are dropped, and for a repeated number the first name read is kept.
    if (!name.isEmpty() && !m_fonts.contains(m_fontNumber))
        m_fonts.insert(m_fontNumber, name);
    m_fontName.clear();
}

void Parser::endParagraph() {
    // The paragraph takes the formatting in force at its mark, not at its start.
    m_current.para = m_state.para;
    m_current.mark = m_state.chars;
    m_paragraphs.push_back(std::move(m_current));
    m_current = Paragraph{};
}

QTextCharFormat Parser::charFormat(const CharState& chars) const {
    QTextCharFormat format;
    const QString family =
        m_fonts.value(chars.font < 0 ? m_defaultFont : chars.font, m_fonts.value(m_defaultFont));
    if (!family.isEmpty()) {
        format.setFontFamilies({family});
        // The document finds a run's format among those it holds by hash, and hashes a list of names by
        // its type alone: without the name as plain text, a document of thousands of faces compares each
        // new run with every format before it.
        format.setProperty(kFamilyName, family);
    }
    format.setFontPointSize(chars.halfPoints / 2.0);
    format.setFontWeight(chars.bold ? QFont::Bold : QFont::Normal);
    format.setFontItalic(chars.italic);
    format.setFontUnderline(chars.underline);
    format.setFontStrikeOut(chars.strike);
    // Colour 0 and an empty table entry are the automatic colour.
    if (chars.color > 0 && size_t(chars.color) < m_colors.size() && m_colors[chars.color].isValid())
        format.setForeground(m_colors[chars.color]);
    return format;
}

QTextBlockFormat Parser::blockFormat(const ParaState& para) {
    QTextBlockFormat format;
    format.setAlignment(para.alignment);
    // Twips become the document's pixels by division by kTwipsPerPixel.
    format.setLeftMargin(para.leftIndent / kTwipsPerPixel);
    format.setRightMargin(para.rightIndent / kTwipsPerPixel);
    format.setTextIndent(para.firstIndent / kTwipsPerPixel);
    return format;
}

void Parser::emitInto(QTextCursor& cursor) const {
    // One edit: the document is laid out once, not after every run.
    cursor.beginEditBlock();
    bool first = true;
    for (const Paragraph& paragraph : m_paragraphs) {
        const QTextCharFormat mark =
            charFormat(paragraph.runs.empty() ? paragraph.mark : paragraph.runs.front().chars);
        if (first) {
            // The first paragraph takes over the cursor's existing block instead of inserting one,
            // so no empty line comes before the text.
            cursor.setBlockFormat(blockFormat(paragraph.para));
            cursor.setBlockCharFormat(mark);
            first = false;
        } else {
            cursor.insertBlock(blockFormat(paragraph.para), mark);
        }
        for (const Run& run : paragraph.runs)
            cursor.insertText(run.text, charFormat(run.chars));
    }
    cursor.endEditBlock();
}

} // namespace

bool RtfReader::isRtf(const QByteArray& data) {
    // Leading whitespace before the header is allowed.
    return data.trimmed().startsWith("{\\rtf");
}

Result<void> RtfReader::read(const QByteArray& data, QTextDocument& document) {
    if (!isRtf(data))
        return Failure{QStringLiteral("The text is not in Rich Text Format.")};
    Parser parser(data);
    parser.parse();
    // A load is not a step the user can undo.
    const bool undo = document.isUndoRedoEnabled();
    // The previous setting is restored after the new text is in.
    document.setUndoRedoEnabled(false);
    document.clear();
    // Text typed where the file has none comes in the file's own font.
    if (const QString family = parser.defaultFamily(); !family.isEmpty()) {
        QFont font = document.defaultFont();
        font.setFamily(family);
        document.setDefaultFont(font);
    }
    QTextCursor cursor(&document);
    parser.emitInto(cursor);
    document.setUndoRedoEnabled(undo);
    return success();
}

Result<void> RtfReader::insert(const QByteArray& data, QTextCursor& cursor) {
    if (!isRtf(data))
        return Failure{QStringLiteral("The text is not in Rich Text Format.")};
    Parser parser(data);
    parser.parse();
    // The text is built in a scratch document, so the target document's default font is left as it
    // is, and the whole piece goes in with a single insertFragment.
    QTextDocument pieces;
    QTextCursor piecesCursor(&pieces);
    parser.emitInto(piecesCursor);
    cursor.insertFragment(QTextDocumentFragment(&pieces));
    return success();
}

} // namespace braidmere
