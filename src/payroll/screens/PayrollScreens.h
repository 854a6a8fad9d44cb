#pragma once

namespace braidmere {

class ScreenRegistry;

// The paycheck entry screen, its employee picker, the payroll history, the tax-rate settings and payroll
// by dates with its report.
void registerPayrollScreens(ScreenRegistry& registry);

} // namespace braidmere
