/*
 * Stateless scalar and vector arithmetic in which the wrapping functions build on one another.
 * PingPong and DeltaAngle go through Repeat, and MoveTowardsAngle turns the result of DeltaAngle
 * into a plain MoveTowards.
 */
#include "engine/math/MathUtils.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

namespace Lumo::Engine::Math
{

float InverseLerp(float i_A, float i_B, float i_Value)
{
    // Equal ends would divide by zero below.
    if (i_A == i_B)
        return 0.0f;
    return Clamp01((i_Value - i_A) / (i_B - i_A));
}

glm::vec3 Lerp(const glm::vec3& i_A, const glm::vec3& i_B, float i_T)
{
    return i_A + (i_B - i_A) * Clamp01(i_T);
}

float MoveTowards(float i_Current, float i_Target, float i_MaxDelta)
{
    if (std::abs(i_Target - i_Current) <= i_MaxDelta)
        return i_Target;
    return i_Current + (i_Target > i_Current ? i_MaxDelta : -i_MaxDelta);
}

glm::vec3 MoveTowards(const glm::vec3& i_Current, const glm::vec3& i_Target, float i_MaxDistanceDelta)
{
    const glm::vec3 toTarget = i_Target - i_Current;
    const float distance = glm::length(toTarget);
    // The zero test matters only for a negative step, which the first test lets through to the
    // division.
    if (distance <= i_MaxDistanceDelta || distance == 0.0f)
        return i_Target;
    return i_Current + toTarget / distance * i_MaxDistanceDelta;
}

float MoveTowardsAngle(float i_Current, float i_Target, float i_MaxDelta)
{
    const float delta = DeltaAngle(i_Current, i_Target);
    if (-i_MaxDelta < delta && delta < i_MaxDelta)
        return i_Target;
    // The result is not wrapped: from 350 toward 10 the delta is 20, so a step of 15 gives 365.
    return MoveTowards(i_Current, i_Current + delta, i_MaxDelta);
}

float Repeat(float i_T, float i_Length)
{
    if (i_Length <= 0.0f)
        return 0.0f;
    // Floor wraps negatives upward: -30 with length 360 gives 330. The clamp catches rounding at
    // the ends.
    return Clamp(i_T - std::floor(i_T / i_Length) * i_Length, 0.0f, i_Length);
}

float PingPong(float i_T, float i_Length)
{
    // With length 3, t = 4 stays 4 in the doubled period and folds back to 3 - |4 - 3| = 2.
    const float t = Repeat(i_T, i_Length * 2.0f);
    return i_Length - std::abs(t - i_Length);
}

float DeltaAngle(float i_Current, float i_Target)
{
    float delta = Repeat(i_Target - i_Current, 360.0f);
    // From 10 to 350 the wrapped difference is 340, which becomes -20.
    if (delta > 180.0f)
        delta -= 360.0f;
    return delta;
}

float RoundHalfToEven(float i_Value)
{
    return std::nearbyint(i_Value);
}

int RoundToInt(float i_Value)
{
    return static_cast<int>(std::nearbyint(i_Value));
}

bool Approximately(float i_A, float i_B)
{
    // The tolerance grows with the larger magnitude, about 0.001 at 1000; the fixed floor lets
    // values near zero match.
    const float scale = std::max({1e-6f * std::max(std::abs(i_A), std::abs(i_B)), 1.1920929e-7f * 8.0f});
    return std::abs(i_B - i_A) < scale;
}

} // namespace Lumo::Engine::Math
