/*
 * Picks a banner height in density-independent units from the screen height and converts it to
 * pixels.
 */
#include "framework/ads/screens/BannerSize.h"

#include <cmath>

namespace OrvaneSDKSlim::BannerSize
{

namespace
{
constexpr float k_BaselineDpi = 160.0f;
}

float Density(const float i_Dpi)
{
    return (std::isfinite(i_Dpi) && i_Dpi > 0.0f ? i_Dpi : k_BaselineDpi) / k_BaselineDpi;
}

int HeightUnits(const int i_ScreenHeightPixels, const float i_Dpi)
{
    const float density = Density(i_Dpi);
    const auto height = static_cast<float>(i_ScreenHeightPixels);
    // For 2400 pixels at 400 dpi the density is 2.5 and this limit 1800, giving 90 units or 225
    // pixels. Exactly 1800 falls to 50.
    if (height > 720.0f * density)
        return 90;
    if (height > 400.0f * density)
        return 50;
    return 32;
}

int HeightPixels(const int i_ScreenHeightPixels, const float i_Dpi)
{
    return static_cast<int>(
        std::lround(static_cast<float>(HeightUnits(i_ScreenHeightPixels, i_Dpi)) * Density(i_Dpi)));
}

} // namespace OrvaneSDKSlim::BannerSize
