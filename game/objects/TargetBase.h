#pragma once
// The base of shootable things that are not characters: tutorial targets, barrels, coin boxes.
// Only bullets hurt a target, through its trigger volume; at zero health it throws its pieces
// into the level, shows its blast and switches itself off. Hits and deaths are announced on the
// static events, which the game manager counts toward the level's outcome.

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/physics/PhysicsReceiver.h"
#include "game/objects/ExplosionData.h"

#include <cstdint>
#include <glm/vec3.hpp>
#include <vector>

namespace Lumo::Engine
{
class Collider;
class GameObject;
class Reflector;
class Rigidbody;
} // namespace Lumo::Engine

namespace Lumo::Game::Objects
{

class Bullet;

class TargetBase : public Engine::Component, public Engine::PhysicsReceiver
{
public:
    enum class eType
    {
        Tutorial = 0,
        Barrel = 1
    };

    struct DamageData
    {
        Engine::Ref<Objects::Bullet> Bullet; // the bullet that hit

        DamageData() = default;
        explicit DamageData(Objects::Bullet& i_Bullet);
    };

    // The broken pieces and the blast shown when the target dies.
    struct RagdollData
    {
        std::vector<Engine::Ref<Engine::Rigidbody>> Bodies;
        Objects::ExplosionData ExplosionData;
        float HitDistance = 0.0f;                  // how far behind the hit the blast centre lies
        Engine::Ref<Engine::GameObject> Explosion; // inactive until the target dies

        void Reflect(Engine::Reflector& io_Reflector);
    };

    using DamageListener = Engine::Event<TargetBase&, const DamageData&, int>::Handler;
    using DieListener = Engine::Event<TargetBase&, const DamageData&>::Handler;

    // (target, damage record, damage): a bullet took health from a living target.
    static inline Engine::Event<TargetBase&, const DamageData&, int> DamageListeners;
    // (target, damage record): the target broke.
    static inline Engine::Event<TargetBase&, const DamageData&> DieListeners;

    virtual eType Type() const { return eType::Tutorial; }
    bool IsDie() const { return m_Health <= 0; }
    int Health() const { return m_Health; }
    // The target counts toward the level's enemy count.
    bool IsNeedToKill() const { return m_IsNeedToKill; }

    // Breaks the target: pieces thrown from the explosion position, blast shown, object off.
    virtual void setDie(const DamageData& i_DamageData, glm::vec3 i_ExplosionPosition);

    void Reflect(Engine::Reflector& io_Reflector);

protected:
    void Start() override {}
    void OnTriggerEnter(Engine::Collider& i_Other) override;

    std::int32_t m_Health = 1;
    Engine::Ref<Engine::Collider> m_MainCollider; // when set, bullets are snapped back before they burst
    RagdollData m_RagdollData;
    bool m_IsNeedToKill = false;

private:
    // The bullet behind a contact, or null when the contact is not a bullet.
    static Objects::Bullet* BulletOf(const Engine::Collider& i_Other);
};

} // namespace Lumo::Game::Objects
