#pragma once
// The stored state of one tween, sequence or delayed call, and the track interface through which a
// value tween reads and writes its subject. Only the tween library and its shortcut files see this:
// game code holds Tween handles. Records live in fixed blocks that never move, so a record stays
// where it is while callbacks create further tweens.

#include "engine/core/Object.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/TweenTypes.h"

#include <array>
#include <cstdint>
#include <functional>
#include <glm/vec4.hpp>
#include <vector>

namespace Lumo::Engine
{

struct TweenRecord;

inline constexpr std::uint32_t NoTweenRecord = 0xFFFFFFFFu;

// How a value tween reaches its subject. Values travel as vec4 whatever their type (a float uses x).
// A track that leaves both functions empty reads and writes through the record's Get and Set.
struct TweenTrack
{
    TweenProperty Property = TweenProperty::Value;
    // Reads the start value from the subject and turns a relative end into an absolute one.
    void (*Capture)(TweenRecord& io_Record) = nullptr;
    // Writes the value i_Cycles whole increments plus eased progress i_Eased along the change.
    void (*Apply)(TweenRecord& io_Record, float i_Cycles, float i_Eased) = nullptr;
};

enum class TweenKind : std::uint8_t
{
    Value,
    Call,
    Sequence
};

enum class TweenState : std::uint8_t
{
    Free,
    Active,
    Finished // killed or completed; the slot is recycled once no callback is running
};

// One entry of a sequence's timeline: a nested tween (Child) or a callback.
struct SequenceItem
{
    float Start = 0.0f;
    float Length = 0.0f;
    std::uint32_t Child = NoTweenRecord;
    std::function<void()> Callback;
};

// Layout matters: stepping a getter-and-setter tween touches only the first two cache lines (the
// first 64 bytes of timing and state, then From, To and Set); records start on a cache line. Fields
// that only handles, kill calls, tracks or sequences read come after.
struct alignas(64) TweenRecord
{
    double Time = 0.0; // local time including the delay, as last rendered
    float Delay = 0.0f;
    float Duration = 0.0f;                // one loop; for a sequence, the length of its timeline
    float InverseDuration = 0.0f;         // spares the step a division
    std::int32_t Loops = 1;               // -1 loops forever
    std::int32_t LoopIndex = 0;           // the loop of the last step
    std::uint32_t Parent = NoTweenRecord; // the sequence this tween plays in
    TweenState State = TweenState::Free;
    TweenKind Kind = TweenKind::Value;
    LoopMode Loop = LoopMode::Restart;
    Ease Curve = DefaultEase;
    TweenClock Clock = TweenClock::Scaled;
    bool Paused = false;
    bool Started = false; // the start value was captured (after the delay)
    bool Ended = false;   // rendered at its very end
    bool Relative = false;
    bool HasOnUpdate = false; // OnUpdate is set (checked without touching the function object)
    ObjectHandle Target;      // checked alive before every step; also the key of kill-by-target
    const TweenTrack* Track = nullptr;
    glm::vec4 From{0.0f};
    glm::vec4 To{0.0f};
    std::function<void(const glm::vec4&)> Set;

    std::function<void()> OnUpdate;
    void* Subject = nullptr; // what the track writes to (a Transform, a ColorTarget, ...)
    glm::vec4 Extra{0.0f};   // track parameters (jump height and count, punch vibrato, rotation axis, ...)
    std::uint32_t Generation = 1;
    TweenProperty Property = TweenProperty::Value;
    bool HasId = false;
    bool Completing = false;        // a Complete call is playing it to the end
    std::uint8_t CallbackDepth = 0; // callbacks of this record running now
    int Id = 0;
    std::function<glm::vec4()> Get;
    std::function<void()> OnComplete;

    // Sequences.
    float Content = 0.0f;            // last rendered timeline position
    float LastStart = 0.0f;          // where Join places the next item
    std::vector<SequenceItem> Items; // sorted by start time

    void SetDuration(float i_Seconds)
    {
        Duration = i_Seconds > 0.0f ? i_Seconds : 0.0f;
        InverseDuration = Duration > 0.0f ? 1.0f / Duration : 0.0f;
    }
};

inline constexpr std::uint32_t TweenBlockShift = 8;
inline constexpr std::uint32_t TweenBlockSize = 1u << TweenBlockShift;

struct TweenRecordBlock
{
    std::array<TweenRecord, TweenBlockSize> Records;
};

// Here rather than in TweenManager.cpp so that the step loop inlines it.
inline TweenRecord& TweenManager::Record(std::uint32_t i_Index) const
{
    return m_Blocks[i_Index >> TweenBlockShift]->Records[i_Index & (TweenBlockSize - 1)];
}

} // namespace Lumo::Engine
