#pragma once
// The screen-wide cues the camera rig shows over the view, each driving one ScreenEdgeTint:
// PlayerHitFlash flashes the screen's edges when the main player is hit and fades on real time;
// SlowMotionCue follows the time scale, so it eases in and out exactly as slow motion ramps. The
// camera template carries both on children of the main camera.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Lumo::Engine
{
class Reflector;
class ScreenEdgeTint;
} // namespace Lumo::Engine

namespace Lumo::Game::Cameras
{

class PlayerHitFlash final : public Engine::Component
{
public:
    Engine::Ref<Engine::ScreenEdgeTint> Tint;
    float FadeSeconds = 0.45f; // real seconds from the hit's full flash to nothing

    // Flashes at full strength; what a hit on the main player calls.
    void Flash();
    void Reflect(Engine::Reflector& io_Reflector);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    float m_Left = 0.0f;
};

class SlowMotionCue final : public Engine::Component
{
public:
    Engine::Ref<Engine::ScreenEdgeTint> Tint;
    float FullAtScale = 0.25f; // the time scale at which the cue is at full strength

    // The cue's strength at a time scale: 0 at normal speed, 1 at FullAtScale and below, eased.
    static float StrengthAt(float i_TimeScale, float i_FullAtScale);
    void Reflect(Engine::Reflector& io_Reflector);

protected:
    void Update() override;
    void OnDisable() override;
};

} // namespace Lumo::Game::Cameras
