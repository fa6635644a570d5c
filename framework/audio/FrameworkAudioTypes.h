#pragma once
// Makes the framework's sound manager known to scenes by name. Call once at start-up, before
// loading assets; calling it again does nothing new.

namespace OrvaneSDKSlim
{

void RegisterFrameworkAudioTypes();

} // namespace OrvaneSDKSlim
