#pragma once
// A bystander: a character nobody should shoot. Bullets of either side hurt it, and the game
// manager fails the level when one dies, so it stands in the line of fire as a hazard.

#include "game/characters/CharacterBase.h"

namespace Lumo::Game::Characters
{

class CharacterNeutral final : public CharacterBase
{
public:
    eTypeCharacter TypeCharacter() const override { return eTypeCharacter::Neutral; }
};

} // namespace Lumo::Game::Characters
