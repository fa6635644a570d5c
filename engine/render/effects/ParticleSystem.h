#pragma once
// A particle effect: particles born from a shape at a steady rate and in bursts over a cycle,
// moving in a straight line under optional gravity, growing and fading over their life, drawn as
// camera-facing soft discs. It steps in its per-frame call on scaled or real time; Simulate steps
// it by a given length instead and leaves it paused, for code that drives it on its own clock
// (the physics step). An effect made of several systems (fire, smoke and sparks under one
// object) is played, stopped and simulated as one through the withChildren arguments.
//
// States: playing (the cycle clock runs and emits, until stopped or, without looping, until the
// cycle has ended and its last particle has died), paused (nothing moves except through
// Simulate), stopped. Particles outlive a stop unless it clears them.

#include "engine/core/Component.h"
#include "engine/render/EffectDrawList.h"
#include "engine/render/EffectSource.h"
#include "engine/render/effects/ColorGradient.h"
#include "engine/render/effects/FloatCurve.h"
#include "engine/render/effects/ParticleSettings.h"
#include "engine/render/effects/ParticleStore.h"

#include <cstdint>
#include <glm/vec3.hpp>

namespace Lumo::Engine
{

class Reflector;

enum class ParticleStopBehavior
{
    StopEmitting,        // live particles run out their lives
    StopEmittingAndClear // live particles vanish at once
};

class ParticleSystem final : public Component, public EffectSource
{
public:
    // The designer's records; changes apply from the next emission (a new start colour reaches
    // particles born afterwards). MaxParticles takes effect on the next step or Emit.
    ParticleMainSettings& Main() { return m_Main; }
    const ParticleMainSettings& Main() const { return m_Main; }
    ParticleEmission& Emission() { return m_Emission; }
    const ParticleEmission& Emission() const { return m_Emission; }
    ParticleShape& Shape() { return m_Shape; }
    const ParticleShape& Shape() const { return m_Shape; }
    // Multiplies the start size over a particle's life; no keys: no change.
    FloatCurve& SizeOverLifetime() { return m_SizeOverLifetime; }
    // Multiplies the start colour over a particle's life; no keys: no change.
    ColorGradient& ColorOverLifetime() { return m_ColorOverLifetime; }
    EffectBlend Blend() const { return m_Blend; }
    void SetBlend(EffectBlend i_Blend) { m_Blend = i_Blend; }

    // Starts a stopped system at the beginning of its cycle (after its start delay), or resumes a
    // paused one where it was; a playing one goes on undisturbed.
    void Play(bool i_WithChildren = true);
    void Pause(bool i_WithChildren = true);
    void Stop(bool i_WithChildren = true,
              ParticleStopBehavior i_Behavior = ParticleStopBehavior::StopEmitting);
    // Removes the live particles; the state stays as it is.
    void Clear(bool i_WithChildren = true);
    // Advances by i_Seconds now, whatever the frame clock, and leaves the system paused. With
    // i_Restart the system first starts over: particles cleared, the cycle at 0, playing
    // (Simulate(0) alone restarts it at time 0 without stepping). Without it a stopped system
    // only ages its particles.
    void Simulate(float i_Seconds, bool i_WithChildren = true, bool i_Restart = true);
    // Emits this many particles at once, playing or not (beyond the particle limit none).
    void Emit(std::int32_t i_Count);

    bool IsPlaying() const { return m_Playing && !m_Paused; }
    bool IsPaused() const { return m_Paused; }
    bool IsStopped() const { return !m_Playing && !m_Paused; }
    // The cycle clock still runs (playing, its delay or cycle not over).
    bool IsEmitting() const { return m_Playing && m_Emitting; }
    // Playing, or particles still alive, here or (with children) in a child system.
    bool IsAlive(bool i_WithChildren = true) const;
    std::int32_t ParticleCount() const { return static_cast<std::int32_t>(m_Particles.Count()); }
    // Seconds into the current cycle.
    float SystemTime() const { return m_Time; }
    // Positions are in the object's space with the local simulation space, else in world space.
    const ParticleStore& Particles() const { return m_Particles; }

    void AppendEffects(const Camera& i_Camera, EffectDrawList& io_List) const override;

    void Reflect(Reflector& io_Reflector);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    template <typename Action> void ForEachSystem(bool i_WithChildren, Action&& i_Action);
    template <typename Action> static void VisitActive(Transform& i_Node, Action& i_Action);
    void Restart();
    void Step(float i_Seconds);
    void AgeParticles(float i_Seconds, glm::vec3 i_Gravity);
    void RunCycleClock(float i_Seconds, glm::vec3 i_Gravity);
    // Births a particle that has already lived i_Age seconds of the current step.
    void EmitAged(float i_Age, glm::vec3 i_Gravity);
    void EnsureCapacity();
    glm::vec3 GravityInSimulationSpace() const;

    ParticleMainSettings m_Main;
    ParticleEmission m_Emission;
    ParticleShape m_Shape;
    FloatCurve m_SizeOverLifetime;
    ColorGradient m_ColorOverLifetime;
    EffectBlend m_Blend = EffectBlend::Alpha;

    ParticleStore m_Particles;
    float m_Time = 0.0f;
    float m_DelayLeft = 0.0f;
    double m_RateAccumulator = 0.0; // particles due but not yet born, a fraction of one
    bool m_Playing = false;
    bool m_Emitting = false;
    bool m_Paused = false;
};

} // namespace Lumo::Engine
