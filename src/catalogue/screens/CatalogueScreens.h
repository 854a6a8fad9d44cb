#pragma once

namespace braidmere {

class ScreenRegistry;

// The catalogue's screens: the two category screens, the category view and the service price list.
void registerCatalogueScreens(ScreenRegistry& registry);

} // namespace braidmere
