/*
 * Fills the screen registry with a factory for each gift certificate and package screen, and fills
 * the report layout table with the layout functions of their reports. Each registry entry pairs a
 * screen name with a mode, an instance setting and a lambda that builds a new screen when asked.
 * No screen is built here. A class that serves more than one variant is registered once per
 * variant, and each entry takes its name from that variant so the entries stay distinct.
 */
#include "giftcards/screens/GiftcardsScreens.h"

#include "giftcards/GiftLogReports.h"
#include "giftcards/PackageBalancesReport.h"
#include "giftcards/RenewalReminders.h"
#include "giftcards/screens/AddToTotalDialog.h"
#include "giftcards/screens/CarryOverPurgeScreen.h"
#include "giftcards/screens/GiftLogReportsScreen.h"
#include "giftcards/screens/GiftLogScreen.h"
#include "giftcards/screens/PackageBalancesScreen.h"
#include "giftcards/screens/PackageListEditorScreen.h"
#include "giftcards/screens/PrintCertificateScreen.h"
#include "giftcards/screens/ReminderListScreen.h"
#include "giftcards/screens/RenewalPackagesScreen.h"
#include "platform/screens/ScreenRegistry.h"
#include "report/ReportLayouts.h"

namespace braidmere {

void registerGiftcardsScreens(ScreenRegistry& registry) {
    registry.add({CarryOverPurgeScreen::kName, ScreenMode::Window, ScreenInstances::Shared,
                  [] { return new CarryOverPurgeScreen; }});
    registry.add({GiftLogReportsScreen::kName, ScreenMode::Window, ScreenInstances::Shared,
                  [] { return new GiftLogReportsScreen; }});
    // The two gift logs are one class, each beside its customer screen.
    for (const GiftLogScreen::Place* place : {&GiftLogScreen::customers(), &GiftLogScreen::pointOfSale()}) {
        // The lambda keeps the Place pointer, not a copy, so the objects returned by customers()
        // and pointOfSale() must live as long as the registry can call it.
        registry.add({place->name, ScreenMode::Window, ScreenInstances::Shared,
                      [place] { return new GiftLogScreen(*place); }});
    }
    // One dialog class is registered once for each prepaid total. The total is captured by value
    // and nameOf gives each entry its own name.
    for (PrepaidTotal total : {PrepaidTotal::Gift, PrepaidTotal::Package}) {
        registry.add({AddToTotalDialog::nameOf(total), ScreenMode::Window, ScreenInstances::Shared,
                      [total] { return new AddToTotalDialog(total); }});
    }
    registry.add({PackageBalancesScreen::kName, ScreenMode::Window, ScreenInstances::Shared,
                  [] { return new PackageBalancesScreen; }});
    registry.add({PrintCertificateScreen::kName, ScreenMode::Window, ScreenInstances::Shared,
                  [] { return new PrintCertificateScreen; }});
    // The two package list editors are one class over two tables.
    for (PackageListKind kind : {PackageListKind::Types, PackageListKind::Names}) {
        // The two list editors are the only entries registered as modal; every other entry here is
        // a window.
        registry.add({PackageList::of(kind).screenName, ScreenMode::Modal, ScreenInstances::Shared,
                      [kind] { return new PackageListEditorScreen(kind); }});
    }
    registry.add({RenewalPackagesScreen::kName, ScreenMode::Window, ScreenInstances::Shared,
                  [] { return new RenewalPackagesScreen; }});
    registry.add({ReminderListScreen::kName, ScreenMode::Window, ScreenInstances::Shared,
                  [] { return new ReminderListScreen; }});

    // Layouts are registered under their report names as function pointers rather than as built
    // layouts.
    ReportLayouts& layouts = ReportLayouts::instance();
    layouts.add(GiftLogReports::kByDate, &GiftLogReports::byDateLayout);
    layouts.add(GiftLogReports::kByName, &GiftLogReports::byNameLayout);
    layouts.add(PackageBalancesReport::kName, &PackageBalancesReport::layout);
    layouts.add(RenewalReminders::kReport, &RenewalReminders::layout);
}

} // namespace braidmere
