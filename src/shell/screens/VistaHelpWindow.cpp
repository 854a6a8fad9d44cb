/*
 * Builds a fixed window of one instruction and a button named after a batch file; the button is
 * disabled, has a tooltip saying it is not needed, and nothing is connected to it.
 */
#include "shell/screens/VistaHelpWindow.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace braidmere {

VistaHelpWindow::VistaHelpWindow(QWidget* parent)
    : QWidget(parent) {
    setObjectName(kName);
    setWindowTitle(QStringLiteral("Vista Help  Information"));
    auto* label = new QLabel(QStringLiteral("Click the green button . When completed a small screen will "
                                            "appear to let you know the files were re-registered."));
    label->setObjectName(QStringLiteral("Label1(0)"));
    label->setWordWrap(true);
    auto* button = new QPushButton(QStringLiteral("VistaUpdateFix.bat"));
    button->setObjectName(QStringLiteral("Command1"));
    // With the button disabled and no click handler, it only shows the name that the instruction
    // above refers to.
    button->setEnabled(false);
    button->setToolTip(QStringLiteral("Not needed on this computer."));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label);
    layout->addWidget(button, 0, Qt::AlignLeft);
    layout->addStretch();
    resize(420, 160);
}

} // namespace braidmere
