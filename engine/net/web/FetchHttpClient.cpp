// HttpClient in the browser build: the page's own fetch (Emscripten's Fetch API over
// XMLHttpRequest) carries the requests instead of libcurl on a worker thread. The interface and
// its promises are the same: requests run one after another, answers come back on the main
// thread (the browser calls back between frames), callbacks run only in DispatchCompletions, and
// destroying the client cancels what is pending or in flight. The browser follows redirects
// itself; it has no separate connection time limit, so a request's Timeout covers the whole
// exchange, connection included (ConnectTimeout is not used).

#include "engine/net/HttpClient.h"
#include "engine/net/internal/PartialFile.h"
#include "engine/net/internal/RequestChecks.h"

#include <cstdio>
#include <emscripten/emscripten.h>
#include <emscripten/fetch.h>
#include <fmt/core.h>
#include <unordered_map>
#include <utility>

namespace Lumo::Engine::Net
{
namespace
{

// The client of each fetch in flight; a fetch missing here belongs to a client that is gone (or
// cancelled it), and whatever the browser still reports of it is ignored.
std::unordered_map<const emscripten_fetch_t*, HttpClient*>& Flights()
{
    static std::unordered_map<const emscripten_fetch_t*, HttpClient*> s_Flights;
    return s_Flights;
}

emscripten_fetch_t* FlightOf(const HttpClient* i_Client)
{
    for (const auto& [fetch, client] : Flights())
        if (client == i_Client)
            return const_cast<emscripten_fetch_t*>(fetch);
    return nullptr;
}

// Stops a fetch in flight and forgets it, with the start time it carries.
void Abandon(emscripten_fetch_t* io_Fetch)
{
    Flights().erase(io_Fetch);
    delete static_cast<const double*>(io_Fetch->userData);
    emscripten_fetch_close(io_Fetch);
}

HttpResponse Answer(const HttpRequest& i_Request, const emscripten_fetch_t& i_Fetch,
                    const double i_Milliseconds)
{
    const long status = i_Fetch.status;
    if (status == 0)
    {
        const bool late = i_Milliseconds >= static_cast<double>(i_Request.Timeout.count());
        return Internal::Failure(i_Request, late ? HttpError::Timeout : HttpError::Connect, 0,
                                 late ? "no answer in time"
                                      : "no connection (or the browser refused the address)");
    }
    if (status < 200 || status > 299)
        return Internal::Failure(i_Request, HttpError::Status, status,
                                 fmt::format("the server answered {}", status));
    const auto bytes = static_cast<std::size_t>(i_Fetch.numBytes);
    if (bytes > i_Request.MaxBodyBytes)
        return Internal::Failure(i_Request, HttpError::TooLarge, status,
                                 fmt::format("the body is over {} bytes", i_Request.MaxBodyBytes));
    HttpResponse response;
    response.Status = status;
    if (i_Request.DestinationFile.empty())
    {
        response.Body.assign(i_Fetch.data, bytes);
        return response;
    }
    Internal::PartialFile file(i_Request.DestinationFile);
    if (!file.IsOpen() || !file.Write(i_Fetch.data, bytes) || !file.Commit())
        return Internal::Failure(i_Request, HttpError::File, status, file.Problem());
    return response;
}

} // namespace

HttpClient::HttpClient() = default;

HttpClient::~HttpClient()
{
    m_Stopping = true;
    if (emscripten_fetch_t* const fetch = FlightOf(this))
        Abandon(fetch);
    for (Job& job : m_Pending)
    {
        job.Completion->m_Response =
            Internal::Failure(job.Request, HttpError::Cancelled, 0, "the client was closed");
        job.Completion->m_Done.store(true, std::memory_order_release);
    }
}

std::shared_ptr<HttpCompletion> HttpClient::Send(HttpRequest i_Request)
{
    return Send(std::move(i_Request), nullptr);
}

std::shared_ptr<HttpCompletion> HttpClient::Send(HttpRequest i_Request, HttpCallback i_OnDone)
{
    auto completion = std::make_shared<HttpCompletion>();
    m_Pending.push_back(Job{std::move(i_Request), completion, std::move(i_OnDone)});
    if (!m_Running)
        RunWorker();
    return completion;
}

std::size_t HttpClient::DispatchCompletions()
{
    // The request in flight was cancelled by its caller: the browser stops it now.
    if (m_Running && m_Running->m_Cancel.load())
    {
        if (emscripten_fetch_t* const fetch = FlightOf(this))
            Abandon(fetch);
        Job job = std::move(m_Pending.front());
        m_Pending.pop_front();
        m_Running.reset();
        Finish(job, Internal::Failure(job.Request, HttpError::Cancelled, 0, "cancelled"));
        RunWorker();
    }
    if (m_FinishedCount.load(std::memory_order_acquire) == 0)
        return 0;
    std::deque<Job> finished;
    finished.swap(m_Finished);
    m_FinishedCount.store(0, std::memory_order_release);
    for (const Job& job : finished)
        job.OnDone(job.Completion->Response());
    return finished.size();
}

// In the browser there is no worker: this starts the first pending request, which stays at the
// front of the queue while it is in flight.
void HttpClient::RunWorker()
{
    while (!m_Stopping && !m_Pending.empty() && !m_Running)
    {
        Job& job = m_Pending.front();
        if (std::optional<HttpResponse> refused = Internal::RefusedRequest(job.Request);
            refused || job.Completion->m_Cancel.load())
        {
            Job done = std::move(job);
            m_Pending.pop_front();
            Finish(done, refused ? std::move(*refused)
                                 : Internal::Failure(done.Request, HttpError::Cancelled, 0,
                                                     "cancelled before it started"));
            continue;
        }
        m_Running = job.Completion;

        emscripten_fetch_attr_t attributes;
        emscripten_fetch_attr_init(&attributes);
        std::snprintf(attributes.requestMethod, sizeof(attributes.requestMethod), "%s",
                      Internal::MethodName(job.Request.Method));
        attributes.attributes = EMSCRIPTEN_FETCH_LOAD_TO_MEMORY;
        attributes.timeoutMSecs = static_cast<unsigned long>(job.Request.Timeout.count());
        // The header list must outlive the call; the browser copies it when the request starts.
        const char* headers[] = {"Content-Type", job.Request.ContentType.c_str(), nullptr};
        if (job.Request.Method == HttpMethod::Post)
        {
            attributes.requestData = job.Request.Body.data();
            attributes.requestDataSize = job.Request.Body.size();
            if (!job.Request.ContentType.empty())
                attributes.requestHeaders = headers;
        }
        // Both ends of the exchange land here: the status tells them apart.
        const auto arrived = [](emscripten_fetch_t* io_Fetch)
        {
            const auto flight = Flights().find(io_Fetch);
            if (flight == Flights().end())
                return;
            HttpClient& client = *flight->second;
            Job done = std::move(client.m_Pending.front());
            client.m_Pending.pop_front();
            client.m_Running.reset();
            const double started = *static_cast<const double*>(io_Fetch->userData);
            HttpResponse response = Answer(done.Request, *io_Fetch, emscripten_get_now() - started);
            Abandon(io_Fetch);
            client.Finish(done, std::move(response));
            client.RunWorker();
        };
        attributes.onsuccess = arrived;
        attributes.onerror = arrived;
        attributes.userData = new double(emscripten_get_now());
        emscripten_fetch_t* const fetch = emscripten_fetch(&attributes, job.Request.Url.c_str());
        Flights().emplace(fetch, this);
    }
}

void HttpClient::Finish(Job& io_Job, HttpResponse i_Response)
{
    io_Job.Completion->m_Response = std::move(i_Response);
    io_Job.Completion->m_Done.store(true, std::memory_order_release);
    if (!io_Job.OnDone)
        return;
    m_Finished.push_back(std::move(io_Job));
    m_FinishedCount.store(m_Finished.size(), std::memory_order_release);
}

} // namespace Lumo::Engine::Net
