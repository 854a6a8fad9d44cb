/*
 * Shows a renderer's pages one under another in a scroll area and paints only the pages the
 * exposed rectangle crosses, each through ReportRenderer::paintPage. Every position comes from the
 * paper size in twips times pixelsPerTwip, and pageTop, the scroll ranges, painting and
 * followScroll all step by the same stride of page height plus gap. m_choosing marks scrolls the
 * widget makes itself, so followScroll leaves the chosen page current. A zoom keeps the same place
 * in view, and fit to width stays on until the user zooms.
 */
#include "report/screens/ReportPreview.h"

#include "report/ReportRenderer.h"

#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTimer>
#include <QWheelEvent>

#include <algorithm>
#include <climits>
#include <cmath>

namespace braidmere {

namespace {

constexpr double kPageGap = 12; // pixels around and between the pages
constexpr double kZoomStep = 1.25;
constexpr double kZoomMin = 0.1;
constexpr double kZoomMax = 8;
constexpr double kTwipsPerPoint = 20;
constexpr double kTwipsPerInch = 1440;

} // namespace

ReportPreview::ReportPreview(ReportRenderer& renderer, QWidget* parent)
    : QAbstractScrollArea(parent)
    , m_renderer(renderer) {
    const QPageLayout layout = renderer.pageLayout();
    // Qt gives points; times 20 gives twips, so 595×842 points become 11900×16840 twips.
    m_paper = layout.fullRect(QPageLayout::Point).size() * kTwipsPerPoint;
    m_margins = layout.margins(QPageLayout::Point) * kTwipsPerPoint;
    // At least one page, so the clamps to 1..m_pages stay valid before a streamed report has
    // placed any page.
    m_pages = std::max(1, renderer.pagesReady());
    setBackgroundRole(QPalette::Dark);
    viewport()->setBackgroundRole(QPalette::Dark);
    viewport()->setAutoFillBackground(true);
    setFocusPolicy(Qt::StrongFocus);
    updateScrollBars();
}

void ReportPreview::pagesChanged() {
    const int pages = std::max(1, m_renderer.pagesReady());
    if (pages != m_pages) {
        m_pages = pages;
        updateScrollBars();
    }
    // "%P" on the pages in view follows the count.
    viewport()->update();
}

double ReportPreview::pixelsPerTwip() const {
    // At zoom 1 and 96 dpi a twip is 96/1440 ≈ 0.067 pixel, so 11900 twips come to about 793
    // pixels.
    return m_zoom * logicalDpiX() / kTwipsPerInch;
}

QSizeF ReportPreview::pageSize() const {
    return m_paper * pixelsPerTwip();
}

double ReportPreview::pageTop(int index) const {
    // Indexes count from 0: with 1000-pixel pages, index 1 starts at 12 + 1012 = 1024.
    return kPageGap + index * (pageSize().height() + kPageGap);
}

void ReportPreview::setCurrentPage(int page) {
    page = std::clamp(page, 1, m_pages);
    // setValue calls scrollContentsBy and so followScroll; the flag keeps it from replacing the
    // chosen page with the one in the middle.
    m_choosing = true;
    // Less the gap, so the gap above the page shows; page 1 scrolls to 0.
    verticalScrollBar()->setValue(int(std::lround(pageTop(page - 1) - kPageGap)));
    m_choosing = false;
    if (page != m_current) {
        m_current = page;
        Q_EMIT currentPageChanged(m_current);
    }
}

void ReportPreview::zoomIn() {
    m_fitWidth = false;
    setZoom(std::min(m_zoom * kZoomStep, kZoomMax));
}

void ReportPreview::zoomOut() {
    m_fitWidth = false;
    setZoom(std::max(m_zoom / kZoomStep, kZoomMin));
}

void ReportPreview::fitToWidth() {
    m_fitWidth = true;
    const double room = viewport()->width() - 2 * kPageGap;
    // The paper's width in pixels at zoom 1; the zoom is the room divided by it.
    const double paper = m_paper.width() * logicalDpiX() / kTwipsPerInch;
    if (room > 0 && paper > 0)
        setZoom(std::clamp(room / paper, kZoomMin, kZoomMax));
}

void ReportPreview::setZoom(double zoom) {
    // The page in view stays in view, at the same place on it.
    const double height = pageSize().height() + kPageGap;
    // The position in strides: 2.5 is halfway through the third page's stride, and it is scaled
    // back by the new stride below.
    const double at = height > 0 ? verticalScrollBar()->value() / height : 0;
    m_zoom = zoom;
    updateScrollBars();
    m_choosing = true;
    verticalScrollBar()->setValue(int(std::lround(at * (pageSize().height() + kPageGap))));
    m_choosing = false;
    viewport()->update();
}

void ReportPreview::updateScrollBars() {
    const QSizeF page = pageSize();
    const QSize view = viewport()->size();
    const double width = page.width() + 2 * kPageGap;
    const double height = kPageGap + m_pages * (page.height() + kPageGap);
    horizontalScrollBar()->setRange(0, std::max(0, int(std::ceil(width)) - view.width()));
    horizontalScrollBar()->setPageStep(view.width());
    horizontalScrollBar()->setSingleStep(20);
    // Scroll positions are whole pixels in an int: thousands of pages at a large zoom still fit.
    verticalScrollBar()->setRange(
        0, std::max(0, int(std::min<double>(std::ceil(height), INT_MAX / 2)) - view.height()));
    verticalScrollBar()->setPageStep(view.height());
    verticalScrollBar()->setSingleStep(20);
}

void ReportPreview::followScroll() {
    if (m_choosing)
        return;
    // The page that holds the middle of what is in view, or of the page itself when pages are smaller
    // than the view.
    const double height = pageSize().height();
    // The line whose page becomes current: the middle of the view, or of one page when the view is
    // taller than a page.
    const double line = verticalScrollBar()->value() + std::min<double>(viewport()->height(), height) / 2;
    const int page = std::clamp(int(std::floor((line - kPageGap / 2) / (height + kPageGap))) + 1, 1, m_pages);
    if (page != m_current) {
        m_current = page;
        Q_EMIT currentPageChanged(m_current);
    }
}

void ReportPreview::paintEvent(QPaintEvent* event) {
    QPainter painter(viewport());
    const QSizeF page = pageSize();
    const double step = page.height() + kPageGap;
    const double scrollY = verticalScrollBar()->value();
    const double left =
        std::max(kPageGap, (viewport()->width() - page.width()) / 2) - horizontalScrollBar()->value();
    const QRect exposed = event->rect();
    // Only the indexes whose stride meets the exposed rows; each page is checked again against the
    // rectangle below.
    const int first = std::max(0, int(std::floor((scrollY + exposed.top() - kPageGap) / step)));
    const int last = std::min(m_pages - 1, int(std::floor((scrollY + exposed.bottom()) / step)));
    const double scale = pixelsPerTwip();
    for (int index = first; index <= last; ++index) {
        const QRectF paper(left, pageTop(index) - scrollY, page.width(), page.height());
        if (!paper.intersects(exposed))
            continue;
        painter.fillRect(paper.translated(3, 3), palette().color(QPalette::Shadow));
        painter.fillRect(paper, Qt::white);
        painter.save();
        // Bands that spill past the paper cannot paint onto the next page.
        painter.setClipRect(paper, Qt::IntersectClip);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::TextAntialiasing);
        // The origin at the top left inside the margins and the unit a twip, as paintPage expects.
        painter.translate(paper.left() + m_margins.left() * scale, paper.top() + m_margins.top() * scale);
        painter.scale(scale, scale);
        m_renderer.paintPage(painter, index + 1);
        painter.restore();
    }
    if (!m_errorTold && !m_renderer.error().isEmpty()) {
        // Set before the deferred signal, so later paints do not queue it again.
        m_errorTold = true;
        // Told once the painting is over: a message box opened in a paint event would paint again.
        QTimer::singleShot(0, this, [this] { Q_EMIT valueRefused(m_renderer.error()); });
    }
}

void ReportPreview::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    if (m_fitWidth)
        fitToWidth();
    else
        updateScrollBars();
}

void ReportPreview::scrollContentsBy(int, int) {
    viewport()->update();
    followScroll();
}

void ReportPreview::wheelEvent(QWheelEvent* event) {
    if (event->modifiers().testFlag(Qt::ControlModifier)) {
        // One zoom step for each event, whatever the delta; the event is accepted so the area does
        // not scroll as well.
        if (event->angleDelta().y() > 0)
            zoomIn();
        else if (event->angleDelta().y() < 0)
            zoomOut();
        event->accept();
        return;
    }
    QAbstractScrollArea::wheelEvent(event);
}

} // namespace braidmere
