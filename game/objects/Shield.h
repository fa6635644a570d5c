#pragma once
// The shield an axe enemy may carry; it takes one bullet for its holder and drops as a loose body.

#include "game/objects/LooseProp.h"

namespace Lumo::Game::Objects
{

class Shield final : public LooseProp
{
};

} // namespace Lumo::Game::Objects
