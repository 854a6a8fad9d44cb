/*
 * Paints the blank certificate with QPainter onto an RGB image laid out in the card's own 610 by
 * 210 coordinates, multiplied by the caller's scale, and prints it by handing a four-times image
 * to the line printer, centred and at most seven inches wide. The feather is drawn in a
 * translated, rotated frame saved and restored around it, so the rest of the card keeps the plain
 * coordinates.
 */
#include "giftcards/GiftCertificateArtwork.h"

#include "platform/LinePrinter.h"

#include <QPainter>
#include <QPainterPath>

namespace braidmere {

namespace {

const QColor kInk(40, 52, 92);
const QColor kGold(176, 141, 60);
const QColor kPaper(253, 250, 240);

// A quill feather lying across the box, its shaft from the lower left to the upper right.
void drawFeather(QPainter& p, const QRectF& box) {
    p.save();
    p.translate(box.center());
    // With y pointing down, a negative angle turns counter-clockwise, raising the shaft's right
    // end.
    p.rotate(-35);
    // In the card's 90 by 70 box the feather is 80.5 long, longer than the box is tall, so the
    // tilted quill fills it.
    const double length = std::min(box.width(), box.height()) * 1.15;
    const double half = length / 2;
    QPainterPath vane;
    vane.moveTo(-half * 0.55, 0);
    // Two cubic curves close the vane, running from 0.55 of the half length on the left to the tip
    // at the right.
    vane.cubicTo(-half * 0.2, -length * 0.16, half * 0.6, -length * 0.12, half, 0);
    vane.cubicTo(half * 0.6, length * 0.1, -half * 0.2, length * 0.14, -half * 0.55, 0);
    p.setPen(QPen(kInk, 1.2));
    p.setBrush(kGold.lighter(150));
    p.drawPath(vane);
    // Barbs along the vane.
    p.setPen(QPen(kInk, 0.6));
    for (int i = 1; i < 9; ++i) {
        // Eight barb pairs from x = -0.34 to 0.78 of the half length, each slanting toward the
        // tip.
        const double x = -half * 0.5 + i * half * 0.16;
        p.drawLine(QPointF(x, 0), QPointF(x + half * 0.12, -length * 0.09));
        p.drawLine(QPointF(x, 0), QPointF(x + half * 0.12, length * 0.075));
    }
    p.setPen(QPen(kInk, 1.6));
    // The shaft goes on last, over the vane and barbs.
    p.drawLine(QPointF(-half, 0), QPointF(half, 0));
    p.restore();
}

} // namespace

QStringList GiftCertificateArtwork::blanks() {
    return {QStringLiteral("In the Amount of"), QStringLiteral("A Gift From"),
            QStringLiteral("Expiration Date")};
}

QImage GiftCertificateArtwork::picture(double scale) {
    // Scale 1 gives 610 by 210 pixels; the printer's scale 4 gives 2440 by 840.
    QImage image((QSizeF(kSize) * scale).toSize(), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.scale(scale, scale);
    // A 4-unit margin keeps the 3-wide gold border wholly inside the image.
    const QRectF card(4, 4, kSize.width() - 8, kSize.height() - 8);

    p.fillRect(card, kPaper);
    p.setPen(QPen(kGold, 3));
    p.drawRect(card);
    p.setPen(QPen(kInk, 1));
    p.drawRect(card.adjusted(7, 7, -7, -7));

    drawFeather(p, QRectF(card.left() + 18, card.top() + 16, 90, 70));
    QFont heading(QStringLiteral("Liberation Serif"));
    heading.setPixelSize(40);
    heading.setItalic(true);
    heading.setBold(true);
    p.setFont(heading);
    p.setPen(kInk);
    p.drawText(QRectF(card.left() + 120, card.top() + 14, card.width() - 140, 56),
               Qt::AlignLeft | Qt::AlignVCenter, GiftCertificateArtwork::heading());

    QFont label(QStringLiteral("Liberation Sans"));
    label.setPixelSize(14);
    p.setFont(label);
    const double left = card.left() + 30;
    const double lineStart = left + 130;
    const double lineEnd = card.right() - 40;
    // The three blanks sit at y 104, 134 and 164: each label ends on the line's height and its
    // line starts 130 to its right.
    double y = card.top() + 100;
    for (const QString& blank : blanks()) {
        p.drawText(QRectF(left, y - 18, 130, 20), Qt::AlignLeft | Qt::AlignBottom, blank);
        p.drawLine(QPointF(lineStart, y), QPointF(lineEnd, y));
        y += 30;
    }

    QFont small(QStringLiteral("Liberation Sans"));
    small.setPixelSize(9);
    small.setItalic(true);
    p.setFont(small);
    // Right-aligned 16 units short of the card's right edge, just above the bottom.
    p.drawText(QRectF(card.left(), card.bottom() - 24, card.width() - 16, 14),
               Qt::AlignRight | Qt::AlignVCenter, note());
    return image;
}

Result<void> GiftCertificateArtwork::print(QPagedPaintDevice& device) {
    LinePrinter printer(device);
    if (!printer.isActive())
        return Failure{QStringLiteral("The printer could not be opened.")};
    // As wide as the printable area allows, up to seven inches, in the card's proportions.
    const double width = std::min(printer.scaleWidth(), 7 * LinePrinter::kTwipsPerInch);
    // Keeps the card's 610:210 proportions: a 7-inch width gives about 2.41 inches of height.
    const double height = width * kSize.height() / kSize.width();
    // Centred across the printable width, at its top.
    printer.paintPicture(picture(4), (printer.scaleWidth() - width) / 2, 0, width, height);
    return printer.endDoc();
}

} // namespace braidmere
