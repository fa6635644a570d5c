#pragma once
// The axe an axe enemy swings; it drops as a loose body when the enemy dies.

#include "game/objects/LooseProp.h"

namespace Lumo::Game::Objects
{

class Axe final : public LooseProp
{
};

} // namespace Lumo::Game::Objects
