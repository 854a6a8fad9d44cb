/*
 * Builds the photo panel around a RecordPhotoView and its buttons, and keeps the customer's
 * pending Photo column in step with what the view shows. Browsing and clearing change the view at
 * once, but write to the session only while a customer is shown or being added. showStored reads
 * the path back through the session. The print button only emits printRequested; the screen
 * decides what is printed.
 */
#include "customers/screens/CustomerPhotoPanel.h"

#include "core/AppContext.h"
#include "customers/CustomerPhotoFile.h"
#include "customers/CustomerProfile.h"
#include "customers/screens/RecordPhotoView.h"
#include "platform/screens/NamedControls.h"
#include "record/RecordSession.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QLabel>
#include <QStyle>
#include <QToolButton>

namespace braidmere {

namespace {

// The one column name used for both reading and writing the photo's path.
const QString kPhoto = QStringLiteral("Photo");

} // namespace

CustomerPhotoPanel::CustomerPhotoPanel(const CustomerProfile& profile, RecordSession& session,
                                       QWidget* parent)
    : QWidget(parent)
    , m_profile(profile)
    , m_session(session) {
    lblCaption = namedLabel(this, arrayName("lblLabels", 15), profile.photoCaption);
    lblPhoto = namedLabel(this, QStringLiteral("lblPhoto"), QString());
    m_view = new RecordPhotoView(this);
    m_view->setArea(profile.photoAreaWidth, profile.photoAreaHeight);
    // The view's inner widgets are exposed under the panel's own members, so outside code reaches
    // them without going through the view.
    PicArea = m_view->PicArea;
    PicDest = m_view->PicDest;
    hslpicdest = m_view->hslpicdest;
    vslpicdest = m_view->vslpicdest;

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
    // Without the profile's photoPanel flag these two buttons are never created and stay null, so
    // any outside use must check them.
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

    // The caption and file name share the top row; the view and the button row each span both
    // columns beneath them.
    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(lblCaption, 0, 0);
    layout->addWidget(lblPhoto, 0, 1);
    layout->addWidget(m_view, 1, 0, 1, 2);
    layout->addLayout(buttons, 2, 0, 1, 2);
}

// True while a new customer is being added or the cursor stands on a row; on an empty table
// outside adding it is false, so nothing is written to the session.
bool CustomerPhotoPanel::hasCustomer() const {
    return m_session.isAdding() || m_session.cursor().hasCurrent();
}

void CustomerPhotoPanel::showStored() {
    // With no customer the view is given an empty path.
    const QString path = hasCustomer() ? m_session.value(kPhoto).toString() : QString();
    const bool shown = m_view->showFile(path);
    // The label names the file only when showFile reports it shown; otherwise it is cleared.
    lblPhoto->setText(shown ? CustomerPhotoFile::DisplayName(path) : QString());
}

const QImage& CustomerPhotoPanel::picture() const {
    return m_view->picture();
}

void CustomerPhotoPanel::browse() {
    // An empty result leaves the panel exactly as it was.
    const std::optional<RecordPhotoView::Chosen> chosen = RecordPhotoView::choose();
    if (!chosen)
        return;
    // The picture is shown even without a customer; only the path write is skipped, so the view
    // can then hold a picture no record names.
    m_view->setPicture(chosen->picture);
    if (!hasCustomer())
        return;
    m_session.setValue(kPhoto, chosen->path);
    lblPhoto->setText(CustomerPhotoFile::DisplayName(chosen->path));
}

void CustomerPhotoPanel::clear() {
    // An empty image clears the view, which leaves picture() returning a null image.
    m_view->setPicture({});
    lblPhoto->clear();
    // The file itself stays where it is; the customer no longer names it.
    if (hasCustomer())
        m_session.setValue(kPhoto, QStringLiteral(""));
}

// The message's title is the profile's caption, so it matches the screen it appears on.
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
