/*
 * Finds the enemies and required targets that the main player could aim at through a camera.
 * ForEachInSight gets the player, refreshes the held lists when their countdown runs out, and
 * tests each candidate for range, screen position and a clear line before reporting it; Nearest
 * keeps the closest of those reports. The player and the lists are held between calls because
 * searching the scene each time would be wasteful, so held references are checked again before
 * use.
 */
#include "app/harness/SimTargetScan.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Screen.h"

#include <glm/geometric.hpp>
#include <limits>

namespace Lumo::App::Sim
{

using Game::Characters::CharacterBase;
using Game::Characters::CharacterEnemyBase;

namespace
{
// Whether a held object still takes part in the level: alive, active and not being destroyed.
bool isPresent(const Engine::Component& i_Component)
{
    const Engine::GameObject& object = i_Component.GetGameObject();
    return object.ActiveInHierarchy() && !object.IsDestroyed();
}

// Whether the first thing the camera's line to the point meets, past the player's own body (the
// camera looks over its shoulder), belongs to the enemy or target.
template <typename T>
bool isVisible(const Engine::Scene& i_Scene, const glm::vec3 i_From, const glm::vec3 i_To, const T& i_Enemy,
               const CharacterBase& i_Player)
{
    // Without a physics world nothing can block the line, so the point counts as visible.
    const Engine::PhysicsWorld* const world = Engine::PhysicsWorld::Of(i_Scene);
    if (world == nullptr)
        return true;
    // The caller has already required a positive depth in front of the camera, so the length is
    // above zero and the division gives a unit direction.
    const glm::vec3 line = i_To - i_From;
    const float distance = glm::length(line);
    // The first hit that is not the player's decides, so this relies on hits ordered from the
    // camera outward. Triggers are ignored because they block no view.
    for (const Engine::RaycastHit& hit : world->RaycastAll(
             i_From, line / distance, distance, Engine::Layers::All, Engine::QueryTriggers::Ignore))
    {
        if (hit.Collider == nullptr)
            continue;
        const Engine::GameObject& object = hit.Collider->GetGameObject();
        // Colliders may sit on child objects, so the owner is looked up through the parents,
        // inactive ones included.
        if (object.GetComponentInParent<CharacterBase>(true) == &i_Player)
            continue;
        return object.GetComponentInParent<T>(true) == &i_Enemy;
    }
    // Nothing but the player was hit, for instance when the enemy has no collider at the aim
    // point: the line is clear.
    return true;
}
} // namespace

const CharacterBase* SimTargetScan::MainPlayer(const Engine::Scene& i_Scene)
{
    const CharacterBase* player = m_Player.Get();
    // The held player is used again only while it passes these tests; a dead or replaced one leads
    // to a new search of the scene.
    if (player != nullptr && isPresent(*player) && player->IsMainPlayer() && !player->IsDie())
        return player;
    m_Player = nullptr;
    for (CharacterBase* const character : i_Scene.FindObjectsOfType<CharacterBase>())
        if (character->IsMainPlayer() && !character->IsDie())
        {
            // A new player means a new or continued level: look for its enemies at once.
            m_FramesToRescan = 0;
            m_Player = character;
            return character;
        }
    return nullptr;
}

void SimTargetScan::rescan(const Engine::Scene& i_Scene)
{
    m_Enemies.clear();
    m_Targets.clear();
    // Inactive ones too: an enemy may be switched on between two searches.
    for (CharacterEnemyBase* const enemy : i_Scene.FindObjectsOfType<CharacterEnemyBase>(true))
        m_Enemies.emplace_back(enemy);
    for (Game::Objects::TargetBase* const target : i_Scene.FindObjectsOfType<Game::Objects::TargetBase>(true))
        m_Targets.emplace_back(target);
}

void SimTargetScan::ForEachInSight(const Engine::Scene& i_Scene, const Engine::Camera& i_Camera,
                                   const std::function<void(const SimTargetSight&)>& i_Seen)
{
    const CharacterBase* const player = MainPlayer(i_Scene);
    if (player == nullptr)
        return;
    const glm::vec3 from = player->GetTransform().Position();
    const glm::vec3 eye = i_Camera.GetTransform().Position();
    const glm::vec2 screen = Engine::Screen::Size();
    // The tests run from cheap to costly, so the raycast is spent only on points within reach and
    // on the screen. Reach is measured from the player, while the line of sight starts at the
    // camera.
    const auto consider = [&](const auto& i_Enemy, const glm::vec3 i_Aim)
    {
        const float distance = glm::distance(from, i_Aim);
        if (distance > k_Reach)
            return;
        const glm::vec3 point = i_Camera.WorldToScreenPoint(i_Aim);
        // A point behind the camera can still project into the screen's rectangle, so depth is
        // tested too. Points exactly on the edges count as on the screen.
        if (point.z <= 0.0f || point.x < 0.0f || point.y < 0.0f || point.x > screen.x || point.y > screen.y)
            return;
        if (!isVisible(i_Scene, eye, i_Aim, i_Enemy, *player))
            return;
        i_Seen(SimTargetSight{&i_Enemy, glm::vec2(point), distance});
    };
    // Counts calls that found a player. A new player sets the counter to 0, so the decrement gives
    // -1 and the search happens in this same call; if k_RescanFrames were 3, the next would come
    // on the third call after it.
    if (--m_FramesToRescan <= 0)
    {
        rescan(i_Scene);
        m_FramesToRescan = k_RescanFrames;
    }
    // Enemies may have died, been switched off or been destroyed since the last search, so each is
    // tested again here.
    for (const Engine::Ref<CharacterEnemyBase>& held : m_Enemies)
        if (const CharacterEnemyBase* const enemy = held.Get();
            enemy != nullptr && isPresent(*enemy) && !enemy->IsDie() && enemy->Enemy() != nullptr)
            consider(*enemy, enemy->GetTransform().Position() + glm::vec3(0.0f, k_AimHeight, 0.0f));
    // Targets the level needs destroyed count as enemies that are always awake.
    for (const Engine::Ref<Game::Objects::TargetBase>& held : m_Targets)
        if (const Game::Objects::TargetBase* const target = held.Get();
            target != nullptr && isPresent(*target) && !target->IsDie() && target->IsNeedToKill())
            consider(*target, target->GetTransform().Position() + glm::vec3(0.0f, k_TargetAimHeight, 0.0f));
}

std::optional<SimTargetSight> SimTargetScan::Nearest(const Engine::Scene& i_Scene,
                                                     const Engine::Camera& i_Camera)
{
    std::optional<SimTargetSight> best;
    ForEachInSight(i_Scene, i_Camera,
                   [&best](const SimTargetSight& i_Sight)
                   {
                       // The strict comparison keeps the earlier of two equal distances: from 12,
                       // 8 and 8 the first 8 wins, and enemies are reported before targets. With
                       // nothing in sight the result stays empty.
                       if (!best || i_Sight.Distance < best->Distance)
                           best = i_Sight;
                   });
    return best;
}

} // namespace Lumo::App::Sim
