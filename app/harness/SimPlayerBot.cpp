#include "app/harness/SimPlayerBot.h"

#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/input/InputState.h"
#include "engine/render/Screen.h"
#include "game/characters/CharacterDoubleGun.h"

#include <cmath>
#include <glm/common.hpp>
#include <glm/geometric.hpp>

namespace Lumo::App::Sim
{

namespace
{
// The bot's clock when the engine has not run a frame yet.
constexpr float k_DefaultFrameSeconds = 1.0f / 60.0f;
constexpr float k_TwoPi = 6.28318530718f;
// Mixed into the seed so that the bot's draws differ from the game's for the same seed.
constexpr std::uint32_t k_SeedSalt = 0x5EED0B07u;
} // namespace

SimPlayerBot::SimPlayerBot(const std::uint32_t i_Seed) : m_Generator(i_Seed ^ k_SeedSalt) {}

float SimPlayerBot::uniform(const float i_Min, const float i_Max)
{
    // Our own conversion: the standard distributions differ between libraries, the engine does not.
    const float unit = static_cast<float>(m_Generator() >> 8) * (1.0f / 16777216.0f);
    return i_Min + (i_Max - i_Min) * unit;
}

float SimPlayerBot::normal()
{
    // Box-Muller; the first draw is kept away from zero.
    const float first = uniform(1e-6f, 1.0f);
    const float second = uniform(0.0f, 1.0f);
    return std::sqrt(-2.0f * std::log(first)) * std::cos(k_TwoPi * second);
}

void SimPlayerBot::startReaction()
{
    m_IsReacting = true;
    m_ReactionLeft = uniform(k_ReactionMinSeconds, k_ReactionMaxSeconds);
}

std::optional<SimTargetSight> SimPlayerBot::chooseTarget(const Engine::Scene& i_Scene,
                                                         const Engine::Camera& i_Camera)
{
    return m_Scan.Nearest(i_Scene, i_Camera);
}

std::optional<SimTargetSight> SimPlayerBot::findFocus(const Engine::Scene& i_Scene,
                                                      const Engine::Camera& i_Camera)
{
    std::optional<SimTargetSight> focus;
    bool anyInSight = false;
    m_Scan.ForEachInSight(i_Scene, i_Camera,
                          [&](const SimTargetSight& i_Sight)
                          {
                              anyInSight = true;
                              if (i_Sight.Object == m_Focus)
                                  focus = i_Sight;
                          });
    // Something changed on screen: the focus went (or there was none and something came); the
    // hand keeps doing what it did until the reaction time has passed.
    if (!focus && (m_Focus != nullptr || anyInSight) && !m_IsReacting)
        startReaction();
    if (!focus)
        m_Focus = nullptr;
    return focus;
}

glm::vec2 SimPlayerBot::aimedAt(const Engine::Scene& i_Scene, const Engine::Camera& i_Camera)
{
    // The crosshair's aim point lies on the camera ray through the crosshair, so its projection is
    // where the crosshair is on screen; without a crosshair the finger itself aims.
    if (const Game::UI::Crosshair* const held = i_Scene.FindHeld(m_Crosshair))
        return glm::vec2(i_Camera.WorldToScreenPoint(held->GetHitPoint()));
    return m_Pointer;
}

void SimPlayerBot::press()
{
    // A thumb lands somewhere around the lower middle of the screen, never twice on the same pixel.
    const glm::vec2 screen = Engine::Screen::Size();
    m_Pointer = glm::vec2(screen.x * uniform(0.4f, 0.6f), screen.y * uniform(0.35f, 0.55f));
    m_Goal = m_Pointer;
    m_Velocity = glm::vec2(0.0f);
    Engine::Input().InjectPointerDown(m_Pointer);
    m_IsDown = true;
}

void SimPlayerBot::updateDrift(const float i_Seconds)
{
    // A wander that forgets itself at k_DriftRate and keeps a typical size of k_DriftSize.
    const float pull = std::exp(-k_DriftRate * i_Seconds);
    const float spread = k_DriftSize * std::sqrt(1.0f - pull * pull);
    m_Drift = m_Drift * pull + glm::vec2(normal(), normal()) * spread;
}

void SimPlayerBot::swingToward(const glm::vec2 i_Goal, const glm::vec2 i_AimedAt, const float i_Seconds)
{
    const float width = Engine::Screen::Size().x;
    const float omega = k_TwoPi * k_SwingHertz;
    const glm::vec2 pull =
        (i_Goal - i_AimedAt) * (omega * omega) - m_Velocity * (2.0f * k_SwingDamping * omega);
    m_Velocity += pull * i_Seconds;
    const float topSpeed = k_FingerTopSpeed * width;
    if (const float speed = glm::length(m_Velocity); speed > topSpeed)
        m_Velocity *= topSpeed / speed;
    const glm::vec2 next =
        glm::clamp(m_Pointer + m_Velocity * i_Seconds, glm::vec2(0.0f), Engine::Screen::Size());
    // A finger at the screen's edge stops there.
    if (next.x != m_Pointer.x + m_Velocity.x * i_Seconds)
        m_Velocity.x = 0.0f;
    if (next.y != m_Pointer.y + m_Velocity.y * i_Seconds)
        m_Velocity.y = 0.0f;
    if (next == m_Pointer)
        return;
    m_Pointer = next;
    Engine::Input().InjectPointerMove(m_Pointer);
}

void SimPlayerBot::Step(const Engine::Scene& i_Scene)
{
    const float seconds =
        Engine::Time::UnscaledDeltaTime() > 0.0f ? Engine::Time::UnscaledDeltaTime() : k_DefaultFrameSeconds;
    updateDrift(seconds);
    const Engine::Camera* const camera = Engine::Camera::Main(i_Scene, m_Camera);
    if (camera == nullptr || m_Scan.MainPlayer(i_Scene) == nullptr)
    {
        Release();
        m_Focus = nullptr;
        m_IsReacting = false;
        return;
    }
    const glm::vec2 aim = aimedAt(i_Scene, *camera);
    std::optional<SimTargetSight> focus = findFocus(i_Scene, *camera);
    if (m_IsReacting)
    {
        m_ReactionLeft -= seconds;
        if (m_ReactionLeft > 0.0f)
        {
            // Still answering the last change: the hand goes on toward where it was going.
            if (m_IsDown)
                swingToward(m_Goal, aim, seconds);
            return;
        }
        m_IsReacting = false;
        focus = chooseTarget(i_Scene, *camera);
        m_Focus = focus ? focus->Object : nullptr;
    }
    if (!focus)
    {
        Release();
        return;
    }
    if (!m_IsDown)
    {
        press();
        return;
    }
    // A hit on the player stops his fire under the held finger; a person notices, lifts and presses
    // again.
    m_NotFiringFor = isPlayerFiring(i_Scene) ? 0.0f : m_NotFiringFor + seconds;
    if (m_NotFiringFor > k_ReactionMaxSeconds)
    {
        Release();
        return;
    }
    m_Goal = focus->Screen + m_Drift * Engine::Screen::Size().x;
    swingToward(m_Goal, aim, seconds);
}

bool SimPlayerBot::isPlayerFiring(const Engine::Scene& i_Scene)
{
    const auto* const shooter =
        dynamic_cast<const Game::Characters::CharacterDoubleGun*>(m_Scan.MainPlayer(i_Scene));
    return shooter != nullptr && shooter->IsFire();
}

void SimPlayerBot::Release()
{
    m_NotFiringFor = 0.0f;
    if (!m_IsDown)
        return;
    Engine::Input().InjectPointerUp(m_Pointer);
    m_IsDown = false;
    m_Velocity = glm::vec2(0.0f);
}

} // namespace Lumo::App::Sim
