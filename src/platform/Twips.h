#pragma once

namespace braidmere {

// Stored layouts and rich text measure in twips; the screen in pixels at 96 per inch.
inline constexpr double kTwipsPerPixel = 15.0;

} // namespace braidmere
