/*
 * Builds the quick-view hub from one table of entries. Each entry ties the form's frame, button
 * and picture, reached through pointers to members of the generated form, to a screen name and a
 * standard icon. The constructor styles every frame, sets every picture, and connects every button
 * to show its screen through the ScreenRegistry. A button is enabled only while its screen is
 * registered; this is checked when the hub is built, at each load, and whenever the registry
 * reports a new screen.
 */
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

using HubForm = Ui::QuickViewHubScreen;

// An entry's label stands on its rounded shape beside its picture.
struct HubEntry {
    QFrame* HubForm::*shape;
    QPushButton* HubForm::*label;
    QLabel* HubForm::*picture;
    // Held by reference, so it must name a string that outlives the table, such as one of the
    // screens names.
    const QString& screen;
    QStyle::StandardPixmap icon;
};

const HubEntry kHubEntries[] = {
    {&HubForm::Shape1, &HubForm::Label1, &HubForm::Picture1, screens::CustomersGrid,
     QStyle::SP_FileDialogContentsView},
    {&HubForm::Shape2, &HubForm::Label2, &HubForm::Picture2, screens::EmployeeDatabase,
     QStyle::SP_FileDialogInfoView},
    {&HubForm::Shape4, &HubForm::Label4, &HubForm::Picture4, screens::Form9, QStyle::SP_DriveHDIcon},
    {&HubForm::Shape5, &HubForm::Label5, &HubForm::Picture5, screens::SuppliersDatabase,
     QStyle::SP_FileDialogDetailedView},
    {&HubForm::Shape7, &HubForm::Label7, &HubForm::Picture7, screens::PayrollDatabase,
     QStyle::SP_FileDialogListView},
    {&HubForm::Shape6, &HubForm::Label6, &HubForm::Picture6, screens::PayablesDatabase, QStyle::SP_DirIcon},
};

const QColor kEntryBlue(139, 170, 228);

} // namespace

QuickViewHubScreen::QuickViewHubScreen(QWidget* parent)
    : QWidget(parent)
    , ui(std::make_unique<Ui::QuickViewHubScreen>()) {
    ui->setupUi(this);
    restoreGivenNames(*this);
    setObjectName(kName);
    for (const HubEntry& entry : kHubEntries) {
        // Each label stands on a rounded light-blue rectangle, drawn by the frame around it.
        QFrame* shape = (*ui).*entry.shape;
        // The #name selector keeps the rounded background on the frame alone, so the children
        // inside do not each draw one. The second rule drops the button's border so that its
        // caption reads as plain text.
        shape->setStyleSheet(QStringLiteral("#%1 { background-color: %2; border-radius: 10px; } "
                                            "QPushButton { border: none; text-align: left; }")
                                 .arg(shape->objectName(), kEntryBlue.name()));
        ((*ui).*entry.picture)->setPixmap(style()->standardIcon(entry.icon).pixmap(24, 24));
        connect((*ui).*entry.label, &QPushButton::clicked, this,
                [&screen = entry.screen] { ScreenRegistry::instance().show(screen); });
    }
    refreshEnabled();
    connect(&ScreenRegistry::instance(), &ScreenRegistry::screenRegistered, this,
            &QuickViewHubScreen::refreshEnabled);
}

QuickViewHubScreen::~QuickViewHubScreen() = default;

void QuickViewHubScreen::load() {
    MakeTopmost(*this);
    refreshEnabled();
}

void QuickViewHubScreen::refreshEnabled() {
    for (const HubEntry& entry : kHubEntries)
        ((*ui).*entry.label)->setEnabled(ScreenRegistry::instance().isRegistered(entry.screen));
}

} // namespace braidmere
