#pragma once
// Values a designer gives either as one number (or colour) or as a range drawn from per particle:
// start lifetime, speed, size and rotation, and the start colour. Draws come from the engine
// Random's presentation stream: a seeded run replays exactly, and adding or changing an effect
// never moves the stream the game plays by.

#include "engine/assets/EnumNames.h"
#include "engine/math/Color.h"

namespace Lumo::Engine
{

class Reflector;

// Uniform in [Min, Max]; Min == Max gives a constant (and draws nothing, so adding a constant
// field never shifts the random sequence of a replay).
struct FloatRange
{
    float Min = 0.0f;
    float Max = 0.0f;

    static constexpr FloatRange Constant(float i_Value) { return {i_Value, i_Value}; }
    float Draw() const;
    bool IsConstant() const { return Min == Max; }

    void Reflect(Reflector& io_Reflector);
    friend bool operator==(const FloatRange&, const FloatRange&) = default;
};

enum class ColorRangeMode
{
    Constant,        // always Max
    RandomBetweenTwo // a uniform blend between Min and Max, one draw per particle
};
LUMO_ENUM_NAMES(ColorRangeMode, Constant, RandomBetweenTwo)

struct ColorRange
{
    ColorRangeMode Mode = ColorRangeMode::Constant;
    Color Min = Color::White();
    Color Max = Color::White();

    static constexpr ColorRange Constant(Color i_Color)
    {
        return {ColorRangeMode::Constant, i_Color, i_Color};
    }
    static constexpr ColorRange Between(Color i_A, Color i_B)
    {
        return {ColorRangeMode::RandomBetweenTwo, i_A, i_B};
    }
    Color Draw() const;

    void Reflect(Reflector& io_Reflector);
    friend bool operator==(const ColorRange&, const ColorRange&) = default;
};

} // namespace Lumo::Engine
