#include "reports/screens/ReportsScreens.h"

#include "platform/screens/ScreenRegistry.h"
#include "report/ReportLayouts.h"
#include "reports/GiftBalancesReport.h"
#include "reports/screens/GiftBalancesScreen.h"
#include "reports/screens/ReportsMenuScreen.h"

namespace braidmere {

void registerReportsScreens(ScreenRegistry& registry) {
    registry.add({ReportsMenuScreen::kName, ScreenMode::MdiChild, ScreenInstances::Shared,
                  [] { return new ReportsMenuScreen; }});
    registry.add({GiftBalancesScreen::kName, ScreenMode::Window, ScreenInstances::Shared,
                  [] { return new GiftBalancesScreen; }});

    ReportLayouts::instance().add(GiftBalancesReport::kName, &GiftBalancesReport::layout);
}

} // namespace braidmere
