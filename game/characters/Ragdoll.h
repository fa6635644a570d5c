#pragma once
// The physical body a skin turns into when its character dies: the nodes that make up the ragdoll
// and the bodies that are released and thrown. Starting it parks everything under the level root,
// so the body stays lying in the level after the character's own object is switched off, and goes
// away with the level.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <glm/vec3.hpp>
#include <utility>
#include <vector>

namespace Lumo::Engine
{
class Reflector;
class Rigidbody;
} // namespace Lumo::Engine

namespace Lumo::Game::Objects
{
struct ExplosionData;
}

namespace Lumo::Game::Characters
{

class Ragdoll : public Engine::Component
{
public:
    Engine::Rigidbody* MainBody() const { return m_MainBody.Get(); }
    const std::vector<Engine::Ref<Engine::Rigidbody>>& Bodies() const { return m_Bodies; }

    void StartRagdoll(const Objects::ExplosionData& i_ExplosionData, glm::vec3 i_Position);
    void SetBodies(std::vector<Engine::Ref<Engine::Rigidbody>> i_Bodies) { m_Bodies = std::move(i_Bodies); }
    void SetTransforms(std::vector<Engine::Ref<Engine::Transform>> i_Transforms)
    {
        m_RagdollTransforms = std::move(i_Transforms);
    }

    void Reflect(Engine::Reflector& io_Reflector);

private:
    Engine::Ref<Engine::Rigidbody> m_MainBody;
    std::vector<Engine::Ref<Engine::Transform>> m_RagdollTransforms;
    std::vector<Engine::Ref<Engine::Rigidbody>> m_Bodies;
};

} // namespace Lumo::Game::Characters
