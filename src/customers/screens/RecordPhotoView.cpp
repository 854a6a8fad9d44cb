#include "customers/screens/RecordPhotoView.h"

#include "core/AppContext.h"
#include "customers/CustomerPhotoFile.h"
#include "platform/screens/NamedControls.h"

#include <QGridLayout>
#include <QLabel>
#include <QPixmap>
#include <QScrollBar>

namespace braidmere {

namespace {

constexpr int kTwipsPerPixel = 15;

int pixels(int twips) {
    return qRound(twips / double(kTwipsPerPixel));
}

// The picture read for showing; one too large is said.
QImage readPicture(const QString& path) {
    const CustomerPhotoFile::Picture read = CustomerPhotoFile::Read(path);
    if (read.outcome == CustomerPhotoFile::Picture::Outcome::TooLarge)
        app().prompts().inform(CustomerPhotoFile::TooLargeMessage());
    return read.image;
}

} // namespace

RecordPhotoView::RecordPhotoView(QWidget* parent)
    : QWidget(parent) {
    PicArea = named<QWidget>(this, QStringLiteral("PicArea"));
    PicDest = named<QLabel>(PicArea, QStringLiteral("PicDest"));
    PicDest->hide();
    vslpicdest = named<QScrollBar>(this, QStringLiteral("vslpicdest"), Qt::Vertical);
    hslpicdest = named<QScrollBar>(this, QStringLiteral("hslpicdest"), Qt::Horizontal);
    for (QScrollBar* bar : {hslpicdest, vslpicdest}) {
        bar->setRange(0, 0);
        bar->setEnabled(false);
        // Steps in twips: ten pixels' worth, and a tenth of the area (set with the area).
        bar->setSingleStep(kTwipsPerPixel * 10);
    }
    // The picture follows the thumb while it is dragged.
    connect(hslpicdest, &QScrollBar::valueChanged, this,
            [this](int value) { PicDest->move(-pixels(value), PicDest->y()); });
    connect(vslpicdest, &QScrollBar::valueChanged, this,
            [this](int value) { PicDest->move(PicDest->x(), -pixels(value)); });

    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(PicArea, 0, 0);
    layout->addWidget(vslpicdest, 0, 1);
    layout->addWidget(hslpicdest, 1, 0);
}

void RecordPhotoView::setArea(int widthTwips, int heightTwips) {
    m_areaWidth = widthTwips;
    m_areaHeight = heightTwips;
    PicArea->setFixedSize(pixels(widthTwips), pixels(heightTwips));
    hslpicdest->setPageStep(widthTwips / 10);
    vslpicdest->setPageStep(heightTwips / 10);
}

bool RecordPhotoView::showFile(const QString& path) {
    setPicture(readPicture(path));
    return !m_picture.isNull();
}

void RecordPhotoView::setPicture(const QImage& picture) {
    m_picture = picture;
    if (picture.isNull()) {
        PicDest->clear();
        PicDest->hide();
    } else {
        PicDest->setPixmap(QPixmap::fromImage(picture));
        PicDest->resize(picture.size());
        PicDest->show();
    }
    if (!m_keepsScroll) {
        hslpicdest->setValue(0);
        vslpicdest->setValue(0);
    }
    const int width = picture.isNull() ? 0 : picture.width() * kTwipsPerPixel;
    const int height = picture.isNull() ? 0 : picture.height() * kTwipsPerPixel;
    const int across = CustomerPhotoFile::ScrollMaximum(width, m_areaWidth);
    const int down = CustomerPhotoFile::ScrollMaximum(height, m_areaHeight);
    // A bar that is not needed keeps its maximum (and its place); it is only switched off.
    if (across > 0)
        hslpicdest->setMaximum(across);
    hslpicdest->setEnabled(across > 0);
    if (down > 0)
        vslpicdest->setMaximum(down);
    vslpicdest->setEnabled(down > 0);
    // A picture that fits one way stands at the area's edge that way.
    PicDest->move(across > 0 ? -pixels(hslpicdest->value()) : 0, down > 0 ? -pixels(vslpicdest->value()) : 0);
}

std::optional<RecordPhotoView::Chosen> RecordPhotoView::choose() {
    const std::optional<QString> path = app().prompts().file(
        {.mode = FileRequest::Mode::Open,
         .filter = QStringLiteral("Image Files (*.jpg *.jpe *.jpeg *.bmp);;JPEG Files (*.jpg *.jpe *.jpeg);;"
                                  "Bitmap Files (*.bmp)")});
    if (!path)
        return std::nullopt;
    QImage picture = readPicture(*path);
    // A file that does not show as a picture is not kept.
    if (picture.isNull())
        return std::nullopt;
    return Chosen{*path, std::move(picture)};
}

} // namespace braidmere
