/*
 * Reflects the settings of a particle effect, checks them, and picks where and in which direction
 * a particle is born. Each Reflect passes its fields to the reflector first and tests them
 * afterwards, only if the reflector writes. Sample works in a local frame whose forward is +z,
 * then applies the shape's rotation and offset. Its random numbers come from the presentation
 * stream, so the number and order of draws affect whatever is drawn next.
 */
#include "engine/render/effects/ParticleSettings.h"

#include "engine/assets/Reflector.h"
#include "engine/core/Random.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>
#include <glm/gtc/constants.hpp>
#include <string_view>

namespace Lumo::Engine
{
namespace
{

glm::vec3 RandomDirection()
{
    // A uniform height with a uniform angle covers the sphere evenly, without crowding at the
    // poles; a z of 0.6 gives a ring of radius 0.8.
    const float z = Random::PresentationRange(-1.0f, 1.0f);
    const float angle = Random::PresentationRange(0.0f, glm::two_pi<float>());
    const float ring = std::sqrt(std::max(0.0f, 1.0f - z * z));
    return {ring * std::cos(angle), ring * std::sin(angle), z};
}

void CheckRange(Reflector& io_Reflector, std::string_view i_Name, const FloatRange& i_Range, float i_Lowest)
{
    // The negated test also rejects NaN, which fails every comparison.
    if (!(i_Range.Min >= i_Lowest && i_Range.Max >= i_Lowest))
        io_Reflector.Fail(fmt::format("expected {}.Min and {}.Max of {} or more", i_Name, i_Name, i_Lowest));
}

} // namespace

void ParticleMainSettings::Reflect(Reflector& io_Reflector)
{
    io_Reflector.Field("Duration", Duration);
    io_Reflector.Field("Looping", Looping);
    io_Reflector.Field("StartDelay", StartDelay);
    io_Reflector.Field("StartLifetime", StartLifetime);
    io_Reflector.Field("StartSpeed", StartSpeed);
    io_Reflector.Field("StartSize", StartSize);
    io_Reflector.Field("StartSizeAxes", StartSizeAxes);
    io_Reflector.Field("StartRotation", StartRotation);
    io_Reflector.Field("StartColor", StartColor);
    io_Reflector.Field("GravityModifier", GravityModifier);
    io_Reflector.Field("SimulationSpace", SimulationSpace);
    io_Reflector.Field("UseUnscaledTime", UseUnscaledTime);
    io_Reflector.Field("MaxParticles", MaxParticles);
    io_Reflector.Field("PlayOnAwake", PlayOnAwake);
    if (!io_Reflector.Writes())
        return;
    // The chain reports only the first problem found here; the ranges are looked at once these
    // three fields pass.
    if (!(Duration > 0.0f))
        io_Reflector.Fail("expected Duration above 0");
    else if (!(StartDelay >= 0.0f))
        io_Reflector.Fail("expected StartDelay of 0 or more");
    else if (MaxParticles < 0 || MaxParticles > LargestMaxParticles)
        io_Reflector.Fail(fmt::format("expected MaxParticles within [0, {}]", LargestMaxParticles));
    else
    {
        // StartSpeed and StartRotation are left unchecked, so negative values load.
        CheckRange(io_Reflector, "StartLifetime", StartLifetime, 0.0f);
        CheckRange(io_Reflector, "StartSize", StartSize, 0.0f);
    }
}

void ParticleBurst::Reflect(Reflector& io_Reflector)
{
    io_Reflector.Field("Time", Time);
    io_Reflector.Field("Count", Count);
    if (io_Reflector.Writes() && (Count < 0 || !(Time >= 0.0f)))
        io_Reflector.Fail("expected Time and Count of 0 or more");
}

void ParticleEmission::Reflect(Reflector& io_Reflector)
{
    io_Reflector.Field("Enabled", Enabled);
    io_Reflector.Field("RateOverTime", RateOverTime);
    io_Reflector.Field("Bursts", Bursts);
    if (io_Reflector.Writes() && !(RateOverTime >= 0.0f))
        io_Reflector.Fail("expected RateOverTime of 0 or more");
}

void ParticleShape::Sample(glm::vec3& o_Position, glm::vec3& o_Direction) const
{
    if (!Enabled)
    {
        // A disabled shape skips Rotation and Offset as well, giving the local origin and plain
        // +z.
        o_Position = glm::vec3(0.0f);
        o_Direction = {0.0f, 0.0f, 1.0f};
        return;
    }
    glm::vec3 position(0.0f);
    glm::vec3 direction(0.0f, 0.0f, 1.0f);
    switch (Type)
    {
    case ParticleShapeType::Point:
        direction = RandomDirection();
        break;
    case ParticleShapeType::Sphere:
    case ParticleShapeType::Hemisphere:
        direction = RandomDirection();
        // Mirroring the lower half upwards keeps the spread even and needs no further draw.
        if (Type == ParticleShapeType::Hemisphere)
            direction.z = std::abs(direction.z);
        // The cube root spreads births evenly through the ball's volume.
        position = direction * (Radius * std::cbrt(Random::PresentationRange(0.0f, 1.0f)));
        break;
    case ParticleShapeType::Cone:
    {
        // Births spread evenly over the base disc; a particle born further out leans further, so
        // the edge of the disc carries the full opening angle.
        const float reach = std::sqrt(Random::PresentationRange(0.0f, 1.0f));
        const float around = Random::PresentationRange(0.0f, glm::two_pi<float>());
        position = glm::vec3(std::cos(around), std::sin(around), 0.0f) * (Radius * reach);
        // With Angle 30, a draw of 0.25 gives a reach of 0.5 and a lean of 15 degrees. At Radius 0
        // all births share one point, so the lean takes a draw of its own.
        const float lean =
            glm::radians(Angle) * (Radius > 0.0f ? reach : std::sqrt(Random::PresentationRange(0.0f, 1.0f)));
        direction = {std::sin(lean) * std::cos(around), std::sin(lean) * std::sin(around), std::cos(lean)};
        break;
    }
    case ParticleShapeType::Box:
        // BoxSize holds full edge lengths: 2 spans -1 to 1. The direction stays +z for every
        // birth, and the braces fix the draw order as x, y, z.
        position = {Random::PresentationRange(-0.5f, 0.5f) * BoxSize.x,
                    Random::PresentationRange(-0.5f, 0.5f) * BoxSize.y,
                    Random::PresentationRange(-0.5f, 0.5f) * BoxSize.z};
        break;
    }
    // Offset is added after the turn, so Rotation does not move it; the direction is only turned.
    o_Position = Rotation * position + Offset;
    o_Direction = Rotation * direction;
}

void ParticleShape::Reflect(Reflector& io_Reflector)
{
    io_Reflector.Field("Enabled", Enabled);
    io_Reflector.Field("Type", Type);
    io_Reflector.Field("Radius", Radius);
    io_Reflector.Field("Angle", Angle);
    io_Reflector.Field("BoxSize", BoxSize);
    io_Reflector.Field("Offset", Offset);
    io_Reflector.Field("Rotation", Rotation);
    if (!io_Reflector.Writes())
        return;
    if (!(Radius >= 0.0f))
        io_Reflector.Fail("expected Radius of 0 or more");
    else if (!(Angle >= 0.0f && Angle <= 90.0f))
        io_Reflector.Fail("expected Angle within [0, 90] degrees");
}

} // namespace Lumo::Engine
