#pragma once
// A glass pane that shatters once, when a bullet flies or a character runs through it: the intact
// pane goes away and its pre-cut pieces are thrown from a point a little behind the hit, so they
// fly the way the bullet or runner was going. Bullets are not stopped by it. A broken pane
// ignores everything afterwards.

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/physics/PhysicsReceiver.h"
#include "game/objects/ExplosionData.h"

#include <glm/vec3.hpp>
#include <vector>

namespace Lumo::Engine
{
class Collider;
class GameObject;
class Reflector;
class Rigidbody;
} // namespace Lumo::Engine

namespace Lumo::Game::Characters
{
class CharacterBase;
}

namespace Lumo::Game::Objects
{

class Bullet;

class WindowsWall : public Engine::Component, public Engine::PhysicsReceiver
{
public:
    // What broke the pane: a bullet or a character running through it.
    struct DamageData
    {
        Engine::Ref<Objects::Bullet> Bullet;
        Engine::Ref<Characters::CharacterBase> Character;

        DamageData() = default;
        explicit DamageData(Objects::Bullet& i_Bullet);
        explicit DamageData(Characters::CharacterBase& i_Character);
    };

    using DieListener = Engine::Event<WindowsWall&, const DamageData&>::Handler;
    // (pane, what broke it): raised once per pane.
    static inline Engine::Event<WindowsWall&, const DamageData&> DieListeners;

    // A pane without its intact glass counts as broken: there is nothing left to shatter.
    bool IsDie() const;

    virtual void setDie(glm::vec3 i_ExplosionPosition, const DamageData& i_DamageData);

    void Reflect(Engine::Reflector& io_Reflector);

protected:
    void OnTriggerEnter(Engine::Collider& i_Other) override;

    std::vector<Engine::Ref<Engine::Rigidbody>> m_Bodies;
    ExplosionData m_ExplosionData;
    float m_ExplosionDistance = 0.0f; // how far behind the hit the pieces are thrown from
    Engine::Ref<Engine::GameObject> m_Glass;
    Engine::Ref<Engine::Collider> m_MainCollider;

private:
    void bulletEntered(Objects::Bullet& io_Bullet);
    void characterEntered(Characters::CharacterBase& i_Character);
};

} // namespace Lumo::Game::Objects
