/*
 * Declares the hook that adds the appointment tools' screens to a registry.
 */
#pragma once

namespace braidmere {

class ScreenRegistry;

void registerAppttoolsScreens(ScreenRegistry& registry);

} // namespace braidmere
