#include "customers/screens/CustomerPhotoPanel.h"

#include "core/AppContext.h"
#include "customers/CustomerPhotoFile.h"
#include "customers/CustomerProfile.h"
#include "platform/screens/NamedControls.h"
#include "record/RecordSession.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QLabel>
#include <QPixmap>
#include <QScrollBar>
#include <QStyle>
#include <QToolButton>

namespace braidmere {

namespace {

constexpr int kTwipsPerPixel = 15;
const QString kPhoto = QStringLiteral("Photo");

} // namespace

CustomerPhotoPanel::CustomerPhotoPanel(const CustomerProfile& profile, RecordSession& session,
                                       QWidget* parent)
    : QWidget(parent)
    , m_profile(profile)
    , m_session(session) {
    lblCaption = namedLabel(this, arrayName("lblLabels", 15), profile.photoCaption);
    lblPhoto = namedLabel(this, QStringLiteral("lblPhoto"), QString());
    PicArea = named<QWidget>(this, QStringLiteral("PicArea"));
    PicArea->setFixedSize(qRound(profile.photoAreaWidth / double(kTwipsPerPixel)),
                          qRound(profile.photoAreaHeight / double(kTwipsPerPixel)));
    PicDest = named<QLabel>(PicArea, QStringLiteral("PicDest"));
    PicDest->hide();
    hslpicdest = named<QScrollBar>(this, QStringLiteral("hslpicdest"), Qt::Horizontal);
    vslpicdest = named<QScrollBar>(this, QStringLiteral("vslpicdest"), Qt::Vertical);
    for (QScrollBar* bar : {hslpicdest, vslpicdest}) {
        bar->setRange(0, 0);
        bar->setEnabled(false);
        // Steps in twips: a pixel's worth, and a tenth of the area.
        bar->setSingleStep(kTwipsPerPixel * 10);
    }
    hslpicdest->setPageStep(profile.photoAreaWidth / 10);
    vslpicdest->setPageStep(profile.photoAreaHeight / 10);
    // The picture follows the thumb while it is dragged.
    connect(hslpicdest, &QScrollBar::valueChanged, this,
            [this](int value) { PicDest->move(-qRound(value / double(kTwipsPerPixel)), PicDest->y()); });
    connect(vslpicdest, &QScrollBar::valueChanged, this,
            [this](int value) { PicDest->move(PicDest->x(), -qRound(value / double(kTwipsPerPixel))); });

    cmdPhotoBrowse = named<QToolButton>(this, QStringLiteral("cmdPhotoBrowse"));
    cmdPhotoBrowse->setIcon(style()->standardIcon(QStyle::SP_DirOpenIcon));
    cmdPhotoBrowse->setToolTip(QStringLiteral("Find customer picture in your folders"));
    cmdPhotoClear = named<QToolButton>(this, QStringLiteral("cmdPhotoClear"));
    cmdPhotoClear->setIcon(style()->standardIcon(QStyle::SP_TrashIcon));
    cmdPhotoClear->setToolTip(QStringLiteral("Delete the picture from the database."));
    connect(cmdPhotoBrowse, &QToolButton::clicked, this, &CustomerPhotoPanel::browse);
    connect(cmdPhotoClear, &QToolButton::clicked, this, &CustomerPhotoPanel::clear);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cmdPhotoBrowse);
    buttons->addWidget(cmdPhotoClear);
    if (profile.photoPanel) {
        picPhotoInfo = named<QToolButton>(this, QStringLiteral("picPhotoInfo"));
        picPhotoInfo->setText(QStringLiteral("?"));
        connect(picPhotoInfo, &QToolButton::clicked, this, &CustomerPhotoPanel::advise);
        Command4 = named<QToolButton>(this, QStringLiteral("Command4"));
        Command4->setIcon(style()->standardIcon(QStyle::SP_FileIcon));
        Command4->setToolTip(QStringLiteral("Print this page"));
        connect(Command4, &QToolButton::clicked, this, &CustomerPhotoPanel::printRequested);
        buttons->addWidget(picPhotoInfo);
        buttons->addWidget(Command4);
    }
    buttons->addStretch();

    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(lblCaption, 0, 0);
    layout->addWidget(lblPhoto, 0, 1);
    layout->addWidget(PicArea, 1, 0, 1, 2);
    layout->addWidget(vslpicdest, 1, 2);
    layout->addWidget(hslpicdest, 2, 0, 1, 2);
    layout->addLayout(buttons, 3, 0, 1, 3);
}

