#pragma once
// Registration of the rate-us popup and the consent screen, so scenes and templates may name them.
// Call once at start-up, before loading assets; calling it again does nothing new.

namespace OrvaneSDKSlim
{

void RegisterFrameworkPopupTypes();

} // namespace OrvaneSDKSlim
