#pragma once
// Makes the framework's buttons, toggles and button modules known to scenes by name. Call once at
// start-up, before loading assets; calling it again does nothing new.

namespace OrvaneSDKSlim
{

void RegisterFrameworkButtonTypes();

} // namespace OrvaneSDKSlim
