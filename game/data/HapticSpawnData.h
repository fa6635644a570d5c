#pragma once
// The haptic table: which game events vibrate, with which pattern and priority. The haptic spawn
// manager reads it from the game configuration (SettingsData.Haptic); the defaults below are the
// shipped table, which the configuration file may replace.

#include "engine/assets/Reflector.h"
#include "framework/audio/HapticTypes.h"
#include "game/managers/HapticSpawnManagerEvent.h"

#include <cstdint>
#include <vector>

namespace Lumo::Game::Data
{

struct HapticData
{
    bool IsWork = true; // the event may vibrate
    Managers::HapticSpawnEvent Event = Managers::HapticSpawnEvent::EnemyGetHit;
    OrvaneSDKSlim::HapticTypes HapticType = OrvaneSDKSlim::HapticTypes::LightImpact;
    std::int32_t Priority = 0; // the higher wins a frame; below 0 never plays

    void Reflect(Engine::Reflector& io_Reflector)
    {
        io_Reflector.Field("IsWork", IsWork);
        io_Reflector.Field("Event", Event);
        io_Reflector.Field("HapticType", HapticType);
        io_Reflector.Field("Priority", Priority);
    }
};

struct HapticSpawnData
{
    std::vector<HapticData> m_HapticDatas = DefaultTable();

    // The player's stored vibration setting.
    static bool IsWork();
    static void SetIsWork(bool i_IsWork);

    static std::vector<HapticData> DefaultTable();

    void Reflect(Engine::Reflector& io_Reflector) { io_Reflector.Field("m_HapticDatas", m_HapticDatas); }
};

} // namespace Lumo::Game::Data
