/*
 * Builds the help window on adding products as a grid of word-wrapped text labels with an
 * information picture beside the first. The window is built in full by its constructor and has no
 * behaviour beyond showing its text, so each opening shows the same fixed content.
 */
#include "shell/screens/ProductHelpWindow.h"

#include <QGridLayout>
#include <QIcon>
#include <QLabel>
#include <QStyle>

namespace braidmere {

namespace {

// Names the label and turns on word wrap, so the long help sentences break across lines within the
// grid's width instead of widening the window.
QLabel* label(const QString& name, const QString& text) {
    auto* l = new QLabel(text);
    l->setObjectName(name);
    l->setWordWrap(true);
    return l;
}

} // namespace

ProductHelpWindow::ProductHelpWindow(QWidget* parent)
    : QWidget(parent) {
    setObjectName(kName);
    setWindowTitle(QStringLiteral("Help with add products"));
    setAttribute(Qt::WA_DeleteOnClose);

    auto* picture = new QLabel;
    picture->setObjectName(QStringLiteral("Picture1"));
    picture->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(48, 48));

    auto* layout = new QGridLayout(this);
    // Row 0 pairs the short prompt with the picture to its right; rows 1 to 3 each span both
    // columns so their text uses the full width.
    layout->addWidget(label(QStringLiteral("Label1"), QStringLiteral("Click Here ->")), 0, 0);
    layout->addWidget(picture, 0, 1, Qt::AlignLeft);
    layout->addWidget(label(QStringLiteral("Label2"),
                            QStringLiteral("Use the arrow keys to scroll to the customer.  You can also find "
                                           "a customer by their Company Name or Phone #.")),
                      1, 0, 1, 2);
    layout->addWidget(
        label(
            QStringLiteral("Label3"),
            QStringLiteral("To view Final Ticket and Checkout, highlight the row by clicking on the row on "
                           "the grid with the ticket. Click Checkout button. Click add products or services "
                           "buttons to add products or services to any ticket.")),
        2, 0, 1, 2);
    layout->addWidget(
        label(QStringLiteral("Label4"),
              QStringLiteral("To DELETE a specific Ticket, click and highlight the row with the "
                             "Ticket ID to be deleted. Then click on the X button on the top "
                             "left of the grid.")),
        3, 0, 1, 2);
    // The empty fifth row takes all spare height, keeping the text rows packed at the top when the
    // window is taller than they need.
    layout->setRowStretch(4, 1);
    resize(460, 300);
}

} // namespace braidmere
