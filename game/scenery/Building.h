#pragma once
// Sits on the root of a building template and tells the building rows how to lay copies of it
// out: the grid spacing, how far each copy may stray from its grid point and whether it turns.

#include "engine/core/Component.h"
#include "game/objects/RangeValue.h"

namespace Lumo::Engine
{
class Reflector;
}

namespace Lumo::Game::Scenery
{

class Building final : public Engine::Component
{
public:
    float BetweenSize = 10.0f; // grid spacing of a row
    float RandomPos = 0.0f;    // largest random offset on x and on z
    Objects::RangeValue Scale{1.0f};
    bool IsRandomRotation = false;

    void Reflect(Engine::Reflector& io_Reflector);
};

} // namespace Lumo::Game::Scenery
