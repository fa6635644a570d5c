/*
 * Turns a bullet entering the car's trigger into a broken wheel, a push on the body and the
 * bullet's own burst. OnTriggerEnter drives the sequence, asking WheelToBreak for a candidate and
 * playWheelParticle for the effect. A wheel leaves m_Wheels as it breaks, so that list is both
 * what is searched and the record of what is still attached.
 */
#include "game/objects/Car.h"

#include "engine/assets/Instantiate.h"
#include "engine/assets/Reflector.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/effects/ParticleSystem.h"
#include "game/characters/eTags.h"
#include "game/managers/LevelSpawner.h"
#include "game/objects/Bullet.h"
#include "game/objects/Wheel.h"

#include <algorithm>
#include <glm/geometric.hpp>

namespace Lumo::Game::Objects
{

Wheel* Car::WheelToBreak(const glm::vec3 i_Position) const
{
    // Squared distances are compared, which avoids a square root: a trigger of 0.5 gives 0.25, so
    // a wheel 0.4 away (0.16) qualifies and one exactly 0.5 away does not.
    const float limit = m_WheelExplosionTrigger * m_WheelExplosionTrigger;
    Wheel* nearest = nullptr;
    float nearestDistance = 0.0f;
    for (const Engine::Ref<Wheel>& ref : m_Wheels)
    {
        Wheel* const wheel = ref.Get();
        if (wheel == nullptr)
            continue;
        const glm::vec3 offset = wheel->GetTransform().Position() - i_Position;
        const float distance = glm::dot(offset, offset);
        if (distance < limit && (nearest == nullptr || distance < nearestDistance))
        {
            nearest = wheel;
            nearestDistance = distance;
        }
    }
    return nearest;
}

void Car::OnTriggerEnter(Engine::Collider& i_Other)
{
    Engine::Rigidbody* const body = i_Other.AttachedRigidbody();
    if (body == nullptr || !CompareTag(body->GetGameObject(), eTags::Bullet))
        return;
    Objects::Bullet* const bullet = body->GetComponent<Objects::Bullet>();
    if (bullet == nullptr)
        return;
    const Engine::Transform& bulletTransform = bullet->GetTransform();
    const glm::vec3 position = bulletTransform.Position();
    if (Wheel* const wheel = WheelToBreak(position))
    {
        wheel->Explosion(m_WheelExplosion, position);
        playWheelParticle(wheel->GetTransform().Position());
        // Erased before the event fires, so listeners reading Wheels() no longer find it and no
        // later bullet can break it again.
        std::erase_if(m_Wheels, [wheel](const Engine::Ref<Wheel>& i_Ref) { return i_Ref.Get() == wheel; });
        WheelBrokenListeners(*this, *wheel);
    }
    // Runs whether or not a wheel broke; pushing at the hit point lets an off-centre shot also
    // turn the car.
    if (Engine::Rigidbody* const carBody = m_Body.Get())
        carBody->AddForceAtPosition(bulletTransform.Forward() * m_Force, position,
                                    Engine::ForceMode::Impulse);
    // Comes last because the push above still reads the flight direction through the bullet's own
    // transform.
    bullet->Explosion();
}

void Car::playWheelParticle(const glm::vec3 i_Position) const
{
    const Engine::Template* const effect = m_WheelExplosionParticle.Get();
    if (effect == nullptr || effect->Root() == nullptr)
        return;
    // Parented to the level root instead of the car, so the burst does not move with the rocking
    // body.
    Engine::GameObject* const copy =
        Engine::Instantiate(*effect, GetGameObject().GetScene(), i_Position,
                            effect->Root()->GetTransform().Rotation(), Managers::LevelSpawner::Root());
    if (copy == nullptr)
        return;
    copy->SetActive(true);
    if (auto* const particles = copy->GetComponent<Engine::ParticleSystem>())
        particles->Play();
}

void Car::Reflect(Engine::Reflector& io_Reflector)
{
    io_Reflector.Field("m_Body", m_Body);
    io_Reflector.Field("m_Force", m_Force);
    io_Reflector.Field("m_Wheels", m_Wheels);
    io_Reflector.Field("m_WheelExplosion", m_WheelExplosion);
    io_Reflector.Field("m_WheelExplosionTrigger", m_WheelExplosionTrigger);
    io_Reflector.Field("m_WheelExplosionParticle", m_WheelExplosionParticle);
}

} // namespace Lumo::Game::Objects
