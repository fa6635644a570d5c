/*
 * Drives coroutines to completion across frames. Each started routine becomes an entry holding a
 * stack of handles, with the innermost awaited child on top, and only the top is resumed. Resuming
 * runs until a wait is recorded; later passes compare that wait with the frame, the times and the
 * step count, and resume the entries that are due. Entries stay on the list while a pass walks it
 * or while they are running, so stopping a running routine only marks it and its removal happens
 * afterwards.
 */
#include "engine/core/RoutineScheduler.h"

#include "engine/core/Log.h"

#include <algorithm>

namespace Lumo::Engine
{

RoutineScheduler::~RoutineScheduler()
{
    StopEverything();
}

RoutineHandle RoutineScheduler::Start(ObjectHandle i_Owner, Routine i_Routine)
{
    // From here the entry owns the frame. An empty Routine yields the zero handle, which reads as
    // not running.
    Routine::Handle handle = i_Routine.Release();
    if (!handle)
        return {};
    auto entry = std::make_unique<Entry>();
    entry->Id = m_NextId++;
    entry->Owner = i_Owner;
    entry->Stack.push_back(handle);
    // The entry sits on the heap, so this reference survives m_Entries growing when the routine
    // starts others.
    Entry& started = *entry;
    m_Entries.push_back(std::move(entry));
    const RoutineHandle result{started.Id};
    Advance(started);
    return result;
}

void RoutineScheduler::Advance(Entry& io_Entry)
{
    // While this is set, Stop and StopAll leave the frames alone, since a coroutine can't be
    // destroyed while it is executing, and Compact keeps the entry.
    io_Entry.Running = true;
    while (!io_Entry.Stack.empty() && !io_Entry.StopRequested)
    {
        Routine::Handle current = io_Entry.Stack.back();
        Routine::promise_type& promise = current.promise();
        // Clears the previous wait, so that what is read after the resume was set by this run.
        promise.Wait = RoutineWait::None;
        promise.Condition = nullptr;
        current.resume();

        if (current.done())
        {
            if (promise.Failure)
            {
                try
                {
                    std::rethrow_exception(promise.Failure);
                }
                catch (const std::exception& i_Error)
                {
                    Log::Error("A routine failed and was stopped: {}", i_Error.what());
                }
                catch (...)
                {
                    Log::Error("A routine failed with an unknown error and was stopped.");
                }
                // A failure in a child ends the whole stack; it is not rethrown into the parent.
                io_Entry.StopRequested = true;
                break;
            }
            current.destroy();
            io_Entry.Stack.pop_back();
            continue; // the awaiting parent goes on in the same pass
        }
        if (promise.Wait == RoutineWait::Child)
        {
            // Example: A awaits B, so the stack goes from [A] to [A, B]. B runs until it waits or
            // ends; once it ends it is popped and A resumes.
            io_Entry.Stack.push_back(std::exchange(promise.Child, {}));
            continue; // a child runs at once until its first wait
        }
        RecordWait(io_Entry);
        break;
    }
    io_Entry.Running = false;
    // Covers a failure and a stop asked for while running: the frames left on the stack are freed
    // only now.
    if (io_Entry.StopRequested || io_Entry.Stack.empty())
        DestroyStack(io_Entry);
}

void RoutineScheduler::RecordWait(Entry& io_Entry)
{
    const Routine::promise_type& promise = io_Entry.Stack.back().promise();
    io_Entry.Wait = promise.Wait;
    // Stamping the current frame and step count lets IsDue reject a resume in the same frame or
    // step. A 0.5 second wait at game time 10.0 gets the deadline 10.5.
    io_Entry.WaitFrame = m_Frame;
    io_Entry.PhysicsStepsAtWait = m_PhysicsSteps;
    if (promise.Wait == RoutineWait::GameSeconds)
        io_Entry.Deadline = m_GameTime + promise.Seconds;
    else if (promise.Wait == RoutineWait::RealSeconds)
        io_Entry.Deadline = m_RealTime + promise.Seconds;
}

bool RoutineScheduler::IsDue(const Entry& i_Entry) const
{
    switch (i_Entry.Wait)
    {
    case RoutineWait::NextFrame:
        return m_Frame > i_Entry.WaitFrame;
    case RoutineWait::GameSeconds:
        // The frame test applies as well, so a wait of zero or negative seconds still lasts until
        // a later frame.
        return m_Frame > i_Entry.WaitFrame && m_GameTime >= i_Entry.Deadline;
    case RoutineWait::RealSeconds:
        return m_Frame > i_Entry.WaitFrame && m_RealTime >= i_Entry.Deadline;
    case RoutineWait::Condition:
    {
        if (m_Frame <= i_Entry.WaitFrame)
            return false;
        const auto& condition = i_Entry.Stack.back().promise().Condition;
        // An empty function counts as true and is not called, since calling it would throw.
        return !condition || condition();
    }
    case RoutineWait::PhysicsStep:
        return m_PhysicsSteps > i_Entry.PhysicsStepsAtWait;
    case RoutineWait::EndOfFrame:
        return true;
    case RoutineWait::None:
    case RoutineWait::Child:
        return false;
    }
    return false;
}

template <typename KindFilter> void RoutineScheduler::ResumeDue(KindFilter i_Filter)
{
    ++m_PassDepth;
    // Routines started during this pass wait for the next one: walk only those present now.
    const std::size_t count = m_Entries.size();
    for (std::size_t i = 0; i < count; ++i)
    {
        Entry& entry = *m_Entries[i];
        if (!entry.Stack.empty() && !entry.Running && i_Filter(entry.Wait) && IsDue(entry))
            Advance(entry);
    }
    --m_PassDepth;
    Compact();
}

void RoutineScheduler::ResumeAfterUpdate()
{
    ResumeDue(
        [](RoutineWait i_Wait)
        {
            return i_Wait == RoutineWait::NextFrame || i_Wait == RoutineWait::GameSeconds ||
                   i_Wait == RoutineWait::RealSeconds || i_Wait == RoutineWait::Condition;
        });
}

void RoutineScheduler::ResumeAfterPhysicsStep()
{
    // Counted before the pass: a wait stamped at 3 is due at 4, and one renewed during the pass is
    // stamped 4 and waits for 5.
    ++m_PhysicsSteps;
    ResumeDue([](RoutineWait i_Wait) { return i_Wait == RoutineWait::PhysicsStep; });
}

void RoutineScheduler::ResumeAtEndOfFrame()
{
    // Only the waits recorded before this pass: one that waits again resumes at the next frame's end.
    ++m_PassDepth;
    const std::size_t count = m_Entries.size();
    // Ids are collected first, as a routine resumed here may stop another that is on the list.
    std::vector<std::uint64_t> due;
    for (std::size_t i = 0; i < count; ++i)
    {
        const Entry& entry = *m_Entries[i];
        if (!entry.Stack.empty() && !entry.Running && entry.Wait == RoutineWait::EndOfFrame)
            due.push_back(entry.Id);
    }
    for (const std::uint64_t id : due)
    {
        Entry* entry = Find(id);
        if (entry && !entry->Stack.empty() && entry->Wait == RoutineWait::EndOfFrame)
            Advance(*entry);
    }
    --m_PassDepth;
    Compact();
}

void RoutineScheduler::Stop(RoutineHandle i_Handle)
{
    Entry* entry = Find(i_Handle.Id);
    if (!entry)
        return;
    if (entry->Running)
    {
        entry->StopRequested = true; // destroyed as soon as it suspends
        return;
    }
    DestroyStack(*entry);
    Compact();
}

void RoutineScheduler::StopAll(ObjectHandle i_Owner)
{
    for (const auto& entry : m_Entries)
    {
        if (entry->Owner != i_Owner || entry->Stack.empty())
            continue;
        if (entry->Running)
            entry->StopRequested = true;
        else
            DestroyStack(*entry);
    }
    Compact();
}

void RoutineScheduler::StopEverything()
{
    for (const auto& entry : m_Entries)
    {
        if (entry->Running)
            entry->StopRequested = true;
        else
            DestroyStack(*entry);
    }
    Compact();
}

bool RoutineScheduler::IsRunning(RoutineHandle i_Handle) const
{
    const Entry* entry = Find(i_Handle.Id);
    // An ended entry can linger until the next Compact, so finding it is not enough; its stack
    // must hold something.
    return entry && !entry->Stack.empty() && !entry->StopRequested;
}

std::size_t RoutineScheduler::RunningCount() const
{
    return static_cast<std::size_t>(std::count_if(
        m_Entries.begin(), m_Entries.end(),
        [](const auto& i_Entry) { return !i_Entry->Stack.empty() && !i_Entry->StopRequested; }));
}

void RoutineScheduler::SetClock(std::int64_t i_Frame, double i_GameTime, double i_RealTime)
{
    m_Frame = i_Frame;
    m_GameTime = i_GameTime;
    m_RealTime = i_RealTime;
}

void RoutineScheduler::DestroyStack(Entry& io_Entry)
{
    // Innermost first: a parent's frame may own objects its child refers to.
    while (!io_Entry.Stack.empty())
    {
        io_Entry.Stack.back().destroy();
        io_Entry.Stack.pop_back();
    }
    io_Entry.Wait = RoutineWait::None;
}

RoutineScheduler::Entry* RoutineScheduler::Find(std::uint64_t i_Id) const
{
    if (i_Id == 0)
        return nullptr;
    const auto it = std::find_if(m_Entries.begin(), m_Entries.end(),
                                 [i_Id](const auto& i_Entry) { return i_Entry->Id == i_Id; });
    return it == m_Entries.end() ? nullptr : it->get();
}

void RoutineScheduler::Compact()
{
    if (m_PassDepth > 0)
        return; // entries are walked by index during a pass; drop finished ones afterwards
    std::erase_if(m_Entries, [](const auto& i_Entry) { return i_Entry->Stack.empty() && !i_Entry->Running; });
}

} // namespace Lumo::Engine
