/*
 * Draws print statements onto a paged device through one QPainter, keeping a print position in
 * twips that each item moves. print walks its items; printText draws each part at the position and
 * advances it by the part's measured width; endLine moves the position down by one line of the
 * current font. When endLine finds that the next line would not fit, it only sets a flag, and
 * takePendingBreak starts the new page once more output comes, so a filled last page adds no empty
 * sheet. Measures convert between twips and device pixels through the device's logical resolution.
 * The painter begins in the constructor and ends once, in endDoc or in the destructor.
 */
#include "platform/LinePrinter.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QImage>
#include <QPageLayout>
#include <QPagedPaintDevice>

#include <cmath>

namespace braidmere {

namespace {

// Less than a hundredth of a twip counts as the same position.
constexpr double kSamePosition = 0.01;

// The weights of the classic average character width: lower-case letters a to z, then the space.
constexpr int kLetterWeights[27] = {64, 14, 27, 35, 100, 20, 14, 42, 63, 3, 6,  35, 20, 56,
                                    56, 17, 4,  49, 56,  71, 31, 10, 18, 3, 18, 2,  166};

} // namespace

LinePrinter::LinePrinter(QPagedPaintDevice& device)
    : m_device(device) {
    // The painter must begin before setFont, because applyFont hands the font to the painter only
    // while isActive holds.
    m_begun = m_painter.begin(&m_device);
    setFont(QStringLiteral("Arial"), 10);
}

LinePrinter::~LinePrinter() {
    (void)endDoc();
}

bool LinePrinter::isActive() const {
    // The painter is not usable after a failed begin or after endDoc, so every drawing method
    // checks this first.
    return m_begun && !m_ended;
}

QString LinePrinter::familyFor(const QString& name) {
    // An installed family is used as named. Otherwise the name is trimmed and compared
    // case-insensitively with three names, so " ARIAL" maps to Liberation Sans. Any other name is
    // returned unchanged.
    if (QFontDatabase::hasFamily(name))
        return name;
    const QString key = name.trimmed().toLower();
    if (key == u"arial")
        return QStringLiteral("Liberation Sans");
    if (key == u"times new roman")
        return QStringLiteral("Liberation Serif");
    if (key == u"courier new")
        return QStringLiteral("Liberation Mono");
    return name;
}

void LinePrinter::setFont(const QString& name, double points, bool bold, bool italic) {
    m_fontName = name;
    m_font = QFont(familyFor(name));
    m_font.setPointSizeF(points);
    m_font.setBold(bold);
    m_font.setItalic(italic);
    // Widths must not depend on hinting at the device's resolution.
    m_font.setHintingPreference(QFont::PreferNoHinting);
    m_font.setKerning(false);
    applyFont();
}

void LinePrinter::setFontName(const QString& name) {
    // Only the family changes; the current size, weight and slant are kept.
    setFont(name, fontSize(), fontBold(), fontItalic());
}

void LinePrinter::setFontSize(double points) {
    // A size of zero or below is ignored, and the font keeps its size.
    if (points > 0) {
        m_font.setPointSizeF(points);
        applyFont();
    }
}

void LinePrinter::setFontBold(bool bold) {
    m_font.setBold(bold);
    applyFont();
}

void LinePrinter::setFontItalic(bool italic) {
    m_font.setItalic(italic);
    applyFont();
}

void LinePrinter::applyFont() {
    if (isActive())
        m_painter.setFont(m_font);
}

double LinePrinter::paperWidth() const {
    return m_device.pageLayout().fullRect(QPageLayout::Point).width() * 20.0;
}

double LinePrinter::paperHeight() const {
    return m_device.pageLayout().fullRect(QPageLayout::Point).height() * 20.0;
}

double LinePrinter::scaleWidth() const {
    return m_device.pageLayout().paintRect(QPageLayout::Point).width() * 20.0;
}

double LinePrinter::scaleHeight() const {
    return m_device.pageLayout().paintRect(QPageLayout::Point).height() * 20.0;
}

QPointF LinePrinter::printableOffset() const {
    return m_device.pageLayout().paintRect(QPageLayout::Point).topLeft() * 20.0;
}

double LinePrinter::toPixelsX(double twips) const {
    return twips * m_device.logicalDpiX() / kTwipsPerInch;
}

double LinePrinter::toPixelsY(double twips) const {
    return twips * m_device.logicalDpiY() / kTwipsPerInch;
}

double LinePrinter::textWidth(const QString& text) const {
    // Qt measures in device pixels; multiplying by 1440 and dividing by the dpi gives twips. At
    // 600 dpi, a 300-pixel advance is 720 twips.
    return QFontMetricsF(m_font, &m_device).horizontalAdvance(text) * kTwipsPerInch / m_device.logicalDpiX();
}

double LinePrinter::textHeight() const {
    return QFontMetricsF(m_font, &m_device).lineSpacing() * kTwipsPerInch / m_device.logicalDpiY();
}

double LinePrinter::columnWidth() const {
    // The weighted average of the lower-case letters and the space. The metric-compatible fonts share these
    // widths with the fonts the layouts were made for, whereas the average a font file records for itself
    // may be taken over all its glyphs and differ between them.
    const QFontMetricsF metrics(m_font, &m_device);
    double sum = 0;
    for (int i = 0; i < 27; ++i) {
        const QChar c = i < 26 ? QChar(u'a' + i) : QChar(u' ');
        sum += metrics.horizontalAdvance(c) * kLetterWeights[i];
    }
    // The weights add up to 1000, so this division turns the weighted sum into a per-character
    // average.
    return sum / 1000.0 * kTwipsPerInch / m_device.logicalDpiX();
}

void LinePrinter::print(std::initializer_list<PrintItem> items) {
    print(QList<PrintItem>(items));
}

void LinePrinter::print(const QList<PrintItem>& items) {
    if (!isActive())
        return;
    takePendingBreak();
    // The flag is reset for each item, so only a Zone or Stay as the last item keeps the line
    // open.
    bool stay = false;
    for (const PrintItem& item : items) {
        stay = false;
        switch (item.kind()) {
        case PrintItem::Kind::Text:
            printText(item.text());
            break;
        case PrintItem::Kind::Tab: {
            // Columns count from 1, and a count below 1 acts as 1. tab(30) goes to 29 column
            // widths from the left margin; if the position is already more than a hundredth of a
            // twip past that, the line ends first.
            const double column = (std::max(item.count(), 1) - 1) * columnWidth();
            if (m_x > column + kSamePosition)
                endLine();
            m_x = column;
            break;
        }
        case PrintItem::Kind::Spc:
            // A negative count moves nothing.
            m_x += std::max(item.count(), 0) * columnWidth();
            break;
        case PrintItem::Kind::Zone:
            m_x = nextZone(m_x);
            stay = true;
            break;
        case PrintItem::Kind::Stay:
            stay = true;
            break;
        }
    }
    if (!stay)
        endLine();
}

void LinePrinter::printText(const QString& text) {
    qsizetype start = 0;
    // The loop runs while start equals the size as well, so text ending in a line break, or empty
    // text, ends cleanly through the check below.
    while (start <= text.size()) {
        qsizetype end = start;
        while (end < text.size() && text[end] != u'\n' && text[end] != u'\r' && text[end] != u'\t')
            ++end;
        const QString part = text.mid(start, end - start);
        if (!part.isEmpty()) {
            // The pending break is taken only before something is drawn, so line breaks alone
            // never start a page.
            takePendingBreak();
            const QFontMetricsF metrics(m_font, &m_device);
            // The print position is the top of the text, while drawText takes the baseline, so the
            // font's ascent is added.
            m_painter.drawText(QPointF(toPixelsX(m_x), toPixelsY(m_y) + metrics.ascent()), part);
            m_x += textWidth(part);
        }
        if (end >= text.size())
            break;
        if (text[end] == u'\t') {
            // A tab inside a text goes on at the next print zone.
            m_x = nextZone(m_x);
        } else {
            // CR followed by LF counts as one line break.
            if (text[end] == u'\r' && end + 1 < text.size() && text[end + 1] == u'\n')
                ++end;
            endLine();
        }
        start = end + 1;
    }
}

double LinePrinter::nextZone(double x) const {
    const double zone = zoneWidth();
    // With a zone of 1400 twips, x = 0 goes to 1400, and x = 1400 goes to 2800. An x within a
    // hundredth below a boundary counts as having reached it: 1399.995 also goes to 2800. A
    // zero-width font leaves x unchanged.
    return zone > 0 ? (std::floor((x + kSamePosition) / zone) + 1) * zone : x;
}

void LinePrinter::endLine() {
    m_x = 0;
    m_y += textHeight();
    // The next line no longer fits: it starts the next page, once there is something to print on it.
    m_breakPending = m_y + textHeight() > scaleHeight() + kSamePosition;
}

void LinePrinter::takePendingBreak() {
    if (m_breakPending)
        newPage();
}

void LinePrinter::paintPicture(const QImage& picture, double x, double y, double width, double height) {
    if (!isActive() || picture.isNull() || width <= 0 || height <= 0)
        return;
    // The box's origin and its size are each converted to pixels, so the picture fills exactly the
    // twip box.
    m_painter.drawImage(QRectF(toPixelsX(x), toPixelsY(y), toPixelsX(width), toPixelsY(height)), picture);
}

void LinePrinter::line(double x1, double y1, double x2, double y2) {
    if (!isActive())
        return;
    // The pen set here is restored afterwards, so later text and boxes are not drawn with it.
    m_painter.save();
    // One pixel of a 600-dpi printer, the thinnest line a printer draws.
    m_painter.setPen(QPen(Qt::black, toPixelsX(kTwipsPerInch / 600.0)));
    m_painter.drawLine(QPointF(toPixelsX(x1), toPixelsY(y1)), QPointF(toPixelsX(x2), toPixelsY(y2)));
    m_painter.restore();
}

void LinePrinter::fillBox(const QRectF& box, const QColor& colour) {
    if (!isActive())
        return;
    // Each corner is converted to pixels on its own rather than taking the origin plus a size.
    m_painter.fillRect(QRectF(QPointF(toPixelsX(box.left()), toPixelsY(box.top())),
                              QPointF(toPixelsX(box.right()), toPixelsY(box.bottom()))),
                       colour);
}

void LinePrinter::newPage() {
    if (!isActive())
        return;
    m_device.newPage();
    ++m_page;
    m_x = 0;
    m_y = 0;
    // A page begun here needs no further pending break.
    m_breakPending = false;
}

Result<void> LinePrinter::endDoc() {
    // Only the first call does any work; later calls, including the one from the destructor,
    // succeed without doing anything.
    if (m_ended)
        return success();
    m_ended = true;
    // A device that never opened is reported once, here, rather than on each ignored drawing call.
    if (!m_begun)
        return Failure{QStringLiteral("The printer could not be opened.")};
    if (!m_painter.end())
        return Failure{QStringLiteral("The document could not be printed.")};
    return success();
}

QString LinePrinter::numberText(double value) {
    QString digits = QString::number(std::fabs(value), 'g', 15).toUpper();
    // Only a leading zero before the point is dropped: 0.5 becomes " .5 " and -0.25 becomes "-.25
    // ".
    if (digits.startsWith(u'0') && digits.size() > 1 && digits[1] == u'.')
        digits.remove(0, 1); // a print statement writes .5, not 0.5
    return (value < 0 ? QStringLiteral("-") : QStringLiteral(" ")) + digits + u' ';
}

} // namespace braidmere
