#pragma once
// Rotations in the world's convention: x right, y up, z forward. A positive yaw turns +z toward +x
// (clockwise seen from above). Euler angles are degrees applied roll (z), then pitch (x), then yaw (y).

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace Lumo::Engine::Math
{

inline constexpr glm::vec3 Right{1.0f, 0.0f, 0.0f};
inline constexpr glm::vec3 Up{0.0f, 1.0f, 0.0f};
inline constexpr glm::vec3 Forward{0.0f, 0.0f, 1.0f};

glm::quat Identity();
glm::quat Euler(const glm::vec3& i_Degrees);
inline glm::quat Euler(float i_X, float i_Y, float i_Z)
{
    return Euler(glm::vec3{i_X, i_Y, i_Z});
}
// Euler angles in degrees, each in [0, 360).
glm::vec3 EulerAngles(const glm::quat& i_Rotation);

glm::quat AngleAxis(float i_Degrees, const glm::vec3& i_Axis);
// Rotation whose forward (+z) points along direction and whose up is as close to up as possible.
// A zero direction gives the identity; a direction parallel to up picks a stable up.
glm::quat LookRotation(const glm::vec3& i_Forward, const glm::vec3& i_Up = Up);
// Smallest rotation taking direction from onto direction to.
glm::quat FromToRotation(const glm::vec3& i_From, const glm::vec3& i_To);

// Angle between two rotations in degrees, in [0, 180].
float Angle(const glm::quat& i_A, const glm::quat& i_B);
// Angle between two directions in degrees, in [0, 180].
float Angle(const glm::vec3& i_From, const glm::vec3& i_To);
// Signed angle from one direction to another about an axis, in degrees.
float SignedAngle(const glm::vec3& i_From, const glm::vec3& i_To, const glm::vec3& i_Axis);

// Both blend the short way round and clamp t to [0, 1].
glm::quat Slerp(const glm::quat& i_A, const glm::quat& i_B, float i_T);
glm::quat NLerp(const glm::quat& i_A, const glm::quat& i_B, float i_T);
glm::quat RotateTowards(const glm::quat& i_From, const glm::quat& i_To, float i_MaxDegrees);

// Yaw in degrees of a horizontal direction (0 along +z, 90 along +x).
float Yaw(const glm::vec3& i_Direction);

} // namespace Lumo::Engine::Math
