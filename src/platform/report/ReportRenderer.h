#pragma once

#include "core/Result.h"
#include "platform/report/ReportData.h"
#include "platform/report/ReportDefinition.h"

#include <QDate>
#include <QPageLayout>

#include <memory>

class QPagedPaintDevice;

namespace braidmere {

// Lays a report out page by page and paints it. The first pass places every band (a band is kept whole
// on one page when it fits; boxes that grow make their band taller; sums and counts are worked out), so
// the number of pages is known before the second pass paints "%p" and "%P".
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

    // Paints the pages from..to (counted from 1; 0 for the first or the last page) onto the device, after
    // setting its page layout. Fails when the device cannot be painted on (a printer that is not there,
    // a file that cannot be written).
    Result<void> paint(QPagedPaintDevice& device, int fromPage = 0, int toPage = 0);

    // The font a layout's font prints in (Arial in Liberation Sans, ...), sized in twips.
    static QFont printFont(const ReportFont& font, const ReportFont& reportFont);

private:
    struct Layout;
    const Layout& layout();

    const ReportDefinition& m_definition;
    const ReportData& m_data;
    QDate m_today;
    std::unique_ptr<Layout> m_layout;
};

// Renders the report into a PDF file.
Result<void> writeReportPdf(const ReportDefinition& definition, const ReportData& data, const QString& path);

} // namespace braidmere
