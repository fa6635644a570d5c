/*
 * Builds a temporary bullet at the target's position, calls the target's trigger notice with its
 * collider directly, and destroys it again, all within one call. The bullet must be complete
 * before the notice, because the target is handed only the collider and has to reach the rest
 * through it.
 */
#include "app/harness/ScriptedShot.h"

#include "engine/assets/JsonFields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/PhysicsReceiver.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "game/characters/eTags.h"
#include "game/managers/LevelSpawner.h"
#include "game/objects/Bullet.h"
#include "game/objects/TargetBase.h"

#include <fmt/format.h>
#include <string>

namespace Lumo::App::Sim
{

void ShootTarget(Game::Objects::TargetBase& io_Target, const int i_Damage)
{
    Engine::Scene& scene = io_Target.GetScene();
    Engine::GameObject& shot =
        scene.CreateGameObject("Scripted Bullet", Game::Managers::LevelSpawner::Root());
    shot.SetTag(std::string(Game::TagName(Game::eTags::Bullet)));
    shot.GetTransform().SetPositionAndRotation(io_Target.GetTransform().Position(),
                                               io_Target.GetTransform().Rotation());
    // Kinematic and without gravity, so physics forces do not move the bullet.
    Engine::Rigidbody& body = shot.AddComponent<Engine::Rigidbody>();
    body.SetIsKinematic(true);
    body.SetUseGravity(false);
    Engine::SphereCollider& collider = shot.AddComponent<Engine::SphereCollider>();
    collider.SetIsTrigger(true);
    Game::Objects::Bullet& bullet = shot.AddComponent<Game::Objects::Bullet>();
    // The doubled braces are fmt's escapes for single ones: a damage of 3 gives {"m_Damage": 3,
    // "m_AutoDestroy": false}.
    Engine::JsonFields::ReadComponent(bullet,
                                      fmt::format(R"({{"m_Damage": {}, "m_AutoDestroy": false}})", i_Damage));
    // The notice the physics world sends when a bullet enters the target's trigger volume.
    static_cast<Engine::PhysicsReceiver&>(io_Target).OnTriggerEnter(collider);
    // The references to the bullet and its components are invalid from here on.
    scene.DestroyImmediate(shot);
}

} // namespace Lumo::App::Sim
