#pragma once
// Fades animator float parameters over time, one fade per parameter name: a new fade of a name
// replaces the one running.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

#include <string>
#include <string_view>
#include <vector>

namespace Lumo::Engine
{
class Animator;
class Reflector;
} // namespace Lumo::Engine

namespace Lumo::Game::Animators
{

class AnimatorFloatSetter : public Engine::Component
{
public:
    struct SetFloatData
    {
        std::string Name;
        Engine::RoutineHandle Routine;
    };

    // Fades the parameter to the value over the time (seconds of game time); at once while the
    // component is not live. Without an animator nothing happens.
    void SetFloat(const std::string& i_Name, float i_Value, float i_Time);
    void StopFloat(std::string_view i_Name);

    Engine::Animator* Animator() const { return m_Animator.Get(); }
    const std::vector<SetFloatData>& SetFloatDatas() const { return m_SetFloatDatas; }

    void Reflect(Engine::Reflector& io_Reflector);

protected:
    void Awake() override;

private:
    Engine::Ref<Engine::Animator> m_Animator; // the object's own when left empty
    std::vector<SetFloatData> m_SetFloatDatas;
};

} // namespace Lumo::Game::Animators
