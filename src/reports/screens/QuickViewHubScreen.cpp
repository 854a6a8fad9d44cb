#include "reports/screens/QuickViewHubScreen.h"

#include "platform/screens/NamedControls.h"
#include "platform/screens/ScreenRegistry.h"
#include "widgets/screens/MakeTopmost.h"

#include "ui_QuickViewHubScreen.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QStyle>

namespace braidmere {

namespace {

struct HubEntry {
    const char* label;
    const char* picture;
    const QString& screen;
    QStyle::StandardPixmap icon;
};

const HubEntry kHubEntries[] = {
    {"Label1", "Picture1", screens::CustomersGrid, QStyle::SP_FileDialogContentsView},
    {"Label2", "Picture2", screens::EmployeeDatabase, QStyle::SP_FileDialogInfoView},
    {"Label4", "Picture4", screens::Form9, QStyle::SP_DriveHDIcon},
    {"Label5", "Picture5", screens::SuppliersDatabase, QStyle::SP_FileDialogDetailedView},
    {"Label7", "Picture7", screens::PayrollDatabase, QStyle::SP_FileDialogListView},
    {"Label6", "Picture6", screens::PayablesDatabase, QStyle::SP_DirIcon},
};

const QColor kEntryBlue(139, 170, 228);

} // namespace

QuickViewHubScreen::QuickViewHubScreen(QWidget* parent)
    : QWidget(parent) {
    Ui::QuickViewHubScreen().setupUi(this);
    restoreGivenNames(*this);
    setObjectName(kName);
    for (const HubEntry& entry : kHubEntries) {
        auto* button = findChild<QPushButton*>(QString::fromLatin1(entry.label));
        m_entries.insert(button->objectName(), button);
        // Each label stands on a rounded light-blue rectangle, drawn by the frame around it.
        auto* shape = qobject_cast<QFrame*>(button->parentWidget());
        shape->setStyleSheet(QStringLiteral("#%1 { background-color: %2; border-radius: 10px; } "
                                            "QPushButton { border: none; text-align: left; }")
                                 .arg(shape->objectName(), kEntryBlue.name()));
        findChild<QLabel*>(QString::fromLatin1(entry.picture))
            ->setPixmap(style()->standardIcon(entry.icon).pixmap(24, 24));
        connect(button, &QPushButton::clicked, this,
                [&screen = entry.screen] { ScreenRegistry::instance().show(screen); });
    }
    refreshEnabled();
    connect(&ScreenRegistry::instance(), &ScreenRegistry::screenRegistered, this,
            &QuickViewHubScreen::refreshEnabled);
}

void QuickViewHubScreen::load() {
    MakeTopmost(*this);
    refreshEnabled();
}

void QuickViewHubScreen::refreshEnabled() {
    for (const HubEntry& entry : kHubEntries)
        m_entries.value(QString::fromLatin1(entry.label))
            ->setEnabled(ScreenRegistry::instance().isRegistered(entry.screen));
}

} // namespace braidmere
