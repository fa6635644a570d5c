#pragma once
// A prop an enemy holds (an axe, a shield) that drops as a loose body: when the holder loses it,
// its body is released under the level root and pushed from a point along the hit direction, so
// it flies away from the blow.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/objects/ExplosionData.h"

#include <glm/vec3.hpp>

namespace Lumo::Engine
{
class Reflector;
class Rigidbody;
} // namespace Lumo::Engine

namespace Lumo::Game::Objects
{

class LooseProp : public Engine::Component
{
public:
    // Releases and pushes the body from i_Position + i_Direction * m_ExplosionPosition; nothing
    // without a body.
    void StartRagdoll(glm::vec3 i_Position, glm::vec3 i_Direction);

    void Reflect(Engine::Reflector& io_Reflector);

protected:
    LooseProp() = default;

    Engine::Ref<Engine::Rigidbody> m_Body;
    ExplosionData m_ExplosionData;
    float m_ExplosionPosition = 0.0f; // along the hit direction; negative is behind the hit point
};

} // namespace Lumo::Game::Objects
