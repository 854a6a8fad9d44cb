#pragma once

#include <QAbstractScrollArea>
#include <QMarginsF>
#include <QSizeF>

namespace braidmere {

class ReportRenderer;

// The pages of a report one under the other, as on a print preview. Only the pages in view are painted,
// each when it comes into view, so a report of thousands of pages opens as fast as one of a page and
// holds no picture of the pages it does not show. It starts at the first page, as wide as the window.
class ReportPreview : public QAbstractScrollArea {
    Q_OBJECT
public:
    // The renderer must outlive the preview.
    explicit ReportPreview(ReportRenderer& renderer, QWidget* parent = nullptr);

    int pageCount() const { return m_pages; }
    // The page chosen last, or the one most in view since the user scrolled (counted from 1).
    int currentPage() const { return m_current; }
    // Scrolls to the top of the page, kept between the first and the last.
    void setCurrentPage(int page);
    // A streamed report laid out further: the pages ready to show, and the page count they print.
    void pagesChanged();

    // Pixels per inch of paper over the screen's own; 1 shows the paper at its real size.
    double zoomFactor() const { return m_zoom; }
    void zoomIn();
    void zoomOut();
    // Scales the pages to the width of the window, and keeps them so when the window is resized.
    void fitToWidth();

Q_SIGNALS:
    void currentPageChanged(int page);
    // A value of a page painted could not be shown as its box asks (told once).
    void valueRefused(const QString& error);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    double pixelsPerTwip() const;
    QSizeF pageSize() const; // the paper at the zoom, in pixels
    double pageTop(int index) const;
    void setZoom(double zoom);
    void updateScrollBars();
    void followScroll();

    ReportRenderer& m_renderer;
    QSizeF m_paper;      // twips
    QMarginsF m_margins; // twips
    int m_pages = 0;
    double m_zoom = 1;
    bool m_fitWidth = true;
    int m_current = 1;
    bool m_choosing = false; // scrolling to a chosen page, not by the user
    bool m_errorTold = false;
};

} // namespace braidmere
