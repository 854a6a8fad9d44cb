#pragma once

#include "core/Result.h"

#include <QImage>
#include <QSize>
#include <QStringList>

class QPagedPaintDevice;

namespace braidmere {

// The blank gift certificate, drawn for this program: a framed card with the heading "Gift Certificate"
// beside a feather, three lines to be written on ("In the Amount of", "A Gift From", "Expiration Date")
// and, small at the lower right, the note that the certificate has no cash value.
class GiftCertificateArtwork {
public:
    // The card's proportions, as the screen shows it.
    static constexpr QSize kSize{610, 210};

    static QString heading() { return QStringLiteral("Gift Certificate"); }
    static QStringList blanks();
    static QString note() { return QStringLiteral("This gift certificate has no cash value."); }

    // The card drawn at the scale (1: the screen's size).
    static QImage picture(double scale = 1);

    // One page with the card across the top of its printable area, through the line printer. Fails when
    // the device cannot be printed on.
    static Result<void> print(QPagedPaintDevice& device);
};

} // namespace braidmere
