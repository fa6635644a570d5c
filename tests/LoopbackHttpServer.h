#pragma once
// An HTTP server on 127.0.0.1, on a free port, for one test: tests that talk HTTP start one and
// point their requests at Url(path), so nothing ever leaves the machine. Each path answers as it
// was set up (a body, an error status, no answer at all, or a body cut short), and every request
// received is recorded. Routes may be set while the server runs. Built on cpp-httplib.
//
//   LoopbackHttpServer server;
//   server.Serve("/config.json", R"({"IsBannerEnabled": true})", "application/json");
//   client.Send(Net::HttpGet(server.Url("/config.json")));

#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace httplib
{
class Server;
struct Request;
struct Response;
} // namespace httplib

namespace Lumo::Testing
{

class LoopbackHttpServer
{
public:
    struct ReceivedRequest
    {
        std::string Method;
        std::string Path;
        std::string ContentType;
        std::string Body;
    };

    LoopbackHttpServer();
    // Releases hanging answers, then stops the server.
    ~LoopbackHttpServer();
    LoopbackHttpServer(const LoopbackHttpServer&) = delete;
    LoopbackHttpServer& operator=(const LoopbackHttpServer&) = delete;

    // "http://127.0.0.1:<port><path>".
    std::string Url(std::string_view i_Path) const;

    // GET and POST of the path answer the body with the status.
    void Serve(std::string_view i_Path, std::string i_Body, std::string i_ContentType = "text/plain",
               int i_Status = 200);
    // The path answers the error status with a short text body.
    void Fail(std::string_view i_Path, int i_Status);
    // The path sends clients on to the location (a path of this server or any address).
    void Redirect(std::string_view i_Path, std::string i_Location);
    // The path never answers (until the server ends), so clients run into their time-outs.
    void Hang(std::string_view i_Path);
    // The path answers the body only once ReleaseHeld() is called (a slow server).
    void Hold(std::string_view i_Path, std::string i_Body, std::string i_ContentType = "application/json");
    void ReleaseHeld();
    // The path announces the whole body's length, sends its first i_BytesSent bytes and closes.
    void CutShort(std::string_view i_Path, std::string i_Body, std::size_t i_BytesSent);

    // Every request received so far, in order (unknown paths too; they answer 404).
    std::vector<ReceivedRequest> Requests() const;

private:
    enum class Behaviour
    {
        Answer,
        Hang,
        Held,
        Redirect,
        CutShort
    };
    struct Route
    {
        Behaviour Kind = Behaviour::Answer;
        int Status = 200;
        std::string Body;
        std::string ContentType;
        std::size_t BytesSent = 0;
    };

    void SetRoute(std::string_view i_Path, Route i_Route);
    void Answer(const httplib::Request& i_Request, httplib::Response& o_Response);

    std::unique_ptr<httplib::Server> m_Server;
    int m_Port = 0;
    std::thread m_Thread;

    mutable std::mutex m_Mutex;
    std::condition_variable m_Released;
    bool m_Releasing = false;
    bool m_HeldReleased = false;
    std::map<std::string, Route, std::less<>> m_Routes;
    std::vector<ReceivedRequest> m_Requests;
};

} // namespace Lumo::Testing
