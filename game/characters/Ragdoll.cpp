#include "game/characters/Ragdoll.h"

#include "engine/assets/Reflector.h"
#include "engine/physics/Rigidbody.h"
#include "game/managers/LevelSpawner.h"
#include "game/objects/ExplosionData.h"

namespace Lumo::Game::Characters
{

void Ragdoll::StartRagdoll(const Objects::ExplosionData& i_ExplosionData, const glm::vec3 i_Position)
{
    for (const Engine::Ref<Engine::Transform>& node : m_RagdollTransforms)
    {
        if (Engine::Transform* const live = node.Get())
        {
            live->SetParent(Managers::LevelSpawner::Root());
            live->GetGameObject().SetActive(true);
        }
    }
    i_ExplosionData.Explosion(m_Bodies, i_Position);
}

void Ragdoll::Reflect(Engine::Reflector& io_Reflector)
{
    io_Reflector.Field("m_MainBody", m_MainBody);
    io_Reflector.Field("m_RagdollTransforms", m_RagdollTransforms);
    io_Reflector.Field("m_Bodies", m_Bodies);
}

} // namespace Lumo::Game::Characters
