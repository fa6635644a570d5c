#include "app/harness/SimAimBot.h"

#include "engine/core/Scene.h"
#include "engine/input/InputState.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "framework/core/StorageManager.h"
#include "game/characters/CharacterDoubleGun.h"
#include "game/ui/Crosshair.h"

#include <glm/common.hpp>

namespace Lumo::App::Sim
{

void SimAimBot::Step(const Engine::Scene& i_Scene)
{
    const Engine::Camera* const camera = Engine::Camera::Main(i_Scene, m_Camera);
    std::optional<glm::vec2> target;
    if (camera != nullptr)
        if (const std::optional<SimTargetSight> nearest = m_Scan.Nearest(i_Scene, *camera))
            target = nearest->Screen;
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
        dynamic_cast<const Game::Characters::CharacterDoubleGun*>(m_Scan.MainPlayer(i_Scene));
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
