#pragma once
// A countdown label (the slot machine's free pull): hours and minutes while an hour or more is
// left, minutes alone from 11 minutes, minutes and seconds below that, seconds in the last minute.
// With m_UseText the parts carry unit letters ("01h:02m"), without them only digits ("01:02").
// Whole days are dropped.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <string>

namespace Lumo::Engine
{
class Reflector;
class Text;
} // namespace Lumo::Engine

namespace Lumo::Game::UI
{

class HoursMinutesTime : public Engine::Component
{
public:
    void Reflect(Engine::Reflector& io_Reflector);

    // Called every frame with the seconds left.
    void SetSeconds(int i_Seconds);
    // The label for i_Seconds (below 0 counts as 0).
    static std::string Format(int i_Seconds, bool i_UseText);

private:
    Engine::Ref<Engine::Text> m_Text;
    bool m_UseText = true; // add the unit letters
};

} // namespace Lumo::Game::UI
