/*
 * Listens for balance changes and answers each matching one in two ways. The number is set at
 * once, while the icons are spawned by a routine that can spread them over several frames.
 * amountChanged joins the two: it filters by type, reduces the change with ShownChange and
 * restarts the routine with a size and a direction. The subscription lasts from OnEnable to
 * OnDisable, so a disabled counter hears nothing and catches up when it is enabled again.
 */
#include "framework/ui/collectables/CollectableUpdater.h"

#include "engine/assets/Reflector.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/PoolManager.h"
#include "framework/core/StorageManager.h"
#include "framework/ui/collectables/CollectableAmounts.h"
#include "framework/ui/collectables/CollectableSettings.h"
#include "framework/ui/collectables/CollectableUI.h"

#include <cstdlib>

namespace OrvaneSDKSlim
{

// Cuts a change to the part the mode lets through: OnIncreaseAmount turns 30 into 30 and -30 into
// 0, while OnDecreaseAmount turns them into 0 and -30.
std::int32_t CollectableUpdater::ShownChange(std::int32_t i_Earn, eShowMode i_Mode)
{
    switch (i_Mode)
    {
    case eShowMode::OnIncreaseAmount:
        return i_Earn < 0 ? 0 : i_Earn;
    case eShowMode::OnDecreaseAmount:
        return i_Earn > 0 ? 0 : i_Earn;
    case eShowMode::Both:
        return i_Earn;
    case eShowMode::None:
        return 0;
    }
    // Reached when the value matches none of the enumerators, which an enum variable can hold.
    return 0;
}

void CollectableUpdater::OnEnable()
{
    StorageManagerBase::OnCollectableAmountChanged.Add(this, &CollectableUpdater::amountChanged);
    // Reads the current balance to make up for changes missed while disabled. The false leaves out
    // the icon pop, as nothing has just been earned.
    if (const StorageManager* const storage = StorageManager::Instance())
        SetCollectableValue(storage->GetCollectable(m_CollectableType), false);
}

void CollectableUpdater::OnDisable()
{
    StorageManagerBase::OnCollectableAmountChanged.Remove(this, &CollectableUpdater::amountChanged);
}

void CollectableUpdater::amountChanged(eCollectableType i_Type, std::int32_t i_Earn, std::int32_t i_Result)
{
    if (i_Type != m_CollectableType)
        return;
    const ReceiveAnimData& configured = CollectableSettings::Hud().AnimationData.Receive(m_ReceiverType);
    // The pop and the show mode come from the configured settings even when m_IsOverrideAnimData
    // is set; the override applies to the data passed to the routine.
    SetCollectableValue(i_Result, configured.IsPunchIconScale);
    const std::int32_t shown = ShownChange(i_Earn, configured.ShowMode);
    // Done even when the shown change is 0, so a change the mode hides still ends the spawning of
    // an earlier burst.
    StopRoutine(m_ReceiveRoutine);
    // The sign travels separately from the size: a shown change of -40 arrives as 40 and false,
    // which selects DecreaseAnimMode.
    m_ReceiveRoutine = StartRoutine(
        receive(m_IsOverrideAnimData ? m_OverrideAnimData : configured, std::abs(shown), shown > 0));
}

Lumo::Engine::Routine CollectableUpdater::receive(ReceiveAnimData i_Data, std::int32_t i_Amount,
                                                  bool i_IsIncrease)
{
    // burst comes from the routine's own copy of the data, so it stays usable across the waits
    // below.
    const ReceiveBurstAnimData& burst = i_IsIncrease ? i_Data.IncreaseAnimMode : i_Data.DecreaseAnimMode;
    const std::int32_t count =
        CollectableAmounts::ReceiveIconCount(i_Amount, i_Data.ItemCost, i_Data.MaxAmount);
    for (std::int32_t i = 0; i < count; ++i)
    {
        // Looked up on each pass, because the move target may go away during a wait; the routine
        // then ends.
        Lumo::Engine::RectTransform* const spawn = MoveTarget();
        PoolManager* const pools = PoolManager::Instance();
        Lumo::Engine::GameObject* const object =
            spawn != nullptr && pools != nullptr ? pools->Dequeue(ePoolType::CollectableUI) : nullptr;
        CollectableUI* const icon = object != nullptr ? object->GetComponent<CollectableUI>() : nullptr;
        if (icon == nullptr)
            co_return;
        object->GetTransform().SetParent(&spawn->GetTransform());
        // The move target is both parent and source here, so the icons start on the counter
        // itself.
        icon->Initialize(*spawn, m_CollectableType);
        icon->Receive(burst);
        const float delay = CollectableAmounts::DelayAfter(i, count, i_Data.DelayBetween, i_Data.DelayCurve);
        if (delay != 0.0f)
            co_await Lumo::Engine::WaitForSeconds(delay);
    }
}

void CollectableUpdater::Reflect(Lumo::Engine::Reflector& io_Reflector)
{
    // The inherited fields are reached through this call; without it the container's references
    // would not be reflected.
    CollectableContainer::Reflect(io_Reflector);
    io_Reflector.Field("m_CollectableType", m_CollectableType);
    io_Reflector.Field("m_ReceiverType", m_ReceiverType);
    io_Reflector.Field("m_IsOverrideAnimData", m_IsOverrideAnimData);
    io_Reflector.Field("m_OverrideAnimData", m_OverrideAnimData);
}

} // namespace OrvaneSDKSlim
