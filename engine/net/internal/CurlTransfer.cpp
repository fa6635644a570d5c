/*
 * Runs one request from checks to answer, blocking the calling thread. RunTransfer refuses or
 * cancels early, opens the temporary file for a download, sets up a libcurl handle and drives it
 * through PerformCancellable, during which libcurl hands each piece of the body to ReceiveBody.
 * The BodySink links the two sides: it says where bytes go and remembers why a write was turned
 * down, which ErrorOf needs to name the failure. A download is committed last, after both the
 * transfer and the status are known to be good.
 */
#include "engine/net/internal/CurlTransfer.h"

#include "engine/net/internal/PartialFile.h"
#include "engine/net/internal/RequestChecks.h"

#include <algorithm>
#include <cctype>
#include <curl/curl.h>
#include <fmt/core.h>
#include <memory>
#include <mutex>
#include <optional>

namespace Lumo::Engine::Net::Internal
{
namespace
{

// Where the body goes while it arrives.
struct BodySink
{
    // Borrowed from RunTransfer, which keeps the string and the file alive for the whole transfer.
    // File wins when it is set.
    std::string* Memory = nullptr;
    PartialFile* File = nullptr;
    std::size_t MaxBytes = 0;
    std::size_t Received = 0;
    bool TooLarge = false;
    bool FileFailed = false;
};

std::size_t ReceiveBody(char* i_Data, std::size_t i_Size, std::size_t i_Count, void* io_Sink)
{
    BodySink& sink = *static_cast<BodySink*>(io_Sink);
    const std::size_t bytes = i_Size * i_Count;
    // Received never passes MaxBytes, so this subtraction cannot wrap, whereas adding bytes to
    // Received could. With a cap of 100 and 90 received, a piece of 10 still fits and one of 20
    // stops the transfer.
    if (bytes > sink.MaxBytes - sink.Received)
    {
        sink.TooLarge = true;
        // Returning a count other than the one offered makes libcurl end the transfer with
        // CURLE_WRITE_ERROR; the flag set above tells ErrorOf the real cause.
        return 0;
    }
    sink.Received += bytes;
    if (sink.File != nullptr)
    {
        if (!sink.File->Write(i_Data, bytes))
        {
            sink.FileFailed = true;
            return 0;
        }
        return bytes;
    }
    sink.Memory->append(i_Data, bytes);
    return bytes;
}

using CurlMulti = std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)>;

// How long the worker waits on the sockets before it looks at the cancel flag again.
constexpr int k_CancelCheckMilliseconds = 20;

// curl_easy_perform, except that the cancel flag stops the transfer within k_CancelCheckMilliseconds.
CURLcode PerformCancellable(CURL* io_Curl, const std::atomic<bool>& i_Cancel)
{
    CurlMulti multi(curl_multi_init(), &curl_multi_cleanup);
    if (!multi || curl_multi_add_handle(multi.get(), io_Curl) != CURLM_OK)
        return CURLE_OUT_OF_MEMORY;
    // Stays in place when the loop ends because of the cancel flag, and ErrorOf turns it into
    // Cancelled. The other ways out overwrite it.
    CURLcode result = CURLE_ABORTED_BY_CALLBACK;
    int running = 1;
    while (!i_Cancel.load(std::memory_order_relaxed))
    {
        if (curl_multi_perform(multi.get(), &running) != CURLM_OK)
        {
            result = CURLE_RECV_ERROR;
            break;
        }
        if (running == 0)
        {
            int left = 0;
            // The multi interface reports a transfer's own result through its message queue, not
            // through curl_multi_perform, whose return value covers just the multi handle. One
            // handle was added, so one message is read.
            const CURLMsg* const message = curl_multi_info_read(multi.get(), &left);
            result =
                message != nullptr && message->msg == CURLMSG_DONE ? message->data.result : CURLE_RECV_ERROR;
            break;
        }
        // Returns early when a socket has activity, so the wait bounds the delay of a cancel
        // without slowing the data.
        curl_multi_poll(multi.get(), nullptr, 0, k_CancelCheckMilliseconds, nullptr);
    }
    // The easy handle must leave the multi handle before either is cleaned up; RunTransfer still
    // reads the status from it afterwards.
    curl_multi_remove_handle(multi.get(), io_Curl);
    return result;
}

HttpError ErrorOf(CURLcode i_Code, const BodySink& i_Sink)
{
    switch (i_Code)
    {
    case CURLE_OK:
        return HttpError::None;
    // Also the result when a redirect leads to a scheme outside the allowed list.
    case CURLE_UNSUPPORTED_PROTOCOL:
        return HttpError::Refused;
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_RESOLVE_PROXY:
    case CURLE_COULDNT_CONNECT:
        return HttpError::Connect;
    case CURLE_OPERATION_TIMEDOUT:
        return HttpError::Timeout;
    // Reported when the server declares a length above the cap, before the body is read. A body of
    // undeclared length is caught by ReceiveBody instead.
    case CURLE_FILESIZE_EXCEEDED:
        return HttpError::TooLarge;
    case CURLE_ABORTED_BY_CALLBACK:
        return HttpError::Cancelled;
    case CURLE_WRITE_ERROR:
        // A write error has several causes, told apart by the sink's flags; with neither set it
        // counts as a broken transfer.
        if (i_Sink.TooLarge)
            return HttpError::TooLarge;
        return i_Sink.FileFailed ? HttpError::File : HttpError::Transfer;
    default:
        return HttpError::Transfer;
    }
}

using CurlHandle = std::unique_ptr<CURL, decltype(&curl_easy_cleanup)>;
using CurlHeaders = std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)>;

