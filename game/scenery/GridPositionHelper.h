#pragma once
// A layout aid for level designers: snaps the children of its node to a ground grid (x and z to
// the nearest cell corner, y to the ground) so street props line up.

#include "engine/core/Component.h"

namespace Lumo::Engine
{
class Reflector;
}

namespace Lumo::Game::Scenery
{

class GridPositionHelper final : public Engine::Component
{
public:
    float m_CellSize = 5.0f;

    // Snaps every direct child; a cell size that is not positive leaves x and z alone.
    void SnapChildren();

    void Reflect(Engine::Reflector& io_Reflector);
};

} // namespace Lumo::Game::Scenery
