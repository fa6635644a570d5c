/*
 * Runs a cpp-httplib server on its own thread and sends GET and POST requests through one handler,
 * which logs the request and then acts on the route set for its path. The test changes routes
 * while handlers read them, so one mutex guards the route map, the log and the two release flags.
 * A condition variable wakes the handlers that wait on hanging or held paths.
 */
#include "tests/LoopbackHttpServer.h"

#include <gtest/gtest.h>
#include <httplib.h>

namespace Lumo::Testing
{

LoopbackHttpServer::LoopbackHttpServer() : m_Server(std::make_unique<httplib::Server>())
{
    const auto answer = [this](const httplib::Request& i_Request, httplib::Response& o_Response)
    { Answer(i_Request, o_Response); };
    m_Server->Get(".*", answer);
    m_Server->Post(".*", answer);
    m_Port = m_Server->bind_to_any_port("127.0.0.1");
    if (m_Port <= 0)
    {
        ADD_FAILURE() << "The loopback HTTP server found no free port";
        return;
    }
    m_Thread = std::thread([this] { m_Server->listen_after_bind(); });
    // The constructor returns once the server is running, so a test can send its first request, or
    // destroy the server, straight away.
    while (!m_Server->is_running())
        std::this_thread::yield();
}

LoopbackHttpServer::~LoopbackHttpServer()
{
    {
        // The flag is set under the mutex so that a handler between testing its condition and
        // going to sleep cannot miss the notification.
        std::lock_guard lock(m_Mutex);
        m_Releasing = true;
    }
    // Waiting handlers must be let go before the join: the listening thread does not end while a
    // handler is still blocked.
    m_Released.notify_all();
    m_Server->stop();
    // There is no thread to join when the constructor gave up for want of a port.
    if (m_Thread.joinable())
        m_Thread.join();
}

std::string LoopbackHttpServer::Url(std::string_view i_Path) const
{
    return "http://127.0.0.1:" + std::to_string(m_Port) + std::string(i_Path);
}

void LoopbackHttpServer::Serve(std::string_view i_Path, std::string i_Body, std::string i_ContentType,
                               int i_Status)
{
    SetRoute(i_Path, Route{Behaviour::Answer, i_Status, std::move(i_Body), std::move(i_ContentType), 0});
}

void LoopbackHttpServer::Fail(std::string_view i_Path, int i_Status)
{
    Serve(i_Path, "error " + std::to_string(i_Status), "text/plain", i_Status);
}

void LoopbackHttpServer::Redirect(std::string_view i_Path, std::string i_Location)
{
    SetRoute(i_Path, Route{Behaviour::Redirect, 302, std::move(i_Location), {}, 0});
}

void LoopbackHttpServer::Hang(std::string_view i_Path)
{
    SetRoute(i_Path, Route{Behaviour::Hang, 200, {}, {}, 0});
}

void LoopbackHttpServer::Hold(std::string_view i_Path, std::string i_Body, std::string i_ContentType)
{
    SetRoute(i_Path, Route{Behaviour::Held, 200, std::move(i_Body), std::move(i_ContentType), 0});
}

void LoopbackHttpServer::ReleaseHeld()
{
    {
        std::lock_guard lock(m_Mutex);
        // The flag is never reset, so a path put on hold after the release answers at once.
        m_HeldReleased = true;
    }
    m_Released.notify_all();
}

void LoopbackHttpServer::CutShort(std::string_view i_Path, std::string i_Body, std::size_t i_BytesSent)
{
    SetRoute(i_Path,
             Route{Behaviour::CutShort, 200, std::move(i_Body), "application/octet-stream", i_BytesSent});
}

std::vector<LoopbackHttpServer::ReceivedRequest> LoopbackHttpServer::Requests() const
{
    std::lock_guard lock(m_Mutex);
    return m_Requests;
}

void LoopbackHttpServer::SetRoute(std::string_view i_Path, Route i_Route)
{
    std::lock_guard lock(m_Mutex);
    m_Routes.insert_or_assign(std::string(i_Path), std::move(i_Route));
}

void LoopbackHttpServer::Answer(const httplib::Request& i_Request, httplib::Response& o_Response)
{
    Route route;
    {
        std::unique_lock lock(m_Mutex);
        // Logged before the lookup, so requests for unknown paths and those left hanging also show
        // up in Requests().
        m_Requests.push_back(ReceivedRequest{i_Request.method, i_Request.path,
                                             i_Request.get_header_value("Content-Type"), i_Request.body});
        const auto found = m_Routes.find(i_Request.path);
        if (found == m_Routes.end())
        {
            o_Response.status = 404;
            o_Response.set_content("no such path", "text/plain");
            return;
        }
        // A copy, so the answer can be built after the lock is dropped; a held request keeps the
        // route it arrived with even if the test replaces it meanwhile.
        route = found->second;
        if (route.Kind == Behaviour::Hang)
        {
            // Waiting gives up the mutex, so other requests are answered in the meantime.
            m_Released.wait(lock, [this] { return m_Releasing; });
            o_Response.status = 503;
            return;
        }
        if (route.Kind == Behaviour::Held)
            m_Released.wait(lock, [this] { return m_Releasing || m_HeldReleased; });
    }
    if (route.Kind == Behaviour::Redirect)
    {
        o_Response.set_redirect(route.Body, route.Status);
        return;
    }
    o_Response.status = route.Status;
    if (route.Kind != Behaviour::CutShort)
    {
        o_Response.set_content(route.Body, route.ContentType);
        return;
    }
    const std::size_t length = route.Body.size();
    // Keeps the write inside the body: asking for 50 bytes of a 10-byte body sends 10.
    const std::size_t sent = std::min(route.BytesSent, length);
    o_Response.set_content_provider(
        length, route.ContentType,
        [body = std::move(route.Body), sent](std::size_t, std::size_t, httplib::DataSink& io_Sink)
        {
            // Returning false ends the transfer early: with a length of 10 announced and 4 bytes
            // sent, the client sees the connection close 6 bytes short.
            io_Sink.write(body.data(), sent);
            return false;
        });
}

} // namespace Lumo::Testing
