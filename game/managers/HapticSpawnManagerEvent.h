#pragma once
// The game events that may vibrate, with the numbers the haptic table stores. HapticSpawnManager
// names it eEvent; the table's data lives in game/data, so the enumeration stands on its own here.

#include "engine/assets/EnumNames.h"

#include <cstdint>

namespace Lumo::Game::Managers
{

enum class HapticSpawnEvent : std::int32_t
{
    EnemyGetHit = 0,         // a non-player character took damage dealt by the player
    EnemyDie = 1,            // that damage killed it
    PlayerGetHit = 2,        // the player character took damage
    PlayerDie = 3,           // that damage killed the player
    BarrelExplosion = 4,     // a barrel target died
    TutorialTargetDie = 5,   // a tutorial target died
    PlayerShoot = 6,         // a weapon fired a bullet for the player
    SlotMachineLever = 7,    // the slot machine's lever was pulled
    SlotMachineWon = 8,      // the slot machine paid a prize
    SlotMachineItemStop = 9, // a slot machine reel stopped
};
LUMO_ENUM_NAMES(HapticSpawnEvent, EnemyGetHit, EnemyDie, PlayerGetHit, PlayerDie, BarrelExplosion,
                TutorialTargetDie, PlayerShoot, SlotMachineLever, SlotMachineWon, SlotMachineItemStop)

} // namespace Lumo::Game::Managers