void InitialiseCurlOnce()
{
    static std::once_flag s_Initialised;
    // Global setup has to happen before the first handle is made, and call_once makes threads
    // arriving together wait until it is finished.
    std::call_once(s_Initialised, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

void SetCommonOptions(CURL* io_Curl, const HttpRequest& i_Request, BodySink& io_Sink, char* o_ErrorText)
{
    curl_easy_setopt(io_Curl, CURLOPT_URL, i_Request.Url.c_str());
    curl_easy_setopt(io_Curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(io_Curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(io_Curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(io_Curl, CURLOPT_MAXREDIRS, 5L);
    // Keeps libcurl from using signals for its timeouts, which is unsuitable in a program with
    // several threads.
    curl_easy_setopt(io_Curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(io_Curl, CURLOPT_USERAGENT, "Lumo");
    curl_easy_setopt(io_Curl, CURLOPT_ERRORBUFFER, o_ErrorText);
    curl_easy_setopt(io_Curl, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(i_Request.ConnectTimeout.count()));
    curl_easy_setopt(io_Curl, CURLOPT_TIMEOUT_MS, static_cast<long>(i_Request.Timeout.count()));
    curl_easy_setopt(io_Curl, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(i_Request.MaxBodyBytes));
    curl_easy_setopt(io_Curl, CURLOPT_WRITEFUNCTION, &ReceiveBody);
    curl_easy_setopt(io_Curl, CURLOPT_WRITEDATA, &io_Sink);
}

} // namespace

HttpResponse RunTransfer(const HttpRequest& i_Request, const std::atomic<bool>& i_Cancel)
{
    if (std::optional<HttpResponse> refused = RefusedRequest(i_Request))
        return std::move(*refused);
    const bool toFile = !i_Request.DestinationFile.empty();
    // Checked before a handle or temporary file exists, so a request cancelled while waiting
    // touches neither disk nor network.
    if (i_Cancel.load())
        return Failure(i_Request, HttpError::Cancelled, 0, "cancelled before it started");

    InitialiseCurlOnce();
    CurlHandle curl(curl_easy_init(), &curl_easy_cleanup);
    if (!curl)
        return Failure(i_Request, HttpError::Transfer, 0, "libcurl could not start a transfer");

    // Opened before any traffic, so an unwritable folder fails without contacting the server. Each
    // return short of a successful Commit destroys this object, which removes the temporary file.
    std::optional<PartialFile> file;
    if (toFile)
    {
        file.emplace(i_Request.DestinationFile);
        if (!file->IsOpen())
            return Failure(i_Request, HttpError::File, 0, file->Problem());
    }
    HttpResponse response;
    BodySink sink;
    sink.Memory = &response.Body;
    sink.File = file ? &*file : nullptr;
    sink.MaxBytes = i_Request.MaxBodyBytes;
    // Starts empty so that the failure path can tell whether libcurl wrote a detailed message or
    // the generic text for the code is needed.
    char errorText[CURL_ERROR_SIZE] = {};
    SetCommonOptions(curl.get(), i_Request, sink, errorText);

    CurlHeaders headers(nullptr, &curl_slist_free_all);
    if (i_Request.Method == HttpMethod::Post)
    {
        curl_easy_setopt(curl.get(), CURLOPT_POST, 1L);
        // libcurl keeps this pointer without copying the body, so the request must stay unchanged
        // until the transfer ends. The explicit size lets a body contain zero bytes.
        curl_easy_setopt(curl.get(), CURLOPT_POSTFIELDS, i_Request.Body.data());
        curl_easy_setopt(curl.get(), CURLOPT_POSTFIELDSIZE_LARGE,
                         static_cast<curl_off_t>(i_Request.Body.size()));
        headers.reset(
            curl_slist_append(nullptr, fmt::format("Content-Type: {}", i_Request.ContentType).c_str()));
        curl_easy_setopt(curl.get(), CURLOPT_HTTPHEADER, headers.get());
    }

    const CURLcode code = PerformCancellable(curl.get(), i_Cancel);
    long status = 0;
    // Remains 0 when no answer arrived; a transfer that broke midway can still have a status,
    // which the failure carries along.
    curl_easy_getinfo(curl.get(), CURLINFO_RESPONSE_CODE, &status);
    if (code != CURLE_OK)
    {
        const HttpError error = ErrorOf(code, sink);
        if (error == HttpError::TooLarge)
            return Failure(i_Request, error, status,
                           fmt::format("the body is over {} bytes", i_Request.MaxBodyBytes));
        // FileFailed is set just when the sink has a file, so file holds a value here.
        if (error == HttpError::File)
            return Failure(i_Request, error, status, file->Problem());
        return Failure(i_Request, error, status, errorText[0] != '\0' ? errorText : curl_easy_strerror(code));
    }
    // libcurl counts a 404 as a completed transfer, so the status needs its own test. Whatever
    // body came with it is dropped, since Failure builds a fresh response.
    if (status < 200 || status > 299)
        return Failure(i_Request, HttpError::Status, status, fmt::format("the server answered {}", status));
    // Comes after the status test so that an error page cannot replace an existing destination
    // file.
    if (file && !file->Commit())
        return Failure(i_Request, HttpError::File, status, file->Problem());
    response.Status = status;
    return response;
}

} // namespace Lumo::Engine::Net::Internal
