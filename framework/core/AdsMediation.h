#pragma once
// The ad switches of the root configuration. The stored switch here is whether dummy ads stand in
// for the mediation service on a device; the remote ad switches, the interstitial minimum level
// and the cool-downs read and write remote values and are added with the remote configuration.

#include "engine/assets/Reflector.h"

namespace OrvaneSDKSlim
{

struct AdsMediation
{
    // Dummy ads instead of the mediation service (development aid).
    bool m_UseDummyAdsOnDevice = false;

    void Reflect(Lumo::Engine::Reflector& io_Reflector)
    {
        io_Reflector.Field("m_UseDummyAdsOnDevice", m_UseDummyAdsOnDevice);
    }
};

} // namespace OrvaneSDKSlim
