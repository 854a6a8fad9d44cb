/*
 * A window that shows the gift certificate artwork with one Print button. print() asks the shared
 * prompts for a print target, builds a printer for it and passes it to the artwork's print
 * routine. Only a successful print closes the window; a cancel or a failure is reported and the
 * window stays open.
 */
#include "giftcards/screens/PrintCertificateScreen.h"

#include "core/AppContext.h"
#include "giftcards/GiftCertificateArtwork.h"
#include "platform/screens/PrintDevices.h"

#include <QLabel>
#include <QPixmap>
#include <QPrinter>
#include <QPushButton>
#include <QVBoxLayout>

namespace braidmere {

PrintCertificateScreen::PrintCertificateScreen(QWidget* parent)
    : QWidget(parent) {
    setObjectName(kName);
    setWindowTitle(QStringLiteral("Print Gift Certificate"));
    Picture1 = new QLabel(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    // The artwork is rendered at the widget's device pixel ratio, and the pixmap is tagged with
    // the same ratio. On a 2.0 display the picture has twice the pixels but is laid out at its
    // logical size.
    QPixmap card = QPixmap::fromImage(GiftCertificateArtwork::picture(devicePixelRatioF()));
    card.setDevicePixelRatio(devicePixelRatioF());
    Picture1->setPixmap(card);
    Command1 = new QPushButton(QStringLiteral("Print"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Picture1);
    layout->addWidget(Command1, 0, Qt::AlignRight);
    connect(Command1, &QPushButton::clicked, this, &PrintCertificateScreen::print);
}

QString PrintCertificateScreen::cancelledText() {
    return QStringLiteral("You have opted to cancel this print.");
}

void PrintCertificateScreen::print() {
    Prompts& prompts = app().prompts();
    // An empty optional means the print dialog was cancelled.
    const std::optional<PrintTarget> target = prompts.print({.title = QStringLiteral("Print")});
    if (!target) {
        prompts.inform(cancelledText());
        return;
    }
    // The unique_ptr frees the printer when print() returns, on both the failure path and the
    // success path.
    const std::unique_ptr<QPrinter> printer = createPrinter(*target);
    if (const Result<void> printed = GiftCertificateArtwork::print(*printer); !printed) {
        // Nothing went to paper: the screen stays, to try again.
        prompts.message(
            {.text = QStringLiteral("The gift certificate could not be printed: ") + printed.error(),
             .title = windowTitle(),
             .icon = PromptIcon::Critical});
        return;
    }
    close();
}

} // namespace braidmere
