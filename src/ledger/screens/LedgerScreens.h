#pragma once

namespace braidmere {

class ScreenRegistry;

// The ledger folder's screens (the business ledger, the account types, the tax breakdowns and the net
// profit) and its report layouts.
void registerLedgerScreens(ScreenRegistry& registry);

} // namespace braidmere
