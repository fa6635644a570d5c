#pragma once
// One plank of a built bridge; its size is its local scale, so a unit-sized model stretches to it.

#include "engine/core/Component.h"

namespace Lumo::Engine
{
class Reflector;
}

namespace Lumo::Game::Objects
{

class BridgeOneStep : public Engine::Component
{
public:
    float SizeX() const;
    float SizeY() const;
    float SizeZ() const;
    void SetSize(float i_X, float i_Y, float i_Z);

    void Reflect(Engine::Reflector&) {}
};

} // namespace Lumo::Game::Objects
