/*
 * Registers each report screen of this folder with the ScreenRegistry, each as Shared with a
 * factory lambda that builds it, and then registers the data-report layouts by name with
 * ReportLayouts. ReportsMenuScreen::isAvailable consults the registry and ReportLayouts, so a menu
 * entry whose target is added here can become enabled. Only the reports menu is registered as an
 * MDI child; every other screen is registered as its own window. The same screen class is reused
 * under several names where a constructor argument chooses what it shows.
 */
#include "reports/screens/ReportsScreens.h"

#include "platform/screens/ScreenRegistry.h"
#include "report/ReportLayouts.h"
#include "reports/GiftBalancesReport.h"
#include "reports/GrossMarginReport.h"
#include "reports/PaymentTypesReport.h"
#include "reports/ProductsByCategoryReport.h"
#include "reports/ReportsMenu.h"
#include "reports/SalesByDatesReport.h"
#include "reports/SalesCountReports.h"
#include "reports/TicketsByDates.h"
#include "reports/screens/DatasheetScreen.h"
#include "reports/screens/GiftBalancesScreen.h"
#include "reports/screens/GrossMarginScreen.h"
#include "reports/screens/PaymentTypesScreen.h"
#include "reports/screens/ProductsByCategoryScreen.h"
#include "reports/screens/QuickViewGridScreen.h"
#include "reports/screens/QuickViewHubScreen.h"
#include "reports/screens/ReportsMenuScreen.h"
#include "reports/screens/SalesByDatesScreen.h"
#include "reports/screens/SalesCountScreen.h"
#include "reports/screens/TicketListScreen.h"
#include "reports/screens/TicketsByDatesScreen.h"

namespace braidmere {

void registerReportsScreens(ScreenRegistry& registry) {
    registry.add({ReportsMenuScreen::kName, ScreenMode::MdiChild, ScreenInstances::Shared,
                  [] { return new ReportsMenuScreen; }});
    registry.add({GiftBalancesScreen::kName, ScreenMode::Window, ScreenInstances::Shared,
                  [] { return new GiftBalancesScreen; }});
    registry.add({SalesByDatesScreen::kName, ScreenMode::Window, ScreenInstances::Shared,
                  [] { return new SalesByDatesScreen; }});
    registry.add({SalesCountScreen::kName, ScreenMode::Window, ScreenInstances::Shared,
                  [] { return new SalesCountScreen; }});
    // Complete, but nothing in the program opens them.
    registry.add({screens::frminvoicereport, ScreenMode::Window, ScreenInstances::Shared,
                  [] { return new TicketListScreen(TicketListScreen::Profile::Invoices); }});
    registry.add({screens::Form10, ScreenMode::Window, ScreenInstances::Shared,
                  [] { return new TicketListScreen(TicketListScreen::Profile::FindByDates); }});

    registry.add({GrossMarginScreen::kName, ScreenMode::Window, ScreenInstances::Shared,
                  [] { return new GrossMarginScreen; }});
    registry.add({ProductsByCategoryScreen::kName, ScreenMode::Window, ScreenInstances::Shared,
                  [] { return new ProductsByCategoryScreen; }});

    // Both payment-type names build the same class: frmBRDX with tendered amounts and
    // FrmPaymentTypeOLD with whole-ticket amounts.
    registry.add({screens::frmBRDX, ScreenMode::Window, ScreenInstances::Shared,
                  [] { return new PaymentTypesScreen(PaymentTypesReport::Amounts::Tendered); }});
    registry.add({screens::FrmPaymentTypeOLD, ScreenMode::Window, ScreenInstances::Shared,
                  [] { return new PaymentTypesScreen(PaymentTypesReport::Amounts::WholeTicket); }});

    registry.add({TicketsByDatesScreen::kName, ScreenMode::Window, ScreenInstances::Shared,
                  [] { return new TicketsByDatesScreen; }});

    // The quick views: the hub, its two sortable grids and its three datasheets.
    registry.add({QuickViewHubScreen::kName, ScreenMode::Window, ScreenInstances::Shared,
                  [] { return new QuickViewHubScreen; }});
    // Each factory captures a pointer to the object the quickviews function returns, so that
    // object must live as long as the registry. The grid's own name is its screen name.
    for (const quickviews::SortableGrid* grid : {&quickviews::customersGrid(), &quickviews::suppliersGrid()})
        registry.add({grid->name, ScreenMode::Window, ScreenInstances::Shared,
                      [grid] { return new QuickViewGridScreen(*grid); }});
    // The datasheets are registered the same way, each under its own name and built from the
    // captured datasheet.
    for (const quickviews::Datasheet* sheet :
         {&quickviews::employeeDatasheet(), &quickviews::payrollDatasheet(),
          &quickviews::payablesDatasheet()})
        registry.add({sheet->name, ScreenMode::Window, ScreenInstances::Shared,
                      [sheet] { return new DatasheetScreen(*sheet); }});

    // The menu's own layouts are added first, then those of the individual report classes.
    reportsmenu::addLayouts();
    ReportLayouts::instance().add(GiftBalancesReport::kName, &GiftBalancesReport::layout);
    ReportLayouts::instance().add(GrossMarginReport::kName, &GrossMarginReport::layout);
    ReportLayouts::instance().add(PaymentTypesReport::kName, &PaymentTypesReport::layout);
    ReportLayouts::instance().add(ProductsByCategoryReport::kName, &ProductsByCategoryReport::layout);
    // The three sales-by-dates layouts, for products, services and all sales, are registered under
    // the data-report names.
    ReportLayouts::instance().add(screens::DataReport4, &SalesByDatesReport::productsLayout);
    ReportLayouts::instance().add(screens::DataReport6, &SalesByDatesReport::servicesLayout);
    ReportLayouts::instance().add(screens::DataReport7, &SalesByDatesReport::allLayout);
    // Rpt1 to Rpt3 carry the retention, services and products count layouts.
    ReportLayouts::instance().add(screens::Rpt1, &SalesCountReports::retentionLayout);
    ReportLayouts::instance().add(screens::Rpt2, &SalesCountReports::servicesLayout);
    ReportLayouts::instance().add(screens::Rpt3, &SalesCountReports::productsLayout);
    // The commissions screen shows one employee's tips through it too.
    ReportLayouts::instance().add(TicketsByDates::kTips, &TicketsByDates::tipsLayout);
    ReportLayouts::instance().add(TicketsByDates::kTickets, &TicketsByDates::ticketsLayout);
}

} // namespace braidmere
