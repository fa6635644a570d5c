#pragma once
// Bends one bone chain of a character (a hand, the upper body, the head) so that its aimed node
// points at a target node, through the engine's aim solver. The solver's weight fades in and out
// as firing starts and stops. The target node is parked under the level root when the controller
// starts, so it stays put in the world while the character runs.

#include "engine/anim/AimIK.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"

#include <glm/vec3.hpp>
#include <vector>

namespace Lumo::Engine
{
class Reflector;
}

namespace Lumo::Game::Characters
{

class AimController : public Engine::Component
{
public:
    // Seconds of a fade asked for with no positive time.
    static constexpr float k_DefaultFadeTime = 0.25f;

    // Fades the solver's weight to 1 over the time (out-sine easing), replacing the running fade.
    void Enable(float i_Time);
    // Fades the weight to 0 over the time, or sets it at once when the time is not positive.
    void Disable(float i_Time);
    // Replaces the chain the solver bends (root first).
    void SetBones(std::vector<Engine::AimIKBone> i_Bones);
    // Solves once, only with a target node.
    void UpdateAim();

    // The target node's position; zero without a node.
    glm::vec3 TargetPosition() const;
    // Moves the target node; ignored without one.
    void SetTargetPosition(glm::vec3 i_Position);
    Engine::Transform* Target() const { return m_Target.Get(); }
    Engine::AimIK* AimIK() const { return m_AimIK.Get(); }

    void Reflect(Engine::Reflector& io_Reflector);

protected:
    void Start() override;

    Engine::Ref<Engine::AimIK> m_AimIK;
    Engine::Ref<Engine::Transform> m_Target;
    Engine::Tween m_EnableDisable; // the running weight fade

private:
    void fadeTo(float i_Weight, float i_Time);
};

} // namespace Lumo::Game::Characters
