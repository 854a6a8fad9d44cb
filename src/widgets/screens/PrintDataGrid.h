#pragma once

#include "core/PrintTarget.h"
#include "core/Result.h"

#include <QString>

class QPagedPaintDevice;
class QTableView;

namespace braidmere {

// The choices of a grid print-out, as the caller's print panel offers them.
struct GridPrintOptions {
    bool landscape = false;
    bool gridLines = true;     // every cell gets its four border lines
    bool printHeader = true;   // every page starts with the shaded row of column captions
    bool printCaption = false; // every page carries the caption, centred at the top
    QString caption;           // the grid's caption
    double topMargin = 0.75;   // inches, from the paper's edges
    double bottomMargin = 0.75;
    double leftMargin = 0.75;
    double rightMargin = 0.75;
};

// Prints the grid as a ruled table, page by page, as one document. The grid gives the columns in the order
// and widths they have on screen (hidden ones left out), the fonts, the row height and the values as it shows
// them (each column its own field, formatted by the model, any proxy and the column's delegate). The columns
// are cut into bands that fit across the page and the rows into blocks that fit down it; every band prints
// with every block, all pages of the first band first, each with a centred "Page n of m" footer. A grid
// without rows prints its header pages. The grid on screen is left as it was, and so is the device's
// orientation once the document has ended. Returns the number of pages.
Result<int> PrintDataGrid(const QTableView& grid, QPagedPaintDevice& device, const GridPrintOptions& options);
// The same on the printer or PDF file of one job.
Result<int> PrintDataGrid(const QTableView& grid, const PrintTarget& target, const GridPrintOptions& options);

} // namespace braidmere
