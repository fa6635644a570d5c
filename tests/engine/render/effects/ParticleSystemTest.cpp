/*
 * Drives particle systems through emission, ageing, motion, drawing and play control, and checks
 * the results against figures worked out by hand. Most tests build a stopped, silent system with
 * MakeSystem, switch on just what they study, then advance it either by Simulate and Steps or by
 * whole engine frames after Play. Those two clocks exclude each other: Simulate leaves the system
 * paused for the frame loop until Play is called again. Results are read from the particle arrays,
 * or from the quads that AppendEffects adds to the fixture's shared draw list, which has to be
 * cleared before it is used for a second drawing.
 */
#include "engine/render/effects/ParticleSystem.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/math/Rotation.h"
#include "tests/engine/render/effects/EffectTestSupport.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace Lumo::Engine::Tests
{
namespace
{

class ParticleSystemTest : public EffectFixture
{
protected:
    // Seeding here gives each test the same random sequence, whichever tests ran before it, so
    // checks on random lifetimes, turns and shapes do not vary between runs.
    ParticleSystemTest() { Random::InitState(1234); }

    // A system that emits nothing by itself until given a rate or bursts: still particles along
    // +z from the origin that live 10 s, in cycles of 1 s, stopped.
    ParticleSystem& MakeSystem(std::string i_Name = "Effect", Transform* i_Parent = nullptr)
    {
        // The long lifetime keeps births countable: in a test that runs for under 10 s and leaves
        // it alone, no particle dies, so ParticleCount is the number born so far. The final Stop
        // comes after the settings and clears, so the system starts empty and stopped even if
        // adding the component set it playing. Its first argument limits it to this system.
        ParticleSystem& system =
            m_Scene.CreateGameObject(std::move(i_Name), i_Parent).AddComponent<ParticleSystem>();
        ParticleMainSettings& main = system.Main();
        main.Duration = 1.0f;
        main.StartLifetime = FloatRange::Constant(10.0f);
        main.StartSpeed = FloatRange::Constant(0.0f);
        system.Emission().RateOverTime = 0.0f;
        system.Shape().Enabled = false;
        system.Stop(false, ParticleStopBehavior::StopEmittingAndClear);
        return system;
    }

    // Steps a system on its own clock, as code driving it from the physics step does.
    static void Steps(ParticleSystem& io_System, int i_Count, float i_Seconds)
    {
        // The last argument is restart. Passing false continues from the current system time; with
        // true, every step would begin again at 0 and the steps would never add up.
        for (int i = 0; i < i_Count; ++i)
            io_System.Simulate(i_Seconds, true, false);
    }
};

TEST_F(ParticleSystemTest, BurstsFireTheirExactCountsOncePerCycle)
{
    // The cycle is 1 s, so the bursts fall at 0, 0.5, 1.0, 1.5 s and so on, and the running totals
    // are 5, 8, 13 and 16.
    ParticleSystem& system = MakeSystem();
    system.Emission().Bursts = {{0.0f, 5}, {0.5f, 3}};
    system.Simulate(0.0f); // restart at 0: nothing is born before time passes
    EXPECT_EQ(system.ParticleCount(), 0);
    EXPECT_TRUE(system.IsEmitting());

    // Until is an absolute system time and Count a running total, so the rows must stay in rising
    // order of time. The row at 0.5 s still expects 5, because the step [0.375, 0.5) leaves out
    // its end; the next step brings the total to 8.
    struct Check
    {
        float Until;
        int Count;
    };
    // Steps of 1/8 s add up exactly, so a step ending on a burst's time shows whether it fired
    // (bursts fire in the step whose span [from, to) holds their time).
    const std::vector<Check> checks = {{0.25f, 5}, {0.5f, 5},    {0.625f, 8},
                                       {1.0f, 8},  {1.125f, 13}, {1.75f, 16}};
    float time = 0.0f;
    for (const Check& check : checks)
    {
        // Adding 0.5 before the cast rounds to the nearest whole number of steps instead of
        // cutting down. From 0.5 to 0.625 s this gives 1.5, cut to one step.
        Steps(system, static_cast<int>((check.Until - time) / 0.125f + 0.5f), 0.125f);
        time = check.Until;
        EXPECT_EQ(system.ParticleCount(), check.Count) << "at " << check.Until << " s";
    }

    // Without looping the bursts of the first cycle are all there is.
    system.Main().Looping = false;
    // Called with one argument, Simulate restarts from 0 and drops the 16 particles already there.
    // Three seconds would cover three looping cycles, yet only 5 + 3 are born.
    system.Simulate(3.0f);
    EXPECT_EQ(system.ParticleCount(), 8);
    EXPECT_FALSE(system.IsEmitting());
}

TEST_F(ParticleSystemTest, TheRateMakesItsCountOverASecondWhateverTheSteps)
{
    // Expected is the rate of 10 per second times the time left after the delay, rounded down. A
    // delay of 0.5 s leaves 5 births; a delay of 0.25 s leaves 0.75 s, so 7.5 becomes 7. The step
    // counts include ones whose length has no exact binary form, such as 1/60 s, so a birth lost
    // or doubled through rounding at a step's edge would show.
    struct Case
    {
        int Steps;
        float Delay;
        int Expected;
    };
    const std::vector<Case> cases = {{1, 0.0f, 10}, {50, 0.0f, 10}, {60, 0.0f, 10}, {7, 0.0f, 10},
                                     {3, 0.0f, 10}, {1, 0.5f, 5},   {60, 0.5f, 5},  {8, 0.25f, 7}};
    for (const Case& c : cases)
    {
        ParticleSystem& system = MakeSystem();
        system.Main().Duration = 0.3f; // cycles wrap inside the second: the rate goes on across them
        system.Main().StartDelay = c.Delay;
        system.Emission().RateOverTime = 10.0f;
        // Restarts the clock with the delay and rate in place, so the steps that follow cover
        // exactly one second from time 0.
        system.Simulate(0.0f);
        Steps(system, c.Steps, 1.0f / static_cast<float>(c.Steps));
        EXPECT_EQ(system.ParticleCount(), c.Expected) << c.Steps << " steps, delay " << c.Delay;
    }
}

TEST_F(ParticleSystemTest, ParticlesBornWithinAStepHaveAlreadyLivedPartOfIt)
{
    ParticleSystem& system = MakeSystem();
    system.Emission().RateOverTime = 4.0f;
    system.Main().StartSpeed = FloatRange::Constant(2.0f);
    system.Simulate(1.0f); // one long step: births at 0.25, 0.5, 0.75 and 1.0 s
    ASSERT_EQ(system.ParticleCount(), 4);
    // The ages are copied and sorted because the test assumes no storage order. The newest
    // particle, born as the step ends at 1.0 s, counts with age 0, and the one born at 0.25 s is
    // 0.75 s old.
    std::vector<float> ages(system.Particles().Ages().begin(), system.Particles().Ages().end());
    std::sort(ages.begin(), ages.end());
    const std::vector<float> expected = {0.0f, 0.25f, 0.5f, 0.75f};
    for (std::size_t i = 0; i < ages.size(); ++i)
    {
        EXPECT_NEAR(ages[i], expected[i], 1e-5f);
        // Moving at 2 units per second along +z since birth.
        float z = -1.0f;
        // Ages and Positions are parallel arrays, so the index found by age also gives the
        // position. If no age matches, z keeps its starting value of -1, which no expected
        // position equals, and the check below fails.
        for (std::size_t p = 0; p < ages.size(); ++p)
            if (std::abs(system.Particles().Ages()[p] - ages[i]) < 1e-6f)
                z = system.Particles().Positions()[p].z;
        EXPECT_NEAR(z, 2.0f * expected[i], 1e-4f);
    }
}

TEST_F(ParticleSystemTest, ParticlesDieAtTheEndOfTheirLifetimeAndTheSystemThenStops)
{
    // Two separate ends are tested: the particles die at 0.5 s, but the system goes on playing
    // until its 1 s cycle is over. IsAlive therefore has to stay true in between, even with no
    // particles left.
    ParticleSystem& system = MakeSystem();
    system.Main().Looping = false;
    system.Main().StartLifetime = FloatRange::Constant(0.5f);
    system.Emission().Bursts = {{0.0f, 4}};
    system.Play();
    m_Engine.RunFrames(15, 1.0f / 60.0f); // 0.25 s
    EXPECT_EQ(system.ParticleCount(), 4);
    EXPECT_TRUE(system.IsPlaying());
    m_Engine.RunFrames(21, 1.0f / 60.0f); // 0.6 s: dead, but the cycle still runs
    EXPECT_EQ(system.ParticleCount(), 0);
    EXPECT_TRUE(system.IsPlaying());
    EXPECT_TRUE(system.IsAlive());
    m_Engine.RunFrames(30, 1.0f / 60.0f); // 1.1 s: the cycle is over
    EXPECT_FALSE(system.IsPlaying());
    EXPECT_FALSE(system.IsAlive());

    // Random lifetimes: whatever is still alive is younger than its own lifetime.
    system.Main().StartLifetime = {0.2f, 0.8f};
    system.Emission().Bursts = {{0.0f, 200}};
    // Simulate restarts the finished system, so all 200 are born at 0 and are 0.5 s old. Lifetimes
    // run from 0.2 to 0.8 s, so some have died and some have not, and each survivor must have
    // drawn a lifetime above 0.5 s.
    system.Simulate(0.5f);
    EXPECT_GT(system.ParticleCount(), 0);
    EXPECT_LT(system.ParticleCount(), 200);
    for (int i = 0; i < system.ParticleCount(); ++i)
    {
        EXPECT_LT(system.Particles().Ages()[i], system.Particles().Lifetimes()[i]);
        EXPECT_GT(system.Particles().Lifetimes()[i], 0.5f);
    }
}

TEST_F(ParticleSystemTest, SimulateRestartsAtZeroAndHoldsTheSystemOffTheFrameClock)
{
    // At 2 per second the first birth from the rate comes at 0.5 s and the next at 1.0 s. After
    // 0.7 s that makes 5 + 1 = 6 particles.
    ParticleSystem& system = MakeSystem();
    system.Emission().Bursts = {{0.0f, 5}};
    system.Emission().RateOverTime = 2.0f;
    system.Play();
    m_Engine.RunFrames(42, 1.0f / 60.0f); // 0.7 s
    EXPECT_EQ(system.ParticleCount(), 6);
    EXPECT_NEAR(system.SystemTime(), 0.7f, 1e-3f);

    // A restart with zero seconds empties the system and sets its clock to 0 without firing the
    // burst at 0. It also leaves the system paused, which is why the 30 frames that follow add
    // nothing.
    system.Simulate(0.0f, true, true);
    EXPECT_EQ(system.ParticleCount(), 0);
    EXPECT_EQ(system.SystemTime(), 0.0f);
    EXPECT_TRUE(system.IsPaused());
    m_Engine.RunFrames(30, 1.0f / 60.0f);
    EXPECT_EQ(system.ParticleCount(), 0) << "frames do not move a system driven by Simulate";

    Steps(system, 25, 0.02f); // half a second by hand: the burst again and one from the rate
    EXPECT_EQ(system.ParticleCount(), 6);
    EXPECT_NEAR(system.SystemTime(), 0.5f, 1e-4f);

    // Play on a paused system keeps its clock and particles. Fifteen frames take it from 0.5 to
    // 0.75 s, short of the next birth at 1.0 s, so the count stays at 6; a restart would have put
    // the clock at 0.25 s instead.
    system.Play(); // resumes where it was, on the frame clock
    EXPECT_TRUE(system.IsPlaying());
    m_Engine.RunFrames(15, 1.0f / 60.0f);
    EXPECT_NEAR(system.SystemTime(), 0.75f, 1e-3f);
    EXPECT_EQ(system.ParticleCount(), 6);
}

TEST_F(ParticleSystemTest, StopEndsEmissionAndClearsOnlyWhenAsked)
{
    for (const ParticleStopBehavior behavior :
         {ParticleStopBehavior::StopEmitting, ParticleStopBehavior::StopEmittingAndClear})
    {
        // At 20 per second the births come at 0.05, 0.1, 0.15 and 0.2 s, and each particle lives
        // 0.5 s. These figures decide how many frames to run after the stop.
        ParticleSystem& system = MakeSystem();
        system.Main().StartLifetime = FloatRange::Constant(0.5f);
        system.Emission().RateOverTime = 20.0f;
        system.Play();
        m_Engine.RunFrames(12, 1.0f / 60.0f); // 0.2 s: four particles
        ASSERT_EQ(system.ParticleCount(), 4);

        system.Stop(true, behavior);
        EXPECT_FALSE(system.IsPlaying());
        EXPECT_FALSE(system.IsEmitting());
        const bool clears = behavior == ParticleStopBehavior::StopEmittingAndClear;
        EXPECT_EQ(system.ParticleCount(), clears ? 0 : 4);
        EXPECT_EQ(system.IsAlive(), !clears);

        // At 0.4 s the oldest particle is 0.35 s old, so all four are still there. After the 24
        // further frames it is 0.8 s and even the youngest is 0.6 s old, past its lifetime.
        m_Engine.RunFrames(12, 1.0f / 60.0f); // nothing new is born; the old ones age on
        EXPECT_EQ(system.ParticleCount(), clears ? 0 : 4);
        m_Engine.RunFrames(24, 1.0f / 60.0f);
        EXPECT_EQ(system.ParticleCount(), 0);
        EXPECT_FALSE(system.IsAlive());
    }
}

TEST_F(ParticleSystemTest, LocalParticlesFollowTheObjectAndWorldParticlesStayBehind)
{
    struct Case
    {
        ParticleSpace Space;
        glm::vec3 DrawnAt;
    };
    // Born at the object, at (1, 0, 0), moving 1 unit per second along its +z; after 1 s the
    // object moves to (5, 0, 0) and turns a quarter to the right (its +z now along world +x).
    const std::vector<Case> cases = {{ParticleSpace::Local, {6.0f, 0.0f, 0.0f}},
                                     {ParticleSpace::World, {1.0f, 0.0f, 1.0f}}};
    for (const Case& c : cases)
    {
        // With the shape disabled a particle starts at the object's origin and heads along its +z,
        // so after 1 s it is 1 unit ahead. A local particle at (0, 0, 1) is drawn through the
        // object's new transform: the quarter turn makes that (1, 0, 0), and adding (5, 0, 0)
        // gives (6, 0, 0). A world particle was fixed at (1, 0, 1) and ignores the move.
        ParticleSystem& system = MakeSystem();
        system.Main().SimulationSpace = c.Space;
        system.Main().StartSpeed = FloatRange::Constant(1.0f);
        system.Emission().Bursts = {{0.0f, 1}};
        system.GetTransform().SetPosition({1.0f, 0.0f, 0.0f});
        system.Simulate(1.0f);
        // The object moves after the simulation and before the drawing, with no step between. The
        // local case can therefore only pass if drawing applies the transform as it is now.
        system.GetTransform().SetPositionAndRotation({5.0f, 0.0f, 0.0f}, Math::Euler(0.0f, 90.0f, 0.0f));

        m_List.Clear();
        system.AppendEffects(*m_Camera, m_List);
        ASSERT_EQ(m_List.Vertices().size(), 6u);
        ExpectNearVec(Centre(QuadAt(m_List, 0)), c.DrawnAt);

        // The next second carries on along the direction each was given at birth.
        system.Simulate(1.0f, true, false);
        // AppendEffects adds to the list, so without this the first quad would still be the one
        // drawn before the second step.
        m_List.Clear();
        system.AppendEffects(*m_Camera, m_List);
        ExpectNearVec(Centre(QuadAt(m_List, 0)),
                      c.DrawnAt + glm::vec3(c.Space == ParticleSpace::Local ? 1 : 0, 0,
                                            c.Space == ParticleSpace::World ? 1 : 0));
    }
}

TEST_F(ParticleSystemTest, GravityPullsDownInTheWorldWhateverTheStepsAndTheObjectsTurn)
{
    struct Case
    {
        ParticleSpace Space;
        glm::vec3 Euler;
        int Steps;
    };
    // One step and many must land on the same height, so the position has to advance exactly under
    // constant acceleration. In a single 1 s step, moving by the old velocity would give no drop
    // and moving by the new one 19.62, while the right drop is 9.81. The turned local cases need
    // world down brought into the object's own axes; otherwise a turn of 90 degrees about z would
    // pull the particle sideways.
    const std::vector<Case> cases = {{ParticleSpace::World, {0, 0, 0}, 1},
                                     {ParticleSpace::World, {0, 0, 0}, 100},
                                     {ParticleSpace::Local, {0, 0, 90}, 1},
                                     {ParticleSpace::Local, {0, 0, 180}, 50}};
    for (const Case& c : cases)
    {
        ParticleSystem& system = MakeSystem();
        system.GetTransform().SetPositionAndRotation({0.0f, 10.0f, 0.0f}, Math::Euler(c.Euler));
        system.Main().SimulationSpace = c.Space;
        system.Main().GravityModifier = 2.0f;
        system.Emission().Bursts = {{0.0f, 1}};
        system.Simulate(0.0f);
        Steps(system, c.Steps, 1.0f / static_cast<float>(c.Steps));
        m_List.Clear();
        system.AppendEffects(*m_Camera, m_List);
        ASSERT_EQ(m_List.Vertices().size(), 6u);
        // y = 10 - g t^2 / 2 with g = 2 * 9.81
        ExpectNearVec(Centre(QuadAt(m_List, 0)), {0.0f, 10.0f - 9.81f, 0.0f}, 1e-3f);
    }
}

TEST_F(ParticleSystemTest, SizeAndColourFollowTheirCurvesOverEachParticlesLife)
{
    // The curves are read at age divided by lifetime and multiply the start values. At 0.5 s that
    // is 0.25: the size is 2 * 0.75 = 1.5, green and blue fall to 0.75, red is 0.5 * 1, and alpha
    // is 0.75.
    struct Case
    {
        float Age;
        float Width;
        Color Tint;
    };
    // Lifetime 2 s; size 2 shrinking to 0; colour keys white -> red, alpha 1 -> 0; start colour (0.5, 1, 1).
    const std::vector<Case> cases = {{0.5f, 1.5f, {0.5f, 0.75f, 0.75f, 0.75f}},
                                     {1.0f, 1.0f, {0.5f, 0.5f, 0.5f, 0.5f}},
                                     {1.5f, 0.5f, {0.5f, 0.25f, 0.25f, 0.25f}}};
    for (const Case& c : cases)
    {
        ParticleSystem& system = MakeSystem();
        // Keeps the drawing to one quad. With looping, the burst would fire again at 1 s, and the
        // case of age 1.5 s would find two particles and 12 vertices.
        system.Main().Looping = false;
        system.Main().StartLifetime = FloatRange::Constant(2.0f);
        system.Main().StartSize = FloatRange::Constant(2.0f);
        system.Main().StartColor = ColorRange::Constant({0.5f, 1.0f, 1.0f, 1.0f});
        system.SizeOverLifetime() = FloatCurve::Linear(1.0f, 0.0f);
        system.ColorOverLifetime() = {{{0.0f, Color::White()}, {1.0f, {1.0f, 0.0f, 0.0f}}},
                                      {{0.0f, 1.0f}, {1.0f, 0.0f}}};
        system.Emission().Bursts = {{0.0f, 1}};
        system.Simulate(c.Age);
        m_List.Clear();
        system.AppendEffects(*m_Camera, m_List);
        ASSERT_EQ(m_List.Vertices().size(), 6u) << "age " << c.Age;
        const QuadCorners quad = QuadAt(m_List, 0);
        EXPECT_NEAR(glm::distance(quad.A.Position, quad.B.Position), c.Width, 1e-4f) << "age " << c.Age;
        for (const EffectVertex& corner : {quad.A, quad.B, quad.C, quad.D})
        {
            EXPECT_NEAR(corner.Tint.r, c.Tint.r, 1e-4f);
            EXPECT_NEAR(corner.Tint.g, c.Tint.g, 1e-4f);
            EXPECT_NEAR(corner.Tint.b, c.Tint.b, 1e-4f);
            EXPECT_NEAR(corner.Tint.a, c.Tint.a, 1e-4f);
        }
    }
}

TEST_F(ParticleSystemTest, CurvesAndGradientsHoldTheirEndsAndBlendBetweenKeys)
{
    const FloatCurve curve{{{0.2f, 1.0f}, {0.6f, 3.0f}, {1.0f, 0.0f}}};
    // Times before the first key and after the last take that key's value. Between keys the blend
    // is linear: 0.4 is halfway from 0.2 to 0.6 and gives (1 + 3) / 2 = 2, and 0.8 is halfway from
    // 3 down to 0 and gives 1.5.
    const std::vector<std::pair<float, float>> points = {{0.0f, 1.0f}, {0.2f, 1.0f}, {0.4f, 2.0f},
                                                         {0.8f, 1.5f}, {1.0f, 0.0f}, {1.5f, 0.0f}};
    for (const auto& [time, value] : points)
        EXPECT_NEAR(curve.Evaluate(time), value, 1e-5f) << "at " << time;
    // A curve without keys yields 1, and a default gradient yields white, so as multipliers they
    // leave the start size and colour unchanged.
    EXPECT_EQ(FloatCurve{}.Evaluate(0.3f), 1.0f);

    const ColorGradient fade = ColorGradient::AlphaFade(1.0f, 0.0f);
    EXPECT_EQ(fade.Evaluate(0.25f), Color(1.0f, 1.0f, 1.0f, 0.75f));
    EXPECT_EQ(ColorGradient{}.Evaluate(0.5f), Color::White());
    // Colour and alpha keys are separate lists. With no alpha keys the alpha is 1, even though the
    // only colour key carries 0.2.
    const ColorGradient single{{{0.5f, {0.0f, 1.0f, 0.0f, 0.2f}}}, {}};
    EXPECT_EQ(single.Evaluate(0.0f), Color(0.0f, 1.0f, 0.0f, 1.0f)) << "a colour key's own alpha is not used";
}

TEST_F(ParticleSystemTest, TheSameSeedReplaysTheSameParticles)
{
    // Seeds the generator, builds a new system and returns eight numbers for each particle, in
    // storage order. Systems from earlier runs stay in the scene, so equal results also show that
    // the outcome depends on the seed and not on what was made before.
    const auto run = [this](std::uint32_t i_Seed)
    {
        Random::InitState(i_Seed);
        ParticleSystem& system = MakeSystem();
        system.Main().StartLifetime = {1.0f, 3.0f};
        system.Main().StartSpeed = {1.0f, 4.0f};
        system.Main().StartSize = {0.1f, 0.4f};
        system.Main().StartRotation = {0.0f, 360.0f};
        system.Main().StartColor = ColorRange::Between({1.0f, 0.0f, 0.0f, 1.0f}, {1.0f, 1.0f, 0.0f, 0.5f});
        system.Shape().Enabled = true;
        system.Shape().Type = ParticleShapeType::Sphere;
        system.Emission().Bursts = {{0.0f, 20}};
        system.Emission().RateOverTime = 30.0f;
        system.Simulate(0.0f);
        Steps(system, 30, 0.02f);
        std::vector<float> values;
        for (int i = 0; i < system.ParticleCount(); ++i)
        {
            const glm::vec3 p = system.Particles().Positions()[i];
            const Color tint = system.Particles().Tints()[i];
            values.insert(values.end(),
                          {p.x, p.y, p.z, system.Particles().Lifetimes()[i], system.Particles().Sizes()[i].x,
                           system.Particles().Turns()[i].y, tint.g, tint.a});
            // Between the two start colours.
            EXPECT_EQ(tint.r, 1.0f);
            EXPECT_EQ(tint.b, 0.0f);
            // Green runs from 0 to 1 between the two start colours, so it equals the blend factor,
            // and alpha follows from it: a green of 0.5 must come with an alpha of 0.75. Drawing
            // each channel separately would break that link.
            EXPECT_GE(tint.g, 0.0f);
            EXPECT_LE(tint.g, 1.0f);
            EXPECT_NEAR(tint.a, 1.0f - 0.5f * tint.g, 1e-5f) << "one draw blends all channels";
        }
        return values;
    };
    const std::vector<float> first = run(42);
    // The burst gives 20 particles, and 30 steps of 0.02 s make 0.6 s, which at 30 per second
    // gives 18 more. The shortest lifetime is 1 s, so all 38 are alive and the list holds 304
    // numbers.
    EXPECT_EQ(first.size(), 8u * (20 + 18));
    EXPECT_EQ(run(42), first);
    EXPECT_NE(run(43), first);
}

TEST_F(ParticleSystemTest, ShapesPlaceBirthsInsideThemAndAimThemOutwards)
{
    struct Case
    {
        ParticleShapeType Type;
        float MaxDistance;   // from the shape's centre
        float MinForwardDot; // direction . shape's +z
    };
    const float cone = std::cos(glm::radians(30.0f)) - 1e-4f;
    // The box bound is half the diagonal of a cube with sides of 1, about 0.866, and its
    // directions must run almost straight along +z. A bound of -1 allows every direction, 0 the
    // front half, and the cone's is the cosine of its 30 degree angle, about 0.866, less a little
    // for rounding.
    const std::vector<Case> cases = {{ParticleShapeType::Point, 0.0f, -1.0f},
                                     {ParticleShapeType::Sphere, 2.0f, -1.0f},
                                     {ParticleShapeType::Hemisphere, 2.0f, 0.0f},
                                     {ParticleShapeType::Cone, 2.0f, cone},
                                     {ParticleShapeType::Box, std::sqrt(3.0f) * 0.5f, 1.0f - 1e-5f}};
    for (const Case& c : cases)
    {
        ParticleShape shape;
        shape.Type = c.Type;
        shape.Radius = 2.0f;
        shape.Angle = 30.0f;
        shape.Offset = {0.0f, 1.0f, 0.0f};
        // With the shape's +z pointing up, direction.y is the same as the dot product with that
        // axis, so the loop can compare it directly with MinForwardDot.
        shape.Rotation = Math::Euler(-90.0f, 0.0f, 0.0f); // the shape's +z turned to world up
        bool anyBelow = false;
        for (int i = 0; i < 500; ++i)
        {
            glm::vec3 position;
            glm::vec3 direction;
            shape.Sample(position, direction);
            EXPECT_LE(glm::distance(position, shape.Offset), c.MaxDistance + 1e-4f);
            EXPECT_NEAR(glm::length(direction), 1.0f, 1e-4f);
            EXPECT_GE(direction.y, c.MinForwardDot) << static_cast<int>(c.Type);
            anyBelow = anyBelow || direction.y < 0.0f;
        }
        // The bounds alone would also pass if every direction pointed up. For Point and Sphere, at
        // least one of the 500 samples must therefore point downwards; for the other shapes none
        // may.
        EXPECT_EQ(anyBelow, c.MinForwardDot < 0.0f) << "spread over the whole allowed range";
    }
}

TEST_F(ParticleSystemTest, QuadsFaceTheCameraWithTheStartColourAndOneBatch)
{
    // A camera turned about all three axes makes sure that the quads take their directions from
    // its view and not from the world axes.
    m_Camera->GetTransform().SetPositionAndRotation({3.0f, 4.0f, -6.0f}, Math::Euler(25.0f, -20.0f, 10.0f));
    ParticleSystem& system = MakeSystem();
    system.Main().StartRotation = {0.0f, 360.0f};
    system.Main().StartColor = ColorRange::Constant({0.2f, 0.4f, 0.6f, 0.8f});
    system.Main().StartSizeAxes = {2.0f, 1.0f, 1.0f};
    system.SetBlend(EffectBlend::Additive);
    system.Shape().Enabled = true;
    system.Shape().Type = ParticleShapeType::Sphere;
    // Emit creates the particles at once on a stopped system, so they can be drawn without a step
    // having passed.
    system.Emit(12);
    system.AppendEffects(*m_Camera, m_List);

    ASSERT_EQ(m_List.Vertices().size(), 12u * 6u);
    ASSERT_EQ(m_List.Batches().size(), 1u);
    EXPECT_EQ(m_List.Batches()[0].Texture, EffectTexture::SoftDisc);
    EXPECT_EQ(m_List.Batches()[0].Blend, EffectBlend::Additive);
    ExpectAllFaceTheCamera(*m_Camera, m_List);
    const glm::vec3 forward = m_Camera->GetTransform().Forward();
    for (std::size_t q = 0; q < 12; ++q)
    {
        // The corners run around the quad, so A to B is its width, B to C its height and A to C a
        // diagonal. A diagonal at right angles to the camera's forward direction has no depth. The
        // random turn does not change the lengths, which stay at 2 and 1.
        const QuadCorners quad = QuadAt(m_List, q);
        // Flat in the view plane, twice as wide as high, whatever the turn on screen.
        EXPECT_NEAR(glm::dot(quad.C.Position - quad.A.Position, forward), 0.0f, 1e-4f);
        EXPECT_NEAR(glm::distance(quad.A.Position, quad.B.Position), 2.0f, 1e-4f);
        EXPECT_NEAR(glm::distance(quad.B.Position, quad.C.Position), 1.0f, 1e-4f);
        EXPECT_EQ(quad.A.Tint, Color(0.2f, 0.4f, 0.6f, 0.8f));
        EXPECT_EQ(quad.A.Uv, glm::vec2(0.0f, 0.0f));
        EXPECT_EQ(quad.C.Uv, glm::vec2(1.0f, 1.0f));
    }

    // A disabled system draws nothing.
    system.SetEnabled(false);
    // The 72 vertices drawn above would otherwise keep the list from being empty, whatever the
    // disabled system does.
    m_List.Clear();
    system.AppendEffects(*m_Camera, m_List);
    EXPECT_TRUE(m_List.Empty());
}

TEST_F(ParticleSystemTest, TheParticleLimitCapsBurstsEmitAndRunTimeChanges)
{
    ParticleSystem& system = MakeSystem();
    system.Main().MaxParticles = 10;
    system.Emission().Bursts = {{0.0f, 50}};
    system.Simulate(0.1f);
    EXPECT_EQ(system.ParticleCount(), 10);

    // Stop without arguments ends emission but keeps the particles, so the 10 from the capped
    // burst still fill the system when Emit asks for 5 more.
    system.Stop();
    system.Emit(5);
    EXPECT_EQ(system.ParticleCount(), 10) << "no room";
    system.Main().MaxParticles = 4;
    // The lowered limit is already in force during this call: the 10 particles are cut to 4, which
    // leaves no room for the new one. Once the limit is 100, the next 7 all fit, giving 4 + 7 =
    // 11.
    system.Emit(1);
    EXPECT_EQ(system.ParticleCount(), 4) << "a lower limit keeps the first particles";
    system.Main().MaxParticles = 100;
    system.Emit(7);
    EXPECT_EQ(system.ParticleCount(), 11);
    EXPECT_FALSE(system.IsPlaying()) << "Emit does not start the system";
}

TEST_F(ParticleSystemTest, AnEffectPlaysStopsAndSimulatesWithItsChildSystems)
{
    // Smoke hangs under fire and not directly under explosion, so the checks on smoke show that
    // calls reach every level below. Sparks is the one inactive child and must be passed over.
    ParticleSystem& explosion = MakeSystem("Barrel Explosion");
    ParticleSystem& fire = MakeSystem("Fire", &explosion.GetTransform());
    ParticleSystem& smoke = MakeSystem("Smoke", &fire.GetTransform());
    GameObject& sparksObject = m_Scene.CreateGameObject("Sparks", &explosion.GetTransform());
    sparksObject.SetActive(false);
    ParticleSystem& sparks = sparksObject.AddComponent<ParticleSystem>();
    for (ParticleSystem* system : {&explosion, &fire, &smoke, &sparks})
        system->Emission().Bursts = {{0.0f, 3}};

    explosion.Play(false);
    EXPECT_TRUE(explosion.IsPlaying());
    EXPECT_FALSE(fire.IsPlaying());

    // The explosion is already playing here, and the call must still go on to its children.
    explosion.Play();
    EXPECT_TRUE(fire.IsPlaying());
    EXPECT_TRUE(smoke.IsPlaying());
    EXPECT_FALSE(sparks.IsPlaying()) << "inactive children are left alone";

    // One call restarts the children as well, and each fires its burst at 0 within the 0.1 s step.
    explosion.Simulate(0.1f);
    EXPECT_EQ(fire.ParticleCount(), 3);
    EXPECT_EQ(smoke.ParticleCount(), 3);

    explosion.Stop(true, ParticleStopBehavior::StopEmittingAndClear);
    EXPECT_FALSE(smoke.IsPlaying());
    EXPECT_EQ(smoke.ParticleCount(), 0);

    smoke.Emit(1);
    // The two calls differ only in whether children count. The explosion itself is stopped and
    // empty, and the single particle lies two levels down in smoke.
    EXPECT_FALSE(explosion.IsAlive(false));
    EXPECT_TRUE(explosion.IsAlive()) << "a child's particle keeps the effect alive";
    explosion.Clear();
    EXPECT_FALSE(explosion.IsAlive());
}

TEST_F(ParticleSystemTest, PlayOnAwakeStartsWhenTheEffectIsActivatedAndDeactivationClears)
{
    for (const bool playOnAwake : {true, false})
    {
        GameObject& object = m_Scene.CreateGameObject("Die Effect");
        // The object is made inactive before the component is added, so PlayOnAwake and the burst
        // are set before anything acts on them. On an active object the system could start with
        // its default settings first.
        object.SetActive(false);
        ParticleSystem& system = object.AddComponent<ParticleSystem>();
        system.Main().PlayOnAwake = playOnAwake;
        system.Emission().Bursts = {{0.0f, 5}};

        object.SetActive(true);
        EXPECT_EQ(system.IsPlaying(), playOnAwake);
        m_Engine.RunFrames(2);
        EXPECT_EQ(system.ParticleCount(), playOnAwake ? 5 : 0);

        // Deactivating both stops the system and removes its particles. That differs from a plain
        // Stop, after which living particles go on ageing.
        object.SetActive(false);
        EXPECT_FALSE(system.IsPlaying());
        EXPECT_EQ(system.ParticleCount(), 0);
    }
}

TEST_F(ParticleSystemTest, UnscaledSystemsRunThroughAPause)
{
    ParticleSystem& scaled = MakeSystem("Scaled");
    ParticleSystem& unscaled = MakeSystem("Unscaled");
    unscaled.Main().UseUnscaledTime = true;
    for (ParticleSystem* system : {&scaled, &unscaled})
    {
        system->Emission().RateOverTime = 10.0f;
        system->Play();
    }
    // With a time scale of 0 the frames bring the scaled system no time at all, while the unscaled
    // one sees 30 / 60 = 0.5 s and gives birth to 10 * 0.5 = 5 particles.
    Time::SetTimeScale(0.0f);
    m_Engine.RunFrames(30, 1.0f / 60.0f);
    // The scale is set by a static call and not on this fixture's engine, so it is put back before
    // the checks and not left at 0 for later tests.
    Time::SetTimeScale(1.0f);
    EXPECT_EQ(scaled.ParticleCount(), 0);
    EXPECT_EQ(unscaled.ParticleCount(), 5);
}

} // namespace
} // namespace Lumo::Engine::Tests
