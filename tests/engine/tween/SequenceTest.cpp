/*
 * Exercises sequences, which place tweens, pauses, callbacks and other sequences on one timeline.
 * The tests build a timeline from the fixture's helpers, advance it with Step, then compare the
 * animated floats and the callback log with values worked out by hand. The manager belongs to the
 * fixture, so sequences made in the same test advance together. A timeline has to be filled before
 * its first step, because later additions are refused.
 */
#include "engine/tween/Sequence.h"

#include "TweenTestSupport.h"

#include <memory>
#include <string>
#include <vector>

namespace Lumo::Engine::Tests
{
namespace
{

// Adds three floats to animate and a log of callback runs. The log records order as well as count,
// so one comparison shows that callbacks ran in the right sequence and that none ran twice.
class SequenceTest : public TweenFixture
{
protected:
    // A linear tween of one of the named floats.
    Tween Slot(float& io_Value, float i_End, float i_Duration)
    {
        // The getter and setter hold a reference, so the float has to outlive the tween. The ease
        // is set to linear because the default curve is OutQuad, which would spoil the simple
        // fractions the tests expect.
        return m_Tweens
            .To([&io_Value] { return io_Value; }, [&io_Value](float i_Value) { io_Value = i_Value; }, i_End,
                i_Duration)
            .SetEase(Ease::Linear);
    }
    std::function<void()> Note(std::string i_Text)
    {
        // The closure owns its text, so it can run long after the argument is gone and can run
        // again in later loops, adding one entry per run.
        return [this, text = std::move(i_Text)] { m_Log.push_back(text); };
    }

