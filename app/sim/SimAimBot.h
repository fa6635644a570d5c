#pragma once
// The competent bot: it aims at the nearest awake enemy it can see through the main camera and
// holds the finger down while one is in reach. With the crosshair input the crosshair moves by the
// finger's motion, so each frame the finger moves by what still separates the crosshair from the
// target on screen; it lets go as soon as nothing is left to shoot at.

#include "app/sim/SimBot.h"

#include <glm/vec2.hpp>
#include <optional>

namespace Lumo::Engine
{
class Camera;
}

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
    // The screen point of the nearest awake, living, visible enemy (or target to destroy) in reach.
    static std::optional<glm::vec2> findTarget(const Engine::Scene& i_Scene, const Engine::Camera& i_Camera);

    bool m_IsDown = false;
    glm::vec2 m_Pointer{0.0f};
};

} // namespace Lumo::App::Sim
