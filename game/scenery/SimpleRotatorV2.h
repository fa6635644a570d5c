#pragma once
// The every-frame form of the rotator: RotationVector * Speed degrees per second of game time.

#include "engine/core/Component.h"

#include <glm/vec3.hpp>

namespace Lumo::Engine
{
class Reflector;
}

namespace Lumo::Game::Scenery
{

class SimpleRotatorV2 final : public Engine::Component
{
public:
    float Speed = 1.0f;
    glm::vec3 RotationVector{0.0f, 90.0f, 0.0f};

    void Reflect(Engine::Reflector& io_Reflector);

protected:
    void Update() override;
};

} // namespace Lumo::Game::Scenery
