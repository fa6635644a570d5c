#pragma once
// The kinds of characters and of enemies, apart from the character classes, so that configuration
// records (materials, colours, enemy settings) can name them without including the characters.

#include "engine/assets/EnumNames.h"

namespace Lumo::Game::Characters
{

enum class eTypeCharacter
{
    Player = 0,
    Enemy = 1,   // counted by the level's enemy count and by a path point's live-enemy test
    Neutral = 2, // a bystander: the level is lost when one dies
};
LUMO_ENUM_NAMES(eTypeCharacter, Player, Enemy, Neutral)

enum class eTypeWarrior
{
    Shooter = 1
};
LUMO_ENUM_NAMES(eTypeWarrior, Shooter)

// Which kind of enemy it is; the enemy colours are chosen by it.
enum class eEnemyType
{
    Bat = 0,
    BatShield = 1,
    Shooting = 2
};
LUMO_ENUM_NAMES(eEnemyType, Bat, BatShield, Shooting)

} // namespace Lumo::Game::Characters
