/*
 * Runs posted jobs in step with a clock that the caller advances. Post puts a job into an ordered
 * map, AdvanceClock moves the clock and waits, and run takes due jobs from the front one at a
 * time. The map, the clock and the two flags are guarded by m_Lock; jobs run without it, so they
 * may post further jobs.
 */
#include "framework/ads/local/LocalAdWorker.h"

#include "engine/core/Log.h"
#include "engine/core/WorkerThreads.h"

#include <chrono>
#include <exception>

namespace OrvaneSDKSlim
{

namespace
{
// A job that has not run after this long is a fault of the worker; the frame goes on without it.
constexpr std::chrono::seconds k_DeliveryWaitLimit{2};
} // namespace

LocalAdWorker::LocalAdWorker()
{
    if constexpr (Lumo::Engine::k_HasWorkerThreads)
        m_Thread = std::thread([this] { run(); });
}

LocalAdWorker::~LocalAdWorker()
{
    if constexpr (!Lumo::Engine::k_HasWorkerThreads)
        return;
    {
        const std::scoped_lock lock(m_Lock);
        // Set under the lock, so the worker cannot miss it between testing its condition and going
        // to sleep. A job in progress finishes before the join returns.
        m_Stopping = true;
    }
    m_Wake.notify_all();
    m_Thread.join();
}

void LocalAdWorker::Post(double i_DueTime, Job i_Job)
{
    {
        const std::scoped_lock lock(m_Lock);
        // The posting number makes each key unique, so jobs due at the same time never displace
        // each other. Jobs numbered 3 and 4 due at 5.0 and job 5 due at 4.9 run as 5, 3, 4.
        m_Jobs.emplace(std::make_pair(i_DueTime, m_Posted++), std::move(i_Job));
    }
    m_Wake.notify_all();
}

void LocalAdWorker::AdvanceClock(double i_Now)
{
    if constexpr (!Lumo::Engine::k_HasWorkerThreads)
    {
        // Without threads the due jobs run here, in the same order the worker would run them.
        m_Clock = i_Now;
        while (hasDueJob())
        {
            // Taken out of the map before it runs, because the job may post and so change which
            // entry is first.
            Job job = std::move(m_Jobs.begin()->second);
            m_Jobs.erase(m_Jobs.begin());
            runJob(job);
        }
        return;
    }
    std::unique_lock lock(m_Lock);
    m_Clock = i_Now;
    if (!hasDueJob() && !m_Running)
        return;
    m_Wake.notify_all();
    // m_Running counts as well: a job being run has left the map but has not finished. The wait
    // releases the lock, which lets the worker proceed.
    if (!m_Done.wait_for(lock, k_DeliveryWaitLimit, [this] { return !hasDueJob() && !m_Running; }))
        Lumo::Engine::Log::Warning("LocalAdWorker: the ad network's thread did not deliver in time");
}

double LocalAdWorker::Clock() const
{
    const std::scoped_lock lock(m_Lock);
    return m_Clock;
}

std::size_t LocalAdWorker::PendingCount() const
{
    const std::scoped_lock lock(m_Lock);
    return m_Jobs.size() + (m_Running ? 1u : 0u);
}

bool LocalAdWorker::hasDueJob() const
{
    return !m_Jobs.empty() && m_Jobs.begin()->first.first <= m_Clock;
}

void LocalAdWorker::runJob(const Job& i_Job)
{
    // On the worker thread an exception that left run would end the program through
    // std::terminate.
    try
    {
        i_Job();
    }
    catch (const std::exception& e)
    {
        Lumo::Engine::Log::Error("LocalAdWorker: a job failed: {}", e.what());
    }
}

void LocalAdWorker::run()
{
    std::unique_lock lock(m_Lock);
    while (true)
    {
        m_Wake.wait(lock, [this] { return m_Stopping || hasDueJob(); });
        if (m_Stopping)
            return;
        Job job = std::move(m_Jobs.begin()->second);
        m_Jobs.erase(m_Jobs.begin());
        // Set under the same lock that removed the job, so AdvanceClock never sees the work as
        // done in between.
        m_Running = true;
        lock.unlock();
        runJob(job);
        lock.lock();
        m_Running = false;
        m_Done.notify_all();
    }
}

} // namespace OrvaneSDKSlim
