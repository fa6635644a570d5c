/*
 * Turns a bullet's trigger contact into lost health and, once none is left, into the target's
 * break-up. OnTriggerEnter finds the bullet, bursts it, announces the damage, then works out a
 * blast centre and hands it to setDie, which derived types may override. Life and death rest on
 * m_Health alone, which IsDie reads.
 */
#include "game/objects/TargetBase.h"

#include "engine/assets/Reflector.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/characters/eTags.h"
#include "game/managers/LevelSpawner.h"
#include "game/objects/Bullet.h"

namespace Lumo::Game::Objects
{

namespace
{
// How far behind the bullet the snap-back looks for the nearest point of the contact.
constexpr float k_SnapBackDistance = 0.25f;
} // namespace

TargetBase::DamageData::DamageData(Objects::Bullet& i_Bullet) : Bullet(&i_Bullet) {}

void TargetBase::RagdollData::Reflect(Engine::Reflector& io_Reflector)
{
    io_Reflector.Field("Bodies", Bodies);
    io_Reflector.Field("ExplosionData", ExplosionData);
    io_Reflector.Field("HitDistance", HitDistance);
    io_Reflector.Field("Explosion", Explosion);
}

Objects::Bullet* TargetBase::BulletOf(const Engine::Collider& i_Other)
{
    Engine::Rigidbody* const body = i_Other.AttachedRigidbody();
    // The tag is tested on the body's object, so the touching collider itself may sit on another
    // node.
    if (body == nullptr || !CompareTag(body->GetGameObject(), eTags::Bullet))
        return nullptr;
    return body->GetComponent<Objects::Bullet>();
}

void TargetBase::OnTriggerEnter(Engine::Collider& i_Other)
{
    // Contacts arriving after death take no health and announce nothing.
    if (IsDie())
        return;
    Objects::Bullet* const bullet = BulletOf(i_Other);
    if (bullet == nullptr)
        return;
    Engine::Transform& bulletTransform = bullet->GetTransform();
    const glm::vec3 forward = bulletTransform.Forward();
    if (m_MainCollider)
        bulletTransform.SetPosition(
            i_Other.ClosestPoint(bulletTransform.Position() - forward * k_SnapBackDistance));

    const int damage = bullet->Damage();
    m_Health -= damage;
    bullet->Explosion();
    const DamageData data(*bullet);
    // Health is already reduced here, so a killing hit is announced as damage first and as a death
    // afterwards.
    DamageListeners(*this, data, damage);
    if (!IsDie())
        return;
    const float distance = m_RagdollData.HitDistance;
    const glm::vec3 target = GetTransform().Position();
    // Takes x and z from the target but height from the bullet: target (0, 0, 10), bullet at
    // height 1.5 flying along +z and distance 2 give (0, 1.5, 8).
    const glm::vec3 centre(target.x - forward.x * distance,
                           bulletTransform.Position().y - forward.y * distance,
                           target.z - forward.z * distance);
    setDie(data, centre);
}

void TargetBase::setDie(const DamageData& i_DamageData, const glm::vec3 i_ExplosionPosition)
{
    m_RagdollData.ExplosionData.Explosion(m_RagdollData.Bodies, i_ExplosionPosition);
    if (Engine::GameObject* const explosion = m_RagdollData.Explosion.Get())
    {
        // A blast node kept under the target would go dark with it below, so it moves to the level
        // root first.
        explosion->GetTransform().SetParent(Managers::LevelSpawner::Root());
        explosion->SetActive(true);
    }
    DieListeners(*this, i_DamageData);
    GetGameObject().SetActive(false);
}

void TargetBase::Reflect(Engine::Reflector& io_Reflector)
{
    io_Reflector.Field("m_Health", m_Health);
    io_Reflector.Field("m_MainCollider", m_MainCollider);
    io_Reflector.Field("m_RagdollData", m_RagdollData);
    io_Reflector.Field("m_IsNeedToKill", m_IsNeedToKill);
}

} // namespace Lumo::Game::Objects
