#pragma once

#include "core/Result.h"

#include <QFont>
#include <QList>
#include <QPainter>
#include <QString>

#include <initializer_list>

class QImage;
class QPagedPaintDevice;

namespace braidmere {

// One item of a print statement: a text, or a move of the print position.
class PrintItem {
public:
    enum class Kind { Text, Tab, Spc, Zone, Stay };

    PrintItem(const QString& text)
        : m_text(text) {}
    PrintItem(const char* text)
        : m_text(QString::fromUtf8(text)) {}

    // To column n (from 1) of the line; to column n of the next line when the position is already past it.
    static PrintItem tab(int column) { return {Kind::Tab, column}; }
    // n columns further on.
    static PrintItem spc(int columns) { return {Kind::Spc, columns}; }
    // To the start of the next print zone (the "," of a print statement).
    static PrintItem zone() { return {Kind::Zone, 0}; }
    // Last item only: the line does not end (the trailing ";" of a print statement).
    static PrintItem stay() { return {Kind::Stay, 0}; }

    Kind kind() const { return m_kind; }
    const QString& text() const { return m_text; }
    int count() const { return m_count; }

private:
    PrintItem(Kind kind, int count)
        : m_kind(kind)
        , m_count(count) {}

    Kind m_kind = Kind::Text;
    QString m_text;
    int m_count = 0;
};

// Line-by-line output of receipts, record sheets, statements and checks onto one print document, in twips
// (1440 to the inch) from the top left of the printable area:
//
//     LinePrinter printer(device);
//     printer.setFont(QStringLiteral("Arial"), 10, true);
//     printer.print({" ", PrintItem::zone(), caption, PrintItem::zone(), value});
//     printer.print({quantity, name, PrintItem::tab(30), price});
//     printer.endDoc();
//
// A line is built left to right; each item follows the one before directly. A column is the average
// character width of the current font, print zones are 14 columns wide (zones start at columns 1, 15, 29...).
// Text that would run past the bottom of the printable area after a line ends goes on a new page. The printer
// works on any paged device and keeps nothing between documents, so each job prints where its own device
// points.
class LinePrinter {
public:
    static constexpr double kTwipsPerInch = 1440.0;
    static constexpr int kZoneColumns = 14;

    // Starts the document on the device (which must outlive the printer), in Arial 10 point.
    explicit LinePrinter(QPagedPaintDevice& device);
    // Ends the document when the caller has not.
    ~LinePrinter();
    LinePrinter(const LinePrinter&) = delete;
    LinePrinter& operator=(const LinePrinter&) = delete;

    // False when the device could not be opened for painting; output is then ignored.
    bool isActive() const;

    // The font of the text that follows, in points. "Arial", "Times New Roman" and "Courier New" print in
    // their metric-compatible Liberation fonts where the originals are not installed.
    void setFont(const QString& name, double points, bool bold = false, bool italic = false);
    void setFontName(const QString& name);
    void setFontSize(double points);
    void setFontBold(bool bold);
    void setFontItalic(bool italic);
    QString fontName() const { return m_fontName; }
    double fontSize() const { return m_font.pointSizeF(); }
    bool fontBold() const { return m_font.bold(); }
    bool fontItalic() const { return m_font.italic(); }
    // The family a layout's font name prints in on this machine.
    static QString familyFor(const QString& name);

    // The print position: where the top left of the next text goes.
    double currentX() const { return m_x; }
    double currentY() const { return m_y; }
    void setCurrentX(double twips) { m_x = twips; }
    void setCurrentY(double twips) {
        m_y = twips;
        m_breakPending = false;
    }

    // The sheet and its printable area, in twips; the printable area is offset from the sheet's corner.
    double paperWidth() const;
    double paperHeight() const;
    double scaleWidth() const;
    double scaleHeight() const;
    QPointF printableOffset() const;

    // Measures in the current font, in twips.
    double textWidth(const QString& text) const;
    double textHeight() const;
    double columnWidth() const;
    double zoneWidth() const { return columnWidth() * kZoneColumns; }

    // One print statement; no items prints an empty line.
    void print(std::initializer_list<PrintItem> items = {});
    void print(const QList<PrintItem>& items);
    // The picture stretched to the box; the print position does not move.
    void paintPicture(const QImage& picture, double x, double y, double width, double height);
    // A line in the foreground colour.
    void line(double x1, double y1, double x2, double y2);
    // A box filled with the colour, its outline in the same colour.
    void fillBox(const QRectF& box, const QColor& colour);

    // Ends the page; the print position goes to the top left of the next one.
    void newPage();
    // The page being printed, from 1.
    int page() const { return m_page; }
    // Ends the document, which sends it to the printer. Fails when the device could not take it.
    Result<void> endDoc();

    // For output of its own on the same page (rich text); works in device pixels.
    QPainter& painter() { return m_painter; }

    // A number as a print statement prints it: a blank (or the minus sign) before, a blank after.
    static QString numberText(double value);

private:
    void printText(const QString& text);
    void endLine();
    void takePendingBreak();
    double nextZone(double x) const;
    void applyFont();
    double toPixelsX(double twips) const;
    double toPixelsY(double twips) const;

    QPagedPaintDevice& m_device;
    QPainter m_painter;
    QFont m_font;
    QString m_fontName;
    double m_x = 0;
    double m_y = 0;
    int m_page = 1;
    bool m_breakPending = false;
    bool m_begun = false;
    bool m_ended = false;
};

} // namespace braidmere
