#pragma once

#include "core/Result.h"
#include "report/ReportData.h"
#include "report/ReportDefinition.h"

#include <QDate>
#include <QPageLayout>

#include <memory>

class QPagedPaintDevice;
class QPainter;

namespace braidmere {

// Lays a report out page by page and paints it. The first pass places every band, working out only the
// bands' heights (a band is kept whole on one page when it fits; boxes that grow make their band taller),
// so the number of pages is known before any page paints "%p" and "%P". A page's bands are built (values
// formatted, sums and counts worked out) when the page is painted, and only the last few pages built
// are kept: a report of thousands of pages costs, to show one page, the pass and that page.
// The renderer refers to the definition and the data it was given; both must outlive it.
class ReportRenderer {
public:
    ReportRenderer(const ReportDefinition& definition, const ReportData& data);
    ~ReportRenderer();
    ReportRenderer(const ReportRenderer&) = delete;
    ReportRenderer& operator=(const ReportRenderer&) = delete;

    // The date "%d", "%D" print; the app's clock when not set.
    void setToday(QDate today);

    // The page size, orientation and margins of the definition.
    QPageLayout pageLayout() const;
    int pageCount();
    // The size of the page inside its margins, in twips.
    QSizeF bodySize();

    // Paints the pages from..to (counted from 1; 0 for the first or the last page) onto the device, after
    // setting its page layout. Fails, painting nothing, when a value of those pages cannot be shown as
    // its box asks; fails when the device cannot be painted on (a printer that is not there, a file
    // that cannot be written).
    Result<void> paint(QPagedPaintDevice& device, int fromPage = 0, int toPage = 0);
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
    const Layout& layout();
    std::shared_ptr<const PageBands> pageBands(int page);

    const ReportDefinition& m_definition;
    const ReportData& m_data;
    QDate m_today;
    std::unique_ptr<Layout> m_layout;
};

// Renders the report into a PDF file.
Result<void> writeReportPdf(const ReportDefinition& definition, const ReportData& data, const QString& path);

} // namespace braidmere
