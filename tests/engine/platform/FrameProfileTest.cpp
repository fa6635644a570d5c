/*
 * Checks that the engine's frame profile draws its section boundaries around the work that belongs
 * to them. A probe component and a set of phase handlers note the time in a shared timeline as
 * they run, and the first test compares those moments with the profile after each frame. Both
 * sides read the same clock, so the times compare directly. The other tests check that sections
 * are ordered and fit in the frame, and that switching profiling takes effect only between frames.
 */
#include "engine/core/FrameProfile.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/platform/EngineRuntime.h"

#include <gtest/gtest.h>
#include <set>
#include <utility>
#include <vector>

namespace Lumo::Engine::Tests
{
namespace
{
using Clock = FrameProfile::Clock;

struct Moment
{
    FrameSection Section;
    Clock::time_point Entry;
    Clock::time_point Exit;
};

// Notes when each hook ran, so a test can check that the profile put it in the right section.
class Timeline
{
public:
    // Reads the exit time itself, so a hook should call it last: work done afterwards falls
    // outside the checked interval.
    void Note(const FrameSection i_Section, const Clock::time_point i_Entry)
    {
        m_Moments.push_back({i_Section, i_Entry, Clock::now()});
    }
    // Leaves the list empty, so the moments of one frame are not compared with the profile of the
    // next.
    std::vector<Moment> Take() { return std::exchange(m_Moments, {}); }

private:
    std::vector<Moment> m_Moments;
};

// Reaches the sections that have no phase handler in the fixture: starts, updates, routines, late
// updates and end of frame. Its hooks use Notes unchecked, so it must be set before the first
// frame runs.
class Probe : public Component
{
public:
    Timeline* Notes = nullptr;
    bool DestroySelfNextUpdate = false;

protected:
    void Start() override
    {
        const Clock::time_point entry = Clock::now();
        StartRoutine(everyFrame());
        StartRoutine(atEndOfFrame());
        Notes->Note(FrameSection::Starts, entry);
    }
    void Update() override
    {
        const Clock::time_point entry = Clock::now();
        // The first update only sets the flag and the second destroys the object, which leaves the
        // routine a frame in which to resume. The hook still uses its members after Destroy, so it
        // relies on the object living until the end of the frame, where OnDestroy is expected.
        if (DestroySelfNextUpdate)
            GetScene().Destroy(GetGameObject());
        DestroySelfNextUpdate = true;
        Notes->Note(FrameSection::Updates, entry);
    }
    void FixedUpdate() override { Notes->Note(FrameSection::Physics, Clock::now()); }
    void LateUpdate() override { Notes->Note(FrameSection::LateUpdates, Clock::now()); }
    void OnDestroy() override { Notes->Note(FrameSection::EndOfFrame, Clock::now()); }

private:
    Routine everyFrame()
    {
        for (;;)
        {
            // The wait comes before the note, so the frame that starts this routine records
            // nothing for it.
            co_await NextFrame();
            Notes->Note(FrameSection::Routines, Clock::now());
        }
    }
    Routine atEndOfFrame()
    {
        co_await WaitForEndOfFrame();
        Notes->Note(FrameSection::EndOfFrame, Clock::now());
    }
};

class FrameProfileTest : public ::testing::Test
{
protected:
    FrameProfileTest()
    {
        // The table is gone once the constructor returns, so each handler keeps its own copy of
        // the section.
        const struct
        {
            FramePhase Phase;
            FrameSection Section;
        } handlers[] = {
            {FramePhase::Input, FrameSection::Input},
            {FramePhase::PhysicsStep, FrameSection::Physics},
            {FramePhase::PointerEvents, FrameSection::PointerEvents},
            {FramePhase::Tweens, FrameSection::Tweens},
            {FramePhase::Animation, FrameSection::Animation},
            {FramePhase::Render, FrameSection::Render},
        };
        for (const auto& handler : handlers)
            Runtime.GetEngine().AddPhaseHandler(handler.Phase, [this, section = handler.Section]
                                                { Notes.Note(section, Clock::now()); });
    }

    // Notes is set only after AddComponent returns, which relies on no hook running before the
    // next frame.
    void AddProbe() { Runtime.GetScene().CreateGameObject("probe").AddComponent<Probe>().Notes = &Notes; }

