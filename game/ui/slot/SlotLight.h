#pragma once
// One blinking bulb of the slot machine: on and off for random hold times with short fades between.
// The machine sets TimeScale (3 while idle, 0.6 while spinning) to slow or speed the blinking; a new
// value takes effect from the next hold.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace Lumo::Engine
{
class Image;
class Reflector;
} // namespace Lumo::Engine

namespace Lumo::Game::UI
{

class SlotLight : public Engine::Component
{
public:
    struct RangeData
    {
        float m_Min = 0.2f; // seconds
        float m_Max = 0.6f; // seconds

        void Reflect(Engine::Reflector& io_Reflector);
    };

    void Reflect(Engine::Reflector& io_Reflector);

    float TimeScale = 1.0f; // factor on the hold times

protected:
    void OnEnable() override;

private:
    Engine::Routine blink();
    float hold(const RangeData& i_Range) const;

    Engine::Ref<Engine::Image> m_Image;
    RangeData m_DelayToShow; // hold while off
    RangeData m_TimeShow;    // hold while on
    float m_TimeFade = 0.2f; // seconds of each fade
};

} // namespace Lumo::Game::UI
