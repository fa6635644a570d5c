/*
 * Releases rigid bodies into the level and, with a positive radius, pushes them from a point. The
 * overload for many bodies hands each one to the single-body overload, so both follow the same
 * steps.
 */
#include "game/objects/ExplosionData.h"

#include "engine/assets/Reflector.h"
#include "engine/physics/Rigidbody.h"
#include "game/managers/LevelSpawner.h"

namespace Lumo::Game::Objects
{

bool ExplosionData::IsRightValues() const
{
    // Stricter than Explosion, which looks at the radius alone and does not call this check.
    return m_Radius > 0.0f && m_Force.Min > 0.0f && m_Force.Max > 0.0f;
}

void ExplosionData::Explosion(Engine::Rigidbody& io_Body, const glm::vec3 i_Position) const
{
    // The body is active, non-kinematic and in its new parent before the impulse is applied.
    io_Body.GetGameObject().SetActive(true);
    io_Body.SetIsKinematic(false);
    io_Body.GetTransform().SetParent(Managers::LevelSpawner::Root());
    // The default radius of -1 ends here: the body is released but not pushed.
    if (m_Radius > 0.0f)
        io_Body.AddExplosionForce(m_Force.Value(), i_Position, m_Radius, m_UpModiefer,
                                  Engine::ForceMode::Impulse);
}

void ExplosionData::Explosion(const std::span<const Engine::Ref<Engine::Rigidbody>> i_Bodies,
                              const glm::vec3 i_Position) const
{
    for (const Engine::Ref<Engine::Rigidbody>& body : i_Bodies)
        if (Engine::Rigidbody* const live = body.Get())
            Explosion(*live, i_Position);
}

void ExplosionData::Reflect(Engine::Reflector& io_Reflector)
{
    io_Reflector.Field("m_Force", m_Force);
    io_Reflector.Field("m_Radius", m_Radius);
    io_Reflector.Field("m_UpModiefer", m_UpModiefer);
}

} // namespace Lumo::Game::Objects
