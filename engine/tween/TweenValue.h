#pragma once
// The value types a getter-and-setter tween can drive, and how each packs into the vec4 that every
// tween stores (unused components stay 0).

#include "engine/math/Color.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace Lumo::Engine
{

template <typename T> struct TweenValue; // only the specialisations below exist

template <> struct TweenValue<float>
{
    static glm::vec4 Pack(float i_Value) { return {i_Value, 0.0f, 0.0f, 0.0f}; }
    static float Unpack(const glm::vec4& i_Value) { return i_Value.x; }
};

template <> struct TweenValue<glm::vec2>
{
    static glm::vec4 Pack(const glm::vec2& i_Value) { return {i_Value, 0.0f, 0.0f}; }
    static glm::vec2 Unpack(const glm::vec4& i_Value) { return {i_Value.x, i_Value.y}; }
};

template <> struct TweenValue<glm::vec3>
{
    static glm::vec4 Pack(const glm::vec3& i_Value) { return {i_Value, 0.0f}; }
    static glm::vec3 Unpack(const glm::vec4& i_Value) { return {i_Value.x, i_Value.y, i_Value.z}; }
};

template <> struct TweenValue<glm::vec4>
{
    static glm::vec4 Pack(const glm::vec4& i_Value) { return i_Value; }
    static glm::vec4 Unpack(const glm::vec4& i_Value) { return i_Value; }
};

template <> struct TweenValue<Color>
{
    static glm::vec4 Pack(const Color& i_Value) { return i_Value.ToVec4(); }
    static Color Unpack(const glm::vec4& i_Value) { return Color(i_Value); }
};

} // namespace Lumo::Engine
