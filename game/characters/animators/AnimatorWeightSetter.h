#pragma once
// Fades animator layer weights over time, one fade per layer: a new fade of a layer replaces the
// one running. Used for the player's firing pose, which blends in and out with the trigger.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

#include <vector>

namespace Lumo::Engine
{
class Animator;
class Reflector;
} // namespace Lumo::Engine

namespace Lumo::Game::Animators
{

class AnimatorWeightSetter : public Engine::Component
{
public:
    struct SetWeightData
    {
        int LayerIndex = 0;
        Engine::RoutineHandle Routine;
    };

    // Fades the layer's weight to the value over the time (seconds of game time); at once while the
    // component is not live. Without an animator nothing happens.
    void SetWeight(int i_LayerIndex, float i_Value, float i_Time);
    void StopWeight(int i_LayerIndex);

    Engine::Animator* Animator() const { return m_Animator.Get(); }
    const std::vector<SetWeightData>& SetWeightDatas() const { return m_SetWeightDatas; }

    void Reflect(Engine::Reflector& io_Reflector);

protected:
    void Awake() override;

private:
    Engine::Ref<Engine::Animator> m_Animator; // the object's own when left empty
    std::vector<SetWeightData> m_SetWeightDatas;
};

} // namespace Lumo::Game::Animators
