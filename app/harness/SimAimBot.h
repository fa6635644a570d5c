#pragma once
// The competent bot: it aims at the nearest awake enemy it can see through the main camera and
// holds the finger down while one is in reach. With the crosshair input the crosshair moves by the
// finger's motion, so each frame the finger moves by what still separates the crosshair from the
// target on screen; it lets go as soon as nothing is left to shoot at.
//
// With fire by toggling chosen (read from storage each frame) it plays as a person would: a tap
// starts firing, a held finger drags the aim while the fire goes on, and once nothing is left to
// shoot at it lifts that finger and taps again to stop.

#include "app/harness/SimBot.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "game/characters/CharacterEnemyBase.h"
#include "game/objects/TargetBase.h"
#include "game/ui/Crosshair.h"

#include <glm/vec2.hpp>
#include <optional>
#include <vector>

namespace Lumo::App::Sim
{

class SimAimBot final : public SimBot
{
public:
    // How far from the player an enemy may be to be shot at, in world units.
    static constexpr float k_Reach = 30.0f;
    // The height above an enemy's feet the bot aims at.
    static constexpr float k_AimHeight = 1.0f;
    static constexpr float k_TargetAimHeight = 0.3f;

    void Step(const Engine::Scene& i_Scene) override;
    void Release() override;

private:
    // Frames between two searches of the scene for enemies and targets; a level builds them all
    // at once, so a new one is only ever this late.
    static constexpr int k_RescanFrames = 30;

    // The screen point of the nearest awake, living, visible enemy (or target to destroy) in reach.
    std::optional<glm::vec2> findTarget(const Engine::Scene& i_Scene, const Engine::Camera& i_Camera);

    // Held between frames: a scene-wide search each frame costs more than the aiming itself.
    const Game::Characters::CharacterBase* mainPlayer(const Engine::Scene& i_Scene);
    void rescan(const Engine::Scene& i_Scene);
    // One frame of the toggle mode's play; i_Target as findTarget answered.
    void stepToggle(const Engine::Scene& i_Scene, const Engine::Camera* i_Camera,
                    const std::optional<glm::vec2>& i_Target);
    // Puts the finger down at the screen's centre; the first half of a tap or the start of a drag.
    void pressAtCentre();
    // Moves the held finger so the crosshair (or the finger) closes on the target.
    void aimAt(const Engine::Scene& i_Scene, const Engine::Camera& i_Camera, glm::vec2 i_Target);
    bool isPlayerFiring(const Engine::Scene& i_Scene);

    bool m_IsDown = false;
    bool m_IsTapping = false; // the finger went down for a tap and lifts next frame
    glm::vec2 m_Pointer{0.0f};
    Engine::Ref<Engine::Camera> m_Camera;
    Engine::Ref<Game::UI::Crosshair> m_Crosshair;
    Engine::Ref<Game::Characters::CharacterBase> m_Player;
    std::vector<Engine::Ref<Game::Characters::CharacterEnemyBase>> m_Enemies;
    std::vector<Engine::Ref<Game::Objects::TargetBase>> m_Targets;
    int m_FramesToRescan = 0;
};

} // namespace Lumo::App::Sim