    float m_A = 0.0f;
    float m_B = 0.0f;
    float m_C = 0.0f;
    std::vector<std::string> m_Log;
};

using Log = std::vector<std::string>;

// The second tween must read its start value when the timeline arrives at it, not when it is
// appended.
TEST_F(SequenceTest, AppendedTweensPlayInTurnAndReadTheirStartWhenReached)
{
    Sequence sequence = m_Tweens.CreateSequence();
    sequence.Append(Slot(m_A, 1.0f, 1.0f)).Append(Slot(m_B, 10.0f, 1.0f)).OnComplete(Note("done"));
    EXPECT_FLOAT_EQ(sequence.Duration(), 2.0f);

    Step(0.5f);
    EXPECT_FLOAT_EQ(m_A, 0.5f);
    EXPECT_EQ(m_B, 0.0f);
    m_B = 4.0f; // moved by someone else before the second tween starts
    // This step spans the boundary: 0.5 s finishes the first tween and the other 0.5 s goes to the
    // second. That one starts from 4, so it stands at 4 + (10 - 4) * 0.5 = 7.
    Step(1.0f);
    EXPECT_EQ(m_A, 1.0f);
    EXPECT_FLOAT_EQ(m_B, 7.0f);
    EXPECT_TRUE(m_Log.empty());
    Step(0.5f);
    EXPECT_EQ(m_B, 10.0f);
    EXPECT_EQ(m_Log, Log{"done"});
    EXPECT_FALSE(sequence.IsActive());
}

// The layout is A from 0 to 1, B from 0 to 0.5 because Join shares the start of the item before
// it, C from 1.5 to 2 by explicit time, and an interval from 2 to 2.5. The interval goes after the
// latest end, which Insert had moved to 2.
TEST_F(SequenceTest, JoinRunsAlongsideThePreviousItemAndInsertAndIntervalsPlaceByTime)
{
    Sequence sequence = m_Tweens.CreateSequence();
    sequence.Append(Slot(m_A, 1.0f, 1.0f))
        .Join(Slot(m_B, 1.0f, 0.5f))
        .Insert(1.5f, Slot(m_C, 1.0f, 0.5f))
        .AppendInterval(0.5f)
        .OnComplete(Note("done"));
    EXPECT_FLOAT_EQ(sequence.Duration(), 2.5f);

    Step(0.25f);
    EXPECT_FLOAT_EQ(m_A, 0.25f);
    EXPECT_FLOAT_EQ(m_B, 0.5f);
    Step(1.5f); // 1.75 s
    EXPECT_EQ(m_A, 1.0f);
    EXPECT_EQ(m_B, 1.0f);
    // C began at 1.5, so at 1.75 it is 0.25 s into its 0.5 s.
    EXPECT_FLOAT_EQ(m_C, 0.5f);
    Step(0.5f); // 2.25 s: in the closing interval
    EXPECT_EQ(m_C, 1.0f);
    // The interval counts as play time: completion waits for it although the last tween has
    // already ended.
    EXPECT_TRUE(m_Log.empty());
    Step(0.25f);
    EXPECT_EQ(m_Log, Log{"done"});
}

// Callbacks are ordered by their time, not by when they were added: "half" is inserted last but
// runs before "one". The two callbacks at 1.0 share a time and keep the order in which they were
// added.
TEST_F(SequenceTest, CallbacksRunOnceInTimelineOrderWhenPlayCrossesThem)
{
    Sequence sequence = m_Tweens.CreateSequence();
    sequence.AppendCallback(Note("start"))
        .AppendInterval(1.0f)
        .AppendCallback(Note("one"))
        .AppendCallback(Note("one again"))
        .InsertCallback(0.5f, Note("half"))
        .OnComplete(Note("done"));
    Step(0.0f);
    EXPECT_EQ(m_Log, Log{"start"}) << "a callback at 0 runs in the first step, even one of zero length";
    Step(2.0f); // one big step crosses everything left, in time order
    EXPECT_EQ(m_Log, (Log{"start", "half", "one", "one again", "done"}));
}

TEST_F(SequenceTest, ARunLegWaitsCallsThenMovesFromWhereTheMoverIsAtThatMoment)
{
    float position = 0.0f;
    Sequence leg = m_Tweens.CreateSequence();
    leg.AppendInterval(0.5f)
        .AppendCallback([&] { m_Log.push_back("turn at " + std::to_string(position)); })
        .Append(Slot(position, 10.0f, 1.0f))
        .AppendCallback(Note("arrived"));
    Step(0.25f);
    position = 2.0f; // the mover is pushed during the wait
    // The clock reaches exactly 0.5, which is enough to run the callback there. The tween starting
    // at the same moment has made no progress, so the position still holds the pushed value.
    Step(0.25f);
    EXPECT_EQ(m_Log, Log{"turn at 2.000000"});
    EXPECT_EQ(position, 2.0f);
    Step(0.5f);
    // Half way from the pushed position: 2 + (10 - 2) * 0.5 = 6. A start read at creation would
    // have given 5.
    EXPECT_FLOAT_EQ(position, 6.0f);
    Step(0.5f);
    EXPECT_EQ(position, 10.0f);
    EXPECT_EQ(m_Log.back(), "arrived");
}

// One loop lasts 2 s. When the second begins, both floats must return to their starts at once,
// including the one whose turn comes a second later.
TEST_F(SequenceTest, RestartLoopsRewindEveryItemAndReplayCallbacks)
{
    Sequence sequence = m_Tweens.CreateSequence();
    sequence.AppendCallback(Note("begin")).Append(Slot(m_A, 10.0f, 1.0f)).Append(Slot(m_B, 10.0f, 1.0f));
    sequence.SetLoops(2, LoopMode::Restart);
    Step(1.5f);
    EXPECT_EQ(m_A, 10.0f);
    EXPECT_FLOAT_EQ(m_B, 5.0f);
    Step(0.75f); // 0.25 s into the second loop
    EXPECT_FLOAT_EQ(m_A, 2.5f);
    EXPECT_EQ(m_B, 0.0f) << "the second item is back at its start before the timeline reaches it";
    EXPECT_EQ(m_Log, (Log{"begin", "begin"}));
    // The clock would reach 4.25 s, past the 4 s total, so the values land on their ends and the
    // overshoot starts no third loop.
    Step(2.0f);
    EXPECT_EQ(m_A, 10.0f);
    EXPECT_EQ(m_B, 10.0f);
    EXPECT_FALSE(sequence.IsActive());
}

TEST_F(SequenceTest, YoyoLoopsPlayTheTimelineBackAndIncrementalLoopsBuildOnTheEnd)
{
    Sequence yoyo = m_Tweens.CreateSequence();
    yoyo.Append(Slot(m_A, 10.0f, 1.0f)).AppendCallback(Note("end")).Append(Slot(m_B, 10.0f, 1.0f));
    yoyo.SetLoops(2, LoopMode::Yoyo);
    // The way back begins at 2 s, so 2.5 s maps to 2 - 0.5 = 1.5 on the timeline, the middle of
    // the second tween.
    Step(2.5f); // half way back
    EXPECT_EQ(m_A, 10.0f);
    EXPECT_FLOAT_EQ(m_B, 5.0f);
    // At 3.5 s the timeline stands at 0.5. The step passed 1.0 on the way back, which runs the
    // callback there a second time.
    Step(1.0f);
    EXPECT_FLOAT_EQ(m_A, 5.0f);
    EXPECT_EQ(m_B, 0.0f);
    EXPECT_EQ(m_Log, (Log{"end", "end"})) << "crossed forward, then backward";
    Step(0.5f);
    EXPECT_EQ(m_A, 0.0f);
    EXPECT_FALSE(yoyo.IsActive());

    Sequence incremental = m_Tweens.CreateSequence();
    incremental.Append(Slot(m_C, 10.0f, 1.0f)).SetLoops(-1, LoopMode::Incremental);
    Step(2.5f);
    // Two finished loops add 10 each and the half loop adds 5, because a loop starts from the end
    // of the one before.
    EXPECT_FLOAT_EQ(m_C, 25.0f);
}

// The inner sequence fills 1 s with two loops of 0.5 s, and the outer one plays that second
// forward and then backward. Going backward, the inner loops must be met in reverse order as well.
// The step of 0.125 s is a power of two, so the summed times are exact.
TEST_F(SequenceTest, ANestedLoopingSequencePlaysBackAcrossItsLoopsUnderAYoyoParent)
{
    Sequence inner = m_Tweens.CreateSequence();
    inner.Append(Slot(m_A, 8.0f, 0.5f)).SetLoops(2, LoopMode::Restart);
    Sequence outer = m_Tweens.CreateSequence();
    outer.Append(inner).SetLoops(2, LoopMode::Yoyo);
    Step(0.125f, 5); // 0.625 s: the inner sequence's second loop
    // The second inner loop is 0.125 s old, a quarter of its length, so the value is 8 * 0.25 = 2.
    EXPECT_FLOAT_EQ(m_A, 2.0f);
    Step(0.125f, 6); // 1.375 s: playing back, timeline at 0.625
    EXPECT_FLOAT_EQ(m_A, 2.0f);
    Step(0.125f, 2); // 1.625 s: timeline at 0.375, back in the inner first loop
    // 0.375 of 0.5 s is three quarters of the first inner loop: 8 * 0.75 = 6.
    EXPECT_FLOAT_EQ(m_A, 6.0f);
    Step(0.125f, 3);
    EXPECT_EQ(m_A, 0.0f);
    EXPECT_FALSE(outer.IsActive());
}

TEST_F(SequenceTest, CompletingAnEndlessSequenceFinishesItsCurrentLoop)
{
    Sequence endless = m_Tweens.CreateSequence();
    endless.Append(Slot(m_A, 1.0f, 1.0f)).AppendCallback(Note("loop end")).SetLoops(-1, LoopMode::Restart);
    endless.OnComplete(Note("done"));
    Step(2.5f);
    EXPECT_EQ(m_Log, (Log{"loop end", "loop end"}));
    // At 2.5 s the third loop is half done. Completing goes to that loop's end, which crosses its
    // callback a third time and then runs completion; an endless sequence has no final loop to
    // jump to.
    endless.Complete();
    EXPECT_EQ(m_A, 1.0f);
    EXPECT_EQ(m_Log, (Log{"loop end", "loop end", "loop end", "done"}));
    EXPECT_FALSE(endless.IsActive());
}

// Completing plays out what is left of the timeline, callbacks included, while killing stops on
// the spot. Both halves stop at 0.5 s, before the callback at 1.0.
TEST_F(SequenceTest, CompletingRunsTheRemainingCallbacksAndKillingRunsNone)
{
    Sequence completed = m_Tweens.CreateSequence();
    completed.Append(Slot(m_A, 1.0f, 1.0f)).AppendCallback(Note("middle")).Append(Slot(m_B, 1.0f, 1.0f));
    completed.OnComplete(Note("done"));
    Step(0.5f);
    completed.Complete();
    EXPECT_EQ(m_Log, (Log{"middle", "done"}));
    EXPECT_EQ(m_A, 1.0f);
    EXPECT_EQ(m_B, 1.0f);

    m_Log.clear();
    Sequence killed = m_Tweens.CreateSequence();
    killed.Append(Slot(m_C, 1.0f, 1.0f)).AppendCallback(Note("middle")).OnComplete(Note("done"));
    Step(0.5f);
    killed.Kill();
    Step(1.0f);
    EXPECT_TRUE(m_Log.empty());
    EXPECT_FLOAT_EQ(m_C, 0.5f);
}

// The inner sequence occupies 0.5 to 1.5 on the outer timeline and the last tween 1.5 to 2. At 1 s
// the inner one is therefore half done, and at 1.75 s the last tween is.
TEST_F(SequenceTest, NestedSequencesKeepTheirOwnTimelines)
{
    Sequence inner = m_Tweens.CreateSequence();
    inner.Append(Slot(m_A, 1.0f, 1.0f)).AppendCallback(Note("inner end"));
    Sequence outer = m_Tweens.CreateSequence();
    outer.AppendInterval(0.5f).Append(inner).Append(Slot(m_B, 1.0f, 0.5f)).OnComplete(Note("outer end"));
    EXPECT_FLOAT_EQ(outer.Duration(), 2.0f);
    Step(1.0f);
    EXPECT_FLOAT_EQ(m_A, 0.5f);
    Step(0.75f);
    EXPECT_EQ(m_A, 1.0f);
    EXPECT_FLOAT_EQ(m_B, 0.5f);
    EXPECT_EQ(m_Log, Log{"inner end"});
    Step(0.25f);
    EXPECT_EQ(m_Log, (Log{"inner end", "outer end"}));
}

// A lost target counts when play arrives at the item that needs it, so earlier items still run.
// From then on the sequence ends as if killed: neither the callback behind that item nor the
// completion runs.
TEST_F(SequenceTest, ADestroyedTargetStopsTheWholeSequenceWhenPlayReachesIt)
{
    auto probe = std::make_unique<Probe>();
    Probe* raw = probe.get();
    Sequence sequence = m_Tweens.CreateSequence();
    sequence.Append(Slot(m_A, 1.0f, 1.0f))
        .Append(m_Tweens.To(
            *raw, [raw] { return raw->Value; }, [raw](float i_Value) { raw->Value = i_Value; }, 1.0f, 1.0f))
        .AppendCallback(Note("after"))
        .OnComplete(Note("done"));
    Step(0.5f);
    probe.reset();
    Step(0.25f);
    EXPECT_TRUE(sequence.IsActive()) << "the first item still plays";
    // The clock goes from 0.75 to 1.25 s and enters the second item, whose target is gone.
    Step(0.5f);
    EXPECT_FALSE(sequence.IsActive());
    Step(2.0f);
    EXPECT_TRUE(m_Log.empty());

    auto owner = std::make_unique<Probe>();
    Sequence tied = m_Tweens.CreateSequence();
    // Here the target belongs to the sequence itself. The next step is long enough to pass the
    // callback at 1.0, and the empty log shows that the sequence is dropped without running it.
    tied.AppendInterval(1.0f).AppendCallback(Note("tied")).SetTarget(*owner);
    owner.reset();
    Step(2.0f);
    EXPECT_FALSE(tied.IsActive());
    EXPECT_TRUE(m_Log.empty());
}

// A sequence is closed to additions once it has stepped, and a tween inside it takes orders from
// the sequence alone. Refused calls change nothing, so the refused tween stays independent and
// keeps playing.
TEST_F(SequenceTest, LateAdditionsAndControlOfNestedTweensAreRefused)
{
    Sequence sequence = m_Tweens.CreateSequence();
    Tween nested = Slot(m_A, 1.0f, 1.0f);
    sequence.Append(nested);
    Step(0.25f);

    Tween late = Slot(m_B, 1.0f, 1.0f);
    sequence.Append(late).AppendCallback(Note("late"));
    EXPECT_FLOAT_EQ(sequence.Duration(), 1.0f);
    Step(0.25f);
    EXPECT_FLOAT_EQ(m_B, 0.25f) << "a refused tween plays on its own";

    // Both calls go through the nested tween's own handle and are ignored; otherwise the first
    // float could not reach 1 at the end of the sequence.
    nested.Kill();
    nested.Pause();
    EXPECT_TRUE(nested.IsPlaying());
    Step(0.5f);
    EXPECT_EQ(m_A, 1.0f);
    EXPECT_FALSE(nested.IsActive()) << "a nested tween ends with its sequence";
    EXPECT_TRUE(m_Log.empty());

    Sequence other = m_Tweens.CreateSequence();
    other.Append(late);
    EXPECT_EQ(other.Duration(), 0.0f) << "a started tween cannot join a sequence";
}

// The callback sits at time 0 and kills the sequence that is running it. The lambda reaches both
// handles by reference, so they are declared before it and live until the test ends.
TEST_F(SequenceTest, ACallbackMayEndItsSequenceAndStartTheNextOne)
{
    Sequence first = m_Tweens.CreateSequence();
    Sequence second;
    first
        .AppendCallback(
            [&]
            {
                first.Kill();
                second = m_Tweens.CreateSequence();
                second.Append(Slot(m_B, 1.0f, 1.0f));
            })
        .Append(Slot(m_A, 1.0f, 1.0f));
    Step(0.5f);
    EXPECT_FALSE(first.IsActive());
    EXPECT_EQ(m_A, 0.0f) << "nothing after the killing callback ran";
    // The second sequence was created during the first step and did not move in it. This step is
    // its first, hence 0.5 and not 1.
    Step(0.5f);
    EXPECT_FLOAT_EQ(m_B, 0.5f);
}

TEST_F(SequenceTest, EaseShapesTheWholeTimelineAndSeekSkipsCallbacks)
{
    Sequence eased = m_Tweens.CreateSequence();
    eased.Append(Slot(m_A, 1.0f, 1.0f)).SetEase(Ease::InQuad);
    Step(0.5f);
    // The sequence's curve bends the timeline itself: InQuad turns 0.5 into 0.25, and the linear
    // tween inside is then evaluated at 0.25.
    EXPECT_FLOAT_EQ(m_A, 0.25f);

    Sequence sought = m_Tweens.CreateSequence();
    sought.AppendCallback(Note("start")).Append(Slot(m_B, 1.0f, 1.0f)).AppendCallback(Note("end"));
    Step(0.25f);
    // Seeking moves the values forward and backward without running callbacks; the log keeps the
    // one entry from the ordinary step before.
    sought.Seek(0.75f);
    EXPECT_FLOAT_EQ(m_B, 0.75f);
    sought.Seek(0.5f);
    EXPECT_FLOAT_EQ(m_B, 0.5f);
    EXPECT_EQ(m_Log, Log{"start"});
    // Play resumes from the sought 0.5 s and reaches 1.0, so the last callback runs in the normal
    // way.
    Step(0.5f);
    EXPECT_EQ(m_Log, (Log{"start", "end"}));
}

} // namespace
} // namespace Lumo::Engine::Tests