    EngineRuntime Runtime;
    Timeline Notes;
};

TEST_F(FrameProfileTest, EveryHookAndHandlerLandsInTheSectionThatHoldsIt)
{
    Engine& engine = Runtime.GetEngine();
    engine.SetProfiling(true);
    AddProbe();
    std::set<FrameSection> seen;
    // Frame 1 starts the probe, frame 2 resumes its routine and destroys it at the end.
    for (int frame = 1; frame <= 2; ++frame)
    {
        // 0.05 s is longer than two physics steps of 0.02 s, so the physics hooks run in both
        // frames.
        engine.Frame(0.05f);
        const FrameProfile& profile = engine.LastFrameProfile();
        for (const Moment& moment : Notes.Take())
        {
            SCOPED_TRACE(testing::Message()
                         << "frame " << frame << ", section " << static_cast<int>(moment.Section));
            // Equality is allowed because two readings of the clock can give the same value.
            EXPECT_LE(profile.Begin(moment.Section), moment.Entry);
            EXPECT_LE(moment.Exit, profile.End(moment.Section));
            seen.insert(moment.Section);
        }
    }
    // Without this, the loop above would also pass on an empty timeline. A new section needs a
    // hook or handler that notes it.
    EXPECT_EQ(seen.size(), FrameProfile::SectionCount) << "a section was never probed";
}

TEST_F(FrameProfileTest, SectionsFollowEachOtherAndAddUpToTheFrame)
{
    Engine& engine = Runtime.GetEngine();
    engine.SetProfiling(true);
    AddProbe();
    for (int frame = 0; frame < 3; ++frame)
    {
        // The engine's step count runs on from frame to frame, so the difference gives the steps
        // of this frame alone.
        const std::uint64_t stepsBefore = engine.PhysicsStepCount();
        engine.Frame(0.05f);
        const FrameProfile& profile = engine.LastFrameProfile();
        Clock::duration sum{};
        for (std::size_t i = 0; i < FrameProfile::SectionCount; ++i)
        {
            const auto section = static_cast<FrameSection>(i);
            EXPECT_LE(profile.Begin(section), profile.End(section));
            sum += profile.Duration(section);
        }
        // The sections may add up to less than the frame, but overlapping ones could add up to
        // more.
        EXPECT_LE(sum, profile.FrameDuration());
        EXPECT_GT(profile.FrameDuration(), Clock::duration::zero());
        EXPECT_EQ(profile.PhysicsSteps, engine.PhysicsStepCount() - stepsBefore);
        EXPECT_GE(profile.PhysicsSteps, 2u); // 0.05 s of 0.02 s steps
    }
}

TEST_F(FrameProfileTest, ProfilingSwitchesAtFrameBoundariesOnly)
{
    Engine& engine = Runtime.GetEngine();
    engine.RunFrames(2);
    EXPECT_EQ(engine.LastFrameProfile().Boundaries.back(), Clock::time_point{}) << "off must read no clock";

    // Switched on half-way through a frame: that frame stays unmeasured rather than half measured.
    bool switchOn = true;
    // The handler stays registered for the rest of the test. The exchange lets it act once;
    // otherwise it would switch profiling back on in the last frames, after the test has switched
    // it off.
    engine.AddPhaseHandler(FramePhase::Tweens,
                           [&engine, &switchOn]
                           {
                               if (std::exchange(switchOn, false))
                                   engine.SetProfiling(true);
                           });
    engine.Frame(0.05f);
    EXPECT_EQ(engine.LastFrameProfile().Boundaries.front(), Clock::time_point{});
    engine.Frame(0.05f);
    // A copy, not a reference: the final comparison would otherwise hold the engine's profile
    // against itself.
    const FrameProfile measured = engine.LastFrameProfile();
    EXPECT_NE(measured.Boundaries.front(), Clock::time_point{});

    // Switched off: the last measured frame stays as it was.
    engine.SetProfiling(false);
    engine.RunFrames(2);
    EXPECT_EQ(engine.LastFrameProfile().Boundaries, measured.Boundaries);
}

} // namespace
} // namespace Lumo::Engine::Tests
