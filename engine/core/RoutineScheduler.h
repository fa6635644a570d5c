#pragma once
// Runs the scene's routines: starts them, resumes them in the frame-loop pass that serves each
// wait, and stops them by handle or by owner. Owned by the Scene; driven by the Engine.

#include "engine/core/Object.h"
#include "engine/core/Routine.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Lumo::Engine
{

class RoutineScheduler
{
public:
    RoutineScheduler() = default;
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;
    ~RoutineScheduler();

    // Starts a routine owned by the given object and runs it until its first wait.
    RoutineHandle Start(ObjectHandle i_Owner, Routine i_Routine);
    void Stop(RoutineHandle i_Handle);
    void StopAll(ObjectHandle i_Owner);
    void StopEverything();
    bool IsRunning(RoutineHandle i_Handle) const;
    std::size_t RunningCount() const;

    // The clock that waits are measured against; the Engine sets it at the start of every frame.
    void SetClock(std::int64_t i_Frame, double i_GameTime, double i_RealTime);

    // Frame-loop passes.
    void ResumeAfterUpdate();
    void ResumeAfterPhysicsStep();
    void ResumeAtEndOfFrame();

private:
    struct Entry
    {
        std::uint64_t Id = 0;
        ObjectHandle Owner;
        std::vector<Routine::Handle> Stack; // the running routine and the children it awaits
        RoutineWait Wait = RoutineWait::None;
        double Deadline = 0.0;
        std::int64_t WaitFrame = 0;
        std::uint64_t PhysicsStepsAtWait = 0;
        bool Running = false;
        bool StopRequested = false;
    };

    void Advance(Entry& io_Entry);
    void RecordWait(Entry& io_Entry);
    bool IsDue(const Entry& i_Entry) const;
    template <typename KindFilter> void ResumeDue(KindFilter i_Filter);
    static void DestroyStack(Entry& io_Entry);
    Entry* Find(std::uint64_t i_Id) const;
    void Compact();

    std::vector<std::unique_ptr<Entry>> m_Entries;
    std::uint64_t m_NextId = 1;
    std::int64_t m_Frame = 0;
    double m_GameTime = 0.0;
    double m_RealTime = 0.0;
    std::uint64_t m_PhysicsSteps = 0;
    int m_PassDepth = 0;
};

} // namespace Lumo::Engine
