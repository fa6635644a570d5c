/*
 * Implements the handle: a call looks its record up through the manager and does nothing, or
 * returns a neutral value, when none is found. Setters and queries use Find, so they also reach
 * tweens nested in a sequence; pause, play, kill, complete and seek use FindRoot, which refuses
 * those. Calls that may finish a tween then run Collect, so that its record can be released.
 */
#include "engine/tween/Tween.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/TweenRecord.h"

#include <algorithm>

namespace Lumo::Engine
{

namespace
{
// Callbacks cannot be replaced while they run (the running one would be destroyed under itself).
bool CanSetCallbacks(const TweenRecord& i_Record)
{
    if (i_Record.CallbackDepth == 0)
        return true;
    Log::Error("Tween: callbacks cannot be replaced from inside the tween's own callback");
    return false;
}

// Timing decides a tween's place in its sequence, so it is fixed once the tween is in one.
bool CanSetTiming(const TweenRecord& i_Record)
{
    // AddToSequence computes the item's length from delay, duration and loops, so a later change
    // would leave that length stale.
    if (i_Record.Parent == NoTweenRecord)
        return true;
    Log::Error("Tween: the delay and loops of a tween inside a sequence are fixed when it is added");
    return false;
}
} // namespace

bool Tween::IsActive() const
{
    return m_Manager != nullptr && m_Manager->Find(*this) != nullptr;
}

bool Tween::IsPlaying() const
{
    const TweenRecord* record = m_Manager != nullptr ? m_Manager->Find(*this) : nullptr;
    return record != nullptr && !record->Paused;
}

float Tween::Duration() const
{
    const TweenRecord* record = m_Manager != nullptr ? m_Manager->Find(*this) : nullptr;
    return record != nullptr ? record->Duration : 0.0f;
}

float Tween::Elapsed() const
{
    const TweenRecord* record = m_Manager != nullptr ? m_Manager->Find(*this) : nullptr;
    // Time includes the delay, so the difference is negative while the tween waits. With a delay
    // of 2, Time 1.5 gives 0 and Time 3 gives 1.
    return record != nullptr ? static_cast<float>(std::max(0.0, record->Time - record->Delay)) : 0.0f;
}

bool Tween::HasId() const
{
    const TweenRecord* record = m_Manager != nullptr ? m_Manager->Find(*this) : nullptr;
    return record != nullptr && record->HasId;
}

int Tween::Id() const
{
    const TweenRecord* record = m_Manager != nullptr ? m_Manager->Find(*this) : nullptr;
    // 0 can also be a real id; HasId tells the two apart.
    return record != nullptr ? record->Id : 0;
}

Tween& Tween::SetEase(Ease i_Ease)
{
    if (TweenRecord* record = m_Manager != nullptr ? m_Manager->Find(*this) : nullptr)
        record->Curve = i_Ease;
    return *this;
}

Tween& Tween::SetDelay(float i_Seconds)
{
    TweenRecord* record = m_Manager != nullptr ? m_Manager->Find(*this) : nullptr;
    if (record != nullptr && CanSetTiming(*record))
    {
        // Elapsed is Time minus Delay, so a change after the start would make it jump.
        if (record->Started)
            Log::Error("Tween: the delay of a tween that has started cannot change");
        else
            record->Delay = std::max(0.0f, i_Seconds);
    }
    return *this;
}

Tween& Tween::SetLoops(int i_Count, LoopMode i_Mode)
{
    TweenRecord* record = m_Manager != nullptr ? m_Manager->Find(*this) : nullptr;
    if (record != nullptr && CanSetTiming(*record))
    {
        // Any negative count becomes -1, which AddToSequence recognises as endless; 0 becomes 1,
        // so a tween plays at least once.
        record->Loops = i_Count < 0 ? -1 : std::max(1, i_Count);
        record->Loop = i_Mode;
    }
    return *this;
}

Tween& Tween::SetRelative(bool i_Relative)
{
    // Vector and rotation tracks read the flag when they capture the start, so a change after that
    // no longer affects their end value.
    if (TweenRecord* record = m_Manager != nullptr ? m_Manager->Find(*this) : nullptr)
        record->Relative = i_Relative;
    return *this;
}

Tween& Tween::SetClock(TweenClock i_Clock)
{
    if (TweenRecord* record = m_Manager != nullptr ? m_Manager->Find(*this) : nullptr)
        record->Clock = i_Clock;
    return *this;
}

Tween& Tween::SetId(int i_Id)
{
    if (TweenRecord* record = m_Manager != nullptr ? m_Manager->Find(*this) : nullptr)
    {
        record->Id = i_Id;
        record->HasId = true;
    }
    return *this;
}

Tween& Tween::SetTarget(const Object& i_Target)
{
    if (TweenRecord* record = m_Manager != nullptr ? m_Manager->Find(*this) : nullptr)
        record->Target = i_Target.Handle();
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> i_Callback)
{
    TweenRecord* record = m_Manager != nullptr ? m_Manager->Find(*this) : nullptr;
    if (record != nullptr && CanSetCallbacks(*record))
        record->OnComplete = std::move(i_Callback);
    return *this;
}

Tween& Tween::OnUpdate(std::function<void()> i_Callback)
{
    TweenRecord* record = m_Manager != nullptr ? m_Manager->Find(*this) : nullptr;
    if (record != nullptr && CanSetCallbacks(*record))
    {
        record->OnUpdate = std::move(i_Callback);
        // Mirrors whether a function is stored, so passing an empty one clears both.
        record->HasOnUpdate = static_cast<bool>(record->OnUpdate);
    }
    return *this;
}

void Tween::Pause()
{
    if (TweenRecord* record = m_Manager != nullptr ? m_Manager->FindRoot(*this) : nullptr)
        record->Paused = true;
}

void Tween::Play()
{
    if (TweenRecord* record = m_Manager != nullptr ? m_Manager->FindRoot(*this) : nullptr)
        record->Paused = false;
}

void Tween::Kill(bool i_Complete)
{
    if (i_Complete)
    {
        // Complete does its own lookup and Collect.
        Complete();
        return;
    }
    if (TweenRecord* record = m_Manager != nullptr ? m_Manager->FindRoot(*this) : nullptr)
    {
        m_Manager->Kill(*record);
        // Comes after the last use of record, because Collect may reset a finished record and free
        // its slot. While m_PlayDepth is above 0 it returns at once and the release waits for a
        // later call.
        m_Manager->Collect();
    }
}

void Tween::Complete()
{
    if (TweenRecord* record = m_Manager != nullptr ? m_Manager->FindRoot(*this) : nullptr)
    {
        m_Manager->Complete(*record);
        m_Manager->Collect();
    }
}

void Tween::Seek(float i_Seconds)
{
    if (TweenRecord* record = m_Manager != nullptr ? m_Manager->FindRoot(*this) : nullptr)
    {
        // Reaching the end completes the tween, so a seek needs the Collect as well.
        m_Manager->Seek(*record, i_Seconds);
        m_Manager->Collect();
    }
}

} // namespace Lumo::Engine
