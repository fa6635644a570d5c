#pragma once
// The registry of the framework's managers: one scene object whose references the designers
// assign (or Reset() fills from the object and its children), so any class reaches a framework
// manager as Managers::Instance()->Storage, ->Ads, ... Game managers are reached through their
// own Instance(). Creating the registry switches the engine's log output off (no log output in
// builds). The Simulate* entry points are the game-loop debug buttons' way into the game manager.

#include "engine/assets/Reflector.h"
#include "engine/core/Ref.h"
#include "framework/core/Singleton.h"

namespace OrvaneSDKSlim
{

class Managers;
class AdsManager;
class AnalyticsManager;
class RemoteSettingsManager;
class StorageManager;
namespace GameManagerV1
{
class GameManagerBase;
}

class ManagersBase : public Singleton<Managers>
{
public:
    void Reflect(Lumo::Engine::Reflector& io_Reflector);

    // Fills every empty reference with the first manager of its kind on this object or below;
    // references already set stay.
    virtual void Reset();

    void SimulateLevelCompleted();
    void SimulateLevelFailedWithRevive();
    void SimulateLevelFailed();
    // Nothing to do: a scene reload is the engine's.
    void ReloadScene() {}

    Lumo::Engine::Ref<AdsManager> Ads;
    Lumo::Engine::Ref<AnalyticsManager> Analytics;
    Lumo::Engine::Ref<RemoteSettingsManager> RemoteSettings;
    Lumo::Engine::Ref<StorageManager> Storage;
    Lumo::Engine::Ref<GameManagerV1::GameManagerBase> GameManager;
    // Global haptics switch: no pattern plays while it is off, whatever the player's setting.
    bool IsHapticEnabled = true;

protected:
    ManagersBase() = default;

    void OnAwakeEvent() override;
};

} // namespace OrvaneSDKSlim
