/*
 * Registers the five AdConfiguration fields with the reflector, each under a key equal to its
 * member name, which links them to stored data.
 */
#include "framework/ads/screens/AdConfiguration.h"

#include "engine/assets/Reflector.h"

namespace OrvaneSDKSlim
{

void AdConfiguration::Reflect(Lumo::Engine::Reflector& io_Reflector)
{
    io_Reflector.Field("IOS", IOS);
    io_Reflector.Field("IOSAppID", IOSAppID);
    io_Reflector.Field("Android", Android);
    io_Reflector.Field("AndroidAppID", AndroidAppID);
    io_Reflector.Field("VideoClip", VideoClip);
}

} // namespace OrvaneSDKSlim
