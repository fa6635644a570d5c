#include "app/harness/SimAimBot.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/input/InputState.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "framework/core/StorageManager.h"
#include "game/characters/CharacterDoubleGun.h"
#include "game/ui/Crosshair.h"

#include <glm/common.hpp>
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
    const Engine::PhysicsWorld* const world = Engine::PhysicsWorld::Of(i_Scene);
    if (world == nullptr)
        return true;
    const glm::vec3 line = i_To - i_From;
    const float distance = glm::length(line);
    for (const Engine::RaycastHit& hit : world->RaycastAll(
             i_From, line / distance, distance, Engine::Layers::All, Engine::QueryTriggers::Ignore))
    {
        if (hit.Collider == nullptr)
            continue;
        const Engine::GameObject& object = hit.Collider->GetGameObject();
        if (object.GetComponentInParent<CharacterBase>(true) == &i_Player)
            continue;
        return object.GetComponentInParent<T>(true) == &i_Enemy;
    }
    return true;
}
} // namespace

const CharacterBase* SimAimBot::mainPlayer(const Engine::Scene& i_Scene)
{
    const CharacterBase* player = m_Player.Get();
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

void SimAimBot::rescan(const Engine::Scene& i_Scene)
{
    m_Enemies.clear();
    m_Targets.clear();
    // Inactive ones too: an enemy may be switched on between two searches.
    for (CharacterEnemyBase* const enemy : i_Scene.FindObjectsOfType<CharacterEnemyBase>(true))
        m_Enemies.emplace_back(enemy);
    for (Game::Objects::TargetBase* const target : i_Scene.FindObjectsOfType<Game::Objects::TargetBase>(true))
        m_Targets.emplace_back(target);
}

std::optional<glm::vec2> SimAimBot::findTarget(const Engine::Scene& i_Scene, const Engine::Camera& i_Camera)
{
    const CharacterBase* const player = mainPlayer(i_Scene);
    if (player == nullptr)
        return std::nullopt;
    const glm::vec3 from = player->GetTransform().Position();
    const glm::vec3 eye = i_Camera.GetTransform().Position();
    const glm::vec2 screen = Engine::Screen::Size();
    std::optional<glm::vec2> best;
    float bestDistance = std::numeric_limits<float>::max();
    const auto consider = [&](const auto& i_Enemy, const glm::vec3 i_Aim)
    {
        const float distance = glm::distance(from, i_Aim);
        if (distance > k_Reach || distance >= bestDistance)
            return;
        const glm::vec3 point = i_Camera.WorldToScreenPoint(i_Aim);
        if (point.z <= 0.0f || point.x < 0.0f || point.y < 0.0f || point.x > screen.x || point.y > screen.y)
            return;
        if (!isVisible(i_Scene, eye, i_Aim, i_Enemy, *player))
            return;
        best = glm::vec2(point);
        bestDistance = distance;
    };
    if (--m_FramesToRescan <= 0)
    {
        rescan(i_Scene);
        m_FramesToRescan = k_RescanFrames;
    }
    for (const Engine::Ref<CharacterEnemyBase>& held : m_Enemies)
        if (const CharacterEnemyBase* const enemy = held.Get();
            enemy != nullptr && isPresent(*enemy) && !enemy->IsDie() && enemy->Enemy() != nullptr)
            consider(*enemy, enemy->GetTransform().Position() + glm::vec3(0.0f, k_AimHeight, 0.0f));
    // Targets the level needs destroyed count as enemies that are always awake.
    for (const Engine::Ref<Game::Objects::TargetBase>& held : m_Targets)
        if (const Game::Objects::TargetBase* const target = held.Get();
            target != nullptr && isPresent(*target) && !target->IsDie() && target->IsNeedToKill())
            consider(*target, target->GetTransform().Position() + glm::vec3(0.0f, k_TargetAimHeight, 0.0f));
    return best;
}

void SimAimBot::Step(const Engine::Scene& i_Scene)
{
    const Engine::Camera* const camera = Engine::Camera::Main(i_Scene, m_Camera);
    const std::optional<glm::vec2> target =
        camera != nullptr ? findTarget(i_Scene, *camera) : std::optional<glm::vec2>{};
    if (OrvaneSDKSlim::StorageManagerBase::IsFireToggleChosen())
    {
        stepToggle(i_Scene, camera, target);
        return;
    }
    if (!target)
    {
        Release();
        return;
    }
    if (!m_IsDown)
    {
        pressAtCentre();
        return;
    }
    aimAt(i_Scene, *camera, *target);
}

void SimAimBot::stepToggle(const Engine::Scene& i_Scene, const Engine::Camera* const i_Camera,
                           const std::optional<glm::vec2>& i_Target)
{
    if (m_IsTapping)
    {
        Release();
        return;
    }
    const bool firing = isPlayerFiring(i_Scene);
    // Firing with something to shoot at: the held finger aims. Otherwise a held finger lifts first
    // (when that short a touch counts as a tap it toggles, and the next frame sees the outcome), and
    // a tap starts or stops the fire as needed.
    if (i_Target && firing && i_Camera != nullptr)
    {
        if (!m_IsDown)
            pressAtCentre();
        else
            aimAt(i_Scene, *i_Camera, *i_Target);
        return;
    }
    if (m_IsDown)
    {
        Release();
        return;
    }
    if (i_Target.has_value() != firing)
    {
        pressAtCentre();
        m_IsTapping = true;
    }
}

bool SimAimBot::isPlayerFiring(const Engine::Scene& i_Scene)
{
    const auto* const shooter =
        dynamic_cast<const Game::Characters::CharacterDoubleGun*>(mainPlayer(i_Scene));
    return shooter != nullptr && shooter->IsFire();
}

void SimAimBot::pressAtCentre()
{
    m_Pointer = Engine::Screen::Size() * 0.5f;
    Engine::Input().InjectPointerDown(m_Pointer);
    m_IsDown = true;
}

void SimAimBot::aimAt(const Engine::Scene& i_Scene, const Engine::Camera& i_Camera, const glm::vec2 i_Target)
{
    // The crosshair's aim point lies on the camera ray through the crosshair, so its projection is
    // where the crosshair is on screen; without a crosshair the finger itself goes to the target.
    glm::vec2 aimedAt = m_Pointer;
    if (const Game::UI::Crosshair* const held = i_Scene.FindHeld(m_Crosshair))
        aimedAt = glm::vec2(i_Camera.WorldToScreenPoint(held->GetHitPoint()));
    const glm::vec2 next =
        glm::clamp(m_Pointer + (i_Target - aimedAt), glm::vec2(0.0f), Engine::Screen::Size());
    if (next == m_Pointer)
        return;
    m_Pointer = next;
    Engine::Input().InjectPointerMove(m_Pointer);
}

void SimAimBot::Release()
{
    if (!m_IsDown)
        return;
    Engine::Input().InjectPointerUp(m_Pointer);
    m_IsDown = false;
    m_IsTapping = false;
}

} // namespace Lumo::App::Sim
