#pragma once
// One promoted game of the cross-promotion panel, authored as a configuration record under
// config/crosspromo/: its store ids and the clip the panel plays (a video file in the assets
// folder, "video/Promo.mp4"). CrossPromoVid picks one at random each time it is shown.

#include <string>

namespace Lumo::Engine
{
class Reflector;
}

namespace OrvaneSDKSlim
{

struct AdConfiguration
{
    // Promoted on the App Store.
    bool IOS = false;
    // The App Store id.
    std::string IOSAppID;
    // Promoted on Google Play.
    bool Android = false;
    // The Google Play id, which the store page is opened with.
    std::string AndroidAppID;
    // The promo clip, relative to the assets folder.
    std::string VideoClip;

    void Reflect(Lumo::Engine::Reflector& io_Reflector);
};

} // namespace OrvaneSDKSlim
