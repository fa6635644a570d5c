/*
 * Flies a pooled object from a source to a target and parks it on arrival. Animate replaces any
 * current flight, and its sequence ends in the virtual OnAnimComplete. EarnCoinUI overrides that
 * step to store the coins first and then lets the base park the object and run the callback.
 */
#include "framework/ui/collectables/EarnObjectUI.h"

#include "engine/assets/Reflector.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/PoolManager.h"
#include "framework/core/StorageManager.h"
#include "framework/ui/collectables/CollectableFlights.h"

namespace OrvaneSDKSlim
{

void EarnObjectUI::Awake()
{
    SetRefs();
}

void EarnObjectUI::SetRefs()
{
    if (m_RectTransform.IsNull())
        m_RectTransform = GetComponent<Lumo::Engine::RectTransform>();
}

void EarnObjectUI::OnDisable()
{
    // The sequence is killed before the callback is cleared, so a parked object has neither a
    // flight nor a report pending.
    m_AnimSequence.Kill();
    m_MoveCompleteCallback = nullptr;
}

void EarnObjectUI::Animate(const Lumo::Engine::RectTransform& i_Source,
                           const Lumo::Engine::RectTransform& i_Target, const EarnObjectUIAnimData& i_Data,
                           MoveCompleteCallback i_Callback)
{
    Lumo::Engine::RectTransform* const rect = m_RectTransform.Get();
    if (rect == nullptr)
        return;
    // The old flight must stop before the object is placed, or it could pull the object off its
    // new source.
    m_AnimSequence.Kill();
    CollectableFlights::PlaceOnSource(*rect, i_Source);
    m_MoveCompleteCallback = std::move(i_Callback);
    m_AnimSequence = i_Data.SpawnMode == eEarnObjectSpawnMode::Burst
                         ? CollectableFlights::BurstFlight(*rect, i_Data.BurstMode, i_Target)
                         : CollectableFlights::LinearFlight(*rect, i_Data.LinearMode, i_Target);
    // The call is virtual, so a coin reaches its own override and is credited before it is parked.
    m_AnimSequence.OnComplete([this] { OnAnimComplete(); });
}

void EarnObjectUI::OnAnimComplete()
{
    // Kept in a local because queueing the object can disable it, and OnDisable clears the member.
    MoveCompleteCallback callback = std::move(m_MoveCompleteCallback);
    m_MoveCompleteCallback = nullptr;
    if (PoolManager* const pools = PoolManager::Instance())
        pools->Queue(ePoolType::CoinUI, GetGameObject());
    if (callback)
        callback(*this);
}

void EarnObjectUI::Reflect(Lumo::Engine::Reflector& io_Reflector)
{
    io_Reflector.Field("m_RectTransform", m_RectTransform);
}

// Reads the amount and writes back the sum: 120 coins and a CoinCost of 5 store 125.
void EarnCoinUI::OnAnimComplete()
{
    // The credit is stored before anything else runs, so whatever follows cannot lose it.
    if (StorageManager* const storage = StorageManager::Instance())
        storage->SetCoinsAmount(storage->CoinsAmount() + CoinCost);
    // Comes last because it parks the coin and runs the callback, which can then read the new
    // amount.
    EarnObjectUI::OnAnimComplete();
}

void EarnCoinUI::Reflect(Lumo::Engine::Reflector& io_Reflector)
{
    EarnObjectUI::Reflect(io_Reflector);
    io_Reflector.Field("CoinCost", CoinCost);
}

} // namespace OrvaneSDKSlim
