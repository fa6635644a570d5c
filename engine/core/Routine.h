#pragma once
// Routines: timed steps of a component written as C++20 coroutines.
//
//   Routine Door::Open() { co_await WaitForSeconds(0.5f); m_IsOpen = true; }
//   m_OpenRoutine = StartRoutine(Open());
//
// A routine runs at once until its first wait, then resumes where the frame loop serves that
// wait: after the per-frame calls (next frame, game seconds, real seconds, a condition), after a
// physics step, or at the end of the frame. Awaiting another Routine runs it to completion first.
// Every routine belongs to a component and stops when that component is disabled or destroyed.

#include "engine/core/Coroutine.h"

#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace Lumo::Engine
{

enum class RoutineWait
{
    None,
    NextFrame,
    GameSeconds,
    RealSeconds,
    EndOfFrame,
    PhysicsStep,
    Condition,
    Child
};

class Routine
{
public:
    struct promise_type
    {
        RoutineWait Wait = RoutineWait::None;
        double Seconds = 0.0;
        std::function<bool()> Condition;
        Coroutines::coroutine_handle<promise_type> Child;
        std::exception_ptr Failure;

        Routine get_return_object()
        {
            return Routine(Coroutines::coroutine_handle<promise_type>::from_promise(*this));
        }
        Coroutines::suspend_always initial_suspend() noexcept { return {}; }
        Coroutines::suspend_always final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept { Failure = std::current_exception(); }
    };
    using Handle = Coroutines::coroutine_handle<promise_type>;

    Routine(Routine&& i_Other) noexcept : m_Handle(std::exchange(i_Other.m_Handle, {})) {}
    Routine& operator=(Routine&& i_Other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    // Hands the coroutine over to whoever runs it (the scheduler or an awaiting routine).
    Handle Release() { return std::exchange(m_Handle, {}); }

    // co_await of a routine inside another routine: the child runs to its end first.
    bool await_ready() const noexcept { return !m_Handle; }
    void await_suspend(Handle i_Parent) noexcept;
    void await_resume() const noexcept {}

private:
    explicit Routine(Handle i_Handle) : m_Handle(i_Handle) {}
    Handle m_Handle;
};

namespace Detail
{
struct RoutineAwaiter
{
    RoutineWait Wait;
    double Seconds = 0.0;
    std::function<bool()> Condition;

    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle i_Handle) noexcept
    {
        Routine::promise_type& promise = i_Handle.promise();
        promise.Wait = Wait;
        promise.Seconds = Seconds;
        promise.Condition = std::move(Condition);
    }
    void await_resume() const noexcept {}
};
} // namespace Detail

// Resumes in the next frame's routine pass.
inline Detail::RoutineAwaiter NextFrame()
{
    return {RoutineWait::NextFrame, 0.0, {}};
}
// Resumes once this many seconds of scaled game time have passed (never while the time scale is 0).
inline Detail::RoutineAwaiter WaitForSeconds(float i_Seconds)
{
    return {RoutineWait::GameSeconds, i_Seconds, {}};
}
// Resumes once this many real seconds have passed, whatever the time scale.
inline Detail::RoutineAwaiter WaitForSecondsRealtime(float i_Seconds)
{
    return {RoutineWait::RealSeconds, i_Seconds, {}};
}
// Resumes at the end of the current frame, after the late calls and rendering.
inline Detail::RoutineAwaiter WaitForEndOfFrame()
{
    return {RoutineWait::EndOfFrame, 0.0, {}};
}
// Resumes after the next physics step.
inline Detail::RoutineAwaiter WaitForPhysicsStep()
{
    return {RoutineWait::PhysicsStep, 0.0, {}};
}
// Resumes in the first routine pass, from the next frame on, in which the condition holds.
inline Detail::RoutineAwaiter WaitUntil(std::function<bool()> i_Condition)
{
    return {RoutineWait::Condition, 0.0, std::move(i_Condition)};
}
inline Detail::RoutineAwaiter WaitWhile(std::function<bool()> i_Condition)
{
    return {RoutineWait::Condition, 0.0, [condition = std::move(i_Condition)] { return !condition(); }};
}

// Names a started routine; stays valid (and reads as not running) after the routine ended.
struct RoutineHandle
{
    std::uint64_t Id = 0;
    explicit operator bool() const { return Id != 0; }
    friend constexpr bool operator==(const RoutineHandle&, const RoutineHandle&) = default;
};

} // namespace Lumo::Engine
