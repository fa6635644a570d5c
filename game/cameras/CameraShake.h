#pragma once
// A short shake of the main camera when a barrel explodes, strongest close by and gone beyond
// Reach. It moves the camera inside its hand of the rig (never the rig's poses) along a fixed,
// decaying wobble, so seeded runs replay, and it asks the rig's IsMotionEffectAllowed() first:
// with reduced motion chosen nothing shakes. The camera template carries it on the main camera; the
// crosshair's aim ray comes from the unshaken pose (WorldOffset).

#include "engine/core/Component.h"

#include <glm/vec3.hpp>

namespace Lumo::Engine
{
class Reflector;
}

namespace Lumo::Game::Objects
{
class TargetBase;
}

namespace Lumo::Game::Cameras
{

class CameraShake final : public Engine::Component
{
public:
    float Amplitude = 0.12f; // world units of sway for a blast at the camera
    float Seconds = 0.35f;   // real seconds a shake lasts
    float Frequency = 18.0f; // sways per second
    float Reach = 30.0f;     // blasts farther from the camera than this do not shake it

    // Shakes for a blast at i_Position, unless motion effects are off or it is out of reach.
    void ShakeFor(glm::vec3 i_Position);
    bool IsShaking() const { return m_Left > 0.0f; }
    // How far the shake has moved the camera from its rest, in world units (zero at rest). Aiming
    // takes it off, so a blast moves the picture but never where the crosshair points.
    glm::vec3 WorldOffset() const;

    void Reflect(Engine::Reflector& io_Reflector);

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void stop();

    glm::vec3 m_Rest{0.0f};
    bool m_HasRest = false;
    float m_Left = 0.0f;
    float m_Strength = 0.0f;
};

} // namespace Lumo::Game::Cameras
