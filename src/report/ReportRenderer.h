#pragma once

#include "core/Result.h"
#include "report/ReportData.h"
#include "report/ReportDefinition.h"

#include <QDate>
#include <QPageLayout>

#include <memory>

#include <functional>

class QPagedPaintDevice;
class QPainter;

namespace braidmere {

class StreamedRows;

// What a long print reports as it goes, and how it is stopped.
struct PaintProgress {
    // After each page: the pages done and the pages in all; false stops the print (Cancel).
    std::function<bool(int done, int total)> step = {};
    // A print stopped before its end: what the device must let go of (a printer's job cancelled).
    std::function<void()> abort = {};
};

// Lays a report out page by page and paints it. The first pass places every band, working out only the
// bands' heights (a band is kept whole on one page when it fits; boxes that grow make their band taller),
// so the number of pages is known before any page paints "%p" and "%P". A page's bands are built (values
// formatted, sums and counts worked out) when the page is painted, and only the last few pages built
// are kept: a report of thousands of pages costs, to show one page, the pass and that page.
// A report over a whole table takes its rows from StreamedRows: the first pass reads them a batch at a time
// (layOutMore), keeping only where each band goes and which row it shows, and the whole-report sums; a page
// reads its rows again when it is built. Its first pages show before the last rows are read.
// The renderer refers to the definition and the rows it was given; both must outlive it.
class ReportRenderer {
public:
    ReportRenderer(const ReportDefinition& definition, const ReportData& data);
    ReportRenderer(const ReportDefinition& definition, StreamedRows& rows);
    ~ReportRenderer();
    ReportRenderer(const ReportRenderer&) = delete;
    ReportRenderer& operator=(const ReportRenderer&) = delete;

    // The date "%d", "%D" print; the app's clock when not set.
    void setToday(QDate today);

    // The page size, orientation and margins of the definition.
    QPageLayout pageLayout() const;
    const ReportDefinition& definition() const { return m_definition; }
    // The number of pages; a streamed report is laid out to its end first (a read failure is then error()).
    int pageCount();

    bool isStreamed() const;
    // Lays out up to that many more rows of a streamed report; whether it is laid out whole (always, for
    // rows held in ReportData). A failure carries the database's words.
    Result<bool> layOutMore(qint64 rows);
    bool laidOut();
    qint64 rowsLaidOut();
    // The pages whose every band is placed: all of them once laid out.
    int pagesReady();
    // What "%P" prints: the page count, or while a streamed report is still laid out the pages so far
    // followed by "+".
    QString pageCountText();
    // The rows a streamed report reads at a time when it is laid out to its end.
    static constexpr qint64 kStreamBatchRows = 2048;
    // The size of the page inside its margins, in twips.
    QSizeF bodySize();

    // Paints the pages from..to (counted from 1; 0 for the first or the last page) onto the device, after
    // setting its page layout. Fails, painting nothing, when a value of those pages cannot be shown as
    // its box asks; fails when the device cannot be painted on (a printer that is not there, a file
    // that cannot be written).
    Result<void> paint(QPagedPaintDevice& device, int fromPage = 0, int toPage = 0,
                       const PaintProgress& progress = {});
    // Paints one page (counted from 1) with the painter's origin at the top left corner inside the
    // margins and its unit a twip. A value that cannot be shown prints "#Error", and error() says why.
    void paintPage(QPainter& painter, int page);
    // The first value of the pages built so far that could not be shown; empty when none.
    QString error() const;

    // The font a layout's font prints in (Arial in Liberation Sans, ...), sized in twips.
    static QFont printFont(const ReportFont& font, const ReportFont& reportFont);

private:
    struct Layout;
    struct PageBands;
    struct Stream;
    Layout& layout();
    void keepPlaced();
    std::shared_ptr<const PageBands> pageBands(int page);

    const ReportDefinition& m_definition;
    const ReportData* m_data = nullptr; // the rows, or a streamed report's columns
    StreamedRows* m_rows = nullptr;
    std::unique_ptr<ReportData> m_columns;
    QDate m_today;
    std::unique_ptr<Layout> m_layout;
};

// Renders the report into a PDF file; one that fails or is cancelled leaves no file (an older file of that
// name stays as it was).
Result<void> writeReportPdf(ReportRenderer& renderer, const QString& path,
                            const PaintProgress& progress = {});
Result<void> writeReportPdf(const ReportDefinition& definition, const ReportData& data, const QString& path);
Result<void> writeReportPdf(const ReportDefinition& definition, StreamedRows& rows, const QString& path);

} // namespace braidmere
