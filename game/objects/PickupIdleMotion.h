#pragma once
// The idle motion of a pick-up's look: a slow turn about the vertical axis and a gentle bob up and
// down around where the object was placed, on game time, so a gem or a coin reads as something to
// collect rather than a piece of the street. Gem templates put it on their visible child only, so
// colliders and the icon's start stay where the level placed them.

#include "engine/core/Component.h"

#include <glm/vec3.hpp>

namespace Lumo::Engine
{
class Reflector;
}

namespace Lumo::Game::Objects
{

class PickupIdleMotion final : public Engine::Component
{
public:
    float TurnDegreesPerSecond = 90.0f; // the slow spin
    float BobHeight = 0.08f;            // world units above and below the rest position
    float BobSeconds = 1.6f;            // one full bob, up and down again

    void Reflect(Engine::Reflector& io_Reflector);

protected:
    void Start() override;
    void Update() override;

private:
    glm::vec3 m_RestPosition{0.0f};
    float m_Phase = 0.0f; // seconds into the bob
};

} // namespace Lumo::Game::Objects
