#include "widgets/PrintRichText.h"

#include <QAbstractTextDocumentLayout>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QTextDocument>

#include <memory>

namespace braidmere {

Result<int> PrintRichText(const QTextDocument& document, QPainter& painter, const RichTextMargins& margins,
                          const std::function<void()>& newPage) {
    auto* device = dynamic_cast<QPagedPaintDevice*>(painter.device());
    if (!painter.isActive() || !device)
        return Failure{QStringLiteral("There is no printer page to print the text on.")};

    // The painter's origin is the corner of the printable area; the margins count from the paper's edges.
    const QPageLayout layout = device->pageLayout();
    const QRectF paper = layout.fullRect(QPageLayout::Point);
    const QRectF printable = layout.paintRect(QPageLayout::Point);
    const QPointF offset = printable.topLeft() * 20.0;
    QRectF drawing(QPointF(margins.left, margins.top) - offset,
                   QPointF(paper.width() * 20.0 - margins.right, paper.height() * 20.0 - margins.bottom) -
                       offset);
    // Text placed where the printer cannot print would be lost: keep it inside the printable area.
    if (drawing.width() > 0 && drawing.height() > 0)
        drawing = drawing.intersected(QRectF(QPointF(0, 0), printable.size() * 20.0));
    if (drawing.width() < 1 || drawing.height() < 1)
        return Failure{QStringLiteral("The margins leave no room on the page for the text.")};

    const double toX = device->logicalDpiX() / 1440.0;
    const double toY = device->logicalDpiY() / 1440.0;
    const QRectF body(drawing.left() * toX, drawing.top() * toY, drawing.width() * toX,
                      drawing.height() * toY);

    // Laid out on the printer itself, in its pixels, and cut into pages of the body's height. The layout
    // never splits a line across pages; a line or picture taller than a page still takes a page of its own,
    // so the pages always come to an end.
    std::unique_ptr<QTextDocument> copy(document.clone());
    copy->documentLayout()->setPaintDevice(device);
    copy->setDocumentMargin(0);
    copy->setPageSize(body.size());
    const int pages = std::max(copy->pageCount(), 1);

    for (int page = 0; page < pages; ++page) {
        if (page > 0) {
            if (newPage)
                newPage();
            else
                device->newPage();
        }
        painter.save();
        painter.resetTransform();
        painter.translate(body.left(), body.top() - page * body.height());
        // A hair inside the page, so that a line starting exactly at the next page's top is not drawn here.
        const QRectF view(0, page * body.height() + 0.5, body.width(), body.height() - 1);
        painter.setClipRect(view);
        QAbstractTextDocumentLayout::PaintContext context;
        context.clip = view;
        context.palette.setColor(QPalette::Text, Qt::black);
        copy->documentLayout()->draw(&painter, context);
        painter.restore();
    }
    return pages;
}

} // namespace braidmere
