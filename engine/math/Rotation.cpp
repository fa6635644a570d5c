/*
 * Builds, compares and blends quaternions, taking and giving angles in degrees while the
 * trigonometry runs in radians. Zero-length vectors yield the identity or a zero angle instead of
 * a division by zero. EulerAngles undoes Euler, so the two must keep the same order of turns.
 * RotateTowards measures with Angle and then moves with Slerp.
 */
#include "engine/math/Rotation.h"

#include "engine/math/MathUtils.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>

namespace Lumo::Engine::Math
{

glm::quat Identity()
{
    return glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
}

glm::quat AngleAxis(float i_Degrees, const glm::vec3& i_Axis)
{
    const float length = glm::length(i_Axis);
    if (length == 0.0f)
        return Identity();
    // glm expects a unit axis, so callers may pass one of any other length.
    return glm::angleAxis(i_Degrees * Deg2Rad, i_Axis / length);
}

glm::quat Euler(const glm::vec3& i_Degrees)
{
    // Roll first, then pitch, then yaw: q = yaw * pitch * roll.
    return AngleAxis(i_Degrees.y, Up) * AngleAxis(i_Degrees.x, Right) * AngleAxis(i_Degrees.z, Forward);
}

namespace
{
float Wrap360(float i_Degrees)
{
    // fmod keeps the sign of its input, so -90 stays -90 and needs the full turn added to become
    // 270.
    float wrapped = std::fmod(i_Degrees, 360.0f);
    if (wrapped < 0.0f)
        wrapped += 360.0f;
    // Adding 360 to a tiny negative such as -1e-6 rounds to exactly 360, which would fall outside
    // [0, 360).
    return wrapped >= 360.0f ? 0.0f : wrapped;
}
} // namespace

glm::vec3 EulerAngles(const glm::quat& i_Rotation)
{
    const glm::mat3 m = glm::mat3_cast(glm::normalize(i_Rotation));
    // For R = Ry * Rx * Rz: m[2][1] (column z, row y) = -sin(pitch).
    const float sinPitch = std::clamp(-m[2][1], -1.0f, 1.0f);
    float pitch = std::asin(sinPitch);
    float yaw = 0.0f;
    float roll = 0.0f;
    // Near straight up or down the atan2 arguments below both shrink toward zero and yaw and roll
    // can't be told apart. The limit lies at a pitch of about 89.2 degrees, beyond which pitch
    // snaps to 90.
    if (std::abs(sinPitch) < 0.9999f)
    {
        // Both arguments carry the same factor cos(pitch), which is positive here and cancels out;
        // the roll line relies on the same.
        yaw = std::atan2(m[2][0], m[2][2]);
        roll = std::atan2(m[0][1], m[1][1]);
    }
    else
    {
        // Gimbal lock: put the whole turn into yaw.
        yaw = std::atan2(-m[0][2], m[0][0]);
        roll = 0.0f;
        pitch = sinPitch > 0.0f ? Pi / 2.0f : -Pi / 2.0f;
    }
    // Wrapping means a downward or upward tilt of -90 comes back as 270.
    return {Wrap360(pitch * Rad2Deg), Wrap360(yaw * Rad2Deg), Wrap360(roll * Rad2Deg)};
}

glm::quat LookRotation(const glm::vec3& i_Forward, const glm::vec3& i_Up)
{
    const float length = glm::length(i_Forward);
    if (length < 1e-6f)
        return Identity();
    const glm::vec3 forward = i_Forward / length;
    glm::vec3 right = glm::cross(i_Up, forward);
    if (glm::length(right) < 1e-6f)
    {
        // Looking straight along up: any right perpendicular to forward will do; keep it stable.
        right = glm::cross(std::abs(forward.y) < 0.99f ? Up : Forward, forward);
    }
    // The cross product shortens as i_Up nears forward, so it needs scaling. The up vector below
    // doesn't: it is the product of two perpendicular unit vectors.
    right = glm::normalize(right);
    const glm::vec3 up = glm::cross(forward, right);
    const glm::mat3 basis(right, up, forward);
    return glm::normalize(glm::quat_cast(basis));
}

glm::quat FromToRotation(const glm::vec3& i_From, const glm::vec3& i_To)
{
    const float fromLength = glm::length(i_From);
    const float toLength = glm::length(i_To);
    if (fromLength < 1e-6f || toLength < 1e-6f)
        return Identity();
    const glm::vec3 from = i_From / fromLength;
    const glm::vec3 to = i_To / toLength;
    const float cosine = std::clamp(glm::dot(from, to), -1.0f, 1.0f);
    // For opposite directions both 1 + cosine and the cross product vanish, leaving the half-way
    // quaternion no axis. Half a turn about any perpendicular axis does the job.
    if (cosine < -0.999999f)
    {
        glm::vec3 axis = glm::cross(Right, from);
        // The cross product with Right is zero when from lies along x, so Up takes its place.
        if (glm::length(axis) < 1e-6f)
            axis = glm::cross(Up, from);
        return glm::angleAxis(Pi, glm::normalize(axis));
    }
    // Half-way quaternion: (1 + cos, from x to) normalised is the rotation by the full angle.
    return glm::normalize(glm::quat(1.0f + cosine, glm::cross(from, to)));
}

float Angle(const glm::quat& i_A, const glm::quat& i_B)
{
    // q and -q are the same rotation, hence the absolute value; the minimum keeps rounding from
    // pushing acos out of its domain.
    const float dot = std::min(std::abs(glm::dot(glm::normalize(i_A), glm::normalize(i_B))), 1.0f);
    // Angles below roughly 0.16 degrees count as zero, which also makes RotateTowards finish on
    // its target.
    return dot > 1.0f - 1e-6f ? 0.0f : std::acos(dot) * 2.0f * Rad2Deg;
}

float Angle(const glm::vec3& i_From, const glm::vec3& i_To)
{
    const float denominator = std::sqrt(glm::dot(i_From, i_From) * glm::dot(i_To, i_To));
    if (denominator < 1e-15f)
        return 0.0f;
    return std::acos(std::clamp(glm::dot(i_From, i_To) / denominator, -1.0f, 1.0f)) * Rad2Deg;
}

float SignedAngle(const glm::vec3& i_From, const glm::vec3& i_To, const glm::vec3& i_Axis)
{
    const float unsignedAngle = Angle(i_From, i_To);
    // From +z to +x about Up the cross product points along +y, giving +90. A zero product counts
    // as positive.
    const float sign = glm::dot(i_Axis, glm::cross(i_From, i_To)) < 0.0f ? -1.0f : 1.0f;
    return unsignedAngle * sign;
}

glm::quat Slerp(const glm::quat& i_A, const glm::quat& i_B, float i_T)
{
    glm::quat b = i_B;
    // Negating one end keeps its rotation but puts it in the same half of the sphere, so the blend
    // takes the shorter arc.
    if (glm::dot(i_A, b) < 0.0f)
        b = -b;
    return glm::normalize(glm::slerp(i_A, b, Clamp01(i_T)));
}

glm::quat NLerp(const glm::quat& i_A, const glm::quat& i_B, float i_T)
{
    glm::quat b = i_B;
    if (glm::dot(i_A, b) < 0.0f)
        b = -b;
    const float t = Clamp01(i_T);
    // A straight blend scaled back to unit length follows the same arc as Slerp, but not at
    // constant speed.
    return glm::normalize(i_A * (1.0f - t) + b * t);
}

glm::quat RotateTowards(const glm::quat& i_From, const glm::quat& i_To, float i_MaxDegrees)
{
    const float angle = Angle(i_From, i_To);
    if (angle == 0.0f)
        return i_To;
    // With 90 degrees to go and a step of 30, t is 1/3. A negative step is clamped to 0 in Slerp
    // and leaves the rotation in place.
    return Slerp(i_From, i_To, std::min(1.0f, i_MaxDegrees / angle));
}

float Yaw(const glm::vec3& i_Direction)
{
    // Passing x before z measures from +z toward +x, so (-1, 0, 0) gives -90, wrapped to 270. The
    // y part is ignored.
    return Wrap360(std::atan2(i_Direction.x, i_Direction.z) * Rad2Deg);
}

} // namespace Lumo::Engine::Math
