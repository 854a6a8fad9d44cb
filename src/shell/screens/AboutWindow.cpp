/*
 * Builds a fixed About dialog. The constructor lays out the icon, title, version, description and
 * disclaimer labels with OK and System Info buttons. load() then replaces the title and version
 * with those of the running application. StartSysInfo() reads the configured program from the
 * settings and starts it detached, or shows the unavailable message.
 */
#include "shell/screens/AboutWindow.h"

#include "core/AppContext.h"

#include <QApplication>
#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace braidmere {

namespace {

// Horizontal sunken separator; the index only gives each separator its own object name.
QFrame* line(int index) {
    auto* frame = new QFrame;
    frame->setObjectName(QStringLiteral("Line1(%1)").arg(index));
    frame->setFrameShape(QFrame::HLine);
    frame->setFrameShadow(QFrame::Sunken);
    return frame;
}

} // namespace

AboutWindow::AboutWindow(QWidget* parent)
    : QDialog(parent)
    , m_lblTitle(new QLabel(QStringLiteral("Braidmere")))
    , m_lblVersion(new QLabel)
    , m_lblDescription(new QLabel(QStringLiteral("Braidmere  Total Salon Management software")))
    , m_Label1(new QLabel(QStringLiteral("View at 1024 X 768")))
    , m_lblDisclaimer(new QLabel(QStringLiteral(
          "This program is protected by copyright law. Copying or passing on this program, or any part of "
          "it, without the maker's written permission is not allowed.")))
    , m_picIcon(new QLabel)
    , m_cmdOK(new QPushButton(QStringLiteral("OK")))
    , m_cmdSysInfo(new QPushButton(QStringLiteral("&System Info..."))) {
    setObjectName(kName);
    setWindowTitle(QStringLiteral("About Braidmere"));
    m_lblTitle->setObjectName(QStringLiteral("lblTitle"));
    m_lblVersion->setObjectName(QStringLiteral("lblVersion"));
    m_lblDescription->setObjectName(QStringLiteral("lblDescription"));
    m_Label1->setObjectName(QStringLiteral("Label1"));
    m_lblDisclaimer->setObjectName(QStringLiteral("lblDisclaimer"));
    m_lblDisclaimer->setWordWrap(true);
    m_picIcon->setObjectName(QStringLiteral("picIcon"));
    const QIcon icon = QApplication::windowIcon();
    // Falls back to a standard style icon when the application has no window icon; either way it
    // is drawn at 48 by 48 pixels.
    m_picIcon->setPixmap(
        (icon.isNull() ? style()->standardIcon(QStyle::SP_ComputerIcon) : icon).pixmap(48, 48));
    m_cmdOK->setObjectName(QStringLiteral("cmdOK"));
    m_cmdOK->setDefault(true);
    m_cmdSysInfo->setObjectName(QStringLiteral("cmdSysInfo"));
    QFont big = m_lblTitle->font();
    // The title is bold at 1.6 times the label's default point size, so a 10-point default becomes
    // 16.
    big.setPointSizeF(big.pointSizeF() * 1.6);
    big.setBold(true);
    m_lblTitle->setFont(big);

    auto* texts = new QVBoxLayout;
    texts->addWidget(m_lblTitle);
    texts->addWidget(m_lblVersion);
    texts->addWidget(m_lblDescription);
    texts->addWidget(m_Label1);
    auto* top = new QHBoxLayout;
    top->addWidget(m_picIcon, 0, Qt::AlignTop);
    top->addLayout(texts, 1);
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(m_cmdOK);
    buttons->addWidget(m_cmdSysInfo);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(m_lblDisclaimer, 1);
    bottom->addLayout(buttons);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(line(0));
    layout->addWidget(line(1));
    layout->addLayout(bottom);

    connect(m_cmdOK, &QPushButton::clicked, this, &QDialog::accept);
    // StartSysInfo is static, so the lambda needs no capture.
    connect(m_cmdSysInfo, &QPushButton::clicked, this, [] { StartSysInfo(); });
}

void AboutWindow::load() {
    // The title set in the constructor is replaced by the configured application title, here and
    // in the window title.
    const QString title = Prompts::applicationTitle();
    setWindowTitle(QStringLiteral("About ") + title);
    m_lblTitle->setText(title);
    // applicationVersion() is empty when the application set none, which leaves "Version " alone.
    m_lblVersion->setText(QStringLiteral("Version ") + QCoreApplication::applicationVersion());
}

void AboutWindow::StartSysInfo() {
    // Trimmed, so a setting made only of spaces counts as empty.
    const QString program = app().settings().value(keys::SystemInfoProgram).trimmed();
    // Started without a shell, so the setting is a program and never a command line.
    if (program.isEmpty() || !QFileInfo(program).isFile() || !QProcess::startDetached(program, {}))
        app().prompts().inform(unavailableMessage());
}

} // namespace braidmere
