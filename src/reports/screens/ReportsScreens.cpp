#include "reports/screens/ReportsScreens.h"

#include "platform/screens/ScreenRegistry.h"
#include "report/ReportLayouts.h"
#include "reports/GiftBalancesReport.h"
#include "reports/GrossMarginReport.h"
#include "reports/ProductsByCategoryReport.h"
#include "reports/screens/GiftBalancesScreen.h"
#include "reports/screens/GrossMarginScreen.h"
#include "reports/screens/ProductsByCategoryScreen.h"
#include "reports/screens/ReportsMenuScreen.h"

namespace braidmere {

void registerReportsScreens(ScreenRegistry& registry) {
    registry.add({ReportsMenuScreen::kName, ScreenMode::MdiChild, ScreenInstances::Shared,
                  [] { return new ReportsMenuScreen; }});
    registry.add({GiftBalancesScreen::kName, ScreenMode::Window, ScreenInstances::Shared,
                  [] { return new GiftBalancesScreen; }});

    registry.add({GrossMarginScreen::kName, ScreenMode::Window, ScreenInstances::Shared,
                  [] { return new GrossMarginScreen; }});
    registry.add({ProductsByCategoryScreen::kName, ScreenMode::Window, ScreenInstances::Shared,
                  [] { return new ProductsByCategoryScreen; }});

    ReportLayouts::instance().add(GiftBalancesReport::kName, &GiftBalancesReport::layout);
    ReportLayouts::instance().add(GrossMarginReport::kName, &GrossMarginReport::layout);
    ReportLayouts::instance().add(ProductsByCategoryReport::kName, &ProductsByCategoryReport::layout);
}

} // namespace braidmere
