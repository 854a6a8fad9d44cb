/*
 * Shows one tip at a time from the tips file, in one of two variants fixed at construction: the
 * start-up window, which marks itself unloaded during load when the start-up option is off and
 * adds the Vista notice, a support mail link and a button to the Vista help screen, and the
 * toolbar window without those. The constructor builds every control, load reads the option and
 * the tips file, Next Tip steps the list, and ticking the box writes the option straight to the
 * settings.
 */
#include "shell/screens/TipsWindow.h"

#include "core/AppContext.h"
#include "core/ProgramFolder.h"
#include "platform/screens/ScreenRegistry.h"
#include "shell/MakerLinks.h"
#include "shell/screens/VistaHelpWindow.h"
#include "widgets/screens/MakeTopmost.h"

#include <QCheckBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace braidmere {

namespace {

// With an address the label shows it HTML-escaped inside a link; with an empty address it shows
// plain "Technical support" with no link. The href is a fixed placeholder: the handler ignores it
// and mails the captured address.
QLabel* mailLink(const QString& name, const QString& address) {
    auto* label = new QLabel;
    label->setObjectName(name);
    if (address.isEmpty())
        label->setText(QStringLiteral("Technical support"));
    else
        label->setText(QStringLiteral("<a href=\"mail\">%1</a>").arg(address.toHtmlEscaped()));
    label->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    QObject::connect(label, &QLabel::linkActivated, label, [address] { MakerLinks::openMail(address); });
    return label;
}

} // namespace

TipsWindow::TipsWindow(Variant variant, QWidget* parent)
    : QWidget(parent)
    , m_variant(variant)
    , m_lblTipText(new QLabel)
    , m_cmdNextTip(new QPushButton(QStringLiteral("&Next Tip")))
    , m_cmdOK(new QPushButton(QStringLiteral("OK")))
    , m_chkLoadTipsAtStartup(new QCheckBox(QStringLiteral("&Show Tips at Startup"))) {
    const bool startUp = variant == Variant::StartUp;
    setObjectName(startUp ? kStartUpName : kToolbarName);
    setWindowTitle(startUp ? QStringLiteral("Quick Tips ") : QStringLiteral("Quick Tips"));
    setAttribute(Qt::WA_DeleteOnClose); // every showing starts afresh from the first tip

    auto* picture = new QFrame;
    picture->setObjectName(QStringLiteral("Picture1"));
    picture->setFrameShape(QFrame::StyledPanel);
    auto* pictureLayout = new QVBoxLayout(picture);
    auto* label1 = new QLabel(QStringLiteral("Did you know..."));
    label1->setObjectName(QStringLiteral("Label1"));
    QFont bold = label1->font();
    bold.setBold(true);
    label1->setFont(bold);
    // In the start-up variant the tip label is "lblTipText(0)" because the Vista notice added
    // below takes "lblTipText(1)".
    m_lblTipText->setObjectName(startUp ? QStringLiteral("lblTipText(0)") : QStringLiteral("lblTipText"));
    m_lblTipText->setWordWrap(true);
    m_lblTipText->setMinimumSize(360, 80);
    m_lblTipText->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    pictureLayout->addWidget(label1);
    pictureLayout->addWidget(m_lblTipText, 1);
    if (startUp) {
        auto* notice =
            new QLabel(QStringLiteral("If you are on VISTA please click under the HELP menu above the "
                                      "toolbar and then on VISTA Help."));
        notice->setObjectName(QStringLiteral("lblTipText(1)"));
        notice->setWordWrap(true);
        pictureLayout->addWidget(notice);
    }

    m_cmdNextTip->setObjectName(QStringLiteral("cmdNextTip"));
    m_cmdOK->setObjectName(QStringLiteral("cmdOK"));
    // OK is the window's default button, as in a dialog: Enter presses it unless another button has the
    // focus, which Enter then presses.
    m_cmdOK->setDefault(true);
    m_cmdNextTip->setAutoDefault(true);
    m_chkLoadTipsAtStartup->setObjectName(QStringLiteral("chkLoadTipsAtStartup"));

    // The addresses are read from the settings once, here; an open window keeps the text it was
    // built with even if the settings change later.
    const Settings& settings = app().settings();
    auto* label4 = new QLabel(QStringLiteral("Address: ") + settings.value(keys::MakerPostalAddress));
    label4->setObjectName(QStringLiteral("Label4"));

    auto* buttons = new QVBoxLayout;
    buttons->addWidget(m_cmdOK);
    buttons->addWidget(m_cmdNextTip);
    buttons->addStretch();
    auto* top = new QHBoxLayout;
    top->addWidget(picture, 1);
    top->addLayout(buttons);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(m_chkLoadTipsAtStartup);
    layout->addWidget(mailLink(QStringLiteral("Label2"), settings.value(keys::MakerStaffAddress)));
    if (startUp) {
        layout->addWidget(mailLink(QStringLiteral("Label3"), settings.value(keys::MakerSupportAddress)));
        auto* label5 = new QLabel(
            QStringLiteral("Please click the button below for IMPORTANT INFORMATION regarding VISTA."));
        label5->setObjectName(QStringLiteral("Label5"));
        auto* command1 = new QPushButton(QStringLiteral("VISTA"));
        command1->setObjectName(QStringLiteral("Command1"));
        // The button is enabled only when the Vista help screen is registered, so a click does not
        // ask the registry for a screen it does not know.
        command1->setEnabled(ScreenRegistry::instance().isRegistered(VistaHelpWindow::kName));
        command1->setAutoDefault(true);
        connect(command1, &QPushButton::clicked, this,
                [] { ScreenRegistry::instance().show(VistaHelpWindow::kName); });
        layout->addWidget(label5);
        layout->addWidget(command1, 0, Qt::AlignLeft);
    }
    layout->addWidget(label4);
    // The window opens with the focus on OK, the first of its controls as they read.
    setTabOrder(m_cmdOK, m_cmdNextTip);

    connect(m_cmdNextTip, &QPushButton::clicked, this, &TipsWindow::cmdNextTip_Click);
    connect(m_cmdOK, &QPushButton::clicked, this, &QWidget::close);
    connect(m_chkLoadTipsAtStartup, &QCheckBox::clicked, this, &TipsWindow::chkLoadTipsAtStartup_Click);
}

