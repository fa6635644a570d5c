#pragma once
// A bullet in flight. It moves its kinematic body forward every physics step, its trigger
// sweeping the way so that nothing thin is jumped over, and answers its own trigger contacts with
// characters (damage, unless the victim is on the shooter's side) and with the ground (burst on
// the surface). Targets and breakable scenery listen for bullets on their own triggers, so the
// bullet passes through them here. A burst bullet shows its impact effect under the level root and
// switches itself off.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/physics/PhysicsReceiver.h"
#include "game/characters/CharacterBase.h"

#include <cstdint>

namespace Lumo::Engine
{
class Collider;
class GameObject;
class Reflector;
class Rigidbody;
} // namespace Lumo::Engine

namespace Lumo::Game::Objects
{

class Bullet : public Engine::Component, public Engine::PhysicsReceiver
{
public:
    // Seconds after which a bullet that hit nothing removes itself.
    static constexpr float AutoDestroyDelay = 7.0f;

    int Damage() const { return m_Damage; }
    // Still flying: it has not hit a character or the ground yet.
    bool IsWork() const { return m_IsWork; }
    float Velocity() const { return m_Velocity; }
    Characters::CharacterBase::eTypeCharacter CharacterType() const { return m_CharacterType; }
    bool IsCanShootToGround() const { return m_IsCanShootToGround; }
    // The muzzle flash, which the firing weapon keeps with the gun.
    Engine::GameObject* GetMuzzle() const { return Muzzle.Get(); }

    // Bursts the bullet: impact effect under the level root, bullet switched off. A switched-off
    // bullet is still removed when its lifetime ends.
    void Explosion();

    virtual bool SoundHitWork() const { return false; }
    // The record the victim of a character hit receives.
    virtual Characters::CharacterBase::DamageData getDamageData() const { return {}; }

    void Reflect(Engine::Reflector& io_Reflector);

protected:
    void Awake() override;
    void Start() override;
    void FixedUpdate() override;
    void OnTriggerEnter(Engine::Collider& i_Other) override;

    Engine::Ref<Engine::GameObject> Projectile;
    Engine::Ref<Engine::GameObject> Impact;
    Engine::Ref<Engine::GameObject> Muzzle;
    float m_Velocity = 0.0f; // units per second
    Characters::CharacterBase::eTypeCharacter m_CharacterType =
        Characters::CharacterBase::eTypeCharacter::Player;
    std::int32_t m_Damage = 0;
    bool m_IsWork = true;
    bool m_AutoDestroy = true;
    Engine::Ref<Engine::Rigidbody> m_Body;
    bool m_IsCanShootToGround = true;

private:
    double m_SpawnTime = 0.0; // game time of the spawn (Awake), which may come a step before Start

    Engine::Routine autoDestroy();
    // The routine stops with the switched-off bullet, so a burst one leaves its removal to a
    // delayed call that outlives the deactivation.
    void destroyWhenLifetimeEnds();
    // True when the contact was a character this bullet may hurt (and was hurt).
    bool hitCharacter(Engine::Collider& i_Other);
    bool hitGround(Engine::Collider& i_Other);
};

} // namespace Lumo::Game::Objects
