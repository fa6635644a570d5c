/*
 * Carries one read from its source to a checked document, which ends up in a single future. A file
 * is read and parsed in one task started by the constructor; an address first runs an HTTP
 * transfer, and Poll starts the parse once the body has arrived. Poll therefore has to be called
 * repeatedly, since nothing else moves an address from transfer to check.
 */
#include "framework/analytics/RemoteConfigFetch.h"

#include "engine/core/WorkerThreads.h"

#include <fmt/core.h>
#include <fstream>
#include <iterator>

namespace OrvaneSDKSlim
{
namespace
{

namespace Net = Lumo::Engine::Net;

// The document is checked on a worker, or at the poll that takes it where there are no threads.
constexpr std::launch k_CheckLaunch =
    Lumo::Engine::k_HasWorkerThreads ? std::launch::async : std::launch::deferred;

// The file's text, at most one byte over the cap (enough to refuse it), or its problem.
RemoteConfigDocument ReadAndCheckFile(const std::string& i_Path, const RemoteConfigSchema& i_Schema)
{
    std::ifstream file(i_Path, std::ios::binary);
    if (!file)
        return RefusedRemoteConfigDocument(fmt::format("'{}' cannot be read", i_Path));
    std::string text(k_MaxRemoteConfigBytes + 1, '\0');
    file.read(text.data(), static_cast<std::streamsize>(text.size()));
    // A file shorter than the buffer sets the end-of-file and fail bits, which is normal here;
    // only bad() marks a read error.
    if (file.bad())
        return RefusedRemoteConfigDocument(fmt::format("'{}' cannot be read", i_Path));
    text.resize(static_cast<std::size_t>(file.gcount()));
    return ParseRemoteConfigDocument(text, i_Schema);
}

} // namespace

bool IsRemoteConfigAddress(std::string_view i_Source)
{
    return i_Source.starts_with("http://") || i_Source.starts_with("https://");
}

RemoteConfigFetch::RemoteConfigFetch(std::string i_Source, RemoteConfigSchema i_Schema,
                                     std::chrono::milliseconds i_Timeout, Net::HttpClient* io_Http)
    : m_Source(std::move(i_Source)), m_Schema(std::make_shared<const RemoteConfigSchema>(std::move(i_Schema)))
{
    if (!IsRemoteConfigAddress(m_Source) || io_Http == nullptr)
    {
        m_FromFile = true;
        // The task holds its own path and a share of the schema, so it does not touch this
        // object's members.
        m_Check = std::async(k_CheckLaunch, [path = m_Source, schema = m_Schema]
                             { return ReadAndCheckFile(path, *schema); });
        return;
    }
    Net::HttpRequest request = Net::HttpGet(m_Source);
    request.MaxBodyBytes = k_MaxRemoteConfigBytes;
    request.Timeout = i_Timeout;
    // Connecting may not take longer than the whole request is allowed: a timeout of 2 seconds
    // lowers a longer connect limit to 2 seconds.
    request.ConnectTimeout = std::min(request.ConnectTimeout, i_Timeout);
    m_Transfer = io_Http->Send(std::move(request));
}

RemoteConfigFetch::~RemoteConfigFetch()
{
    // This stops only the transfer. A check already running on a thread is waited for when m_Check
    // is destroyed, as futures from std::async do.
    Cancel();
}

void RemoteConfigFetch::Cancel()
{
    if (m_Transfer)
        m_Transfer->Cancel();
}

std::optional<RemoteConfigDocument> RemoteConfigFetch::Poll()
{
    if (m_Delivered)
        return std::nullopt;
    if (m_Transfer && m_Transfer->IsDone())
    {
        const Net::HttpResponse& response = m_Transfer->Response();
        if (!response.Succeeded())
        {
            m_Delivered = true;
            // Copied out before the reset, because response may refer into the transfer being
            // released.
            const std::string problem =
                response.Error == Net::HttpError::TooLarge
                    ? fmt::format("the document is over {} bytes", k_MaxRemoteConfigBytes)
                    : response.Message;
            m_Transfer.reset();
            return RefusedRemoteConfigDocument(problem);
        }
        StartCheck(response.Body);
        m_Transfer.reset();
    }
    // A deferred task never reports ready from wait_for; wait() runs it here, on the polling
    // thread.
    if ((m_FromFile || !Lumo::Engine::k_HasWorkerThreads) && m_Check.valid())
        m_Check.wait();
    if (!m_Check.valid() || m_Check.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
        return std::nullopt;
    // get() empties the future, and the flag makes later polls return at once.
    m_Delivered = true;
    return m_Check.get();
}

void RemoteConfigFetch::StartCheck(std::string i_Text)
{
    m_Check = std::async(k_CheckLaunch, [text = std::move(i_Text), schema = m_Schema]
                         { return ParseRemoteConfigDocument(text, *schema); });
}

} // namespace OrvaneSDKSlim
