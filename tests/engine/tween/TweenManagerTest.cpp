/*
 * Tests the manager that owns and advances single tweens, and the handles that control them.
 * Tweens are made by the manager or by the fixture's ValueTween, which animates the shared
 * m_Value, then driven by Step, or by Update where game time and real time must differ. The tests
 * cover timing, loops, pausing, seeking, selection by id and target, destroyed targets, and
 * callbacks that change the manager while it is stepping. A tween reads its start value at its
 * first step, so the tests often set m_Value just before or even after creating one.
 */
#include "TweenTestSupport.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace Lumo::Engine::Tests
{
namespace
{

using TweenManagerTest = TweenFixture;

TEST_F(TweenManagerTest, AValueTweenStartsFromTheValueAtItsFirstStepAndLandsExactly)
{
    m_Value = 2.0f;
    int completions = 0;
    const Tween tween = ValueTween(10.0f, 1.0f).OnComplete([&completions] { ++completions; });
    m_Value = 4.0f; // changed after creation, before the first step: this is the start

    // The start is 4, so a quarter of the way to 10 is 4 + 6 * 0.25 = 5.5; a start read at
    // creation would give 4.
    Step(0.25f);
    EXPECT_FLOAT_EQ(m_Value, 5.5f);
    EXPECT_TRUE(tween.IsPlaying());
    EXPECT_FLOAT_EQ(tween.Elapsed(), 0.25f);

    Step(0.25f, 3);
    // Compared exactly, because the last step has to write the end value itself and not a sum of
    // small steps.
    EXPECT_EQ(m_Value, 10.0f);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(tween.IsActive());
    EXPECT_EQ(m_Tweens.ActiveCount(), 0u);

    // Moving the value after completion exposes a late write, which would pull it back towards 10.
    m_Value = 0.0f;
    Step(0.25f);
    EXPECT_EQ(m_Value, 0.0f) << "a completed tween never writes again";
    EXPECT_EQ(completions, 1);
}

// With no ease set, half way gives 0.75, the value of OutQuad; linear would give 0.5. The curve
// shapes a single loop, not the whole run.
TEST_F(TweenManagerTest, TheDefaultEaseIsOutQuadAndOtherCurvesApplyPerLoop)
{
    m_Tweens.To([this] { return m_Value; }, [this](float i_Value) { m_Value = i_Value; }, 1.0f, 1.0f);
    Step(0.5f);
    EXPECT_FLOAT_EQ(m_Value, 0.75f);

    float other = 0.0f;
    m_Tweens.To([&other] { return other; }, [&other](float i_Value) { other = i_Value; }, 1.0f, 1.0f)
        .SetEase(Ease::InQuad)
        .SetLoops(2, LoopMode::Restart);
    // 1.5 s is half way through the second loop, and InQuad of 0.5 is 0.25.
    Step(1.5f);
    EXPECT_FLOAT_EQ(other, 0.25f) << "the curve restarts with each loop";
}

// The getter must not be read until the delay is over, so a value changed during the wait becomes
// the start.
TEST_F(TweenManagerTest, DelayPostponesTheStartAndTheReadingOfTheStartValue)
{
    int writes = 0;
    m_Tweens
        .To([this] { return m_Value; },
            [this, &writes](float i_Value)
            {
                m_Value = i_Value;
                ++writes;
            },
            10.0f, 1.0f)
        .SetEase(Ease::Linear)
        .SetDelay(0.5f);
    Step(0.25f);
    EXPECT_EQ(writes, 0);
    m_Value = 6.0f;
    // The tween starts from 6 and is a quarter done: 6 + (10 - 6) * 0.25 = 7.
    Step(0.5f); // 0.25 s past the delay
    EXPECT_FLOAT_EQ(m_Value, 7.0f);
    // The clock reaches 1.5 s, which is the delay plus the duration.
    Step(0.75f);
    EXPECT_EQ(m_Value, 10.0f);
}

// One row of the loop table. A count of -1 loops without end, and those rows are the ones expected
// to be active after the last sample.
struct LoopCase
{
    const char* Name;
    LoopMode Mode;
    int Count;
    std::array<float, 4> Expected; // at 0.5 s, 1.25 s, 2.0 s and 3.5 s, tweening 0 -> 10 over 1 s
    bool ActiveAtEnd;
};

// At 1.25 s the second loop is a quarter done: restarting gives 2.5, yoyo 10 - 2.5 = 7.5,
// incremental 10 + 2.5 = 12.5. At exactly 2 s a finished restart rests on its end, 10, while an
// endless one has already begun the next loop and reads 0.
TEST_F(TweenManagerTest, LoopsRestartYoyoAndIncrementForACountOrForever)
{
    const LoopCase cases[] = {
        {"restart twice", LoopMode::Restart, 2, {5.0f, 2.5f, 10.0f, 10.0f}, false},
        {"yoyo twice", LoopMode::Yoyo, 2, {5.0f, 7.5f, 0.0f, 0.0f}, false},
        {"incremental twice", LoopMode::Incremental, 2, {5.0f, 12.5f, 20.0f, 20.0f}, false},
        {"restart forever", LoopMode::Restart, -1, {5.0f, 2.5f, 0.0f, 5.0f}, true},
        {"yoyo forever", LoopMode::Yoyo, -1, {5.0f, 7.5f, 0.0f, 5.0f}, true},
        {"incremental forever", LoopMode::Incremental, -1, {5.0f, 12.5f, 20.0f, 35.0f}, true},
    };
    const std::array<float, 4> times = {0.5f, 1.25f, 2.0f, 3.5f};
    for (const LoopCase& row : cases)
    {
        SCOPED_TRACE(row.Name);
        // Reset before the first step, since that is when the row's tween reads its start.
        m_Value = 0.0f;
        const Tween tween = ValueTween(10.0f, 1.0f).SetLoops(row.Count, row.Mode);
        float clock = 0.0f;
        for (std::size_t i = 0; i < times.size(); ++i)
        {
            // 0.25 is exact in binary, as are the sample times, so the clock meets each of them
            // without overshooting.
            while (clock < times[i])
            {
                Step(0.25f);
                clock += 0.25f;
            }
            EXPECT_FLOAT_EQ(m_Value, row.Expected[i]) << "at " << times[i] << " s";
        }
        EXPECT_EQ(tween.IsActive(), row.ActiveAtEnd);
        // The endless rows would otherwise keep writing m_Value while the next row runs.
        m_Tweens.KillAll();
    }
}

// The end is an offset: starting from 3, a relative 2 ends at 5 and passes 4 half way.
TEST_F(TweenManagerTest, RelativeEndsAreOffsetsFromTheStart)
{
    m_Value = 3.0f;
    ValueTween(2.0f, 1.0f).SetRelative();
    Step(0.5f);
    EXPECT_FLOAT_EQ(m_Value, 4.0f);
    Step(0.5f);
    EXPECT_FLOAT_EQ(m_Value, 5.0f);
}

// Update takes two time steps, scaled game time first and real time second, and a tween follows
// the one its clock names. Game time is the default, as the first tween shows.
TEST_F(TweenManagerTest, ScaledTweensFollowGameTimeAndUnscaledOnesRealTime)
{
    float real = 0.0f;
    ValueTween(1.0f, 1.0f);
    m_Tweens.To([&real] { return real; }, [&real](float i_Value) { real = i_Value; }, 1.0f, 1.0f)
        .SetEase(Ease::Linear)
        .SetClock(TweenClock::Unscaled);
    bool called = false;
    m_Tweens.DelayedCall(
        0.5f, [&called] { called = true; }, TweenClock::Unscaled);

    // Real time alone moves on by 0.5 s, enough for the unscaled call to fall due while the scaled
    // tween stands still.
    m_Tweens.Update(0.0f, 0.5f); // time scale 0: game time stands still
    EXPECT_EQ(m_Value, 0.0f);
    EXPECT_FLOAT_EQ(real, 0.5f);
    EXPECT_TRUE(called);

    m_Tweens.Update(0.25f, 0.5f); // slow motion at half speed
    EXPECT_FLOAT_EQ(m_Value, 0.25f);
    // Two real steps of 0.5 s finish the unscaled tween, while the scaled one has had 0.25 s in
    // total.
    EXPECT_EQ(real, 1.0f);
}

// Killing leaves the value where it is and skips completion; completing writes the final value and
// runs completion once. What counts as final depends on the loop mode and count.
TEST_F(TweenManagerTest, KillStopsWhereItIsAndCompleteJumpsToTheEndAndRunsCompletion)
{
    int completions = 0;
    Tween killed = ValueTween(10.0f, 1.0f).OnComplete([&completions] { ++completions; });
    Step(0.5f);
    killed.Kill();
    Step(0.5f);
    EXPECT_FLOAT_EQ(m_Value, 5.0f);
    EXPECT_EQ(completions, 0);
    EXPECT_FALSE(killed.IsActive());

    Tween completed = ValueTween(20.0f, 1.0f).OnComplete([&completions] { ++completions; });
    completed.Complete();
    EXPECT_EQ(m_Value, 20.0f) << "completing a tween that never stepped still reads its start and lands";
    EXPECT_EQ(completions, 1);
    completed.Complete();
    EXPECT_EQ(completions, 1) << "a completed handle does nothing";

    // Kill with true completes first. Two yoyo loops run 20 to 0 and back, so the final value is
    // the start and not the requested 0.
    ValueTween(0.0f, 1.0f).SetLoops(2, LoopMode::Yoyo).Kill(true);
    EXPECT_EQ(m_Value, 20.0f) << "a yoyo with an even loop count ends where it started";

    m_Value = 0.0f;
    Tween endless = ValueTween(10.0f, 1.0f).SetLoops(-1, LoopMode::Incremental);
    // The second loop is half done with the value at 15; that loop ends at 20.
    Step(1.5f);
    endless.Complete();
    EXPECT_EQ(m_Value, 20.0f) << "an endless tween completes at the end of its current loop";
    EXPECT_FALSE(endless.IsActive());
}

TEST_F(TweenManagerTest, IdsSelectWhatToKillOrCompleteAndKillAllExceptSparesTheListedOnes)
{
    std::vector<std::string> completed;
    // The inner lambda copies the name pointer, which is fine for string literals, and records the
    // name when the call runs, so the list shows which tweens completed and not just which ended.
    auto tagged = [&](const char* i_Name, int i_Id) {
        return m_Tweens.DelayedCall(1.0f, [&completed, i_Name] { completed.emplace_back(i_Name); })
            .SetId(i_Id);
    };
    const Tween keptA = tagged("kept -100", -100);
    const Tween keptB = tagged("kept 1", 1);
    const Tween doomed = tagged("doomed 5", 5);
    const Tween plain = m_Tweens.DelayedCall(1.0f, [&completed] { completed.emplace_back("plain"); });
    EXPECT_TRUE(m_Tweens.IsTweeningId(5));
    EXPECT_EQ(keptB.Id(), 1);
    EXPECT_FALSE(plain.HasId());

    // The list may contain ids that no tween has, such as -90. The two kills counted below are id
    // 5 and the tween without an id.
    const int kept[] = {-100, -90, 1};
    EXPECT_EQ(m_Tweens.KillAllExcept(kept), 2u);
    EXPECT_FALSE(doomed.IsActive());
    EXPECT_FALSE(plain.IsActive()) << "a tween without an id is not in the list";
    EXPECT_TRUE(keptA.IsActive());
    EXPECT_TRUE(completed.empty()) << "killing all except never completes";

    // With true the tween is completed before it goes, so its call runs now. Its id is then free
    // of tweens, and a second kill finds none.
    EXPECT_EQ(m_Tweens.KillId(1, true), 1u);
    EXPECT_EQ(completed, std::vector<std::string>{"kept 1"});
    EXPECT_EQ(m_Tweens.KillId(1), 0u);
    EXPECT_FALSE(m_Tweens.IsTweeningId(1));

    // One tween is left, id -100. Without the complete flag its call does not run, so the list
    // stays at one entry.
    EXPECT_EQ(m_Tweens.KillAll(), 1u);
    EXPECT_EQ(m_Tweens.ActiveCount(), 0u);
    EXPECT_EQ(completed.size(), 1u);
}

// A tween gets its target either at creation, as the first one does, or through SetTarget. Killing
// by target ends the whole group unless a property narrows it, and leaves other targets and
// untargeted tweens alone.
TEST_F(TweenManagerTest, TargetsGroupTweensForKillingAndPropertiesNarrowIt)
{
    Probe first;
    Probe second;
    const Tween value = m_Tweens.To(
        first, [&first] { return first.Value; }, [&first](float i_Value) { first.Value = i_Value; }, 1.0f,
        1.0f);
    const Tween call = m_Tweens.DelayedCall(1.0f, [] {}).SetTarget(first);
    const Tween other = m_Tweens.DelayedCall(1.0f, [] {}).SetTarget(second);
    const Tween untargeted = m_Tweens.DelayedCall(1.0f, [] {});
    EXPECT_TRUE(m_Tweens.IsTweening(first.Handle()));

    EXPECT_EQ(m_Tweens.KillTarget(ObjectHandle{}), 0u)
        << "a null handle is no target, not the untargeted ones";
    EXPECT_FALSE(m_Tweens.IsTweening(ObjectHandle{}));
    // The first probe has a value tween and a delayed call; naming the Call property ends just the
    // latter.
    EXPECT_EQ(m_Tweens.KillTarget(first.Handle(), TweenProperty::Call), 1u);
    EXPECT_FALSE(call.IsActive());
    EXPECT_TRUE(value.IsActive());
    EXPECT_EQ(m_Tweens.KillTarget(first.Handle()), 1u);
    EXPECT_FALSE(m_Tweens.IsTweening(first.Handle()));
    EXPECT_TRUE(other.IsActive());
    EXPECT_TRUE(untargeted.IsActive());
}

// The target is what tells the manager that the raw pointer in the lambdas has gone stale. Both a
// playing and a paused tween must be dropped before their callbacks can use it.
TEST_F(TweenManagerTest, ATweenWhoseTargetWasDestroyedStopsWithoutTouchingIt)
{
    auto probe = std::make_unique<Probe>();
    Probe* raw = probe.get();
    int completions = 0;
    const Tween tween = m_Tweens
                            .To(
                                *raw, [raw] { return raw->Value; },
                                [raw](float i_Value) { raw->Value = i_Value; }, 1.0f, 1.0f)
                            .OnComplete([&completions] { ++completions; });
    bool called = false;
    const Tween paused = m_Tweens.DelayedCall(0.5f, [&called] { called = true; }).SetTarget(*raw);
    // Pause cannot be called on the const handle. A copy names the same tween, so pausing through
    // the copy pauses the original.
    Tween(paused).Pause();

    Step(0.25f);
    probe.reset(); // a touch after this is a use-after-free the sanitizer reports
    Step(0.25f);
    EXPECT_FALSE(tween.IsActive());
    EXPECT_FALSE(paused.IsActive()) << "paused tweens are dropped too";
    // The tween has ended, so completing it through an old handle must neither write nor run
    // completion.
    Tween(tween).Complete();
    Step(1.0f);
    EXPECT_EQ(completions, 0);
    EXPECT_FALSE(called);
    EXPECT_EQ(m_Tweens.ActiveCount(), 0u);
}

// Paused time does not count: 0.25 s before and 0.5 s after the pause make 0.75, with the 0.5 s
// between them lost. A paused tween is still active, just not playing.
TEST_F(TweenManagerTest, PausedTweensHoldAndResumeWhereTheyStopped)
{
    Tween tween = ValueTween(1.0f, 1.0f);
    Step(0.25f);
    tween.Pause();
    EXPECT_TRUE(tween.IsActive());
    EXPECT_FALSE(tween.IsPlaying());
    Step(0.5f);
    EXPECT_FLOAT_EQ(m_Value, 0.25f);
    tween.Play();
    Step(0.5f);
    EXPECT_FLOAT_EQ(m_Value, 0.75f);
    EXPECT_TRUE(tween.IsPlaying());
}

// Seek positions are measured in play time, without the delay. Reaching the end is the exception
// to the silence: the tween then completes as usual.
TEST_F(TweenManagerTest, SeekMovesWithoutCallbacksUnlessItReachesTheEnd)
{
    int updates = 0;
    int completions = 0;
    Tween tween = ValueTween(8.0f, 2.0f)
                      .SetDelay(1.0f)
                      .OnUpdate([&updates] { ++updates; })
                      .OnComplete([&completions] { ++completions; });
    tween.Seek(0.5f);
    // 0.5 s of 2 s is a quarter, and a quarter of 8 is 2. The tween had not stepped, so seeking
    // also had to read its start.
    EXPECT_FLOAT_EQ(m_Value, 2.0f);
    EXPECT_EQ(updates, 0);
    Step(0.5f); // the delay was skipped: play goes on from 0.5 s
    EXPECT_FLOAT_EQ(m_Value, 4.0f);
    EXPECT_EQ(updates, 1);
    // A position past the end stops at the end, 2 s, and completes the tween.
    tween.Seek(5.0f);
    EXPECT_EQ(m_Value, 8.0f);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweenManagerTest, ZeroDurationTweensLandInTheirFirstStepEvenWhenTimeStandsStill)
{
    int completions = 0;
    ValueTween(3.0f, 0.0f).OnComplete([&completions] { ++completions; });
    m_Tweens.DelayedCall(0.0f, [&completions] { ++completions; });
    // No time passes on either clock, yet the step itself counts: a tween of zero length and a
    // call with zero delay both finish in it.
    m_Tweens.Update(0.0f, 0.0f);
    EXPECT_EQ(m_Value, 3.0f);
    EXPECT_EQ(completions, 2);
}

// Without this rule a chained tween could move in the same update that created it, and its
// progress would depend on where it landed in the pass.
TEST_F(TweenManagerTest, ATweenCreatedByACallbackTakesItsFirstStepInTheNextUpdate)
{
    float chained = 0.0f;
    Tween second;
    ValueTween(1.0f, 0.5f)
        .OnComplete(
            [&]
            {
                second = m_Tweens
                             .To([&chained] { return chained; },
                                 [&chained](float i_Value) { chained = i_Value; }, 1.0f, 1.0f)
                             .SetEase(Ease::Linear);
            });
    Step(0.5f);
    EXPECT_TRUE(second.IsActive());
    EXPECT_EQ(chained, 0.0f);
    Step(0.25f);
    EXPECT_FLOAT_EQ(chained, 0.25f);
}

// Three situations in which user code changes the manager from inside: killing and creating during
// a pass, completing from an update callback, and clearing everything from a setter. In each case
// the closure that is running must stay valid until it returns.
TEST_F(TweenManagerTest, CallbacksMayKillCompleteAndCreateTweensSafely)
{
    // A callback that creates enough tweens to need new storage blocks while the pass runs.
    std::vector<float> values(600, 0.0f);
    // Declared before the tween is built so that the callback can capture it by reference; by the
    // time the callback runs, the assignment below has filled it.
    Tween self;
    int selfUpdates = 0;
    self = ValueTween(1.0f, 1.0f)
               .OnUpdate(
                   [&]
                   {
                       ++selfUpdates;
                       // The setters keep references to the elements, so the vector must not be
                       // resized while these tweens exist.
                       for (float& value : values)
                           m_Tweens.To([&value] { return value; },
                                       [&value](float i_Value) { value = i_Value; }, 1.0f, 1.0f);
                       self.Kill(); // killing the tween whose callback is running
                   });
    int laterCompletions = 0;
    const Tween later = ValueTween(5.0f, 1.0f).OnComplete([&laterCompletions] { ++laterCompletions; });
    // With no delay the call falls due in the same step. It is created last and clears what the
    // earlier callbacks left behind, including the 600 new tweens.
    m_Tweens.DelayedCall(0.0f, [this] { m_Tweens.KillAll(); });

    Step(0.25f);
    EXPECT_EQ(selfUpdates, 1);
    EXPECT_FALSE(self.IsActive());
    EXPECT_FALSE(later.IsActive()) << "killed by a callback of a tween stepped after it";
    EXPECT_EQ(laterCompletions, 0);
    EXPECT_EQ(m_Tweens.ActiveCount(), 0u) << "the tweens created in the pass were killed as well";

    int completions = 0;
    Tween completing;
    // Completing from the update callback ends the tween in the middle of its own step; the count
    // below shows that completion still runs just once.
    completing = ValueTween(2.0f, 1.0f)
                     .OnUpdate([&completing] { completing.Complete(); })
                     .OnComplete(
                         [&]
                         {
                             ++completions;
                             m_Tweens.Update(1.0f, 1.0f); // refused: the manager is already stepping
                         });
    Step(0.25f);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(m_Value, 2.0f);

    // A setter is user code too: it may clear everything while a completion outside Update runs it
    // (and still use what it captured afterwards).
    auto writes = std::make_shared<int>(0);
    // The setter wipes out its own tween and then goes on to use its captures, so the closure has
    // to survive until the call returns. The counter is shared by value, which keeps it alive with
    // the closure.
    Tween cleared = m_Tweens.To([this] { return m_Value; },
                                [this, writes](float i_Value)
                                {
                                    m_Tweens.KillAll();
                                    m_Value = i_Value;
                                    ++*writes;
                                },
                                0.0f, 1.0f);
    ValueTween(9.0f, 1.0f);
    // Completing here calls the setter outside Update. It runs once, writes 0, and the other tween
    // is gone as well.
    cleared.Complete();
    EXPECT_EQ(*writes, 1);
    EXPECT_EQ(m_Value, 0.0f);
    EXPECT_EQ(m_Tweens.ActiveCount(), 0u);
}

// A handle identifies one tween, not the storage it occupied. After that tween ends, calls through
// its handle do nothing, even if a newer tween has taken the place.
TEST_F(TweenManagerTest, StaleHandlesNeverReachTheTweenThatReusesTheirSlot)
{
    Tween old = ValueTween(1.0f, 0.25f);
    Step(0.25f);
    EXPECT_FALSE(old.IsActive());
    const Tween reused = ValueTween(2.0f, 1.0f);
    old.Kill();
    old.Pause();
    // Had this reached the new tween, it would still be waiting after the step below and the value
    // would stay at 1 instead of 1.5.
    old.SetDelay(5.0f);
    EXPECT_TRUE(reused.IsPlaying());
    EXPECT_NE(old, reused);
    Step(0.5f);
    EXPECT_FLOAT_EQ(m_Value, 1.5f);
}

// The call runs once, at the end of its delay or at once when completed early. Killing it is the
// way to cancel it.
TEST_F(TweenManagerTest, ADelayedCallRunsOnceAfterItsDelayOrWhenCompletedAndNeverWhenKilled)
{
    int runs = 0;
    m_Tweens.DelayedCall(0.5f, [&runs] { ++runs; });
    Step(0.25f);
    EXPECT_EQ(runs, 0);
    Step(0.25f);
    EXPECT_EQ(runs, 1);
    Step(1.0f);
    EXPECT_EQ(runs, 1);

    m_Tweens.DelayedCall(5.0f, [&runs] { ++runs; }).Complete();
    EXPECT_EQ(runs, 2);
    m_Tweens.DelayedCall(0.25f, [&runs] { ++runs; }).Kill();
    // Goes well past the killed call's 0.25 s delay, so a surviving timer would show up in the
    // count.
    Step(1.0f);
    EXPECT_EQ(runs, 2);
}

} // namespace
} // namespace Lumo::Engine::Tests
