/*
 * Registers each catalogue screen with the given registry, giving its name, its mode (modal dialog
 * or window of its own), its sharing and a factory lambda that builds it, then adds two report
 * layouts under their report names. The category screen is registered twice, once for products and
 * once for services, under the screen name each kind's CategoryList gives. The registrations only
 * record how to build a screen; nothing is constructed here.
 */
#include "catalogue/screens/CatalogueScreens.h"

#include "catalogue/Assets.h"
#include "catalogue/PurchaseOrderReport.h"
#include "catalogue/screens/AllProductsScreen.h"
#include "catalogue/screens/AssetScreen.h"
#include "catalogue/screens/CategoryScreen.h"
#include "catalogue/screens/CategoryViewScreen.h"
#include "catalogue/screens/FindPurchaseOrderScreen.h"
#include "catalogue/screens/PurchaseOrderScreen.h"
#include "catalogue/screens/ServiceListScreen.h"
#include "catalogue/screens/ServicePriceListScreen.h"
#include "catalogue/screens/ServicesMenuScreen.h"
#include "catalogue/screens/VendorScreen.h"
#include "platform/screens/ScreenRegistry.h"
#include "report/ReportLayouts.h"

namespace braidmere {

void registerCatalogueScreens(ScreenRegistry& registry) {
    // One entry per kind: the lambda captures kind by value, so each factory builds a
    // CategoryScreen of its own kind even though both share this loop.
    for (ItemKind kind : {ItemKind::Product, ItemKind::Service}) {
        registry.add({CategoryList::of(kind).screenName, ScreenMode::Modal, ScreenInstances::Shared,
                      [kind] { return new CategoryScreen(kind); }});
    }
    // Registered under kName, so theView in CategoryViewScreen.cpp can find this same instance
    // through screenAs before making a new one.
    registry.add({CategoryViewScreen::kName, ScreenMode::Modal, ScreenInstances::Shared,
                  [] { return new CategoryViewScreen; }});
    // Modal from the services menu (ScreenRegistry::showModal), a window of its own from the book.
    registry.add({ServicePriceListScreen::kName, ScreenMode::Window, ScreenInstances::Shared,
                  [] { return new ServicePriceListScreen; }});
    registry.add(
        {VendorScreen::kName, ScreenMode::Window, ScreenInstances::Shared, [] { return new VendorScreen; }});
    registry.add({ServicesMenuScreen::kName, ScreenMode::Window, ScreenInstances::Shared,
                  [] { return new ServicesMenuScreen; }});
    // Modal from the vendors screen, a window of its own from the reports' quick views.
    registry.add({AllProductsScreen::kName, ScreenMode::Window, ScreenInstances::Shared,
                  [] { return new AllProductsScreen; }});
    registry.add({ServiceListScreen::kName, ScreenMode::Window, ScreenInstances::Shared,
                  [] { return new ServiceListScreen; }});
    registry.add({PurchaseOrderScreen::kName, ScreenMode::Window, ScreenInstances::Shared,
                  [] { return new PurchaseOrderScreen; }});
    registry.add({FindPurchaseOrderScreen::kName, ScreenMode::Window, ScreenInstances::Shared,
                  [] { return new FindPurchaseOrderScreen; }});
    registry.add(
        {AssetScreen::kName, ScreenMode::Window, ScreenInstances::Shared, [] { return new AssetScreen; }});
    // These go to the ReportLayouts singleton, not to the registry passed in, each keyed by its
    // report name and pointing at a function that lays the report out.
    ReportLayouts::instance().add(PurchaseOrderReport::kName, &PurchaseOrderReport::layout);
    ReportLayouts::instance().add(Assets::kReportName, &Assets::reportLayout);
}

} // namespace braidmere
