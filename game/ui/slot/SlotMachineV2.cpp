/*
 * Runs the machine on one state value and two routine handles: one for the main flow (opening,
 * spin and result, leaving), where a new step first stops the old one, and one for the delayed
 * leave button. opening resets the parts, draws the coins and prepares the reels, so it comes
 * before the first pull. StopDown then starts spinRoutine, which ends in resultRoutine. A win
 * passes control to a prize window, which hands it back through ShowOneMoreAfterClosePrize; a
 * bought pull goes through opening again.
 */
#include "game/ui/slot/SlotMachineV2.h"

#include "engine/anim/Animator.h"
#include "engine/assets/Reflector.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "framework/ads/AdsManager.h"
#include "game/managers/CoinManager.h"
#include "game/ui/slot/OneMoreController.h"
#include "game/ui/slot/SlotFeedback.h"
#include "game/ui/slot/SlotLight.h"
#include "game/ui/slot/SlotLine.h"
#include "game/ui/slot/SlotMachineExtraControllerBase.h"
#include "game/ui/slot/SlotOutcome.h"
#include "game/ui/slot/SlotPrizeWindowCoins.h"
#include "game/ui/slot/SlotSettings.h"
#include "game/ui/slot/SlotVisibility.h"

#include <algorithm>
#include <string>

