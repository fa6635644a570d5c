/*
 * Runs queued requests one at a time on a worker thread and hands callbacks back to the thread
 * that dispatches them. Send fills m_Pending, RunWorker performs each transfer, and Finish
 * publishes the answer. m_Mutex guards the waiting and running work, m_FinishedMutex the finished
 * jobs.
 */
#include "engine/net/HttpClient.h"

#include "engine/net/internal/CurlTransfer.h"

#include <utility>

namespace Lumo::Engine::Net
{

// m_Worker is declared last, so the mutexes and queues exist before the thread starts.
HttpClient::HttpClient() : m_Worker([this] { RunWorker(); }) {}

HttpClient::~HttpClient()
{
    {
        std::lock_guard lock(m_Mutex);
        m_Stopping = true;
        if (m_Running)
            m_Running->Cancel();
        // The worker still takes each pending job before it exits, so flagging them all keeps the
        // join short.
        for (Job& job : m_Pending)
            job.Completion->Cancel();
    }
    m_Wake.notify_all();
    m_Worker.join();
}

std::shared_ptr<HttpCompletion> HttpClient::Send(HttpRequest i_Request)
{
    return Send(std::move(i_Request), nullptr);
}

std::shared_ptr<HttpCompletion> HttpClient::Send(HttpRequest i_Request, HttpCallback i_OnDone)
{
    auto completion = std::make_shared<HttpCompletion>();
    {
        std::lock_guard lock(m_Mutex);
        m_Pending.push_back(Job{std::move(i_Request), completion, std::move(i_OnDone)});
    }
    m_Wake.notify_one();
    return completion;
}

std::size_t HttpClient::DispatchCompletions()
{
    if (m_FinishedCount.load(std::memory_order_acquire) == 0)
        return 0;
    std::deque<Job> finished;
    {
        std::lock_guard lock(m_FinishedMutex);
        finished.swap(m_Finished);
        m_FinishedCount.store(0, std::memory_order_release);
    }
    // Callbacks run with no lock held, so they may call Send; jobs finishing meanwhile wait for
    // the next call.
    for (const Job& job : finished)
        job.OnDone(job.Completion->Response());
    return finished.size();
}

void HttpClient::RunWorker()
{
    for (;;)
    {
        Job job;
        {
            std::unique_lock lock(m_Mutex);
            m_Wake.wait(lock, [this] { return m_Stopping || !m_Pending.empty(); });
            // The wait ended with nothing pending, so the client is stopping.
            if (m_Pending.empty())
                return;
            job = std::move(m_Pending.front());
            m_Pending.pop_front();
            // Set under the same lock as the pop, so the destructor finds the job either pending
            // or running.
            m_Running = job.Completion;
        }
        HttpResponse response = Internal::RunTransfer(job.Request, job.Completion->m_Cancel);
        {
            std::lock_guard lock(m_Mutex);
            m_Running.reset();
        }
        Finish(job, std::move(response));
    }
}

void HttpClient::Finish(Job& io_Job, HttpResponse i_Response)
{
    io_Job.Completion->m_Response = std::move(i_Response);
    // Stored after the response: a caller that sees IsDone() true also sees the whole answer.
    io_Job.Completion->m_Done.store(true, std::memory_order_release);
    if (!io_Job.OnDone)
        return;
    std::lock_guard lock(m_FinishedMutex);
    m_Finished.push_back(std::move(io_Job));
    m_FinishedCount.store(m_Finished.size(), std::memory_order_release);
}

} // namespace Lumo::Engine::Net
