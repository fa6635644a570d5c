#pragma once
// Scalar and vector helpers with the exact semantics the game's rules are written in:
// clamped Lerp/InverseLerp, MoveTowards, Repeat, DeltaAngle (degrees) and banker's rounding.

#include <glm/vec3.hpp>

namespace Lumo::Engine::Math
{

inline constexpr float Pi = 3.14159265358979323846f;
inline constexpr float Deg2Rad = Pi / 180.0f;
inline constexpr float Rad2Deg = 180.0f / Pi;

constexpr float Clamp(float i_Value, float i_Min, float i_Max)
{
    return i_Value < i_Min ? i_Min : (i_Value > i_Max ? i_Max : i_Value);
}
constexpr float Clamp01(float i_Value)
{
    return Clamp(i_Value, 0.0f, 1.0f);
}

// Blend from a to b with t clamped to [0, 1].
constexpr float Lerp(float i_A, float i_B, float i_T)
{
    return i_A + (i_B - i_A) * Clamp01(i_T);
}
constexpr float LerpUnclamped(float i_A, float i_B, float i_T)
{
    return i_A + (i_B - i_A) * i_T;
}
// Where value lies between a and b, clamped to [0, 1]; 0 when a equals b.
float InverseLerp(float i_A, float i_B, float i_Value);

glm::vec3 Lerp(const glm::vec3& i_A, const glm::vec3& i_B, float i_T);

// Moves current toward target by at most maxDelta without overshooting.
float MoveTowards(float i_Current, float i_Target, float i_MaxDelta);
glm::vec3 MoveTowards(const glm::vec3& i_Current, const glm::vec3& i_Target, float i_MaxDistanceDelta);
// Angle version of MoveTowards that goes the short way round (degrees).
float MoveTowardsAngle(float i_Current, float i_Target, float i_MaxDelta);

// Wraps t into [0, length).
float Repeat(float i_T, float i_Length);
// Ping-pongs t between 0 and length.
float PingPong(float i_T, float i_Length);
// Shortest signed difference target - current in degrees, in (-180, 180].
float DeltaAngle(float i_Current, float i_Target);

// Rounds to the nearest integer, halves to the even neighbour (2.5 -> 2, 3.5 -> 4, -2.5 -> -2).
int RoundToInt(float i_Value);
float RoundHalfToEven(float i_Value);

bool Approximately(float i_A, float i_B);

} // namespace Lumo::Engine::Math
