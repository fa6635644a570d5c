#pragma once
// HTTP for the game without blocking a frame: requests run one after another on the client's own
// worker thread (libcurl), and their answers come back in one of two ways, both on the caller's
// thread:
//   - Send(request) answers an HttpCompletion that the caller polls each frame (IsDone, Response);
//   - Send(request, callback) queues the callback, and DispatchCompletions(), called by the main
//     thread (once per frame), runs the callbacks of finished requests. No callback ever runs on
//     the worker.
// Parts that must not wait behind each other's transfers (a long download and a short fetch) each
// keep their own client. Destroying the client cancels what is pending or running and waits for
// the worker (a few tens of milliseconds); callbacks not yet dispatched are dropped.
//
//   Net::HttpClient client;
//   client.Send(Net::HttpGet(url), [](const Net::HttpResponse& i_Answer) { ... });
//   ... every frame: client.DispatchCompletions();

#include "engine/net/HttpRequest.h"

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

namespace Lumo::Engine::Net
{

// The state of one request sent with Send(request): shared by the caller and the worker.
class HttpCompletion
{
public:
    bool IsDone() const { return m_Done.load(std::memory_order_acquire); }
    // The answer; valid once IsDone() is true.
    const HttpResponse& Response() const { return m_Response; }
    // Asks the worker to stop the request; it then completes with HttpError::Cancelled (unless it
    // had already finished).
    void Cancel() { m_Cancel.store(true); }

private:
    friend class HttpClient;

    std::atomic<bool> m_Cancel = false;
    std::atomic<bool> m_Done = false;
    HttpResponse m_Response;
};

using HttpCallback = std::function<void(const HttpResponse&)>;

class HttpClient
{
public:
    HttpClient();
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    // Queues the request; poll the answer.
    std::shared_ptr<HttpCompletion> Send(HttpRequest i_Request);
    // Queues the request; the callback runs in the DispatchCompletions call after it finished.
    std::shared_ptr<HttpCompletion> Send(HttpRequest i_Request, HttpCallback i_OnDone);

    // Runs the callbacks of the requests finished so far, in the order they finished; answers how
    // many ran. Costs one atomic read when nothing finished.
    std::size_t DispatchCompletions();

private:
    struct Job
    {
        HttpRequest Request;
        std::shared_ptr<HttpCompletion> Completion;
        HttpCallback OnDone;
    };

    void RunWorker();
    void Finish(Job& io_Job, HttpResponse i_Response);

    std::mutex m_Mutex;
    std::condition_variable m_Wake;
    std::deque<Job> m_Pending;
    std::shared_ptr<HttpCompletion> m_Running;
    bool m_Stopping = false;

    std::mutex m_FinishedMutex;
    std::deque<Job> m_Finished;
    std::atomic<std::size_t> m_FinishedCount = 0;

    std::thread m_Worker;
};

} // namespace Lumo::Engine::Net
