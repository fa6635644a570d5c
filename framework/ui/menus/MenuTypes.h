#pragma once
// Registration of the menu framework's component types.

namespace OrvaneSDKSlim
{

// Registers the menu manager, the screen registry, the screen bases and MenuObject so scenes and
// templates may name them. Call once at start-up, before loading assets; calling it again does
// nothing new.
void RegisterFrameworkMenuTypes();

} // namespace OrvaneSDKSlim
