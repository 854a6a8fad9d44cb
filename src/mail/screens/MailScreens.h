#pragma once

namespace braidmere {

class ScreenRegistry;

// The mail folder's screens: the bulk e-mail screen, the text messages and the mailing-label export.
void registerMailScreens(ScreenRegistry& registry);

} // namespace braidmere
