/*
 * Fills the registry's manager references, exposes them to the reflector and passes the debug
 * buttons' requests on to the game manager. The references are filled from the registry's own
 * object tree, while the simulate calls go through the game manager's singleton and so work even
 * when the GameManager reference is empty.
 */
#include "framework/core/ManagersBase.h"

#include "engine/core/Log.h"
#include "framework/ads/AdsManager.h"
#include "framework/analytics/AnalyticsManager.h"
#include "framework/analytics/RemoteSettingsManager.h"
#include "framework/core/GameManagerBase.h"
#include "framework/core/Managers.h"
#include "framework/core/StorageManager.h"

namespace OrvaneSDKSlim
{

using GameManagerV1::eGameLoopDebugType;
using GameManagerV1::GameManagerBase;

namespace
{
// T is deduced from the field, so the reference's declared type alone decides which component is
// searched for.
template <typename T>
void FillIfEmpty(const Lumo::Engine::Component& i_Registry, Lumo::Engine::Ref<T>& io_Field)
{
    if (io_Field.IsNull())
        io_Field = i_Registry.GetComponentInChildren<T>();
}

void SimulateGameLoop(eGameLoopDebugType i_Type)
{
    // Without a game manager instance the request is dropped silently.
    if (GameManagerBase* const gameManager = GameManagerBase::Instance())
        gameManager->SimulateGameLoop(i_Type);
}
} // namespace

void ManagersBase::Reflect(Lumo::Engine::Reflector& io_Reflector)
{
    Singleton::Reflect(io_Reflector);
    io_Reflector.Field("Ads", Ads);
    io_Reflector.Field("Analytics", Analytics);
    io_Reflector.Field("RemoteSettings", RemoteSettings);
    io_Reflector.Field("Storage", Storage);
    io_Reflector.Field("GameManager", GameManager);
    io_Reflector.Field("IsHapticEnabled", IsHapticEnabled);
}

void ManagersBase::OnAwakeEvent()
{
    Singleton::OnAwakeEvent();
    // A static switch, not one per registry: it silences whatever is logged through the engine
    // after this point, and nothing in this class turns it back on.
    Lumo::Engine::Log::SetEnabled(false);
}

void ManagersBase::Reset()
{
    FillIfEmpty(*this, Ads);
    FillIfEmpty(*this, Analytics);
    FillIfEmpty(*this, RemoteSettings);
    FillIfEmpty(*this, Storage);
    FillIfEmpty(*this, GameManager);
}

void ManagersBase::SimulateLevelCompleted()
{
    SimulateGameLoop(eGameLoopDebugType::Complete);
}

void ManagersBase::SimulateLevelFailedWithRevive()
{
    SimulateGameLoop(eGameLoopDebugType::FailedWithRevive);
}

void ManagersBase::SimulateLevelFailed()
{
    SimulateGameLoop(eGameLoopDebugType::Failed);
}

} // namespace OrvaneSDKSlim
