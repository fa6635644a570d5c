/*
 * Looks at the scene before a frame and queues at most one pointer tap. Closing an ad comes first;
 * offered rewarded-video buttons are looked for only while no ad is up. The ad panels and the
 * dummy screens are looked up on the first Step and then held as references, whereas offered
 * buttons are searched for again and again. Both kinds of tap go through one method and share its
 * frame spacing.
 */
#include "app/harness/AdWatcher.h"

#include "app/harness/PointerTap.h"
#include "app/harness/SimSession.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "framework/ads/local/LocalAdPanel.h"
#include "framework/ads/mediation/AdsScreensDummy.h"
#include "framework/ui/buttons/ExtendedButton_RV.h"

namespace Lumo::App::Sim
{

namespace
{
// Frames between two taps, so that a tap has taken effect before the next one looks.
constexpr std::int64_t k_TapSpacingFrames = 10;
// Frames between two searches for offered rewarded-video buttons (a scene-wide look-up).
constexpr std::int64_t k_ButtonSearchFrames = 30;

// Null for a missing or hidden component. The tap method takes null as nothing to do, so callers
// pass the result on unchecked.
const Engine::RectTransform* RectOf(const Engine::Component* i_Component)
{
    if (i_Component == nullptr || !i_Component->GetGameObject().ActiveInHierarchy())
        return nullptr;
    return i_Component->GetComponent<Engine::RectTransform>();
}

bool IsShown(const Engine::Ref<Engine::GameObject>& i_Screen)
{
    const Engine::GameObject* const screen = i_Screen.Get();
    return screen != nullptr && screen->ActiveInHierarchy();
}
} // namespace

// Runs once per watcher, even if it finds nothing, so the ads to watch have to be in the scene by
// the first Step.
void AdWatcher::find(SimSession& io_Session)
{
    m_Found = true;
    m_Panels.clear();
    for (OrvaneSDKSlim::LocalAdPanel* const panel :
         io_Session.GetScene().FindObjectsOfType<OrvaneSDKSlim::LocalAdPanel>(true))
        m_Panels.emplace_back(panel);
    m_DummyScreens = io_Session.GetScene().FindObjectOfType<OrvaneSDKSlim::AdsScreensDummy>(true);
}

// True only when a tap was queued. A tap in frame 100 sets the next one to 110 at the earliest;
// calls up to frame 109 do nothing.
bool AdWatcher::tap(SimSession& io_Session, const Engine::RectTransform* i_Target)
{
    const std::int64_t frame = Engine::Time::FrameCount();
    if (i_Target == nullptr || frame < m_NextTapFrame)
        return false;
    TapMiddleOf(*i_Target, io_Session.Canvases());
    m_NextTapFrame = frame + k_TapSpacingFrames;
    return true;
}

bool AdWatcher::Step(SimSession& io_Session)
{
    if (!m_Found)
        find(io_Session);
    for (const Engine::Ref<OrvaneSDKSlim::LocalAdPanel>& held : m_Panels)
    {
        const OrvaneSDKSlim::LocalAdPanel* const panel = held.Get();
        if (panel == nullptr || !panel->IsOpen())
            continue;
        if (panel->SecondsLeft() <= 0.0f)
            tap(io_Session, RectOf(panel->m_CloseButton.Get()));
        // Also true while the countdown still runs or the spacing holds the tap back: the ad
        // covers the screen either way.
        return true;
    }
    if (const OrvaneSDKSlim::AdsScreensDummy* const dummy = m_DummyScreens.Get())
    {
        if (IsShown(dummy->RewardVideoScreen))
        {
            tap(io_Session, RectOf(dummy->RewardVideoScreenCloseButton.Get()));
            return true;
        }
        if (IsShown(dummy->InterstitialScreen))
        {
            tap(io_Session, RectOf(dummy->InterstitialScreenCloseButton.Get()));
            return true;
        }
    }
    if (m_AcceptRewardedVideos)
        tapOfferedRewardedVideo(io_Session);
    return false;
}

void AdWatcher::tapOfferedRewardedVideo(SimSession& io_Session)
{
    const std::int64_t frame = Engine::Time::FrameCount();
    // Checked before the search, so a frame in which no tap could follow neither pays for the
    // look-up nor moves the search timer on.
    if (frame < m_NextButtonSearchFrame || frame < m_NextTapFrame)
        return;
    m_NextButtonSearchFrame = frame + k_ButtonSearchFrames;
    for (const OrvaneSDKSlim::ExtendedButton_RV* const button :
         io_Session.GetScene().FindObjectsOfType<OrvaneSDKSlim::ExtendedButton_RV>())
    {
        // The tap stands last in the condition: if the button has no visible rectangle it returns
        // false, and the loop tries the next button.
        if (button->IsEnabled() && button->IsInteractable() && tap(io_Session, RectOf(button)))
            return;
    }
}

} // namespace Lumo::App::Sim
