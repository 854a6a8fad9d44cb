/*
 * Registers the ledger folder's screens with a screen registry and its report layouts with the
 * process-wide layout list. Each screen entry pairs a name with how it opens (MDI child, modal or
 * its own window), a shared instance, and a factory lambda that returns a new widget. Report
 * layouts are added by report name, each pointing at the static function that builds that report's
 * layout.
 */
#include "ledger/screens/LedgerScreens.h"

#include "ledger/AccountSummaryByTypeReport.h"
#include "ledger/AccountSummaryReport.h"
#include "ledger/CheckRegisterReport.h"
#include "ledger/LedgerTotalsReport.h"
#include "ledger/NetProfitReport.h"
#include "ledger/PayablesReport.h"
#include "ledger/TaxBreakdownReport.h"
#include "ledger/TransactionListReport.h"
#include "ledger/screens/AccountTypeScreen.h"
#include "ledger/screens/BusinessLedgerScreen.h"
#include "ledger/screens/CheckRegisterReportScreen.h"
#include "ledger/screens/CheckRegisterScreen.h"
#include "ledger/screens/CompanyInformationScreen.h"
#include "ledger/screens/LedgerDatesDialog.h"
#include "ledger/screens/NetProfitScreen.h"
#include "ledger/screens/PayablesReportScreen.h"
#include "ledger/screens/PayablesScreen.h"
#include "ledger/screens/SuppliersListScreen.h"
#include "ledger/screens/TaxBreakdownScreen.h"
#include "ledger/screens/VendorAddressBookScreen.h"
#include "platform/screens/ScreenRegistry.h"
#include "report/ReportLayouts.h"

namespace braidmere {

// No screen is built here: each entry only carries a lambda returning a new widget, for the
// registry to call when that name is wanted.
void registerLedgerScreens(ScreenRegistry& registry) {
    // BusinessLedger and Payables open as MDI children, AccountType and the dates dialog as
    // modals, and every other screen here as a separate window.
    registry.add({BusinessLedgerScreen::kName, ScreenMode::MdiChild, ScreenInstances::Shared,
                  [] { return new BusinessLedgerScreen; }});
    registry.add({AccountTypeScreen::kName, ScreenMode::Modal, ScreenInstances::Shared,
                  [] { return new AccountTypeScreen; }});
    // One date dialog for the run: it keeps the dates typed last.
    registry.add({LedgerDatesDialog::kName, ScreenMode::Modal, ScreenInstances::Shared,
                  [] { return new LedgerDatesDialog; }});
    registry.add({PayablesScreen::kName, ScreenMode::MdiChild, ScreenInstances::Shared,
                  [] { return new PayablesScreen; }});
    registry.add({VendorAddressBookScreen::kName, ScreenMode::Window, ScreenInstances::Shared,
                  [] { return new VendorAddressBookScreen; }});
    registry.add({SuppliersListScreen::kName, ScreenMode::Window, ScreenInstances::Shared,
                  [] { return new SuppliersListScreen; }});
    registry.add({PayablesReportScreen::kName, ScreenMode::Window, ScreenInstances::Shared,
                  [] { return new PayablesReportScreen; }});
    registry.add({CheckRegisterScreen::kName, ScreenMode::Window, ScreenInstances::Shared,
                  [] { return new CheckRegisterScreen; }});
    registry.add({CompanyInformationScreen::kName, ScreenMode::Window, ScreenInstances::Shared,
                  [] { return new CompanyInformationScreen; }});
    registry.add({CheckRegisterReportScreen::kName, ScreenMode::Window, ScreenInstances::Shared,
                  [] { return new CheckRegisterReportScreen; }});
    // Two tax breakdown screens, one per taxed price, each under its own name from nameOf. The
    // lambda captures price by value, so the Retail factory still builds a Retail screen after the
    // loop variable is gone; a capture by reference would dangle.
    for (TaxedPrice price : {TaxedPrice::Retail, TaxedPrice::BackBar}) {
        registry.add({TaxBreakdownScreen::nameOf(price), ScreenMode::Window, ScreenInstances::Shared,
                      [price] { return new TaxBreakdownScreen(price); }});
    }
    registry.add({NetProfitScreen::kName, ScreenMode::Window, ScreenInstances::Shared,
                  [] { return new NetProfitScreen; }});
    // ReportLayouts is a single instance, so layouts added here land in the same list that every
    // caller of instance() reads.
    ReportLayouts& layouts = ReportLayouts::instance();
    layouts.add(LedgerTotalsReport::kName, &LedgerTotalsReport::layout);
    layouts.add(AccountSummaryReport::kName, &AccountSummaryReport::layout);
    layouts.add(AccountSummaryByTypeReport::kName, &AccountSummaryByTypeReport::layout);
    layouts.add(TransactionListReport::kName, &TransactionListReport::layout);
    layouts.add(PayablesReport::kName, &PayablesReport::layout);
    layouts.add(SuppliersPayablesReport::kName, &SuppliersPayablesReport::layout);
    // The tax breakdown gets two layout names, one per price, matching the two screens registered
    // above; each other report adds one name.
    layouts.add(TaxBreakdownReport::nameOf(TaxedPrice::Retail), &TaxBreakdownReport::retailLayout);
    layouts.add(TaxBreakdownReport::nameOf(TaxedPrice::BackBar), &TaxBreakdownReport::backBarLayout);
    layouts.add(NetProfitReport::kName, &NetProfitReport::layout);
    layouts.add(CheckRegisterReport::kName, &CheckRegisterReport::layout);
}

} // namespace braidmere
