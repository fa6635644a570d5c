#pragma once
// An RGBA colour with float channels in [0, 1] (values outside are allowed while blending).
// Materials, interface images, texts, particles and the tween library all speak this type.

#include <glm/vec4.hpp>

namespace Lumo::Engine
{

struct Color
{
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 1.0f;

    constexpr Color() = default;
    constexpr Color(float i_R, float i_G, float i_B, float i_A = 1.0f) : r(i_R), g(i_G), b(i_B), a(i_A) {}
    explicit constexpr Color(const glm::vec4& i_Value)
        : r(i_Value.x), g(i_Value.y), b(i_Value.z), a(i_Value.w)
    {
    }

    constexpr glm::vec4 ToVec4() const { return {r, g, b, a}; }
    constexpr Color WithAlpha(float i_Alpha) const { return {r, g, b, i_Alpha}; }

    // Unclamped linear blend; callers clamp t where the blend must stay between the two colours.
    static constexpr Color LerpUnclamped(const Color& i_From, const Color& i_To, float i_T)
    {
        return {i_From.r + (i_To.r - i_From.r) * i_T, i_From.g + (i_To.g - i_From.g) * i_T,
                i_From.b + (i_To.b - i_From.b) * i_T, i_From.a + (i_To.a - i_From.a) * i_T};
    }

    friend constexpr bool operator==(const Color&, const Color&) = default;
    // Channel by channel (a tint applied to a colour).
    friend constexpr Color operator*(const Color& i_A, const Color& i_B)
    {
        return {i_A.r * i_B.r, i_A.g * i_B.g, i_A.b * i_B.b, i_A.a * i_B.a};
    }

    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
};

} // namespace Lumo::Engine
