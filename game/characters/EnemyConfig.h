#pragma once
// The enemies' reads of the game configuration, in one place: the gun and axe settings and the
// enemy colours. Without a loaded configuration each answers the records' declared defaults.

#include "engine/math/Color.h"
#include "game/characters/CharacterKinds.h"

namespace Lumo::Game::Data
{
struct CharacterAxeData;
struct CharacterGunData;
} // namespace Lumo::Game::Data

namespace Lumo::Game::Characters
{

const Data::CharacterGunData& GunData();
const Data::CharacterAxeData& AxeData();
// The configured colour of an enemy kind.
Engine::Color EnemyColor(eEnemyType i_EnemyType);

} // namespace Lumo::Game::Characters
