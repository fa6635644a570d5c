#pragma once
// The thread on which the local ad network does its work and sends its notifications. Jobs are
// posted from the main thread with the clock time at which they are due; the worker runs each one
// once the network clock has reached that time, in due-time order (posting order among equal
// times). The clock is the game's real-time clock, moved forward by the main thread once per frame
// (AdvanceClock); so that a run repeats exactly, AdvanceClock returns only once every job due by
// then has run, which costs the main thread a wake-up of the worker and nothing more (the jobs
// themselves only draw the outcome and post notifications). A build without threads (the browser)
// runs the due jobs inside AdvanceClock on the main thread instead, in the same order.

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <thread>
#include <utility>

namespace OrvaneSDKSlim
{

class LocalAdWorker
{
public:
    using Job = std::function<void()>;

    LocalAdWorker();
    LocalAdWorker(const LocalAdWorker&) = delete;
    LocalAdWorker& operator=(const LocalAdWorker&) = delete;
    // Stops the thread; jobs not yet due are dropped.
    ~LocalAdWorker();

    // Main thread: run i_Job on the worker once the clock reaches i_DueTime.
    void Post(double i_DueTime, Job i_Job);
    // Main thread: the clock is now i_Now; returns once every job due by then has run.
    void AdvanceClock(double i_Now);
    double Clock() const;
    // Jobs posted and not yet run.
    std::size_t PendingCount() const;
    // The thread the jobs run on (the calling thread's when the build has no threads).
    std::thread::id ThreadId() const
    {
        return m_Thread.joinable() ? m_Thread.get_id() : std::this_thread::get_id();
    }

private:
    void run();
    static void runJob(const Job& i_Job);
    bool hasDueJob() const;

    mutable std::mutex m_Lock;
    std::condition_variable m_Wake;
    std::condition_variable m_Done;
    // (due time, posting number) -> job.
    std::map<std::pair<double, std::uint64_t>, Job> m_Jobs;
    std::uint64_t m_Posted = 0;
    double m_Clock = 0.0;
    bool m_Running = false;
    bool m_Stopping = false;
    std::thread m_Thread;
};

} // namespace OrvaneSDKSlim
