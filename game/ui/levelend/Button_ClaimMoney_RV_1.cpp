/*
 * Runs a claim button whose swinging arrow selects the multiplier for a reward video. While the
 * button can be used, Update reads the arrow's angle, maps it to a segment and refreshes the shown
 * amount. A successful video result freezes the arrow and stores its rotation; closing with the
 * reward restores that rotation, picks once more and sends the coins. Closing without it lets the
 * arrow swing on or returns it to the start. The owner's handlers are kept in four lists, which
 * SetEvents extends and ResetEvents empties.
 */
#include "game/ui/levelend/Button_ClaimMoney_RV_1.h"

#include "engine/assets/Reflector.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "framework/core/GameConfigBase.h"
#include "framework/ui/buttons/ExtendedButton_RV.h"
#include "framework/ui/collectables/CoinSender.h"
#include "framework/ui/collectables/CollectableSender.h"
#include "game/characters/animators/AnimatorRotator.h"
#include "game/characters/animators/AnimatorScaler.h"

#include <string>
#include <utility>

namespace OrvaneSDKSlim
{

namespace
{
template <typename... Args, typename List> void runAll(const List& i_Callbacks, Args... i_Args)
{
    // Runs over a copy, because a callback may itself add handlers or call ResetEvents, which
    // would invalidate the iteration. Empty callbacks are skipped, so callers may pass none for an
    // event.
    const List snapshot = i_Callbacks;
    for (const auto& callback : snapshot)
        if (callback)
            callback(i_Args...);
}

bool isUseCollectables()
{
    // No config counts as off, which selects the legacy sender.
    const GameConfigBase* const config = GameConfigBase::Instance();
    return config != nullptr && config->HUD.IsUseCollectables;
}
} // namespace

void Button_ClaimMoney_RV_1::Reflect(Lumo::Engine::Reflector& io_Reflector)
{
    io_Reflector.Field("m_MoneyToReceive", m_MoneyToReceive);
    io_Reflector.Field("m_MoneyMultiplier", m_MoneyMultiplier);
    io_Reflector.Field("m_MultiplierAngles", m_MultiplierAngles);
    io_Reflector.Field("m_ClaimRV", m_ClaimRV);
    io_Reflector.Field("m_MultipliedCoinSender", m_MultipliedCoinSender);
    io_Reflector.Field("m_MultipliedCoinSenderLegacy", m_MultipliedCoinSenderLegacy);
    io_Reflector.Field("m_RewardArrowTransform", m_RewardArrowTransform);
    io_Reflector.Field("m_RewardArrowRotator", m_RewardArrowRotator);
    io_Reflector.Field("m_CoinGroupScaler", m_CoinGroupScaler);
    io_Reflector.Field("m_AmountText", m_AmountText);
    io_Reflector.Field("m_ResetEventsWhenDisabled", m_ResetEventsWhenDisabled);
}

float Button_ClaimMoney_RV_1::MapAngle(const float i_Degrees)
{
    // Turns 0 to 360 into a signed angle, so borders can run through zero: 350 becomes -10, while
    // 180 stays 180.
    return i_Degrees > 180.0f ? i_Degrees - 360.0f : i_Degrees;
}

std::optional<std::int32_t> Button_ClaimMoney_RV_1::FindSegment(const std::span<const float> i_Borders,
                                                                const float i_Angle)
{
    // Borders must descend, and n of them bound n - 1 segments. With 90, 30, -30, -90, an angle of
    // -10 falls in segment 1; 30 lies on a shared border and goes to the earlier segment, 0.
    // Writing i + 1 on the left avoids the unsigned wrap that size() - 1 would give for an empty
    // list.
    for (std::size_t i = 0; i + 1 < i_Borders.size(); ++i)
        if (i_Borders[i + 1] <= i_Angle && i_Angle <= i_Borders[i])
            return static_cast<std::int32_t>(i);
    return std::nullopt;
}

void Button_ClaimMoney_RV_1::OnEnable()
{
    // Segment 0 and multiplier 2 belong together, since the multiplier is the segment plus 2.
    // Change both or neither.
    m_LastMultiplierPick = 0;
    m_MoneyMultiplier = 2;
    AnimatorRotator* const rotator = m_RewardArrowRotator.Get();
    if (rotator != nullptr)
    {
        const GameConfigBase* const config = GameConfigBase::Instance();
        const MenuVariablesEditor menus = config != nullptr ? config->Menus : MenuVariablesEditor{};
        rotator->Duration = menus.RV_NeedleRotationDuration;
        rotator->Ease = menus.RV_NeedleRotationEase;
    }
    if (ExtendedButton_RV* const button = m_ClaimRV.Get())
    {
        button->Setup([this](const eRewardVideoCallResult i_Result) { rewardVideoResult(i_Result); },
                      [this] { videoClosedWithReward(); }, [this] { videoClosedWithoutReward(); }, Placement,
                      [this](const bool i_Interactable, eButtonInteractivityChangeReason)
                      { interactivityChanged(i_Interactable); });
    }
    // The arrow's own animator resets itself when it is enabled, after this: it starts next frame.
    m_StartSwing = true;
    refreshAmount();
}

void Button_ClaimMoney_RV_1::OnDisable()
{
    // With the flag set, the owner has to supply its handlers again after each disable.
    if (m_ResetEventsWhenDisabled)
        ResetEvents();
}

bool Button_ClaimMoney_RV_1::isInteractable() const
{
    const ExtendedButton_RV* const button = m_ClaimRV.Get();
    return button != nullptr && button->IsInteractable();
}

void Button_ClaimMoney_RV_1::Update()
{
    const ExtendedButton_RV* const button = m_ClaimRV.Get();
    // The exchange stands first so the flag is used up by the first Update even if the button is
    // not ready. In that case interactivityChanged starts the arrow later.
    if (std::exchange(m_StartSwing, false) && button != nullptr && button->IsInteractable())
        if (AnimatorRotator* const rotator = m_RewardArrowRotator.Get())
            rotator->RestartAnimation();
    // A button that keeps its look after a click goes on following the arrow even while it cannot
    // be pressed.
    if (button != nullptr && (button->IsInteractable() || !button->DisableVisualOnClick))
        PickMultiplier();
}

void Button_ClaimMoney_RV_1::PickMultiplier()
{
    const Lumo::Engine::Transform* const arrow = m_RewardArrowTransform.Get();
    if (arrow == nullptr)
        return;
    const std::optional<std::int32_t> segment =
        FindSegment(m_MultiplierAngles, MapAngle(arrow->LocalEulerAngles().z));
    // An angle outside the borders keeps the last pick. An unchanged segment also ends here, so
    // the pop plays once per change and not on each frame.
    if (!segment || *segment == m_LastMultiplierPick)
        return;
    m_LastMultiplierPick = *segment;
    // Segment 0 pays double, segment 1 triple, and so on.
    m_MoneyMultiplier = *segment + 2;
    refreshAmount();
    if (AnimatorScaler* const pop = m_CoinGroupScaler.Get())
        pop->RestartAnimation();
}

void Button_ClaimMoney_RV_1::refreshAmount()
{
    const std::int32_t amount = ShownAmount();
    // Only the sender chosen by the config gets the amount; the text is updated in both cases.
    if (isUseCollectables())
    {
        if (CollectableSender* const sender = m_MultipliedCoinSender.Get())
            sender->Set(amount);
    }
    else if (CoinSender* const legacy = m_MultipliedCoinSenderLegacy.Get())
        legacy->SetCoins(amount);
    if (Lumo::Engine::Text* const text = m_AmountText.Get())
        text->SetText(std::to_string(amount));
}

void Button_ClaimMoney_RV_1::rewardVideoResult(const eRewardVideoCallResult i_Result)
{
    if (i_Result == eRewardVideoCallResult::Success)
    {
        if (AnimatorRotator* const rotator = m_RewardArrowRotator.Get())
            rotator->PauseAnimation();
        // Remembers where the arrow stood at the successful result, for use when the video closes.
        if (const Lumo::Engine::Transform* const arrow = m_RewardArrowTransform.Get())
            m_LastPickedAngle = arrow->LocalRotation();
    }
    runAll(m_OnRewardVideoCallback, i_Result);
}

void Button_ClaimMoney_RV_1::videoClosedWithReward()
{
    if (AnimatorRotator* const rotator = m_RewardArrowRotator.Get())
        rotator->PauseAnimation();
    // The rotation goes back before the pick, so the multiplier paid belongs to the stored angle
    // even if the arrow has moved since.
    if (Lumo::Engine::Transform* const arrow = m_RewardArrowTransform.Get())
        arrow->SetLocalRotation(m_LastPickedAngle);
    PickMultiplier();
    // Copied by value because the senders take this as a completion callback: by the time it runs,
    // OnDisable may have emptied the member list.
    const std::vector<Callback> completed = m_OnClaimCompleted;
    const Callback onCompleted = [completed] { runAll(completed); };
    CollectableSender* const sender = m_MultipliedCoinSender.Get();
    CoinSender* const legacy = m_MultipliedCoinSenderLegacy.Get();
    if (isUseCollectables() && sender != nullptr)
        sender->Send(onCompleted);
    else if (!isUseCollectables() && legacy != nullptr)
        legacy->SendCoins(onCompleted);
    else
        // No sender on this button: the screen's own claim flies the coins.
        onCompleted();
    // With a sender, success handlers run once sending has been started. Without one, the
    // completion handlers have already run by this point.
    runAll(m_OnClaimSuccess);
}

void Button_ClaimMoney_RV_1::videoClosedWithoutReward()
{
    AnimatorRotator* const rotator = m_RewardArrowRotator.Get();
    // If the button can still be pressed, the swing resumes where it paused. Otherwise pick,
    // multiplier and arrow all return to their starting values together, so the shown amount
    // matches the arrow.
    if (isInteractable())
    {
        if (rotator != nullptr)
            rotator->ContinueAnimation();
    }
    else
    {
        m_LastMultiplierPick = 0;
        m_MoneyMultiplier = 2;
        refreshAmount();
        if (rotator != nullptr)
            rotator->ResetValues();
    }
    runAll(m_OnClaimFailed);
}

void Button_ClaimMoney_RV_1::interactivityChanged(const bool i_Interactable)
{
    AnimatorRotator* const rotator = m_RewardArrowRotator.Get();
    if (rotator == nullptr)
        return;
    if (i_Interactable)
        rotator->RestartAnimation();
    else
        rotator->PauseAnimation();
}

void Button_ClaimMoney_RV_1::Set(const std::int32_t i_CoinAmount, RewardVideoCallback i_OnRewardVideo,
                                 Callback i_OnSuccess, Callback i_OnFail, Callback i_OnCompleted)
{
    m_MoneyToReceive = i_CoinAmount;
    // The new base amount is shown with the multiplier already picked; setting it does not move
    // the arrow.
    refreshAmount();
    SetEvents(std::move(i_OnRewardVideo), std::move(i_OnSuccess), std::move(i_OnFail),
              std::move(i_OnCompleted));
}

void Button_ClaimMoney_RV_1::SetCoins(const std::int32_t i_CoinAmount)
{
    m_MoneyToReceive = i_CoinAmount;
    refreshAmount();
}

void Button_ClaimMoney_RV_1::SetEvents(RewardVideoCallback i_OnRewardVideo, Callback i_OnSuccess,
                                       Callback i_OnFail, Callback i_OnCompleted)
{
    // Handlers are added, not replaced: after two calls both sets run, in the order added. Call
    // ResetEvents first to replace them.
    m_OnRewardVideoCallback.push_back(std::move(i_OnRewardVideo));
    m_OnClaimSuccess.push_back(std::move(i_OnSuccess));
    m_OnClaimFailed.push_back(std::move(i_OnFail));
    m_OnClaimCompleted.push_back(std::move(i_OnCompleted));
}

void Button_ClaimMoney_RV_1::ResetEvents()
{
    m_OnRewardVideoCallback.clear();
    m_OnClaimSuccess.clear();
    m_OnClaimFailed.clear();
    m_OnClaimCompleted.clear();
}

} // namespace OrvaneSDKSlim
