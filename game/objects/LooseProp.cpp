/*
 * Drops a held prop by passing its body to ExplosionData, with the blast centre shifted along the
 * hit direction.
 */
#include "game/objects/LooseProp.h"

#include "engine/assets/Reflector.h"
#include "engine/physics/Rigidbody.h"

namespace Lumo::Game::Objects
{

void LooseProp::StartRagdoll(const glm::vec3 i_Position, const glm::vec3 i_Direction)
{
    // With the hit at the origin, direction (0, 0, 1) and m_ExplosionPosition -0.5, the centre is
    // (0, 0, -0.5). The direction is not normalised here, so its length scales the offset.
    if (Engine::Rigidbody* const body = m_Body.Get())
        m_ExplosionData.Explosion(*body, i_Position + i_Direction * m_ExplosionPosition);
}

void LooseProp::Reflect(Engine::Reflector& io_Reflector)
{
    io_Reflector.Field("m_Body", m_Body);
    io_Reflector.Field("m_ExplosionData", m_ExplosionData);
    io_Reflector.Field("m_ExplosionPosition", m_ExplosionPosition);
}

} // namespace Lumo::Game::Objects
