/*
 * Reads and writes the vibration setting through the storage manager and builds the table of
 * haptic entries that a new HapticSpawnData starts with.
 */
#include "game/data/HapticSpawnData.h"

#include "framework/core/StorageManager.h"

namespace Lumo::Game::Data
{

using Managers::HapticSpawnEvent;
using OrvaneSDKSlim::HapticTypes;

bool HapticSpawnData::IsWork()
{
    // Without a storage manager the answer is false, so vibration counts as off.
    const OrvaneSDKSlim::StorageManager* const storage = OrvaneSDKSlim::StorageManager::Instance();
    return storage != nullptr && storage->IsVibrationOn();
}

void HapticSpawnData::SetIsWork(bool i_IsWork)
{
    // With no storage manager the new value is dropped silently.
    if (OrvaneSDKSlim::StorageManager* const storage = OrvaneSDKSlim::StorageManager::Instance())
        storage->SetIsVibrationOn(i_IsWork);
}

// Each row fills HapticData in declaration order (IsWork, Event, HapticType, Priority), so the
// members and rows must change together. If BarrelExplosion (6) and EnemyDie (4) fall in one
// frame, the barrel's HeavyImpact wins.
std::vector<HapticData> HapticSpawnData::DefaultTable()
{
    // Shots are the lightest and lowest, so any hit or death in the same frame is felt instead.
    return {
        {true, HapticSpawnEvent::EnemyGetHit, HapticTypes::LightImpact, 2},
        {true, HapticSpawnEvent::EnemyDie, HapticTypes::MediumImpact, 4},
        {true, HapticSpawnEvent::PlayerGetHit, HapticTypes::HeavyImpact, 5},
        {true, HapticSpawnEvent::PlayerDie, HapticTypes::Failure, 7},
        {true, HapticSpawnEvent::BarrelExplosion, HapticTypes::HeavyImpact, 6},
        {true, HapticSpawnEvent::TutorialTargetDie, HapticTypes::MediumImpact, 3},
        {true, HapticSpawnEvent::PlayerShoot, HapticTypes::SoftImpact, 1},
        {true, HapticSpawnEvent::SlotMachineLever, HapticTypes::RigidImpact, 2},
        {true, HapticSpawnEvent::SlotMachineWon, HapticTypes::Success, 8},
        {true, HapticSpawnEvent::SlotMachineItemStop, HapticTypes::Selection, 1},
    };
}

} // namespace Lumo::Game::Data
