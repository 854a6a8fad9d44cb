#pragma once

#include <QImage>
#include <QString>

// A customer's picture, kept in `Photo` as the path of the file it was chosen from.
namespace braidmere::CustomerPhotoFile {

// The text after the path's last folder separator ("\" or "/"), at most 255 characters, without leading or
// trailing blanks; a path without a separator shows whole.
QString DisplayName(const QString& path);

// Pictures are shown at their own size up to this many pixels a side (beyond it the twips the photo panel
// measures in would not fit 16 bits); larger ones are scaled down, keeping their proportions, as they are
// read.
constexpr int kMaxShownSide = 32767 / 15;
// A picture that would take more memory than this to read is refused, whatever its file's size.
constexpr qint64 kMaxPictureBytes = qint64(256) * 1024 * 1024;

struct Picture {
    enum class Outcome { Shown, NoPicture, TooLarge };
    Outcome outcome = Outcome::NoPicture;
    QImage image; // when shown
};
// Reads the stored path's picture for showing. No picture for an empty path, a path that is not absolute
// on this machine (a Windows path read elsewhere), one that names no regular file, or a file that is not a
// picture; too large when reading it would take more than kMaxPictureBytes.
Picture Read(const QString& path);

// The message for a picture too large to show.
QString TooLargeMessage();

// A scroll bar's maximum, in twips, for a picture in a viewing area; none (0) when the picture fits.
int ScrollMaximum(int pictureTwips, int areaTwips);

} // namespace braidmere::CustomerPhotoFile