void TipsWindow::load() {
    MakeTopmost(*this);
    // For the start-up variant an unset option marks the window unloaded and returns before the
    // tips file is read, so unloadedDuringLoad reports true. The toolbar variant skips this and
    // leaves the box unchecked, so ticking it there turns the option on.
    if (m_variant == Variant::StartUp) {
        if (!app().settings().value(keys::ShowTipsAtStartup)) {
            m_unloaded = true;
            return;
        }
        m_chkLoadTipsAtStartup->setChecked(true);
    }
    // When the file cannot be read its error text takes the tip's place, so the window still opens
    // with a message instead of a blank label.
    if (Result<void> loaded = m_tips.load(ProgramFolder::file(TipList::kFileName)))
        showCurrentTip();
    else
        m_lblTipText->setText(loaded.error());
}

void TipsWindow::keyPressEvent(QKeyEvent* event) {
    // Return and the keypad's Enter both count; the keypad flag is masked off so keypad Enter with
    // no other modifier matches, while Shift+Enter and the like go on to QWidget.
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    if (enter && modifiers == Qt::NoModifier) {
        m_cmdOK->click();
        return;
    }
    QWidget::keyPressEvent(event);
}

QString TipsWindow::tipText() const {
    return m_lblTipText->text();
}

// An empty list leaves the label as it was, blank after a successful load of an empty file.
void TipsWindow::showCurrentTip() {
    if (!m_tips.isEmpty())
        m_lblTipText->setText(m_tips.current());
}

void TipsWindow::cmdNextTip_Click() {
    m_tips.next();
    showCurrentTip();
}

// Each click stores the box's new state and syncs the settings straight away; load reads this
// option for the start-up variant.
void TipsWindow::chkLoadTipsAtStartup_Click() {
    app().settings().setValue(keys::ShowTipsAtStartup, m_chkLoadTipsAtStartup->isChecked());
    app().settings().sync();
}

} // namespace braidmere
