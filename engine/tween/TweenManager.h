#pragma once
// Owns every tween, sequence and delayed call and advances them once per frame. The frame loop
// calls Update in its tween phase with the frame's scaled and real delta; each tween takes the one
// its clock names. A tween created before that phase takes its first step in the same frame; one
// created by a tween callback during Update takes its first step in the next Update.
//
// Tweens live in pooled records in fixed blocks: stepping allocates nothing and records never move.
// Targets are checked alive before every step; a tween whose target has gone stops without
// completing and never touches it. Creating, killing and completing tweens from inside any tween
// callback is safe. Kill and query calls act on top-level tweens (not on tweens inside sequences).
// Main thread only.

#include "engine/core/Object.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenValue.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <glm/vec4.hpp>
#include <memory>
#include <span>
#include <type_traits>
#include <utility>
#include <vector>

namespace Lumo::Engine
{

struct SequenceItem;
struct TweenRecord;
struct TweenRecordBlock;
struct TweenTrack;
enum class TweenKind : std::uint8_t;

class TweenManager
{
public:
    TweenManager();
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;
    ~TweenManager();

    void Update(float i_ScaledDelta, float i_UnscaledDelta);

    // Tweens any float, vec2, vec3, vec4 or Color from the getter's value at the start to i_End.
    template <typename Getter, typename Setter>
    Tween To(Getter&& i_Get, Setter&& i_Set, const std::decay_t<std::invoke_result_t<Getter&>>& i_End,
             float i_Duration)
    {
        using Value = TweenValue<std::decay_t<std::invoke_result_t<Getter&>>>;
        return CreateValue([get = std::forward<Getter>(i_Get)]() mutable { return Value::Pack(get()); },
                           [set = std::forward<Setter>(i_Set)](const glm::vec4& i_Value) mutable
                           { set(Value::Unpack(i_Value)); },
                           Value::Pack(i_End), i_Duration);
    }
    // The same, tied to the object whose state the getter and setter reach (see Tween::SetTarget).
    template <typename Getter, typename Setter>
    Tween To(const Object& i_Owner, Getter&& i_Get, Setter&& i_Set,
             const std::decay_t<std::invoke_result_t<Getter&>>& i_End, float i_Duration)
    {
        return To(std::forward<Getter>(i_Get), std::forward<Setter>(i_Set), i_End, i_Duration)
            .SetTarget(i_Owner);
    }

    // Calls i_Call after i_Seconds. The call is the tween's completion: Kill(true) or Complete runs it
    // at once, Kill drops it, and OnComplete on the handle would replace it.
    Tween DelayedCall(float i_Seconds, std::function<void()> i_Call, TweenClock i_Clock = TweenClock::Scaled);
    Sequence CreateSequence();

    // Each returns how many top-level tweens it stopped; i_Complete completes them first.
    std::size_t KillId(int i_Id, bool i_Complete = false);
    std::size_t KillTarget(ObjectHandle i_Target, bool i_Complete = false);
    std::size_t KillTarget(ObjectHandle i_Target, TweenProperty i_Property, bool i_Complete = false);
    std::size_t KillAll(bool i_Complete = false);
    // Kills, without completing, every tween whose id is not listed (tweens without an id included).
    std::size_t KillAllExcept(std::span<const int> i_Ids);

    bool IsTweening(ObjectHandle i_Target) const;
    bool IsTweeningId(int i_Id) const;
    // Top-level tweens not yet killed or completed.
    std::size_t ActiveCount() const;

    // For the shortcut files (transform, colour): a value tween over a track of theirs.
    Tween Create(const TweenTrack& i_Track, ObjectHandle i_Target, void* i_Subject, const glm::vec4& i_End,
                 const glm::vec4& i_Extra, float i_Duration);

private:
    friend class Tween;
    friend class Sequence;

    Tween CreateValue(std::function<glm::vec4()> i_Get, std::function<void(const glm::vec4&)> i_Set,
                      const glm::vec4& i_End, float i_Duration);
    std::uint32_t Allocate(TweenKind i_Kind, TweenProperty i_Property, float i_Duration);
    inline TweenRecord& Record(std::uint32_t i_Index) const; // defined in TweenRecord.h
    // The record a handle names while it is active, else null.
    TweenRecord* Find(const Tween& i_Handle) const;
    // Active and not inside a sequence.
    TweenRecord* FindRoot(const Tween& i_Handle) const;
    Tween HandleOf(std::uint32_t i_Index);

    template <typename Match> std::size_t KillMatching(Match i_Match, bool i_Complete);
    void Kill(TweenRecord& io_Root);
    void Complete(TweenRecord& io_Root);
    void Seek(TweenRecord& io_Root, float i_Seconds);
    void AddToSequence(const Tween& i_Sequence, const Tween& i_Tween, float i_Start, bool i_AtLastStart);
    void AddCallback(const Tween& i_Sequence, std::function<void()> i_Callback, float i_Start);
    void AddInterval(const Tween& i_Sequence, float i_Seconds);
    // The sequence a handle names while items may still be added to it, else null (with an error).
    TweenRecord* EditableSequence(const Tween& i_Sequence);
    static void InsertItem(TweenRecord& io_Sequence, SequenceItem i_Item);
    // Returns the slots of finished top-level tweens to the pool once no playback is running.
    void Collect();
    void Release(std::uint32_t i_Index);

    // Playback (TweenPlayback.cpp). Each step checks io_Root afterwards: a callback may have ended it.
    void Advance(TweenRecord& io_Tween, double i_Time, float i_Cycles, TweenRecord& io_Root);
    void AdvanceLeaf(TweenRecord& io_Tween, double i_Time, float i_Cycles, TweenRecord& io_Root);
    void AdvanceSequence(TweenRecord& io_Sequence, double i_Time, float i_Cycles, TweenRecord& io_Root);
    void PlayTimeline(TweenRecord& io_Sequence, float i_To, float i_Cycles, TweenRecord& io_Root);
    void StartNextLoop(TweenRecord& io_Sequence, float i_Cycles, TweenRecord& io_Root);
    void Rewind(TweenRecord& io_Tween, float i_Cycles, TweenRecord& io_Root);
    void ResetTimeline(TweenRecord& io_Tween);
    void Reached(TweenRecord& io_Tween, TweenRecord& io_Root);
    void MarkFinished(TweenRecord& io_Tween);
    void Invoke(TweenRecord& io_Owner, std::function<void()>& io_Callback);
    static bool TargetAlive(const TweenRecord& i_Tween);

    std::vector<std::unique_ptr<TweenRecordBlock>> m_Blocks;
    std::uint32_t m_Allocated = 0;
    std::vector<std::uint32_t> m_Free;
    std::vector<std::uint32_t> m_Active; // top-level tweens in creation order
    bool m_Collectable = false;          // something finished or moved into a sequence since the last Collect
    bool m_Updating = false;
    int m_PlayDepth = 0; // playback (and so user code: callbacks, setters) is running
    int m_Silent = 0;    // callbacks are skipped while positive (seeking, rewinding)
};

// The manager the engine's frame loop steps and game code uses.
TweenManager& Tweens();

} // namespace Lumo::Engine
