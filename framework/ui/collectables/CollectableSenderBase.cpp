/*
 * Runs a send as a routine that releases icons over time and counts them in m_Progress. StartSend
 * checks the counter, resets the sums and starts the routine; the routine takes an icon from the
 * pool, gives it its share and launches it with a callback that leads to landed. Departures and
 * landings therefore overlap: early icons may land while later ones are still waiting to leave.
 */
#include "framework/ui/collectables/CollectableSenderBase.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/PoolManager.h"
#include "framework/ui/collectables/CollectableAmounts.h"
#include "framework/ui/collectables/CollectableSettings.h"
#include "framework/ui/collectables/CollectableUI.h"
#include "framework/ui/collectables/CollectableUpdater.h"

namespace OrvaneSDKSlim
{

void CollectableSenderBase::StartSend(eCollectableType i_Type, std::int32_t i_Amount,
                                      const SendAnimData& i_Data, Lumo::Engine::RectTransform& i_Source,
                                      CollectableUpdater* i_Target, std::function<void()> i_Callback)
{
    // Without a move target the method returns before touching m_Progress, so a send already under
    // way keeps its sums and callback.
    Lumo::Engine::RectTransform* const target = i_Target != nullptr ? i_Target->MoveTarget() : nullptr;
    if (target == nullptr)
        return;
    // The sums are reset before the routine starts, so its first icon is counted in the new send
    // however soon it leaves.
    m_Progress.Start(i_Amount, std::move(i_Callback));
    StartRoutine(send(i_Type, i_Amount, i_Data, &i_Source, target));
}

// Empty by default, so a sender with nothing to redraw need not override it.
void CollectableSenderBase::OnIconSent([[maybe_unused]] std::int32_t i_SentSum) {}

Lumo::Engine::Routine CollectableSenderBase::send(eCollectableType i_Type, std::int32_t i_Amount,
                                                  SendAnimData i_Data,
                                                  Lumo::Engine::Ref<Lumo::Engine::RectTransform> i_Source,
                                                  Lumo::Engine::Ref<Lumo::Engine::RectTransform> i_Target)
{
    // i_Data is a by-value parameter and lives in the coroutine frame, so the settings stay usable
    // after a wait, when the caller's own data may have changed.
    const CollectableSendBaseData& base = i_Data.Base();
    const std::int32_t count = CollectableAmounts::SendIconCount(i_Amount, base);
    // Without a fixed count, an amount below one item's cost still flies, as one icon.
    const std::int32_t icons = count == 0 && !base.IsSpecificAmount ? 1 : count;
    for (std::int32_t i = 0; i < icons; ++i)
    {
        // Both rectangles are resolved again on each pass because either may have gone during the
        // wait. If so, the pool is not asked for an icon and the send ends.
        Lumo::Engine::RectTransform* const source = i_Source.Get();
        Lumo::Engine::RectTransform* const target = i_Target.Get();
        PoolManager* const pools = PoolManager::Instance();
        Lumo::Engine::GameObject* const object = source != nullptr && target != nullptr && pools != nullptr
                                                     ? pools->Dequeue(ePoolType::CollectableUI)
                                                     : nullptr;
        CollectableUI* const icon = object != nullptr ? object->GetComponent<CollectableUI>() : nullptr;
        if (icon == nullptr)
            co_return;
        object->GetTransform().SetParent(&target->GetTransform());
        // Value must be set before the flight starts: it is what the landing credits and what
        // landed adds to the sums.
        icon->Value = CollectableAmounts::ShareOf(i_Amount, count, i);
        // Initialize also clears the icon's previous flight and callback, so it has to come before
        // the Send call that installs the new ones.
        icon->Initialize(*source, i_Type);
        // The icon may land after the sender has gone; its credit is stored either way.
        const auto landing = [sender = Lumo::Engine::Ref<CollectableSenderBase>(this)](CollectableUI& i_Icon)
        {
            if (CollectableSenderBase* const alive = sender.Get())
                alive->landed(i_Icon);
        };
        if (i_Data.AnimMode == eSendAnimMode::Burst)
            icon->SendBurst(i_Data.BurstAnimMode, *target, landing);
        else
            icon->SendLinear(i_Data.LinearAnimMode, *target, landing);
        // Counted before the hook runs, so the sum passed to OnIconSent includes the icon that has
        // just left.
        m_Progress.Sent(icon->Value);
        OnIconSent(m_Progress.SentSum());
        // A delay of zero skips the wait altogether, and the next icon leaves in the same run of
        // the routine.
        const float delay = CollectableAmounts::DelayAfter(i, icons, base.DelayBetween, base.DelayCurve);
        if (delay != 0.0f)
            co_await Lumo::Engine::WaitForSeconds(delay);
    }
}

void CollectableSenderBase::landed(CollectableUI& i_Icon)
{
    // The haptic settings are read at the landing, not at the start of the send, so a changed
    // configuration also applies to icons already in flight.
    const HapticsData& haptics = CollectableSettings::Hud().AnimationData.Haptics;
    m_Progress.Landed(i_Icon.Value, {haptics.IsPlayHapticsOnReceive, haptics.ReceivedHaptics,
                                     haptics.CompleteHaptics, haptics.HapticsCooldown});
}

} // namespace OrvaneSDKSlim
