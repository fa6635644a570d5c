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
#include "app/harness/SimTargetScan.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "game/ui/Crosshair.h"

#include <glm/vec2.hpp>
#include <optional>

namespace Lumo::App::Sim
{

class SimAimBot final : public SimBot
{
public:
    void Step(const Engine::Scene& i_Scene) override;
    void Release() override;

private:
    // One frame of the toggle mode's play; i_Target as the scan answered.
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
    SimTargetScan m_Scan;
};

} // namespace Lumo::App::Sim