namespace Lumo::Game::UI
{

using eSoundName = OrvaneSDKSlim::SoundManager::eSoundName;
using eHaptic = Managers::HapticSpawnManager::eEvent;

// Only the scene setup is reflected. The state, coins, reels and decided symbols are left out
// because opening and the pull rebuild them.
void SlotMachineV2::Reflect(Engine::Reflector& io_Reflector)
{
    io_Reflector.Field("m_Prizes", m_Prizes);
    io_Reflector.Field("m_MachineContainer", m_MachineContainer);
    io_Reflector.Field("m_StopButton", m_StopButton);
    io_Reflector.Field("m_OneMoreButton", m_OneMoreButton);
    io_Reflector.Field("m_NoThanks", m_NoThanks);
    io_Reflector.Field("m_DelayAfterStopWin", m_DelayAfterStopWin);
    io_Reflector.Field("m_DelayAfterStopFail", m_DelayAfterStopFail);
    io_Reflector.Field("m_Title", m_Title);
    io_Reflector.Field("m_SlotPrizeWindowCoins", m_SlotPrizeWindowCoins);
    io_Reflector.Field("m_HandAnimator", m_HandAnimator);
    io_Reflector.Field("m_SlotMachineExtraController", m_SlotMachineExtraController);
    io_Reflector.Field("m_OneMoreController", m_OneMoreController);
}

void SlotMachineV2::OnEnable()
{
    opening();
}

void SlotMachineV2::OnDisable()
{
    // A reward video that ends while the screen is disabled finds a state other than ShowOneMore,
    // so its callback grants nothing.
    m_State = eState::WaitInit;
}

void SlotMachineV2::opening()
{
    // WaitInit blocks both one-more handlers until openingRoutine has chosen what to offer, so a
    // quick second press cannot pay twice.
    m_State = eState::WaitInit;
    hideNoThanks();
    m_IsButtonWorks = true;
    for (const Engine::Ref<Engine::GameObject>& part : {m_MachineContainer, m_StopButton, m_OneMoreButton})
        if (Engine::GameObject* const object = part.Get())
            object->SetActive(false);

    // Drawn once per opening and given to both the title and the coin window, so the amount
    // advertised is the amount paid.
    m_CoinCount = DrawCoinPrize(SlotSettings().m_CoinCount);
    if (Engine::Text* const title = m_Title.Get())
        title->SetText(std::to_string(m_CoinCount));
    if (SlotPrizeWindowCoins* const window = m_SlotPrizeWindowCoins.Get())
        window->SetCoinCount(m_CoinCount);

    // An earlier opening, spin or leave may still be waiting; left running, it would show or hide
    // parts in the middle of this opening.
    StopRoutine(m_FlowRoutine);
    m_FlowRoutine = StartRoutine(openingRoutine());
    hidePrizeWindows();
    // The reels are gathered before the loop below, which would otherwise prepare the list of an
    // earlier opening.
    collectReels();
    for (const Engine::Ref<SlotLine>& line : m_SlotLines)
        if (SlotLine* const reel = line.Get())
            reel->Init(m_Prizes);
    setLightScale(k_IdleLightScale);
}

// Chooses between a free pull and one more pull. The one-frame wait lets opening finish its reset
// before any part appears.
Engine::Routine SlotMachineV2::openingRoutine()
{
    co_await Engine::NextFrame();
    ShowSlotPart(m_MachineContainer.Get());
    const SlotMachineExtraControllerBase* const controller = host();
    // Without a host the lever is offered, so the machine also works alone.
    if (controller == nullptr || controller->ShowStop())
    {
        m_State = eState::ShowStop;
        ShowSlotPart(m_StopButton.Get());
        co_return;
    }
    m_State = eState::ShowOneMore;
    ShowSlotPart(m_OneMoreButton.Get());
    scheduleNoThanks();
}

void SlotMachineV2::collectReels()
{
    m_SlotLines.clear();
    for (SlotLine* const line : GetGameObject().GetComponentsInChildren<SlotLine>(true))
        m_SlotLines.emplace_back(line);
}

void SlotMachineV2::setLightScale(const float i_Scale) const
{
    for (SlotLight* const light : GetGameObject().GetComponentsInChildren<SlotLight>(true))
        light->TimeScale = i_Scale;
}

void SlotMachineV2::hidePrizeWindows() const
{
    for (const PrizeData& symbol : m_Prizes)
        if (SlotPrizeWindowBase* const window = symbol.SlotPrizeWindow.Get())
            window->GetGameObject().SetActive(false);
}

// Restarts the countdown of the leave button. It has its own handle, so stopping or replacing the
// main flow does not cancel it.
void SlotMachineV2::scheduleNoThanks()
{
    StopRoutine(m_NoThanksRoutine);
    m_NoThanksRoutine = StartRoutine(noThanksRoutine());
}

Engine::Routine SlotMachineV2::noThanksRoutine()
{
    const float delay = SlotSettings().DelayNoThanks;
    // A delay of zero or less shows the button without waiting.
    if (delay > 0.0f)
        co_await Engine::WaitForSeconds(delay);
    ShowSlotPart(m_NoThanks.Get());
}

void SlotMachineV2::hideNoThanks()
{
    // Hiding the object is not enough: a countdown still pending would bring the button back
    // later.
    StopRoutine(m_NoThanksRoutine);
    if (Engine::GameObject* const leave = m_NoThanks.Get())
        leave->SetActive(false);
}

void SlotMachineV2::StopDown()
{
    // The state turns to Spin before the reels start, so a second press during the spin ends here
    // and cannot restart them.
    if (m_State == eState::Spin)
        return;
    PlaySlotHaptic(eHaptic::SlotMachineLever);
    PlaySlotSound(eSoundName::SlotLever);
    m_State = eState::Spin;
    for (const Engine::Ref<SlotLine>& line : m_SlotLines)
        if (SlotLine* const reel = line.Get())
            reel->StartRun();
    if (Engine::Animator* const hand = m_HandAnimator.Get())
        hand->SetTrigger("Action");
    setLightScale(k_SpinLightScale);
    HideSlotPart(m_StopButton.Get());
    // Listeners hear of the pull before spinRoutine decides it, so Decided() still holds the
    // previous pull's symbols at this point.
    PullListeners.Invoke(*this);
    StopRoutine(m_FlowRoutine);
    m_FlowRoutine = StartRoutine(spinRoutine());
}

// Settles the result first, then makes the reels act it out from first to last. Symbols are
// indices into m_Prizes, so that list must not change during a spin.
Engine::Routine SlotMachineV2::spinRoutine()
{
    const Data::SlotMachineData& settings = SlotSettings();
    // One index per reel, or an empty list when there are no prizes; the loop below is bounded by
    // both sizes for that case.
    m_Decided = DecideSymbols(m_Prizes, settings.Win, m_SlotLines.size());
    PlaySlotSound(eSoundName::ReelSpin);
    for (std::size_t i = 0; i < m_SlotLines.size() && i < m_Decided.size(); ++i)
    {
        // The delays add up: reel 1 starts its wait only after reel 0 has locked, not at the start
        // of the spin.
        co_await Engine::WaitForSeconds(settings.StopDelays().DelayStopSpin(static_cast<std::int32_t>(i)));
        // A copy of the reference, not a raw pointer, is kept across the wait, so a reel destroyed
        // meanwhile reads as null and ends the wait instead of blocking the flow.
        const Engine::Ref<SlotLine> reel = m_SlotLines[i];
        if (reel.Get() == nullptr)
            continue;
        reel.Get()->Stop(m_Prizes[m_Decided[i]]);
        co_await Engine::WaitUntil([reel]
                                   { return reel.Get() == nullptr || reel.Get()->Reward() != nullptr; });
    }
    for (const Engine::Ref<SlotLine>& line : m_SlotLines)
        if (SlotLine* const reel = line.Get())
            reel->StartPulseAnimation();
    co_await Engine::WaitForSeconds(settings.StopDelays().DelayAfterSpin);
    setLightScale(k_IdleLightScale);
    co_await resultRoutine();
}

// Reads the result back from what the reels locked on, not from m_Decided, so the listeners and
// the prize window follow what the player sees.
Engine::Routine SlotMachineV2::resultRoutine()
{
    HideSlotPart(m_OneMoreButton.Get());
    std::vector<std::string> names;
    for (const Engine::Ref<SlotLine>& line : m_SlotLines)
    {
        const SlotLine* const reel = line.Get();
        const PrizeData* const symbol = reel != nullptr ? reel->Reward() : nullptr;
        // A missing reel still adds an entry, which keeps the positions in names equal to the reel
        // positions.
        names.push_back(symbol != nullptr ? symbol->Name : std::string{});
    }
    // Looks for the first neighbouring pair that differs; finding none means all are equal. With
    // A, A, B the second pair differs, so it is a loss. No reels at all is a loss too.
    const bool win = !names.empty() &&
                     std::adjacent_find(names.begin(), names.end(), std::not_equal_to<>()) == names.end();
    ResultListeners.Invoke(*this, names, win);
    if (win)
    {
        co_await Engine::WaitForSeconds(m_DelayAfterStopWin);
        PlaySlotHaptic(eHaptic::SlotMachineWon);
        PlaySlotSound(eSoundName::SlotWin);
        hideNoThanks();
        m_State = eState::ShowPrize;
        HideSlotPart(m_MachineContainer.Get());
        // The first symbol with the winning name supplies the window, so names should be unique in
        // m_Prizes. Enabling the window runs its OnEnable, which is where the skin windows grant
        // their prize.
        const auto symbol =
            std::find_if(m_Prizes.begin(), m_Prizes.end(),
                         [&](const PrizeData& i_Symbol) { return i_Symbol.Name == names[0]; });
        if (symbol != m_Prizes.end())
            if (SlotPrizeWindowBase* const window = symbol->SlotPrizeWindow.Get())
                window->GetGameObject().SetActive(true);
        co_return;
    }
    m_State = eState::ShowOneMore;
    PlaySlotSound(eSoundName::SlotLose);
    // The host learns of the loss before the delay, the one-more button appears after it.
    if (SlotMachineExtraControllerBase* const controller = host())
        controller->AllStopCompletedFail();
    co_await Engine::WaitForSeconds(m_DelayAfterStopFail);
    ShowSlotPart(m_OneMoreButton.Get());
    scheduleNoThanks();
}

// Return path from a closed prize window. The reels are prepared again but the coin prize is not
// redrawn; only opening does that.
void SlotMachineV2::ShowOneMoreAfterClosePrize()
{
    m_State = eState::ShowOneMore;
    if (SlotMachineExtraControllerBase* const controller = host())
        controller->PrizeCompleted();
    ShowSlotPart(m_MachineContainer.Get());
    for (const Engine::Ref<SlotLine>& line : m_SlotLines)
        if (SlotLine* const reel = line.Get())
            reel->Init(m_Prizes);
    ShowSlotPart(m_OneMoreButton.Get());
    scheduleNoThanks();
}

void SlotMachineV2::ShowStop()
{
    // Ignored unless one more pull is on offer, so a call during a spin or an open prize changes
    // nothing.
    if (m_State != eState::ShowOneMore)
        return;
    m_State = eState::ShowStop;
    HideSlotPart(m_OneMoreButton.Get());
    ShowSlotPart(m_StopButton.Get());
    // Refreshes the reel list for the coming pull without calling Init on the reels.
    collectReels();
    hideNoThanks();
}

void SlotMachineV2::OneMoreDownCoins()
{
    OneMoreController* const offer = m_OneMoreController.Get();
    if (!m_IsButtonWorks || offer == nullptr || m_State != eState::ShowOneMore)
        return;
    // Read before AddMultipler runs below, so the check, the charge and the event all use the same
    // price.
    const std::int32_t cost = offer->Cost();
    Managers::CoinManager& wallet = Managers::CoinManager::Instance();
    if (!wallet.CanSpend(cost))
        return;
    wallet.AddCoin(-cost);
    // The host is told before opening, because openingRoutine asks it on the next frame whether
    // the lever may be shown.
    if (SlotMachineExtraControllerBase* const controller = host())
        controller->RewardCompleted();
    OneMoreBoughtListeners.Invoke(*this, cost);
    opening();
    offer->AddMultipler();
}

void SlotMachineV2::OneMoreDown()
{
    if (!m_IsButtonWorks || m_State != eState::ShowOneMore)
        return;
    OrvaneSDKSlim::AdsManager* const ads = OrvaneSDKSlim::AdsManager::Instance();
    if (ads == nullptr)
        return;
    // The video outlasts this call and the machine may be destroyed meanwhile, so the callback
    // holds a reference it can test, not this.
    const Engine::Ref<SlotMachineV2> self(this);
    ads->ShowRewardVideo(
        [self]
        {
            SlotMachineV2* const machine = self.Get();
            // The state is checked again because the player may have paid with coins or the screen
            // may have closed during the video; the reward then must not reopen the machine.
            if (machine == nullptr || machine->m_State != eState::ShowOneMore)
                return;
            if (SlotMachineExtraControllerBase* const controller = machine->host())
                controller->RewardCompleted();
            OneMoreBoughtListeners.Invoke(*machine, 0);
            machine->opening();
        },
        {}, k_RewardPlacement);
}

void SlotMachineV2::NoThanksDown()
{
    if (!m_IsButtonWorks)
        return;
    // Stays false until the next opening, which makes leaving final: further presses on this
    // button and on both one-more buttons are dropped.
    m_IsButtonWorks = false;
    // Stops a flow still waiting out the loss delay, which would show the one-more button while
    // the screen is hiding.
    StopRoutine(m_FlowRoutine);
    m_FlowRoutine = StartRoutine(leaveRoutine());
}

// Waits for the longest hide animation, so the host is told to close only after the parts have had
// time to disappear.
Engine::Routine SlotMachineV2::leaveRoutine()
{
    const float longest = HideAllMenuObjects(GetGameObject());
    if (longest > 0.0f)
        co_await Engine::WaitForSeconds(longest);
    hidePrizeWindows();
    if (SlotMachineExtraControllerBase* const controller = host())
        controller->CloseAnimCompleted();
}

} // namespace Lumo::Game::UI
