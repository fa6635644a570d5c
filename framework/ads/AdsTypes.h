#pragma once
// Makes the ads facade known to scenes by name. Call once at start-up, before loading assets;
// calling it again does nothing new.

namespace OrvaneSDKSlim
{

void RegisterFrameworkAdsTypes();

} // namespace OrvaneSDKSlim
