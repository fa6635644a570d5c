#pragma once
// How tall the mediation's banner is on a screen: 32, 50 or 90 density-independent units by the
// screen's height in such units (density = dpi / 160), and that in pixels. Shared by the banner's
// background panel and the manager that tells layouts how much room the banner takes.

namespace OrvaneSDKSlim::BannerSize
{

// The density of a screen of this dpi; a screen that cannot tell its dpi (0) counts as 160 dpi,
// the baseline density, so the banner keeps a height instead of collapsing to nothing.
float Density(float i_Dpi);
// 90 above 720 units of screen height, 50 above 400, else 32.
int HeightUnits(int i_ScreenHeightPixels, float i_Dpi);
// HeightUnits x density, rounded to the nearest pixel.
int HeightPixels(int i_ScreenHeightPixels, float i_Dpi);

} // namespace OrvaneSDKSlim::BannerSize
