#pragma once
// What an HttpClient is asked to do and what it answers. A request is a GET into memory, a GET
// into a file, or a POST of a body; every request carries its own time limits and size cap.
// Only http and https addresses are fetched (redirects included); anything else is refused.

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

namespace Lumo::Engine::Net
{

enum class HttpMethod
{
    Get,
    Post
};

struct HttpRequest
{
    HttpMethod Method = HttpMethod::Get;
    std::string Url;
    // POST only: the body and its media type ("application/json").
    std::string Body;
    std::string ContentType;
    // GET only: when set, the body goes to this file instead of memory. It is written under a
    // temporary name in the same folder and renamed into place only once complete, so a failed
    // download never leaves anything under this name (a file already there stays as it was).
    std::filesystem::path DestinationFile;
    // Bodies longer than this fail with TooLarge (and nothing is kept).
    std::size_t MaxBodyBytes = 1024 * 1024;
    // Time to connect, and for the whole exchange, connection included.
    std::chrono::milliseconds ConnectTimeout{5000};
    std::chrono::milliseconds Timeout{15000};
};

// GET of an address into memory.
HttpRequest HttpGet(std::string_view i_Url);
// GET of an address into a file.
HttpRequest HttpDownload(std::string_view i_Url, std::filesystem::path i_DestinationFile);
// POST of a body with its media type.
HttpRequest HttpPost(std::string_view i_Url, std::string i_Body, std::string_view i_ContentType);

enum class HttpError
{
    None,
    // Not an http or https address, or a request that mixes a file with a POST.
    Refused,
    // No connection (no such host, connection refused).
    Connect,
    Timeout,
    // The server answered with a status outside 200-299.
    Status,
    TooLarge,
    // The answer ended early or could not be read.
    Transfer,
    // The destination file could not be written or renamed into place.
    File,
    // Cancelled by the caller, or the client was destroyed first.
    Cancelled
};

// "refused", "connect", "timeout", ... (for logs and traces).
std::string_view HttpErrorName(HttpError i_Error);

struct HttpResponse
{
    HttpError Error = HttpError::None;
    // The server's status, or 0 when none arrived.
    long Status = 0;
    // The body of a request into memory (empty on failure and for downloads).
    std::string Body;
    // One line saying what went wrong; empty on success.
    std::string Message;

    bool Succeeded() const { return Error == HttpError::None; }
};

} // namespace Lumo::Engine::Net
