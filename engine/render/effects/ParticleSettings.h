#pragma once
// The designer's records of a particle system, grouped as designers think of them: the main
// settings (how long, how many, how particles start), emission (a steady rate and bursts at
// times) and the shape particles leave from. The records are plain values: the system reads them
// on every step, so a change made at run time (a new start colour, a burst count) takes effect on
// the next emission.

#include "engine/assets/EnumNames.h"
#include "engine/render/effects/MinMaxValues.h"

#include <cstdint>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <vector>

namespace Lumo::Engine
{

class Reflector;

enum class ParticleSpace
{
    Local, // particles move with the object (a muzzle flash on a moving gun)
    World  // particles stay where they were born (smoke left behind)
};
LUMO_ENUM_NAMES(ParticleSpace, Local, World)

struct ParticleMainSettings
{
    static constexpr std::int32_t LargestMaxParticles = 100000;
    // Earth's gravity; GravityModifier scales it.
    static constexpr float Gravity = 9.81f;

    float Duration = 5.0f; // seconds of one cycle; bursts and the rate run on this clock
    bool Looping = true;
    float StartDelay = 0.0f; // seconds after Play before the first cycle starts
    FloatRange StartLifetime = FloatRange::Constant(5.0f);
    FloatRange StartSpeed = FloatRange::Constant(5.0f);
    FloatRange StartSize = FloatRange::Constant(1.0f);
    // Multiplies the drawn size per axis (x the quad's width, y its height; z is kept for data
    // that scales all three).
    glm::vec3 StartSizeAxes{1.0f};
    FloatRange StartRotation = FloatRange::Constant(0.0f); // degrees, about the view axis
    ColorRange StartColor;
    float GravityModifier = 0.0f;
    ParticleSpace SimulationSpace = ParticleSpace::Local;
    bool UseUnscaledTime = false;
    std::int32_t MaxParticles = 1000;
    bool PlayOnAwake = true;

    // Fails the load on a duration that is not positive, a negative delay, lifetime, size or
    // speed range that makes no sense, or a particle limit outside [0, LargestMaxParticles].
    void Reflect(Reflector& io_Reflector);
};

struct ParticleBurst
{
    float Time = 0.0f; // seconds into the cycle
    std::int32_t Count = 30;

    void Reflect(Reflector& io_Reflector);
};

struct ParticleEmission
{
    bool Enabled = true;
    float RateOverTime = 10.0f; // particles per second
    std::vector<ParticleBurst> Bursts;

    void Reflect(Reflector& io_Reflector);
};

enum class ParticleShapeType
{
    Point,      // from the origin, in every direction
    Sphere,     // from inside a ball, outwards
    Hemisphere, // the upper half of the ball (towards the shape's +z)
    Cone,       // from a disc of Radius, spreading by Angle around the shape's +z
    Box         // from inside a box, along the shape's +z
};
LUMO_ENUM_NAMES(ParticleShapeType, Point, Sphere, Hemisphere, Cone, Box)

struct ParticleShape
{
    bool Enabled = true;
    ParticleShapeType Type = ParticleShapeType::Cone;
    float Radius = 1.0f;
    float Angle = 25.0f; // degrees: the cone's half opening
    glm::vec3 BoxSize{1.0f};
    glm::vec3 Offset{0.0f};                     // from the object's origin, in its space
    glm::quat Rotation{1.0f, 0.0f, 0.0f, 0.0f}; // turns the shape's +z (Euler degrees in files)

    // A birth point and a unit direction in the object's space. A disabled shape emits from the
    // origin along +z.
    void Sample(glm::vec3& o_Position, glm::vec3& o_Direction) const;

    void Reflect(Reflector& io_Reflector);
};

} // namespace Lumo::Engine
