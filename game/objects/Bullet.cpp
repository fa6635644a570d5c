/*
 * Moves the bullet each physics step and decides what a trigger contact means: a character is
 * tried first, then the ground. An accepted contact clears the work flag and bursts the bullet,
 * which ends all further contacts. Removal has two paths measured from the same lifetime: a
 * routine for a bullet still flying, and a delayed call for one switched off by a burst.
 */
#include "game/objects/Bullet.h"

#include "engine/assets/Reflector.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/tween/TweenManager.h"
#include "framework/audio/SoundManager.h"
#include "game/characters/SkinBase.h"
#include "game/characters/eTags.h"
#include "game/managers/LevelSpawner.h"

#include <algorithm>

namespace Lumo::Game::Objects
{

namespace
{
// A character hit is placed this far in front of the victim, against the flight direction.
constexpr float k_HitInFrontOfVictim = 0.7f;
// How far behind the bullet the snap onto the ground looks for the nearest point.
constexpr float k_SnapBackDistance = 0.25f;
} // namespace

void Bullet::Explosion()
{
    if (SoundHitWork())
        if (OrvaneSDKSlim::SoundManager* const sound = OrvaneSDKSlim::SoundManager::Instance())
            sound->PlaySound(OrvaneSDKSlim::eSoundTag::Hit, 1.0f);
    if (Engine::GameObject* const impact = Impact.Get())
    {
        // The impact is moved out before the bullet is switched off; left below the bullet, it
        // would be hidden along with it.
        impact->GetTransform().SetParent(Managers::LevelSpawner::Root());
        impact->SetActive(true);
    }
    GetGameObject().SetActive(false);
    destroyWhenLifetimeEnds();
}

void Bullet::destroyWhenLifetimeEnds()
{
    // Without automatic removal a burst bullet stays in the scene, switched off.
    if (!m_AutoDestroy)
        return;
    // A burst 2 seconds after the spawn leaves 7 - 2 = 5 seconds. A burst later than the lifetime
    // gives a negative rest, which is raised to 0 below.
    const double left = AutoDestroyDelay - (Engine::Time::GameTime() - m_SpawnTime);
    // The callback runs later, when the object may already be gone, so it holds a reference it can
    // check instead of a raw pointer.
    const Engine::Ref<Engine::GameObject> self = &GetGameObject();
    Engine::Tweens()
        .DelayedCall(static_cast<float>(std::max(left, 0.0)),
                     [self]
                     {
                         if (Engine::GameObject* const object = self.Get())
                             object->GetScene().Destroy(*object);
                     })
        .SetTarget(GetGameObject());
}

void Bullet::Awake()
{
    m_SpawnTime = Engine::Time::GameTime();
}

void Bullet::Start()
{
    // A step carries a bullet further than the thinnest things it must hit are deep.
    if (Engine::Rigidbody* const body = m_Body.Get())
        body->SetSweepsTriggers(true);
    if (m_AutoDestroy)
        StartRoutine(autoDestroy());
}

Engine::Routine Bullet::autoDestroy()
{
    co_await Engine::WaitForSeconds(AutoDestroyDelay);
    GetScene().Destroy(GetGameObject());
}

void Bullet::FixedUpdate()
{
    // At 30 units per second and a step of 0.02 seconds the bullet advances 0.6 units. Without a
    // body it does not move.
    if (Engine::Rigidbody* const body = m_Body.Get())
        body->MovePosition(GetTransform().Position() +
                           GetTransform().Forward() * m_Velocity * Engine::Time::DeltaTime());
}

void Bullet::OnTriggerEnter(Engine::Collider& i_Other)
{
    // One step can report several contacts; after the first accepted one the rest are ignored, so
    // a bullet hurts one victim at most.
    if (!m_IsWork)
        return;
    if (!hitCharacter(i_Other))
        hitGround(i_Other);
}

bool Bullet::hitCharacter(Engine::Collider& i_Other)
{
    Engine::Rigidbody* const body = i_Other.AttachedRigidbody();
    if (body == nullptr || !CompareTag(body->GetGameObject(), eTags::Character))
        return false;
    Characters::CharacterBase* const victim = body->GetComponent<Characters::CharacterBase>();
    // A refused victim leaves the bullet working, so it flies on through the dead, its own side
    // and those who cannot be hit now.
    if (victim == nullptr || victim->IsDie() || victim->TypeCharacter() == m_CharacterType ||
        !victim->IsCanGetHit())
        return false;

    // Cleared before the damage is dealt, so a contact raised while the victim reacts finds the
    // bullet already spent.
    m_IsWork = false;
    Characters::CharacterBase::DamageData data = getDamageData();
    const glm::vec3 position = GetTransform().Position();
    // Without a skin there is no head height to compare with, and the flag keeps the value the
    // damage record came with.
    if (const Characters::SkinBase* const skin = victim->Skin())
        data.IsHeadshot = position.y > skin->HeadShotPositionMin();
    const glm::vec3 forward = GetTransform().Forward();
    const glm::vec3 victimPosition = victim->GetTransform().Position();
    // The point is centred on the victim but keeps the bullet's height. With a victim at (0, 0,
    // 10), forward (0, 0, 1) and the bullet at height 1.4, the hit is (0, 1.4, 9.3).
    const glm::vec3 hit(victimPosition.x - forward.x * k_HitInFrontOfVictim, position.y,
                        victimPosition.z - forward.z * k_HitInFrontOfVictim);
    victim->Damage(hit, forward, data, m_Damage);
    Explosion();
    return true;
}

bool Bullet::hitGround(Engine::Collider& i_Other)
{
    // A bullet barred from hitting the ground passes through it and keeps working.
    if (!CompareTag(i_Other, eTags::Ground) || !m_IsCanShootToGround)
        return false;
    m_IsWork = false;
    Engine::Transform& transform = GetTransform();
    // The bullet may already be inside the ground at contact, so the search starts slightly behind
    // it, toward the side it came from. This must precede the burst so that an impact carried by
    // the bullet appears on the surface.
    transform.SetPosition(
        i_Other.ClosestPoint(transform.Position() - transform.Forward() * k_SnapBackDistance));
    Explosion();
    return true;
}

void Bullet::Reflect(Engine::Reflector& io_Reflector)
{
    io_Reflector.Field("Projectile", Projectile);
    io_Reflector.Field("Impact", Impact);
    io_Reflector.Field("Muzzle", Muzzle);
    io_Reflector.Field("m_Velocity", m_Velocity);
    io_Reflector.Field("m_CharacterType", m_CharacterType);
    io_Reflector.Field("m_Damage", m_Damage);
    io_Reflector.Field("m_IsWork", m_IsWork);
    io_Reflector.Field("m_AutoDestroy", m_AutoDestroy);
    io_Reflector.Field("m_Body", m_Body);
    io_Reflector.Field("m_IsCanShootToGround", m_IsCanShootToGround);
}

} // namespace Lumo::Game::Objects
