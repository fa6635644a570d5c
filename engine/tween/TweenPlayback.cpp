// Playback of tweens, delayed calls and sequences: how time maps to loops and eased progress, how a
// sequence's timeline is walked in either direction, and how completion, killing and seeking
// behave. Every step re-checks the top-level tween afterwards, because a callback may have ended it.

#include "engine/core/Log.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/TweenRecord.h"

#include <algorithm>
#include <cmath>

namespace Lumo::Engine
{

namespace
{
// Timeline position of a sequence loop that has not rendered anything yet.
constexpr float NotPlayed = -1.0f;

bool Running(const TweenRecord& i_Root)
{
    return i_Root.State == TweenState::Active;
}
bool PlaysBackward(const TweenRecord& i_Tween, std::int32_t i_Loop)
{
    return i_Tween.Loop == LoopMode::Yoyo && (i_Loop & 1) != 0;
}
float Cycles(const TweenRecord& i_Tween, std::int32_t i_Loop, float i_Inherited)
{
    return i_Inherited + (i_Tween.Loop == LoopMode::Incremental ? static_cast<float>(i_Loop) : 0.0f);
}

struct LoopPoint
{
    std::int32_t Loop = 0;
    float Progress = 0.0f;
    bool Done = false;
};

// Which loop i_Played seconds after the delay fall in, and how far into it; i_Hint is the loop of
// the last step. (An output parameter: returning this mixed struct by value goes through memory in
// a way that stalls the step loop.)
void Locate(const TweenRecord& i_Tween, double i_Played, std::int32_t i_Hint, LoopPoint& o_Point)
{
    o_Point = {0, 1.0f, true};
    if (i_Tween.Duration <= 0.0f)
        return;
    const double duration = i_Tween.Duration;
    if (i_Tween.Loops >= 0 && i_Played >= duration * i_Tween.Loops)
    {
        o_Point.Loop = std::max(0, i_Tween.Loops - 1);
        return;
    }
    // Usually still in the loop of the last step: no floor, no division.
    std::int32_t loop = i_Hint;
    double within = i_Played - duration * loop;
    if (within < 0.0 || within >= duration)
    {
        loop = static_cast<std::int32_t>(std::floor(i_Played / duration));
        within = i_Played - duration * loop;
    }
    o_Point = {loop, static_cast<float>(within) * i_Tween.InverseDuration, false};
}

void Capture(TweenRecord& io_Tween)
{
    if (io_Tween.Track->Capture != nullptr)
    {
        io_Tween.Track->Capture(io_Tween);
        return;
    }
    io_Tween.From = io_Tween.Get();
    if (io_Tween.Relative)
        io_Tween.To += io_Tween.From;
}

void Render(TweenRecord& io_Tween, const LoopPoint& i_Point, float i_Cycles)
{
    if (io_Tween.Track == nullptr)
        return;
    const float progress = PlaysBackward(io_Tween, i_Point.Loop) ? 1.0f - i_Point.Progress : i_Point.Progress;
    const float cycles = Cycles(io_Tween, i_Point.Loop, i_Cycles);
    const float eased = ApplyEase(io_Tween.Curve, progress);
    if (io_Tween.Track->Apply != nullptr)
        io_Tween.Track->Apply(io_Tween, cycles, eased);
    else
        io_Tween.Set(io_Tween.From + (io_Tween.To - io_Tween.From) * (cycles + eased));
}

// Sets a value for the length of a scope and puts the old one back after, also when a callback
// throws: the manager's counters and flags must never stay raised.
template <typename T> class ScopedValue
{
public:
    ScopedValue(T& io_Value, T i_Value) : m_Value(io_Value), m_Saved(io_Value) { m_Value = i_Value; }
    ScopedValue(const ScopedValue&) = delete;
    ScopedValue& operator=(const ScopedValue&) = delete;
    ~ScopedValue() { m_Value = m_Saved; }

private:
    T& m_Value;
    T m_Saved;
};
} // namespace

void TweenManager::Update(float i_ScaledDelta, float i_UnscaledDelta)
{
    if (m_Updating)
    {
        Log::Error("TweenManager::Update called from inside a tween callback; ignored");
        return;
    }
    {
        const ScopedValue<bool> updating(m_Updating, true);
        const ScopedValue<int> playing(m_PlayDepth, m_PlayDepth + 1);
        const double scaled = std::max(0.0f, i_ScaledDelta);
        const double unscaled = std::max(0.0f, i_UnscaledDelta);
        // Tweens that callbacks create during this pass wait for the next Update.
        const std::size_t count = m_Active.size();
        for (std::size_t i = 0; i < count; ++i)
        {
            TweenRecord& tween = Record(m_Active[i]);
            if (tween.State != TweenState::Active || tween.Parent != NoTweenRecord)
                continue;
            if (!tween.Paused)
                Advance(tween, tween.Time + (tween.Clock == TweenClock::Scaled ? scaled : unscaled), 0.0f,
                        tween);
            else if (!TargetAlive(tween))
                Kill(tween); // a paused tween would otherwise hold on to its gone target
        }
    }
    Collect();
}

bool TweenManager::TargetAlive(const TweenRecord& i_Tween)
{
    return i_Tween.Target.Generation == 0 || Object::IsAlive(i_Tween.Target);
}

void TweenManager::Invoke(TweenRecord& io_Owner, std::function<void()>& io_Callback)
{
    if (!io_Callback || m_Silent > 0)
        return;
    const ScopedValue<std::uint8_t> ownerDepth(io_Owner.CallbackDepth,
                                               static_cast<std::uint8_t>(io_Owner.CallbackDepth + 1));
    io_Callback();
}

void TweenManager::MarkFinished(TweenRecord& io_Tween)
{
    m_Collectable = true;
    io_Tween.State = TweenState::Finished;
    if (++io_Tween.Generation == 0)
        io_Tween.Generation = 1;
    for (const SequenceItem& item : io_Tween.Items)
        if (item.Child != NoTweenRecord)
            MarkFinished(Record(item.Child));
}

void TweenManager::Kill(TweenRecord& io_Root)
{
    if (Running(io_Root))
        MarkFinished(io_Root);
}

void TweenManager::Reached(TweenRecord& io_Tween, TweenRecord& io_Root)
{
    if (&io_Tween == &io_Root)
        MarkFinished(io_Root); // inactive before its completion runs, so that callback may start anew
    Invoke(io_Tween, io_Tween.OnComplete);
}

void TweenManager::Advance(TweenRecord& io_Tween, double i_Time, float i_Cycles, TweenRecord& io_Root)
{
    if (io_Tween.Kind == TweenKind::Sequence)
        AdvanceSequence(io_Tween, i_Time, i_Cycles, io_Root);
    else
        AdvanceLeaf(io_Tween, i_Time, i_Cycles, io_Root);
}

void TweenManager::AdvanceLeaf(TweenRecord& io_Tween, double i_Time, float i_Cycles, TweenRecord& io_Root)
{
    io_Tween.Time = i_Time;
    const double played = i_Time - io_Tween.Delay;
    if (played < 0.0 && !io_Tween.Started)
        return;
    if (!TargetAlive(io_Tween))
    {
        Kill(io_Root);
        return;
    }
    if (!io_Tween.Started)
    {
        io_Tween.Started = true;
        if (io_Tween.Track != nullptr)
            Capture(io_Tween);
    }
    LoopPoint point;
    Locate(io_Tween, std::max(0.0, played), io_Tween.LoopIndex, point);
    io_Tween.LoopIndex = point.Loop;
    Render(io_Tween, point, i_Cycles);
    if (io_Tween.HasOnUpdate)
    {
        Invoke(io_Tween, io_Tween.OnUpdate);
        if (!Running(io_Root))
            return;
    }
    const bool reached = point.Done && !io_Tween.Ended;
    io_Tween.Ended = point.Done;
    if (reached)
        Reached(io_Tween, io_Root);
}

void TweenManager::AdvanceSequence(TweenRecord& io_Sequence, double i_Time, float i_Cycles,
                                   TweenRecord& io_Root)
{
    const double previous = io_Sequence.Time;
    const double played = i_Time - io_Sequence.Delay;
    if (played < 0.0 && !io_Sequence.Started)
    {
        io_Sequence.Time = i_Time;
        return;
    }
    if (!TargetAlive(io_Sequence))
    {
        Kill(io_Root);
        return;
    }
    if (!io_Sequence.Started)
    {
        io_Sequence.Started = true;
        io_Sequence.LoopIndex = 0;
        io_Sequence.Content = NotPlayed;
    }
    LoopPoint point;
    Locate(io_Sequence, std::max(0.0, played), io_Sequence.LoopIndex, point);
    if (i_Time < previous && point.Loop < io_Sequence.LoopIndex)
    {
        // Back across a loop boundary (a yoyo parent playing back): replay quietly from the start.
        Rewind(io_Sequence, i_Cycles, io_Root);
        if (!Running(io_Root))
            return;
        const ScopedValue<int> silent(m_Silent, m_Silent + 1);
        AdvanceSequence(io_Sequence, i_Time, i_Cycles, io_Root);
        return;
    }
    io_Sequence.Time = i_Time;
    while (io_Sequence.LoopIndex < point.Loop)
    {
        const float loopEnd = PlaysBackward(io_Sequence, io_Sequence.LoopIndex) ? 0.0f : io_Sequence.Duration;
        PlayTimeline(io_Sequence, loopEnd, Cycles(io_Sequence, io_Sequence.LoopIndex, i_Cycles), io_Root);
        if (!Running(io_Root))
            return;
        StartNextLoop(io_Sequence, i_Cycles, io_Root);
        if (!Running(io_Root))
            return;
    }
    const float progress = PlaysBackward(io_Sequence, point.Loop) ? 1.0f - point.Progress : point.Progress;
    const float position =
        std::clamp(io_Sequence.Duration * ApplyEase(io_Sequence.Curve, progress), 0.0f, io_Sequence.Duration);
    PlayTimeline(io_Sequence, position, Cycles(io_Sequence, point.Loop, i_Cycles), io_Root);
    if (!Running(io_Root))
        return;
    if (io_Sequence.HasOnUpdate)
    {
        Invoke(io_Sequence, io_Sequence.OnUpdate);
        if (!Running(io_Root))
            return;
    }
    const bool reached = point.Done && !io_Sequence.Ended;
    io_Sequence.Ended = point.Done;
    if (reached)
        Reached(io_Sequence, io_Root);
}

void TweenManager::PlayTimeline(TweenRecord& io_Sequence, float i_To, float i_Cycles, TweenRecord& io_Root)
{
    const float from = io_Sequence.Content;
    if (i_To == from)
        return;
    // Items are never added once a sequence has started, so indices stay valid during callbacks.
    const std::size_t count = io_Sequence.Items.size();
    if (from == NotPlayed || i_To > from)
    {
        for (std::size_t i = 0; i < count; ++i)
        {
            SequenceItem& item = io_Sequence.Items[i];
            if (item.Start > i_To)
                break;
            if (item.Child == NoTweenRecord)
            {
                if (item.Start <= from)
                    continue;
                io_Sequence.Content = item.Start;
                Invoke(io_Sequence, item.Callback);
            }
            else
            {
                TweenRecord& child = Record(item.Child);
                const float local = std::min(i_To - item.Start, item.Length);
                if (child.Started && child.Time == static_cast<double>(local))
                    continue;
                Advance(child, local, i_Cycles, io_Root);
            }
            if (!Running(io_Root))
                return;
        }
    }
    else
    {
        for (std::size_t i = count; i-- > 0;)
        {
            SequenceItem& item = io_Sequence.Items[i];
            if (item.Start > from)
                continue;
            if (item.Child == NoTweenRecord)
            {
                if (item.Start < i_To || item.Start >= from)
                    continue;
                io_Sequence.Content = item.Start;
                Invoke(io_Sequence, item.Callback);
            }
            else
            {
                TweenRecord& child = Record(item.Child);
                const float local = std::clamp(i_To - item.Start, 0.0f, item.Length);
                if (child.Time == static_cast<double>(local))
                    continue;
                Advance(child, local, i_Cycles, io_Root);
            }
            if (!Running(io_Root))
                return;
        }
    }
    io_Sequence.Content = i_To;
}

void TweenManager::StartNextLoop(TweenRecord& io_Sequence, float i_Cycles, TweenRecord& io_Root)
{
    ++io_Sequence.LoopIndex;
    switch (io_Sequence.Loop)
    {
    case LoopMode::Restart:
        for (std::size_t i = io_Sequence.Items.size(); i-- > 0;)
        {
            const std::uint32_t child = io_Sequence.Items[i].Child;
            if (child == NoTweenRecord || !Record(child).Started)
                continue;
            Rewind(Record(child), i_Cycles, io_Root);
            if (!Running(io_Root))
                return;
        }
        io_Sequence.Content = NotPlayed;
        break;
    case LoopMode::Yoyo:
        break; // the timeline turns round where it is
    case LoopMode::Incremental:
        // The children carry on from their ends with one more increment: no value changes here.
        for (const SequenceItem& item : io_Sequence.Items)
            if (item.Child != NoTweenRecord)
                ResetTimeline(Record(item.Child));
        io_Sequence.Content = NotPlayed;
        break;
    }
}

void TweenManager::Rewind(TweenRecord& io_Tween, float i_Cycles, TweenRecord& io_Root)
{
    const ScopedValue<int> silent(m_Silent, m_Silent + 1);
    if (io_Tween.Kind == TweenKind::Sequence)
    {
        const float cycles = Cycles(io_Tween, 0, i_Cycles);
        for (std::size_t i = io_Tween.Items.size(); i-- > 0;)
        {
            const std::uint32_t child = io_Tween.Items[i].Child;
            if (child == NoTweenRecord || !Record(child).Started)
                continue;
            Rewind(Record(child), cycles, io_Root);
            if (!Running(io_Root))
                return;
        }
    }
    else if (io_Tween.Started)
    {
        if (!TargetAlive(io_Tween))
        {
            Kill(io_Root);
            return;
        }
        Render(io_Tween, LoopPoint{}, i_Cycles);
    }
    ResetTimeline(io_Tween);
}

void TweenManager::ResetTimeline(TweenRecord& io_Tween)
{
    io_Tween.Time = 0.0;
    io_Tween.Ended = false;
    io_Tween.LoopIndex = 0;
    io_Tween.Content = NotPlayed;
    for (const SequenceItem& item : io_Tween.Items)
        if (item.Child != NoTweenRecord)
            ResetTimeline(Record(item.Child));
}

void TweenManager::Complete(TweenRecord& io_Root)
{
    if (!Running(io_Root) || io_Root.Completing)
        return; // a callback on the way to the end asked again
    io_Root.Completing = true;
    const ScopedValue<int> playing(m_PlayDepth, m_PlayDepth + 1);
    if (!TargetAlive(io_Root))
    {
        Kill(io_Root);
        return;
    }
    const bool endless = io_Root.Loops < 0;
    if (!endless || io_Root.Duration <= 0.0f)
    {
        // Playing to the end runs what lies on the way (a sequence's callbacks), then completion.
        Advance(io_Root, io_Root.Delay + static_cast<double>(io_Root.Duration) * std::max(1, io_Root.Loops),
                0.0f, io_Root);
        Kill(io_Root); // completion is final even if a callback sought back on the way
        return;
    }
    // An endless tween completes at the end of the loop it is in.
    if (!io_Root.Started)
        Advance(io_Root, io_Root.Delay, 0.0f, io_Root);
    if (!Running(io_Root))
        return;
    const std::int32_t loop = io_Root.LoopIndex;
    if (io_Root.Kind == TweenKind::Sequence)
        PlayTimeline(io_Root, PlaysBackward(io_Root, loop) ? 0.0f : io_Root.Duration,
                     Cycles(io_Root, loop, 0.0f), io_Root);
    else
        Render(io_Root, LoopPoint{loop, 1.0f, true}, 0.0f);
    if (Running(io_Root))
        Reached(io_Root, io_Root);
}

void TweenManager::Seek(TweenRecord& io_Root, float i_Seconds)
{
    if (!Running(io_Root))
        return;
    const double total = static_cast<double>(io_Root.Duration) * io_Root.Loops;
    if (io_Root.Loops >= 0 && i_Seconds >= total)
    {
        Complete(io_Root);
        return;
    }
    const ScopedValue<int> playing(m_PlayDepth, m_PlayDepth + 1);
    const ScopedValue<int> silent(m_Silent, m_Silent + 1);
    if (io_Root.Kind == TweenKind::Sequence && io_Root.Started)
        Rewind(io_Root, 0.0f, io_Root);
    if (Running(io_Root))
        Advance(io_Root, io_Root.Delay + std::max(0.0f, i_Seconds), 0.0f, io_Root);
}

} // namespace Lumo::Engine
