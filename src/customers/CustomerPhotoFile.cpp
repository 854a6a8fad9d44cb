/*
 * Reads a customer's stored picture file for the photo panel. Pictures too large in memory are
 * refused, and oversized sides are scaled down while reading. The file also gives the name shown
 * for a path and the photo area's scroll range.
 */
#include "customers/CustomerPhotoFile.h"

#include <QDir>
#include <QFileInfo>
#include <QImageReader>

#include <algorithm>

namespace braidmere::CustomerPhotoFile {

QString DisplayName(const QString& path) {
    // lastIndexOf gives -1 for a missing separator, so mid(0) keeps the whole path.
    // "C:\Photos\ann.jpg" shows "ann.jpg".
    const qsizetype cut = std::max(path.lastIndexOf(u'\\'), path.lastIndexOf(u'/'));
    return path.mid(cut + 1).left(255).trimmed();
}

Picture Read(const QString& path) {
    if (path.isEmpty() || !QDir::isAbsolutePath(path) || !QFileInfo(path).isFile())
        return {};
    QImageReader reader(path);
    const QSize size = reader.size();
    if (!size.isValid())
        return {};
    // This uses four bytes a pixel. For example, 10000×7000 needs 280,000,000 bytes, more than
    // 268,435,456, so the picture is too large.
    if (qint64(size.width()) * size.height() * 4 > kMaxPictureBytes)
        return {.outcome = Picture::Outcome::TooLarge};
    // kMaxShownSide is 2184. A 4368×1000 picture is read as 2184×500.
    if (size.width() > kMaxShownSide || size.height() > kMaxShownSide)
        reader.setScaledSize(size.scaled(kMaxShownSide, kMaxShownSide, Qt::KeepAspectRatio));
    // The reader's own limit, in megabytes, in case the file's header understates what decoding takes.
    reader.setAllocationLimit(int(kMaxPictureBytes / (1024 * 1024)));
    QImage image = reader.read();
    if (image.isNull())
        return {};
    return {.outcome = Picture::Outcome::Shown, .image = std::move(image)};
}

QString TooLargeMessage() {
    // As the 16-bit arithmetic of the picture's measures reported it.
    return QStringLiteral("Error 6 (Overflow) Your Images are too large or your changing them too often.");
}

int ScrollMaximum(int pictureTwips, int areaTwips) {
    // A 4000-twip picture in a 3015-twip area scrolls 985 twips. A 2000-twip picture gives 0.
    return std::max(0, pictureTwips - areaTwips);
}

} // namespace braidmere::CustomerPhotoFile
