#pragma once
// A bot that plays like a typical person rather than a perfect one, so that level difficulty can be
// measured: it notices a change (a new enemy, a kill) about a quarter second late, turns to the
// nearest enemy and keeps its attention on it until that one is gone, and moves its finger like a
// hand does, with a
// limited speed, a swing that overshoots the target and settles, and an aim that drifts around it.
// All of its chance comes from its own generator seeded with the run's seed, so a seed replays the
// same play without moving the game's own random stream. It plays by holding the finger down, and
// presses again when a hit has stopped the player's fire under its finger.
// `lumo sim --bot player` and the difficulty table use it.

#include "app/harness/SimBot.h"
#include "app/harness/SimTargetScan.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "game/ui/Crosshair.h"

#include <cstdint>
#include <glm/vec2.hpp>
#include <optional>
#include <random>

namespace Lumo::App::Sim
{

class SimPlayerBot final : public SimBot
{
public:
    // Seconds between a change on screen and the hand's answer to it, drawn anew each time.
    static constexpr float k_ReactionMinSeconds = 0.20f;
    static constexpr float k_ReactionMaxSeconds = 0.32f;
    // The hand's swing toward the aim point: its natural frequency (Hz) and damping ratio (below
    // one it overshoots; 0.45 overshoots by about a fifth of the distance).
    static constexpr float k_SwingHertz = 1.8f;
    static constexpr float k_SwingDamping = 0.45f;
    // The finger's top speed, in screen widths per second.
    static constexpr float k_FingerTopSpeed = 2.5f;
    // The aim's wander around the target: its typical size (screen widths) and how fast it changes
    // (the inverse of its memory, per second).
    static constexpr float k_DriftSize = 0.01f;
    static constexpr float k_DriftRate = 1.5f;

    explicit SimPlayerBot(std::uint32_t i_Seed);

    void Step(const Engine::Scene& i_Scene) override;
    void Release() override;

private:
    float uniform(float i_Min, float i_Max);
    float normal();
    void startReaction();
    // Picks the target to attend to next (the nearest threat, as a person looks at the closest
    // enemy first), or none.
    std::optional<SimTargetSight> chooseTarget(const Engine::Scene& i_Scene, const Engine::Camera& i_Camera);
    std::optional<SimTargetSight> findFocus(const Engine::Scene& i_Scene, const Engine::Camera& i_Camera);
    glm::vec2 aimedAt(const Engine::Scene& i_Scene, const Engine::Camera& i_Camera);
    void press();
    void swingToward(glm::vec2 i_Goal, glm::vec2 i_AimedAt, float i_Seconds);
    void updateDrift(float i_Seconds);
    bool isPlayerFiring(const Engine::Scene& i_Scene);

    std::mt19937 m_Generator;
    SimTargetScan m_Scan;
    Engine::Ref<Engine::Camera> m_Camera;
    Engine::Ref<Game::UI::Crosshair> m_Crosshair;
    const Engine::Component* m_Focus = nullptr; // compared only, never followed
    float m_ReactionLeft = 0.0f;                // seconds until the hand answers what changed
    bool m_IsReacting = false;
    bool m_IsDown = false;
    float m_NotFiringFor = 0.0f; // seconds the finger has been held without the player firing
    glm::vec2 m_Pointer{0.0f};
    glm::vec2 m_Velocity{0.0f}; // of the finger, in pixels per second
    glm::vec2 m_Goal{0.0f};     // the screen point the hand last swung toward
    glm::vec2 m_Drift{0.0f};    // the aim's wander, in screen widths
};

} // namespace Lumo::App::Sim
