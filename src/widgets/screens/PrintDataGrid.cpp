/*
 * Prints a QTableView in twips through a LinePrinter. PrintDataGrid checks the margins, sets the
 * orientation, reads the visible columns and rows, and cuts them into bands and blocks. Only then
 * does it open the printer and print each band-block pair as a page. cellText, fitTextToWidth and
 * printCell draw the cells, and printAt draws the caption and footer. OrientationGuard and
 * WaitCursor undo their changes on every return.
 */
#include "widgets/screens/PrintDataGrid.h"

#include "platform/LinePrinter.h"
#include "platform/Twips.h"
#include "platform/screens/PrintDevices.h"

#include <QGuiApplication>
#include <QHeaderView>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPrinter>
#include <QStyledItemDelegate>
#include <QTableView>

#include <cmath>
#include <vector>

namespace braidmere {

namespace {

// Screen sizes convert at 15 twips to the pixel.
constexpr double kTwipsPerInch = LinePrinter::kTwipsPerInch;
// The caption's distance from the top of the page.
constexpr double kCaptionTop = 100;

// The width starts as the on-screen pixels times kTwipsPerPixel and is clamped to the page by the
// band pass.
struct Column {
    int logical = 0;
    double width = 0; // twips
    QString caption;
};

// A run of columns (a band) or of rows (a block), by position in the printed lists; empty when last < first.
struct Range {
    int first = 0;
    int last = -1;
};

// To the nearest whole twip, halves to the even one.
double roundEven(double twips) {
    // In the default rounding mode this rounds to nearest-even: 2.5 gives 2, 3.5 gives 4.
    return std::nearbyint(twips);
}

// Centred across the sheet: the difference in whole twips, halved toward zero.
double centred(double pageWidth, double textWidth) {
    // Example: a page of 12240 and a text of 1001.3 give 11238.7, which rounds to 11239, and
    // integer halving gives 5619.
    return double(qint64(roundEven(pageWidth - textWidth)) / 2);
}

struct PrintFont {
    QString name;
    double points = 10;
    bool bold = false;
    bool italic = false;
};

PrintFont printFont(const QFont& font) {
    // A font sized in pixels has no positive point size, so its pixels convert at 0.75 points
    // each: 16 px is 12 points. A font with neither size gives 10 points.
    const double points = font.pointSizeF() > 0 ? font.pointSizeF() : font.pixelSize() * 0.75;
    return {font.family(), points > 0 ? points : 10, font.bold(), font.italic()};
}

void useFont(LinePrinter& printer, const PrintFont& font) {
    printer.setFont(font.name, font.points, font.bold, font.italic);
}

// The text of a cell as the grid shows it, on one line.
QString cellText(const QTableView& grid, const QModelIndex& index) {
    const QVariant value = index.data(Qt::DisplayRole);
    if (!value.isValid() || value.isNull())
        return {};
    const auto* delegate = qobject_cast<const QStyledItemDelegate*>(grid.itemDelegateForIndex(index));
    // A styled delegate formats the value as the grid shows it, in the grid's locale; any other
    // delegate falls back to toString.
    QString text = delegate ? delegate->displayText(value, grid.locale()) : value.toString();
    // Separators and control characters, newline and tab among them, become blanks, which keeps
    // the cell on one line.
    for (QChar& c : text) {
        if (c == QChar::LineSeparator || c == QChar::ParagraphSeparator ||
            c.category() == QChar::Other_Control)
            c = u' ';
    }
    return text;
}

// The longest beginning of the text that fits the width in the current font; never wrapped.
QString fitTextToWidth(const LinePrinter& printer, const QString& text, double width) {
    // Prefixes grow one UTF-16 unit at a time and are measured in the printer's current font, so
    // that font must be set first.
    if (printer.textWidth(text) <= width)
        return text;
    for (qsizetype n = 1; n <= text.size(); ++n) {
        if (text[n - 1].isHighSurrogate() && n < text.size())
            continue; // never split a character in two
        // On the first prefix that is too wide, the one before it is kept, one unit shorter if it
        // ends in a high surrogate. Example: for "a", a surrogate pair and "b", n=2 is skipped; if
        // n=3 is too wide, left(1) gives "a".
        if (printer.textWidth(text.left(n)) > width)
            return text.left(n - 1 - (n >= 2 && text[n - 2].isHighSurrogate() ? 1 : 0));
    }
    return text;
}

void printCell(LinePrinter& printer, double x, double y, double width, double height, const QString& text,
               bool gridLines, bool shaded) {
    // The box is filled before its lines are drawn, so the fill never covers them; header cells
    // are grey.
    printer.fillBox(QRectF(x, y, width, height), shaded ? QColor(0xE0, 0xE0, 0xE0) : QColor(Qt::white));
    if (gridLines) {
        printer.line(x, y, x + width, y);
        printer.line(x, y, x, y + height);
        printer.line(x + width, y, x + width, y + height);
        printer.line(x, y + height, x + width, y + height);
    }
    printer.setCurrentX(x);
    printer.setCurrentY(y);
    printer.print({fitTextToWidth(printer, text, width), PrintItem::stay()});
}

void printAt(LinePrinter& printer, double x, double y, const QString& text) {
    printer.setCurrentX(x);
    printer.setCurrentY(y);
    printer.print({text, PrintItem::stay()});
}

// Puts the device's orientation back when the print-out ends, however it ends.
class OrientationGuard {
public:
    // The destructor restores the saved orientation on every return, including the failures after
    // the change.
    explicit OrientationGuard(QPagedPaintDevice& device)
        : m_device(device)
        , m_saved(device.pageLayout().orientation()) {}
    ~OrientationGuard() { m_device.setPageOrientation(m_saved); }
    OrientationGuard(const OrientationGuard&) = delete;
    OrientationGuard& operator=(const OrientationGuard&) = delete;

private:
    QPagedPaintDevice& m_device;
    QPageLayout::Orientation m_saved;
};

class WaitCursor {
public:
    // The cursor is pushed here and popped by the destructor, whatever the return.
    WaitCursor() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QGuiApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

} // namespace

Result<int> PrintDataGrid(const QTableView& grid, QPagedPaintDevice& device,
                          const GridPrintOptions& options) {
    // NaN and infinite margins fail isfinite and are refused like negative ones.
    for (const double margin :
         {options.topMargin, options.bottomMargin, options.leftMargin, options.rightMargin}) {
        if (!std::isfinite(margin) || margin < 0)
            return Failure{QStringLiteral("The margins must be numbers of inches, 0 or more.")};
    }

    const OrientationGuard orientation(device);
    device.setPageOrientation(options.landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
    // Points times 20 twips: US Letter portrait, 612 by 792 points, is 12240 by 15840 twips.
    const QRectF paper = device.pageLayout().fullRect(QPageLayout::Point);
    const double pageWidth = paper.width() * 20.0;
    const double pageHeight = paper.height() * 20.0;
    const double topOrigin = std::floor(options.topMargin * kTwipsPerInch);
    const double leftOrigin = std::floor(options.leftMargin * kTwipsPerInch);
    // Letter with 0.75-inch margins (1080 twips each) leaves 10080 twips across and 13680 down.
    const double usableHeight = roundEven(pageHeight - options.bottomMargin * kTwipsPerInch) -
                                roundEven(options.topMargin * kTwipsPerInch);
    const double usableWidth = roundEven(pageWidth - options.rightMargin * kTwipsPerInch) -
                               roundEven(options.leftMargin * kTwipsPerInch);
    // At least 2 twips, so a column or row clamped to one twip under the usable size stays
    // positive.
    if (usableWidth < 2 || usableHeight < 2)
        return Failure{QStringLiteral("The margins leave no room on the page for the grid.")};

    // The columns as the grid shows them: in their on-screen order, hidden ones left out.
    QAbstractItemModel* model = grid.model();
    const QHeaderView* header = grid.horizontalHeader();
    std::vector<Column> columns;
    std::vector<int> rows;
    if (model) {
        for (int visual = 0; visual < header->count(); ++visual) {
            const int logical = header->logicalIndex(visual);
            if (logical < 0 || header->isSectionHidden(logical))
                continue;
            columns.push_back({logical, header->sectionSize(logical) * kTwipsPerPixel,
                               model->headerData(logical, Qt::Horizontal, Qt::DisplayRole).toString()});
        }
        // A lazily loading model is fetched to the end so that every row prints.
        while (model->canFetchMore(grid.rootIndex()))
            model->fetchMore(grid.rootIndex());
        for (int row = 0; row < model->rowCount(grid.rootIndex()); ++row) {
            if (!grid.isRowHidden(row))
                rows.push_back(row);
        }
    }

    const PrintFont gridFont = printFont(grid.font());
    const PrintFont headerFont = printFont(header->font());
    // One line at 20 twips a point: a 10-point font gives 200 twips.
    const double headerHeight = headerFont.points * 20.0; // one line of captions
    const double headerPart = options.printHeader ? headerHeight : 0;

    // Bands of columns that fit across. A column wider than the page is printed one twip narrower than the
    // usable width; the grid on screen keeps its own width.
    std::vector<Range> bands;
    {
        // Greedy: a column that would overflow the running width starts a new band. With 10080
        // usable, widths 4000, 5000 and 3000 give bands {0,1} and {2,2}; a 12000-twip column is
        // cut to 10079.
        Range band{0, -1};
        double running = 0;
        for (int i = 0; i < int(columns.size()); ++i) {
            double& width = columns[size_t(i)].width;
            if (width >= usableWidth)
                width = usableWidth - 1;
            if (width + running > usableWidth) {
                band.last = i - 1;
                bands.push_back(band);
                band = {i, -1};
                running = width;
            } else {
                running += width;
            }
        }
        // The clamp keeps each width under the usable width, so only a grid without columns leaves
        // an empty band.
        band.last = int(columns.size()) - 1;
        bands.push_back(band); // no columns: one band without cells
    }

    // Blocks of rows that fit down the page below the header. A row taller than the page is printed one twip
    // shorter than the usable height.
    double rowHeight = grid.verticalHeader()->defaultSectionSize() * kTwipsPerPixel;
    if (rowHeight >= usableHeight)
        rowHeight = usableHeight - 1;
    std::vector<Range> blocks{{0, -1}};
    {
        double running = headerPart;
        // Each page repeats the header, so running restarts at headerPart. With 13680 usable, a
        // 200-twip header and 300-twip rows, 200 + 44 × 300 = 13400 fits and the 45th row would
        // reach 13700: 44 rows a page.
        for (int r = 0; r < int(rows.size()); ++r) {
            if (rowHeight + running > usableHeight) {
                blocks.back().last = r - 1;
                blocks.push_back({r, -1});
                running = headerPart + rowHeight;
            } else {
                running += rowHeight;
            }
        }
        blocks.back().last = int(rows.size()) - 1;
    }

    // Every band prints with every block: 3 bands and 2 blocks make 6 pages.
    const int pageTotal = int(bands.size() * blocks.size());
    const WaitCursor wait;
    LinePrinter printer(device);
    if (!printer.isActive())
        return Failure{QStringLiteral("The printer could not be opened.")};

    int pageNumber = 0;
    // Floored widths and heights keep every cell edge on a whole twip, with each cell starting
    // where the last one ended.
    const double cellHeight = std::floor(rowHeight);
    for (const Range& band : bands) {
        for (const Range& block : blocks) {
            // newPage is called only between pages, so no blank page leads the document.
            if (pageNumber > 0)
                printer.newPage();
            ++pageNumber;
            double y = topOrigin;
            if (options.printHeader) {
                useFont(printer, headerFont);
                double x = leftOrigin;
                for (int c = band.first; c <= band.last; ++c) {
                    const double width = std::floor(columns[size_t(c)].width);
                    printCell(printer, x, topOrigin, width, roundEven(headerHeight),
                              columns[size_t(c)].caption, options.gridLines, true);
                    x += width;
                }
                y = roundEven(topOrigin + headerHeight);
            }
            useFont(printer, gridFont);
            for (int r = block.first; r <= block.last; ++r) {
                double x = leftOrigin;
                for (int c = band.first; c <= band.last; ++c) {
                    const Column& column = columns[size_t(c)];
                    const double width = std::floor(column.width);
                    // model is read only here; without a model there are no rows, so this line
                    // never runs.
                    const QModelIndex index = model->index(rows[size_t(r)], column.logical, grid.rootIndex());
                    printCell(printer, x, y, width, cellHeight, cellText(grid, index), options.gridLines,
                              false);
                    x += width;
                }
                y += cellHeight;
            }
            // The caption and footer print in the grid font set above and are measured in that
            // font to be centred.
            if (options.printCaption)
                printAt(printer, centred(pageWidth, printer.textWidth(options.caption)), kCaptionTop,
                        options.caption);
            const QString footer = QStringLiteral("Page %1 of %2").arg(pageNumber).arg(pageTotal);
            // The footer is placed at the bottom margin's distance from the paper's foot: 15840 −
            // 1080 = 14760 twips on Letter.
            printAt(printer, centred(pageWidth, printer.textWidth(footer)),
                    pageHeight - options.bottomMargin * kTwipsPerInch, footer);
        }
    }
    // A failure to end the document is returned in place of the page count.
    const auto ended = printer.endDoc();
    if (!ended.ok())
        return Failure{ended.error()};
    return pageTotal;
}

Result<int> PrintDataGrid(const QTableView& grid, const PrintTarget& target,
                          const GridPrintOptions& options) {
    // Builds the device for the target with createPrinter and prints through the overload above.
    const auto printer = createPrinter(target);
    return PrintDataGrid(grid, *printer, options);
}

} // namespace braidmere
