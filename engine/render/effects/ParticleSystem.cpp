/*
 * Runs a particle effect as a clock that gives birth to particles and a store that holds them, and
 * turns the live ones into camera-facing quads. A frame update or a Simulate call leads to Step,
 * which ages the old particles, then lets the cycle clock emit new ones through EmitAged, each
 * moved ahead by the time it has already lived. The playing, emitting and paused flags decide
 * which of these stages run. Step itself ignores the paused flag; Update is what honours it. The
 * public controls apply to this system and, on request, to the systems below it.
 */
#include "engine/render/effects/ParticleSystem.h"

#include "engine/assets/Reflector.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/effects/EffectBlendNames.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>

namespace Lumo::Engine
{
namespace
{

// A cycle shorter than this is treated as this long, so a zero duration set at run time cannot
// make the clock loop forever.
constexpr float ShortestCycle = 1e-4f;
// Steps whose lengths add up to a whole number of particles in exact arithmetic can fall a rounding
// error short of it in floating point.
constexpr double RateSlack = 1e-6;

Color Multiply(const Color& i_A, const Color& i_B)
{
    return {i_A.r * i_B.r, i_A.g * i_B.g, i_A.b * i_B.b, i_A.a * i_B.a};
}

} // namespace

// The start node is not tested for being active, only its children are. An inactive child ends the
// walk there, so nothing below it is reached.
template <typename Action> void ParticleSystem::VisitActive(Transform& i_Node, Action& i_Action)
{
    for (ParticleSystem* system : i_Node.GetGameObject().GetComponents<ParticleSystem>())
        i_Action(*system);
    for (Transform* child : i_Node.Children())
        if (child->GetGameObject().ActiveInHierarchy())
            VisitActive(*child, i_Action);
}

template <typename Action> void ParticleSystem::ForEachSystem(bool i_WithChildren, Action&& i_Action)
{
    // This system first, then the others on its object and below in tree order.
    i_Action(*this);
    if (!i_WithChildren)
        return;
    auto others = [this, &i_Action](ParticleSystem& io_System)
    {
        if (&io_System != this)
            i_Action(io_System);
    };
    VisitActive(GetTransform(), others);
}

void ParticleSystem::Play(bool i_WithChildren)
{
    // The pause is looked at before the playing flag, so a paused system keeps its clock, delay
    // and particles.
    ForEachSystem(i_WithChildren,
                  [](ParticleSystem& io_System)
                  {
                      if (io_System.m_Paused)
                          io_System.m_Paused = false;
                      else if (!io_System.m_Playing)
                          io_System.Restart();
                  });
}

void ParticleSystem::Pause(bool i_WithChildren)
{
    ForEachSystem(i_WithChildren, [](ParticleSystem& io_System) { io_System.m_Paused = true; });
}

void ParticleSystem::Stop(bool i_WithChildren, ParticleStopBehavior i_Behavior)
{
    ForEachSystem(i_WithChildren,
                  [i_Behavior](ParticleSystem& io_System)
                  {
                      // Particles left alive still age, because Step moves them whether or not the
                      // system plays. The pause has to go too: Update would freeze them, and the
                      // next Play would resume instead of restarting.
                      io_System.m_Playing = false;
                      io_System.m_Emitting = false;
                      io_System.m_Paused = false;
                      if (i_Behavior == ParticleStopBehavior::StopEmittingAndClear)
                          io_System.m_Particles.Clear();
                  });
}

void ParticleSystem::Clear(bool i_WithChildren)
{
    ForEachSystem(i_WithChildren, [](ParticleSystem& io_System) { io_System.m_Particles.Clear(); });
}

void ParticleSystem::Simulate(float i_Seconds, bool i_WithChildren, bool i_Restart)
{
    ForEachSystem(i_WithChildren,
                  [i_Seconds, i_Restart](ParticleSystem& io_System)
                  {
                      // Restart leaves the store alone, so the old particles are cleared
                      // separately.
                      if (i_Restart)
                      {
                          io_System.m_Particles.Clear();
                          io_System.Restart();
                      }
                      // Set after Restart, which lifts the pause. From here on Update leaves the
                      // system alone until Play or Stop.
                      io_System.m_Paused = true;
                      io_System.Step(i_Seconds);
                  });
}

void ParticleSystem::Emit(std::int32_t i_Count)
{
    // The limit may have changed since the last step, and the loop below relies on the store's
    // capacity to know when to end. A zero or negative count emits nothing.
    EnsureCapacity();
    const glm::vec3 gravity = GravityInSimulationSpace();
    for (std::int32_t i = 0; i < i_Count && !m_Particles.Full(); ++i)
        EmitAged(0.0f, gravity);
}

bool ParticleSystem::IsAlive(bool i_WithChildren) const
{
    if (m_Playing || m_Particles.Count() > 0)
        return true;
    if (!i_WithChildren)
        return false;
    // Each visited system is asked about itself only, since the visit already covers the tree.
    // This system comes up again in it, with the same negative answer.
    bool alive = false;
    // The visit does not change anything; it is shared with the mutating calls.
    auto check = [&alive](ParticleSystem& i_System) { alive = alive || i_System.IsAlive(false); };
    VisitActive(GetTransform(), check);
    return alive;
}

void ParticleSystem::OnEnable()
{
    if (m_Main.PlayOnAwake)
        Play(false);
}

void ParticleSystem::OnDisable()
{
    // Stopping also drops the pause, so enabling the object again with PlayOnAwake starts a new
    // cycle.
    Stop(false, ParticleStopBehavior::StopEmittingAndClear);
}

void ParticleSystem::Update()
{
    if (!m_Paused)
        Step(m_Main.UseUnscaledTime ? Time::UnscaledDeltaTime() : Time::DeltaTime());
}

// Only the clock and the flags start over. Particles that outlived an earlier stop stay in the
// store and live on beside the new ones.
void ParticleSystem::Restart()
{
    m_Playing = true;
    m_Emitting = true;
    m_Paused = false;
    m_Time = 0.0f;
    m_DelayLeft = m_Main.StartDelay;
    m_RateAccumulator = 0.0;
}

void ParticleSystem::Step(float i_Seconds)
{
    EnsureCapacity();
    if (i_Seconds > 0.0f)
    {
        const glm::vec3 gravity = GravityInSimulationSpace();
        // The old particles move first, so that those born in this step are not moved twice.
        AgeParticles(i_Seconds, gravity);
        if (m_Playing && m_Emitting)
            RunCycleClock(i_Seconds, gravity);
    }
    // Tested after emission, so particles born in the final span of a cycle keep the system
    // playing until they die.
    if (m_Playing && !m_Emitting && m_Particles.Count() == 0)
        m_Playing = false;
}

void ParticleSystem::AgeParticles(float i_Seconds, glm::vec3 i_Gravity)
{
    // Constant acceleration is integrated exactly, so the step length does not alter the path.
    // With a pull of 10, one step of 1 s falls 5; two of 0.5 s fall 1.25 and 3.75, again 5. This
    // needs the position to be moved with the old velocity, before the gain is added.
    const glm::vec3 drop = 0.5f * i_Gravity * i_Seconds * i_Seconds;
    const glm::vec3 gain = i_Gravity * i_Seconds;
    std::size_t i = 0;
    while (i < m_Particles.Count())
    {
        float& age = m_Particles.Ages()[i];
        age += i_Seconds;
        if (age >= m_Particles.Lifetimes()[i])
        {
            m_Particles.Remove(i); // the last particle moves here and is looked at next
            continue;
        }
        glm::vec3& velocity = m_Particles.Velocities()[i];
        m_Particles.Positions()[i] += velocity * i_Seconds + drop;
        velocity += gain;
        ++i;
    }
}

void ParticleSystem::RunCycleClock(float i_Seconds, glm::vec3 i_Gravity)
{
    float left = i_Seconds;
    // The delay uses up the step first: with 0.5 s left to wait, a step of 0.7 s leaves 0.2 s for
    // the cycle. Only Restart refills it, so later loops begin without a wait.
    if (m_DelayLeft > 0.0f)
    {
        const float waited = std::min(left, m_DelayLeft);
        m_DelayLeft -= waited;
        left -= waited;
    }
    const float duration = std::max(m_Main.Duration, ShortestCycle);
    // Each pass covers the part of the step that lies in one cycle, so a long step can cross
    // several. With a looping duration of 1 s, 2.5 s from the start run as spans of 1, 1 and 0.5.
    while (left > 0.0f && m_Emitting)
    {
        const float from = m_Time;
        const float span = std::min(left, duration - from);
        const float to = from + span;
        // Whatever is born inside this span also lives through the rest of the step.
        const float after = left - span;
        if (m_Emission.Enabled)
        {
            // The range includes its start and excludes its end, so a burst on the border of two
            // steps fires once. With a duration of 1 s, a step of 0.3 s from 0.9 gives a span of
            // 0.1 and 0.2 after it; a burst at 0.95 is then born 0.25 s old.
            for (const ParticleBurst& burst : m_Emission.Bursts)
                if (burst.Time >= from && burst.Time < to)
                    for (std::int32_t n = 0; n < burst.Count && !m_Particles.Full(); ++n)
                        EmitAged(to - burst.Time + after, i_Gravity);
            const double rate = m_Emission.RateOverTime;
            if (rate > 0.0)
            {
                m_RateAccumulator += static_cast<double>(span) * rate;
                // The slack keeps 50 steps of 0.02 s at 10 per second from making 9.
                while (m_RateAccumulator >= 1.0 - RateSlack)
                {
                    // What remains in the count tells how long ago the particle was due. At 10 per
                    // second, 0.25 s makes 2.5: the first birth leaves 1.5 and is 0.15 s old, the
                    // second leaves 0.5 and is 0.05 s old. The slack can leave the count just
                    // below zero, hence the floor. When the store is full the due particle is
                    // dropped, not saved for later.
                    m_RateAccumulator -= 1.0;
                    // The particle was due when the count crossed a whole number.
                    if (!m_Particles.Full())
                        EmitAged(static_cast<float>(std::max(m_RateAccumulator, 0.0) / rate) + after,
                                 i_Gravity);
                }
            }
        }
        m_Time = to;
        left = after;
        if (m_Time >= duration)
        {
            if (m_Main.Looping)
                m_Time = 0.0f;
            else
            {
                m_Time = duration;
                m_Emitting = false;
            }
        }
    }
}

void ParticleSystem::EmitAged(float i_Age, glm::vec3 i_Gravity)
{
    glm::vec3 position;
    glm::vec3 direction;
    m_Shape.Sample(position, direction);
    ParticleStart start;
    start.Lifetime = m_Main.StartLifetime.Draw();
    start.Velocity = direction * m_Main.StartSpeed.Draw();
    const float size = m_Main.StartSize.Draw();
    start.Size = {size * m_Main.StartSizeAxes.x, size * m_Main.StartSizeAxes.y};
    // The angle is drawn in degrees and kept as cosine and sine, so drawing needs no trigonometry
    // per particle.
    const float turn = glm::radians(m_Main.StartRotation.Draw());
    start.Turn = {std::cos(turn), std::sin(turn)};
    start.Tint = m_Main.StartColor.Draw();
    // This also refuses a zero lifetime at age zero, so each stored lifetime is above zero and
    // AppendEffects can divide by it.
    if (i_Age >= start.Lifetime)
        return; // born and gone inside one step
    if (m_Main.SimulationSpace == ParticleSpace::World)
    {
        // The object's present pose is used, even for a particle that was due earlier in the step.
        position = GetTransform().TransformPoint(position);
        start.Velocity = GetTransform().TransformDirection(start.Velocity);
    }
    // The same motion as in AgeParticles, over the time already lived. The position must come
    // first, as it needs the velocity at birth.
    start.Position = position + start.Velocity * i_Age + 0.5f * i_Gravity * i_Age * i_Age;
    start.Velocity += i_Gravity * i_Age;
    const std::size_t index = m_Particles.Add(start);
    if (index < m_Particles.Capacity())
        m_Particles.Ages()[index] = i_Age;
}

void ParticleSystem::EnsureCapacity()
{
    // Clamping comes before the cast, which would turn a negative limit into a huge size.
    const auto wanted = static_cast<std::size_t>(
        std::clamp(m_Main.MaxParticles, std::int32_t{0}, ParticleMainSettings::LargestMaxParticles));
    if (m_Particles.Capacity() != wanted)
        m_Particles.SetCapacity(wanted);
}

glm::vec3 ParticleSystem::GravityInSimulationSpace() const
{
    const glm::vec3 gravity(0.0f, -ParticleMainSettings::Gravity * m_Main.GravityModifier, 0.0f);
    if (m_Main.SimulationSpace == ParticleSpace::World || m_Main.GravityModifier == 0.0f)
        return gravity;
    // Gravity pulls down in the world whichever way the object is turned.
    return GetTransform().InverseTransformDirection(gravity);
}

void ParticleSystem::AppendEffects(const Camera& i_Camera, EffectDrawList& io_List) const
{
    if (m_Particles.Count() == 0 || !IsActiveAndEnabled())
        return;
    // All quads share the camera's right and up axes, so they lie parallel to the image plane
    // wherever they are.
    const glm::quat view = i_Camera.GetTransform().Rotation();
    const glm::vec3 right = view * glm::vec3(1.0f, 0.0f, 0.0f);
    const glm::vec3 up = view * glm::vec3(0.0f, 1.0f, 0.0f);
    const bool local = m_Main.SimulationSpace == ParticleSpace::Local;
    const glm::mat4& toWorld = GetTransform().LocalToWorldMatrix();
    const bool sizeCurve = !m_SizeOverLifetime.Empty();
    const bool colourGradient = !m_ColorOverLifetime.Empty();

    const auto positions = m_Particles.Positions();
    const auto ages = m_Particles.Ages();
    const auto lifetimes = m_Particles.Lifetimes();
    const auto sizes = m_Particles.Sizes();
    const auto turns = m_Particles.Turns();
    const auto tints = m_Particles.Tints();
    for (std::size_t i = 0; i < positions.size(); ++i)
    {
        const float life = ages[i] / lifetimes[i];
        // The matrix moves only the centre. The object's scale spreads local particles apart but
        // does not enlarge their quads.
        const glm::vec3 centre = local ? glm::vec3(toWorld * glm::vec4(positions[i], 1.0f)) : positions[i];
        const glm::vec2 half = 0.5f * sizes[i] * (sizeCurve ? m_SizeOverLifetime.Evaluate(life) : 1.0f);
        const Color tint = colourGradient ? Multiply(tints[i], m_ColorOverLifetime.Evaluate(life)) : tints[i];
        // A positive turn is counter-clockwise on screen.
        const glm::vec2 turn = turns[i];
        // The turn holds cosine and sine. At 90 degrees it is (0, 1), so across points up and
        // along points left.
        const glm::vec3 across = (right * turn.x + up * turn.y) * half.x;
        const glm::vec3 along = (up * turn.x - right * turn.y) * half.y;
        io_List.AddQuad({centre - across - along, {0.0f, 0.0f}, tint},
                        {centre + across - along, {1.0f, 0.0f}, tint},
                        {centre + across + along, {1.0f, 1.0f}, tint},
                        {centre - across + along, {0.0f, 1.0f}, tint}, EffectTexture::SoftDisc, m_Blend);
    }
}

// Only the settings are listed; the clock, the flags and the live particles are run-time state and
// stay out.
void ParticleSystem::Reflect(Reflector& io_Reflector)
{
    io_Reflector.Field("m_Main", m_Main);
    io_Reflector.Field("m_Emission", m_Emission);
    io_Reflector.Field("m_Shape", m_Shape);
    io_Reflector.Field("m_SizeOverLifetime", m_SizeOverLifetime);
    io_Reflector.Field("m_ColorOverLifetime", m_ColorOverLifetime);
    io_Reflector.Field("m_Blend", m_Blend);
}

} // namespace Lumo::Engine
