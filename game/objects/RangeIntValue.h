#pragma once
// A designer's range of whole numbers; every read of Value draws a new one, both bounds included.
// Used where a count should vary from use to use (how many pieces, how many shots in a burst).

#include <cstdint>
#include <string>

namespace Lumo::Engine
{
class Reflector;
}

namespace Lumo::Game::Objects
{

struct RangeIntValue
{
    std::int32_t Min = 0;
    std::int32_t Max = 0;

    RangeIntValue() = default;
    explicit RangeIntValue(const std::int32_t i_Value) : Min(i_Value), Max(i_Value) {}
    RangeIntValue(const std::int32_t i_Min, const std::int32_t i_Max) : Min(i_Min), Max(i_Max) {}

    // Uniform in [Min, Max] inclusive, drawn anew on each call; bounds given the wrong way round
    // still answer a number between them.
    std::int32_t Value() const;
    RangeIntValue Clone() const { return *this; }
    std::string ToString() const;

    void Reflect(Engine::Reflector& io_Reflector);
};

} // namespace Lumo::Game::Objects
