#pragma once
// Registration of the framework core's component types.

namespace OrvaneSDKSlim
{

// Registers the registry, storage and pool managers so scenes and templates may name them. Call
// once at start-up, before loading assets; calling it again does nothing new.
void RegisterFrameworkCoreTypes();

} // namespace OrvaneSDKSlim
