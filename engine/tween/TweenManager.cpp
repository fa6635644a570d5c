/*
 * Owns the tween records and decides which of them a handle may reach. Records sit in blocks and
 * are named by index; m_Active lists those in use and m_Free the slots to hand out again. Creating
 * a tween takes a slot, and adding it to a sequence gives its record a parent. Nested and finished
 * records stay in m_Active until Collect drops them, so code that walks the list has to check
 * State and Parent itself.
 */
#include "engine/tween/TweenManager.h"

#include "engine/core/Log.h"
#include "engine/tween/TweenRecord.h"

#include <algorithm>

namespace Lumo::Engine
{

namespace
{
constexpr TweenTrack ValueTrack{TweenProperty::Value, nullptr, nullptr}; // through the record's Get and Set
} // namespace

TweenManager::TweenManager() = default;
TweenManager::~TweenManager() = default;

TweenRecord* TweenManager::Find(const Tween& i_Handle) const
{
    // An index means nothing in another manager, so that check comes first; the range check keeps
    // Record within the slots handed out so far. A Finished record fails the state check below, so
    // its handle reads inactive even before Collect releases it.
    if (i_Handle.m_Manager != this || i_Handle.m_Index >= m_Allocated)
        return nullptr;
    TweenRecord& record = Record(i_Handle.m_Index);
    return record.Generation == i_Handle.m_Generation && record.State == TweenState::Active ? &record
                                                                                            : nullptr;
}

TweenRecord* TweenManager::FindRoot(const Tween& i_Handle) const
{
    TweenRecord* record = Find(i_Handle);
    if (record != nullptr && record->Parent != NoTweenRecord)
    {
        Log::Warning("A tween inside a sequence is controlled through its sequence; the call is ignored");
        return nullptr;
    }
    return record;
}

Tween TweenManager::HandleOf(std::uint32_t i_Index)
{
    return Tween(this, i_Index, Record(i_Index).Generation);
}

std::uint32_t TweenManager::Allocate(TweenKind i_Kind, TweenProperty i_Property, float i_Duration)
{
    std::uint32_t index = 0;
    if (!m_Free.empty())
    {
        index = m_Free.back();
        m_Free.pop_back();
    }
    else
    {
        // True when the existing blocks are full; the mask works only for a power-of-two block
        // size. With a size of 64, indices 0, 64 and 128 would open blocks. Blocks are allocated
        // separately, so growing m_Blocks moves no record and references to records survive the
        // creation of more tweens.
        if ((m_Allocated & (TweenBlockSize - 1)) == 0)
            m_Blocks.push_back(std::make_unique<TweenRecordBlock>());
        index = m_Allocated++;
    }
    TweenRecord& record = Record(index);
    // The other fields still have their defaults, because Release resets a slot before it is
    // reused.
    record.State = TweenState::Active;
    record.Kind = i_Kind;
    record.Property = i_Property;
    record.SetDuration(i_Duration);
    m_Active.push_back(index);
    return index;
}

Tween TweenManager::Create(const TweenTrack& i_Track, ObjectHandle i_Target, void* i_Subject,
                           const glm::vec4& i_End, const glm::vec4& i_Extra, float i_Duration)
{
    const std::uint32_t index = Allocate(TweenKind::Value, i_Track.Property, i_Duration);
    TweenRecord& record = Record(index);
    // Stores the address, so the track must outlive the tween.
    record.Track = &i_Track;
    record.Target = i_Target;
    record.Subject = i_Subject;
    record.To = i_End;
    record.Extra = i_Extra;
    return HandleOf(index);
}

Tween TweenManager::CreateValue(std::function<glm::vec4()> i_Get, std::function<void(const glm::vec4&)> i_Set,
                                const glm::vec4& i_End, float i_Duration)
{
    // Without a target, kill-by-target cannot find the tween until SetTarget gives it one.
    const Tween handle = Create(ValueTrack, ObjectHandle{}, nullptr, i_End, glm::vec4(0.0f), i_Duration);
    TweenRecord& record = Record(handle.m_Index);
    record.Get = std::move(i_Get);
    record.Set = std::move(i_Set);
    return handle;
}

Tween TweenManager::DelayedCall(float i_Seconds, std::function<void()> i_Call, TweenClock i_Clock)
{
    // The wait is the duration and the function is the completion callback: a plain kill drops the
    // call, completing runs it early, and OnComplete on the handle replaces it.
    const std::uint32_t index = Allocate(TweenKind::Call, TweenProperty::Call, i_Seconds);
    TweenRecord& record = Record(index);
    record.Clock = i_Clock;
    record.OnComplete = std::move(i_Call);
    return HandleOf(index);
}

Sequence TweenManager::CreateSequence()
{
    const std::uint32_t index = Allocate(TweenKind::Sequence, TweenProperty::Sequence, 0.0f);
    Record(index).Curve = Ease::Linear; // a timeline keeps the pace of its items unless asked otherwise
    return Sequence(this, index, Record(index).Generation);
}

TweenRecord* TweenManager::EditableSequence(const Tween& i_Sequence)
{
    // A nested sequence is refused because its parent has already stored its length; growing it
    // now would not move anything in the parent.
    TweenRecord* sequence = Find(i_Sequence);
    if (sequence == nullptr)
        Log::Error("Sequence: the sequence has already been killed or has completed");
    else if (sequence->Started || sequence->Parent != NoTweenRecord)
        Log::Error("Sequence: items can only be added before the sequence starts and before it is nested");
    else
        return sequence;
    return nullptr;
}

void TweenManager::InsertItem(TweenRecord& io_Sequence, SequenceItem i_Item)
{
    // Join uses this start next, even if the item went in ahead of others on the timeline.
    io_Sequence.LastStart = i_Item.Start;
    // An inserted item may end before the timeline does: with a duration of 5, an item at 1 of
    // length 2 leaves it at 5.
    io_Sequence.SetDuration(std::max(io_Sequence.Duration, i_Item.Start + i_Item.Length));
    // After the items that start at the same time, so equal times keep the order of adding.
    const auto at =
        std::upper_bound(io_Sequence.Items.begin(), io_Sequence.Items.end(), i_Item.Start,
                         [](float i_Time, const SequenceItem& i_Other) { return i_Time < i_Other.Start; });
    io_Sequence.Items.insert(at, std::move(i_Item));
}

void TweenManager::AddToSequence(const Tween& i_Sequence, const Tween& i_Tween, float i_Start,
                                 bool i_AtLastStart)
{
    TweenRecord* sequence = EditableSequence(i_Sequence);
    if (sequence == nullptr)
        return;
    TweenRecord* child = Find(i_Tween);
    // Together with EditableSequence, which refuses nested sequences, these checks keep the
    // nesting a tree: an item has one parent and no sequence can end up inside itself.
    if (child == nullptr || child == sequence || child->Parent != NoTweenRecord || child->Started)
    {
        Log::Error(
            "Sequence: only a tween that is active, has not started and is in no sequence can be added");
        return;
    }
    // The length below needs a finite count; -1 would subtract a duration.
    if (child->Loops < 0)
    {
        Log::Warning("Sequence: an endless tween plays one loop inside a sequence");
        child->Loops = 1;
    }
    SequenceItem item;
    item.Start = std::max(0.0f, i_AtLastStart ? sequence->LastStart : i_Start);
    // A delay of 0.5, a duration of 2 and 3 loops take up 6.5 seconds of the timeline.
    item.Length = child->Delay + child->Duration * static_cast<float>(child->Loops);
    item.Child = i_Tween.m_Index;
    child->Parent = i_Sequence.m_Index;
    m_Collectable = true; // its place in the top-level list goes
    InsertItem(*sequence, std::move(item));
}

void TweenManager::AddCallback(const Tween& i_Sequence, std::function<void()> i_Callback, float i_Start)
{
    if (TweenRecord* sequence = EditableSequence(i_Sequence))
    {
        SequenceItem item;
        item.Start = std::max(0.0f, i_Start);
        item.Callback = std::move(i_Callback);
        InsertItem(*sequence, std::move(item));
    }
}

void TweenManager::AddInterval(const Tween& i_Sequence, float i_Seconds)
{
    if (TweenRecord* sequence = EditableSequence(i_Sequence))
    {
        // No item is stored; the gap is just extra duration. On a timeline of 2, an interval of 1
        // sets LastStart to 2 and the end to 3, so a following Append starts at 3 but a Join at 2.
        sequence->LastStart = sequence->Duration;
        sequence->SetDuration(sequence->Duration + std::max(0.0f, i_Seconds));
    }
}

template <typename Match> std::size_t TweenManager::KillMatching(Match i_Match, bool i_Complete)
{
    std::size_t count = 0;
    // Completion callbacks may add tweens; those are not part of this call.
    const std::size_t end = m_Active.size();
    // Uses an index because a callback that adds a tween may reallocate m_Active and invalidate
    // iterators.
    for (std::size_t i = 0; i < end; ++i)
    {
        TweenRecord& record = Record(m_Active[i]);
        // State is read on each turn, since a callback may have killed a tween further down the
        // list. Nested tweens are left to their sequence and are not counted.
        if (record.State != TweenState::Active || record.Parent != NoTweenRecord || !i_Match(record))
            continue;
        ++count;
        if (i_Complete)
            Complete(record);
        else
            Kill(record);
    }
    Collect();
    return count;
}

std::size_t TweenManager::KillId(int i_Id, bool i_Complete)
{
    return KillMatching([i_Id](const TweenRecord& i_Record) { return i_Record.HasId && i_Record.Id == i_Id; },
                        i_Complete);
}

std::size_t TweenManager::KillTarget(ObjectHandle i_Target, bool i_Complete)
{
    // A null handle names no target (it must not match every tween that has none).
    return KillMatching([i_Target](const TweenRecord& i_Record)
                        { return i_Target.Generation != 0 && i_Record.Target == i_Target; },
                        i_Complete);
}

std::size_t TweenManager::KillTarget(ObjectHandle i_Target, TweenProperty i_Property, bool i_Complete)
{
    return KillMatching(
        [i_Target, i_Property](const TweenRecord& i_Record) {
            return i_Target.Generation != 0 && i_Record.Target == i_Target && i_Record.Property == i_Property;
        },
        i_Complete);
}

std::size_t TweenManager::KillAll(bool i_Complete)
{
    return KillMatching([](const TweenRecord&) { return true; }, i_Complete);
}

std::size_t TweenManager::KillAllExcept(std::span<const int> i_Ids)
{
    // With ids {3}, a tween with id 3 stays, while one with id 4 and one without an id are killed;
    // an empty list spares none.
    return KillMatching(
        [i_Ids](const TweenRecord& i_Record)
        { return !i_Record.HasId || std::find(i_Ids.begin(), i_Ids.end(), i_Record.Id) == i_Ids.end(); },
        false);
}

bool TweenManager::IsTweening(ObjectHandle i_Target) const
{
    return std::any_of(m_Active.begin(), m_Active.end(),
                       [this, i_Target](std::uint32_t i_Index)
                       {
                           const TweenRecord& record = Record(i_Index);
                           return i_Target.Generation != 0 && record.State == TweenState::Active &&
                                  record.Parent == NoTweenRecord && record.Target == i_Target;
                       });
}

bool TweenManager::IsTweeningId(int i_Id) const
{
    return std::any_of(m_Active.begin(), m_Active.end(),
                       [this, i_Id](std::uint32_t i_Index)
                       {
                           const TweenRecord& record = Record(i_Index);
                           return record.State == TweenState::Active && record.Parent == NoTweenRecord &&
                                  record.HasId && record.Id == i_Id;
                       });
}

std::size_t TweenManager::ActiveCount() const
{
    return static_cast<std::size_t>(std::count_if(m_Active.begin(), m_Active.end(),
                                                  [this](std::uint32_t i_Index)
                                                  {
                                                      // A sequence counts as one, however many tweens it
                                                      // holds.
                                                      const TweenRecord& record = Record(i_Index);
                                                      return record.State == TweenState::Active &&
                                                             record.Parent == NoTweenRecord;
                                                  }));
}

void TweenManager::Collect()
{
    // m_Collectable stays set when play is in progress, so a later call still does the work.
    if (!m_Collectable || m_PlayDepth > 0)
        return;
    m_Collectable = false;
    // Compacts in place: kept never passes the read position, so no unread index is overwritten,
    // and the order of the remaining tweens is preserved.
    std::size_t kept = 0;
    for (const std::uint32_t index : m_Active)
    {
        TweenRecord& record = Record(index);
        // The Free test covers children whose sequence was released earlier in this same pass:
        // Release has reset them, but their indices are still in the list.
        if (record.Parent != NoTweenRecord || record.State == TweenState::Free)
            continue; // now owned by a sequence, or released with one
        if (record.State == TweenState::Finished)
            Release(index);
        else
            m_Active[kept++] = index;
    }
    m_Active.resize(kept);
}

void TweenManager::Release(std::uint32_t i_Index)
{
    TweenRecord& record = Record(i_Index);
    // Children go first, because resetting the record clears Items; nested sequences recurse the
    // same way.
    for (const SequenceItem& item : record.Items)
        if (item.Child != NoTweenRecord)
            Release(item.Child);
    const std::uint32_t generation = record.Generation;
    record = TweenRecord{};
    record.Generation = generation;
    m_Free.push_back(i_Index);
}

TweenManager& Tweens()
{
    // Built on the first call and destroyed at program exit, which also ends the use of handles it
    // gave out.
    static TweenManager manager;
    return manager;
}

} // namespace Lumo::Engine
