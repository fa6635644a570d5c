/*
 * Hands a character's parts over to physics and later freezes, moves or hides them. Both
 * StartRagdoll overloads first detach the nodes to the level root, then set the bodies moving, by
 * an explosion or by one shared velocity. Two lists carry the state: the nodes that get reparented
 * and the bodies that get simulated, the second of which FindAllBody can rebuild from the first.
 * Entries are weakly held and checked at each use, so a destroyed part is skipped.
 */
#include "game/characters/Ragdoll.h"

#include "engine/assets/Reflector.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody.h"
#include "game/managers/LevelSpawner.h"
#include "game/objects/ExplosionData.h"

#include <utility>

namespace Lumo::Game::Characters
{

void Ragdoll::StartRagdoll(const Objects::ExplosionData& i_ExplosionData, const glm::vec3 i_Position)
{
    releaseNodes();
    i_ExplosionData.Explosion(m_Bodies, i_Position);
}

void Ragdoll::StartRagdoll(const glm::vec3 i_Velocity)
{
    releaseNodes();
    for (const Engine::Ref<Engine::Rigidbody>& body : m_Bodies)
    {
        if (Engine::Rigidbody* const live = body.Get())
        {
            // Must come before the velocity, since a kinematic body follows its transform and is
            // not driven by velocity.
            live->SetIsKinematic(false);
            live->SetVelocity(i_Velocity);
        }
    }
}

// Neither detaches nodes nor changes the kinematic state, so it suits a ragdoll that is already
// running.
void Ragdoll::SetVelocity(const glm::vec3 i_Velocity)
{
    for (const Engine::Ref<Engine::Rigidbody>& body : m_Bodies)
        if (Engine::Rigidbody* const live = body.Get())
            live->SetVelocity(i_Velocity);
}

void Ragdoll::SetKinematic(const float i_Delay)
{
    // An inactive component ignores the request altogether, even with no delay. Otherwise a delay
    // of zero or less freezes the bodies within this call, and a positive one leaves it to a
    // routine.
    if (!IsActiveAndEnabled())
        return;
    if (i_Delay <= 0.0f)
        setBodiesKinematic();
    else
        StartRoutine(setKinematicRoutine(i_Delay));
}

Engine::Routine Ragdoll::setKinematicRoutine(const float i_Delay)
{
    co_await Engine::WaitForSeconds(i_Delay);
    // The list is read after the wait, so bodies replaced in the meantime are the ones that
    // freeze.
    setBodiesKinematic();
}

void Ragdoll::setBodiesKinematic()
{
    for (const Engine::Ref<Engine::Rigidbody>& body : m_Bodies)
        if (Engine::Rigidbody* const live = body.Get())
            live->SetIsKinematic(true);
}

void Ragdoll::SetLayer(const int i_Layer)
{
    for (const Engine::Ref<Engine::Rigidbody>& body : m_Bodies)
        if (Engine::Rigidbody* const live = body.Get())
            live->GetGameObject().SetLayer(i_Layer);
}

void Ragdoll::SetParent(Engine::Transform* const i_Parent, const bool i_Body)
{
    for (const Engine::Ref<Engine::Transform>& node : m_RagdollTransforms)
        if (Engine::Transform* const live = node.Get())
            live->SetParent(i_Parent);
    // Without the flag, bodies keep their place beneath their nodes. With it, each is attached
    // directly to the new parent, which flattens any nesting between them.
    if (!i_Body)
        return;
    for (const Engine::Ref<Engine::Rigidbody>& body : m_Bodies)
        if (Engine::Rigidbody* const live = body.Get())
            live->GetTransform().SetParent(i_Parent);
}

void Ragdoll::DisableObjects()
{
    // Released nodes no longer sit under this object, so switching it off alone would leave them
    // visible; nodes and bodies are therefore switched off one by one.
    for (const Engine::Ref<Engine::Transform>& node : m_RagdollTransforms)
        if (Engine::Transform* const live = node.Get())
            live->GetGameObject().SetActive(false);
    for (const Engine::Ref<Engine::Rigidbody>& body : m_Bodies)
        if (Engine::Rigidbody* const live = body.Get())
            live->GetGameObject().SetActive(false);
    GetGameObject().SetActive(false);
}

void Ragdoll::FindAllBody()
{
    // Collected aside and then swapped in, so the result replaces the old list instead of adding
    // to it. The listed nodes should not nest, because a body found beneath two of them is entered
    // twice.
    std::vector<Engine::Ref<Engine::Rigidbody>> bodies;
    for (const Engine::Ref<Engine::Transform>& node : m_RagdollTransforms)
        if (const Engine::Transform* const live = node.Get())
            for (Engine::Rigidbody* const body :
                 live->GetGameObject().GetComponentsInChildren<Engine::Rigidbody>(true))
                bodies.emplace_back(body);
    m_Bodies = std::move(bodies);
}

void Ragdoll::SetBodies(std::vector<Engine::Ref<Engine::Rigidbody>> i_Bodies)
{
    m_Bodies = std::move(i_Bodies);
}

void Ragdoll::SetTransforms(std::vector<Engine::Ref<Engine::Transform>> i_Transforms)
{
    m_RagdollTransforms = std::move(i_Transforms);
}

void Ragdoll::releaseNodes()
{
    for (const Engine::Ref<Engine::Transform>& node : m_RagdollTransforms)
    {
        if (Engine::Transform* const live = node.Get())
        {
            // Under the level root the nodes no longer depend on the character's object staying
            // active. Activation comes second, so a hidden node wakes up already in its new place.
            live->SetParent(Managers::LevelSpawner::Root());
            live->GetGameObject().SetActive(true);
        }
    }
}

void Ragdoll::Reflect(Engine::Reflector& io_Reflector)
{
    io_Reflector.Field("m_MainBody", m_MainBody);
    io_Reflector.Field("m_RagdollTransforms", m_RagdollTransforms);
    io_Reflector.Field("m_Bodies", m_Bodies);
}

} // namespace Lumo::Game::Characters
