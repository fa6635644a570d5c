#pragma once
// The physical body a skin turns into when its character dies: the nodes that make up the ragdoll
// and the bodies that are released and thrown. Starting it parks everything under the level root,
// so the body stays lying in the level after the character's own object is switched off, and goes
// away with the level. A skin that bursts into pieces swaps the bodies for its pieces first.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

#include <glm/vec3.hpp>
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
    const std::vector<Engine::Ref<Engine::Transform>>& Transforms() const { return m_RagdollTransforms; }

    // Releases the nodes under the level root and throws every body from the blast centre.
    void StartRagdoll(const Objects::ExplosionData& i_ExplosionData, glm::vec3 i_Position);
    // Releases the nodes under the level root and lets every body fly on with the velocity.
    void StartRagdoll(glm::vec3 i_Velocity);
    void SetVelocity(glm::vec3 i_Velocity);
    // Freezes the bodies after the delay (at once when it is not positive); only while the ragdoll's
    // own object is live, since the wait is a routine of this component.
    void SetKinematic(float i_Delay);
    void SetLayer(int i_Layer);
    // Every node, and with i_Body every body, moves under the parent (keeping its world pose).
    void SetParent(Engine::Transform* i_Parent, bool i_Body);
    // Hides every node, every body and the ragdoll's own object.
    void DisableObjects();
    // Every rigid body below the nodes, inactive ones included.
    void FindAllBody();
    void SetBodies(std::vector<Engine::Ref<Engine::Rigidbody>> i_Bodies);
    void SetTransforms(std::vector<Engine::Ref<Engine::Transform>> i_Transforms);

    void Reflect(Engine::Reflector& io_Reflector);

private:
    void releaseNodes();
    Engine::Routine setKinematicRoutine(float i_Delay);
    void setBodiesKinematic();

    Engine::Ref<Engine::Rigidbody> m_MainBody;
    std::vector<Engine::Ref<Engine::Transform>> m_RagdollTransforms;
    std::vector<Engine::Ref<Engine::Rigidbody>> m_Bodies;
};

} // namespace Lumo::Game::Characters
