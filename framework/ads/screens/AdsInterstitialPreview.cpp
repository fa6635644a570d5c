/*
 * Runs a countdown as a routine and fires two stored callbacks around it. Show stores the
 * callbacks, puts up the first number and starts the routine; the routine hands over the show-ad
 * callback near its end and finishes through Close, which can also be called from outside. A
 * callback is moved out of its field before it runs, so it runs at most once for each Show.
 */
#include "framework/ads/screens/AdsInterstitialPreview.h"

#include "engine/assets/Reflector.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"

#include <fmt/core.h>
#include <string_view>

namespace OrvaneSDKSlim
{

namespace
{

// Depth first: a child's whole subtree is searched before its next sibling, and the first match
// wins. The parent itself is not tested.
Lumo::Engine::Transform* FindDescendant(const Lumo::Engine::Transform& i_Parent, std::string_view i_Name)
{
    for (Lumo::Engine::Transform* child : i_Parent.Children())
    {
        if (child->GetGameObject().Name() == i_Name)
            return child;
        if (Lumo::Engine::Transform* found = FindDescendant(*child, i_Name))
            return found;
    }
    return nullptr;
}

} // namespace

void AdsInterstitialPreview::Reflect(Lumo::Engine::Reflector& io_Reflector)
{
    io_Reflector.Field("IsEnabled", IsEnabled);
    io_Reflector.Field("StepCount", StepCount);
    io_Reflector.Field("DelayPerStep", DelayPerStep);
    io_Reflector.Field("Root", Root);
    io_Reflector.Field("CountText", CountText);
}

void AdsInterstitialPreview::SetRefs()
{
    const Lumo::Engine::Transform& own = GetTransform();
    if (Lumo::Engine::Transform* root = own.Find("Root"))
        Root = &root->GetGameObject();
    if (Lumo::Engine::Transform* count = FindDescendant(own, "Count"))
        CountText = count->GetGameObject().GetComponent<Lumo::Engine::Text>();
}

void AdsInterstitialPreview::Show()
{
    Show({}, {});
}

void AdsInterstitialPreview::Show(Callback i_ShowAdCallback, Callback i_CloseCallback)
{
    if (!IsEnabled)
    {
        if (i_ShowAdCallback)
            i_ShowAdCallback();
        if (i_CloseCallback)
            i_CloseCallback();
        return;
    }
    m_ShowAdCallback = std::move(i_ShowAdCallback);
    m_CloseCallback = std::move(i_CloseCallback);
    // Set before the panel becomes visible, so it does not open on the number left from the last
    // countdown.
    showStep(StepCount);
    setRootShown(true);
    // Showing again during a countdown starts over from StepCount; callbacks replaced above are
    // dropped without running.
    StopRoutine(m_Countdown);
    m_Countdown = StartRoutine(countdown());
}

void AdsInterstitialPreview::Close()
{
    // Forgotten before it runs, so a callback that opens the panel again keeps its new callbacks.
    if (Callback close = std::exchange(m_CloseCallback, {}))
        close();
    setRootShown(false);
    StopRoutine(m_Countdown);
    m_Countdown = {};
}

bool AdsInterstitialPreview::IsShown() const
{
    const Lumo::Engine::GameObject* const root = Root.Get();
    return root != nullptr && root->ActiveSelf();
}

bool AdsInterstitialPreview::IsCounting() const
{
    return IsRoutineRunning(m_Countdown);
}

Lumo::Engine::Routine AdsInterstitialPreview::countdown()
{
    // With StepCount 3 and a delay of 0.5 the label reads 3, 2, 1, 0: the show-ad callback runs at
    // 1.5 seconds and Close at 2. StepCount must be at least 1 for the show-ad callback to run, as
    // it hangs on step 1.
    for (int step = StepCount; step >= 0; --step)
    {
        showStep(step);
        co_await Lumo::Engine::WaitForSecondsRealtime(DelayPerStep);
        if (step == 1)
            if (Callback showAd = std::exchange(m_ShowAdCallback, {}))
                showAd();
    }
    // Emptied first, so that Close does not stop the very routine that is calling it.
    m_Countdown = {};
    Close();
}

void AdsInterstitialPreview::showStep(const int i_Step)
{
    m_ShownStep = i_Step;
    if (Lumo::Engine::Text* const label = CountText.Get())
        label->SetText(fmt::format("{}", i_Step));
}

void AdsInterstitialPreview::setRootShown(const bool i_Shown)
{
    if (Lumo::Engine::GameObject* const root = Root.Get())
        root->SetActive(i_Shown);
}

} // namespace OrvaneSDKSlim
