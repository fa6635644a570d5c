#pragma once
// What a player does about ads in a headless run: an ad on the screen (the local ad network's
// interstitial or rewarded video, or a dummy ad screen) is watched to the end and then closed with
// its close button, through the pointer input like a finger. With rewarded videos accepted (the
// bots' --watch-ads), a rewarded-video button that is offered (shown and interactable) is tapped
// too, so revive and claim screens can be played through. The level runner and the welcome-screen
// start call it before every frame.

#include "engine/core/Ref.h"

#include <cstdint>
#include <vector>

namespace Lumo::Engine
{
class Button;
class RectTransform;
} // namespace Lumo::Engine

namespace OrvaneSDKSlim
{
class AdsScreensDummy;
class LocalAdPanel;
} // namespace OrvaneSDKSlim

namespace Lumo::App::Sim
{

class SimSession;

class AdWatcher
{
public:
    explicit AdWatcher(bool i_AcceptRewardedVideos) : m_AcceptRewardedVideos(i_AcceptRewardedVideos) {}

    // Looks at the scene before a frame and queues this frame's tap, if any; true while an ad
    // covers the screen (the caller's own waiting should not count that time).
    bool Step(SimSession& io_Session);

private:
    void find(SimSession& io_Session);
    bool tap(SimSession& io_Session, const Engine::RectTransform* i_Target);
    void tapOfferedRewardedVideo(SimSession& io_Session);

    bool m_AcceptRewardedVideos;
    bool m_Found = false;
    std::vector<Engine::Ref<OrvaneSDKSlim::LocalAdPanel>> m_Panels;
    Engine::Ref<OrvaneSDKSlim::AdsScreensDummy> m_DummyScreens;
    std::int64_t m_NextTapFrame = 0;
    std::int64_t m_NextButtonSearchFrame = 0;
};

} // namespace Lumo::App::Sim
