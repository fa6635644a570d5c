#pragma once
// Makes the analytics and remote settings managers known to scenes by name, and the settings asset
// to the validator. Call once at start-up, before loading assets; calling it again does nothing new.

namespace OrvaneSDKSlim
{

void RegisterFrameworkAnalyticsTypes();

} // namespace OrvaneSDKSlim
