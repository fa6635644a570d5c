#pragma once
// The level's light rig (the sun under it): it faces back at every reset and, when the level
// starts, swings half a turn about the vertical with the same timing as the camera's move into
// its game pose, so the light follows the view around.

#include "engine/core/Component.h"
#include "engine/tween/Ease.h"

namespace Lumo::Engine
{
class Reflector;
}

namespace Lumo::Game::Scenery
{

class LightRoot final : public Engine::Component
{
public:
    // How the swing runs: the camera's game-pose timing.
    struct TurnTiming
    {
        float Time = 1.0f;
        float Delay = 0.0f;
        Engine::Ease Ease = Engine::Ease::OutSine;
    };
    static constexpr float k_StartYaw = 180.0f;
    static constexpr float k_TurnDegrees = -180.0f;

    void Reflect([[maybe_unused]] Engine::Reflector& io_Reflector) {}

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void gameResetCallback();
    void levelStartedCallback();
    static TurnTiming GameTransformTiming();
};

} // namespace Lumo::Game::Scenery
