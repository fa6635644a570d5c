#pragma once
// A designer's range of floats; every read of Value draws a new uniform number inside it. Used
// wherever a value should vary a little from use to use (explosion forces, enemy timings).

#include <string>

namespace Lumo::Engine
{
class Reflector;
}

namespace Lumo::Game::Objects
{

struct RangeValue
{
    float Min = 0.0f;
    float Max = 0.0f;

    RangeValue() = default;
    explicit RangeValue(const float i_Value) : Min(i_Value), Max(i_Value) {}
    RangeValue(const float i_Min, const float i_Max) : Min(i_Min), Max(i_Max) {}

    // Uniform in [Min, Max], drawn anew on each call.
    float Value() const;
    RangeValue Clone() const { return *this; }
    std::string ToString() const;

    void Reflect(Engine::Reflector& io_Reflector);
};

} // namespace Lumo::Game::Objects