bool CustomerPhotoPanel::hasCustomer() const {
    return m_session.isAdding() || m_session.cursor().hasCurrent();
}

void CustomerPhotoPanel::showStored() {
    const QString path = hasCustomer() ? m_session.value(kPhoto).toString() : QString();
    const CustomerPhotoFile::Picture read = CustomerPhotoFile::Read(path);
    if (read.outcome == CustomerPhotoFile::Picture::Outcome::TooLarge)
        app().prompts().inform(CustomerPhotoFile::TooLargeMessage());
    setPicture(read.image);
    lblPhoto->setText(read.image.isNull() ? QString() : CustomerPhotoFile::DisplayName(path));
}

void CustomerPhotoPanel::setPicture(const QImage& picture) {
    m_picture = picture;
    if (picture.isNull()) {
        PicDest->clear();
        PicDest->hide();
    } else {
        PicDest->setPixmap(QPixmap::fromImage(picture));
        PicDest->resize(picture.size());
        PicDest->show();
    }
    // Each picture starts at its top left corner.
    hslpicdest->setValue(0);
    vslpicdest->setValue(0);
    PicDest->move(0, 0);
    const int width = picture.isNull() ? 0 : picture.width() * kTwipsPerPixel;
    const int height = picture.isNull() ? 0 : picture.height() * kTwipsPerPixel;
    const int across = CustomerPhotoFile::ScrollMaximum(width, m_profile.photoAreaWidth);
    const int down = CustomerPhotoFile::ScrollMaximum(height, m_profile.photoAreaHeight);
    // A bar that is not needed keeps its maximum; it is only switched off.
    if (across > 0)
        hslpicdest->setMaximum(across);
    hslpicdest->setEnabled(across > 0);
    if (down > 0)
        vslpicdest->setMaximum(down);
    vslpicdest->setEnabled(down > 0);
}

void CustomerPhotoPanel::browse() {
    const std::optional<QString> path = app().prompts().file(
        {.mode = FileRequest::Mode::Open,
         .filter = QStringLiteral("Image Files (*.jpg *.jpe *.jpeg *.bmp);;JPEG Files (*.jpg *.jpe *.jpeg);;"
                                  "Bitmap Files (*.bmp)")});
    if (!path)
        return;
    const CustomerPhotoFile::Picture read = CustomerPhotoFile::Read(*path);
    if (read.outcome == CustomerPhotoFile::Picture::Outcome::TooLarge)
        app().prompts().inform(CustomerPhotoFile::TooLargeMessage());
    // A file that does not show as a picture is not kept.
    if (read.image.isNull())
        return;
    setPicture(read.image);
    if (!hasCustomer())
        return;
    m_session.setValue(kPhoto, *path);
    lblPhoto->setText(CustomerPhotoFile::DisplayName(*path));
}

void CustomerPhotoPanel::clear() {
    setPicture({});
    lblPhoto->clear();
    // The file itself stays where it is; the customer no longer names it.
    if (hasCustomer())
        m_session.setValue(kPhoto, QStringLiteral(""));
}

void CustomerPhotoPanel::advise() {
    app().prompts().message(
        {.text =
             QStringLiteral("Choose a jpg or bitmap image of your customer you have saved to a folder.\r\n"
                            "Image size should not exceed 250 X 250 image size. \r\n"
                            "Otherwise the picture will take a very long time to load and may cause the "
                            "program to freeze."),
         .title = m_profile.caption,
         .icon = PromptIcon::Information});
}

} // namespace braidmere
