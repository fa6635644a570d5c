#pragma once
// A handle to a running tween, sequence or delayed call. Creating a tween returns one; its setters
// configure the tween fluently right after creation, and its controls pause, resume, seek, kill or
// complete it later. A handle reads inactive once its tween has been killed or has completed (and
// stays safe to use then: every call on it does nothing). A handle must not outlive its manager.
//
// A tween placed in a sequence is driven by that sequence: kill, complete, pause and seek it through
// the sequence; its timing (delay, loops) is fixed when it is added.

#include "engine/tween/Ease.h"
#include "engine/tween/TweenTypes.h"

#include <cstdint>
#include <functional>

namespace Lumo::Engine
{

class Object;
class TweenManager;

class Tween
{
public:
    Tween() = default;

    // Not yet killed or completed.
    bool IsActive() const;
    // Active and not paused.
    bool IsPlaying() const;
    // Length of one loop in seconds (a sequence: its whole timeline).
    float Duration() const;
    // Seconds played since the delay ended (0 while waiting, and for an inactive handle).
    float Elapsed() const;
    bool HasId() const;
    int Id() const;

    Tween& SetEase(Ease i_Ease);
    // Seconds to wait before starting; the start value is read when the wait is over.
    Tween& SetDelay(float i_Seconds);
    // Plays i_Count times (-1: forever; 0 counts as 1).
    Tween& SetLoops(int i_Count, LoopMode i_Mode = LoopMode::Restart);
    // The end value is an offset from the start value.
    Tween& SetRelative(bool i_Relative = true);
    Tween& SetClock(TweenClock i_Clock);
    Tween& SetId(int i_Id);
    // Ties the tween to an object: it stops (without completing) once the object has gone, and
    // kill-by-target finds it under that object.
    Tween& SetTarget(const Object& i_Target);
    Tween& OnComplete(std::function<void()> i_Callback);
    // Called after every step that rendered a value.
    Tween& OnUpdate(std::function<void()> i_Callback);

    void Pause();
    void Play();
    // Stops the tween; with i_Complete it first jumps to its end and runs its completion.
    void Kill(bool i_Complete = false);
    // Jumps to the end (for an endless tween, the end of the current loop) and runs completion.
    void Complete();
    // Moves to i_Seconds after the delay without running callbacks on the way; reaching the end
    // completes the tween.
    void Seek(float i_Seconds);

    friend bool operator==(const Tween&, const Tween&) = default;

protected:
    friend class TweenManager;
    Tween(TweenManager* i_Manager, std::uint32_t i_Index, std::uint32_t i_Generation)
        : m_Manager(i_Manager), m_Index(i_Index), m_Generation(i_Generation)
    {
    }

    TweenManager* m_Manager = nullptr;
    std::uint32_t m_Index = 0;
    std::uint32_t m_Generation = 0;
};

} // namespace Lumo::Engine
