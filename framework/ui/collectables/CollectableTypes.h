#pragma once
// Makes the collectable system's and the older coin interface's components known to scenes by
// name. Call once at start-up, before loading assets; calling it again does nothing new.

namespace OrvaneSDKSlim
{

void RegisterFrameworkCollectableTypes();

} // namespace OrvaneSDKSlim
