#pragma once
// Scrolls the texture of one object's mesh (water, conveyor belts, neon signs) by moving its
// texture coordinates: at start the object takes its own copy of the mesh with the coordinates
// scaled by UVScale, then every frame they move by UVPanDirection * AnimationSpeed per second.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <glm/vec2.hpp>

namespace Lumo::Engine
{
class MeshFilter;
class Reflector;
} // namespace Lumo::Engine

namespace Lumo::Game::Scenery
{

class UVPanner final : public Engine::Component
{
public:
    float AnimationSpeed = 1.0f;
    glm::vec2 UVPanDirection{1.0f, 0.0f};
    glm::vec2 UVScale{1.0f, 1.0f};
    Engine::Ref<Engine::MeshFilter> MeshFilter; // the object's own filter when unset

    void Reflect(Engine::Reflector& io_Reflector);

protected:
    void Start() override;
    void Update() override;
};

} // namespace Lumo::Game::Scenery
