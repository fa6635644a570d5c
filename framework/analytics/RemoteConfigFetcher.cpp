/*
 * Takes a fetch through two stages over successive Dispatch calls: m_Read is polled until it
 * yields a document, then m_Writes is worked off from m_NextWrite onwards. Refusal and completed
 * storing both end in Finish, which records the problem and runs the completion unless the fetch
 * was abandoned.
 */
#include "framework/analytics/RemoteConfigFetcher.h"

#include "engine/core/Log.h"
#include "engine/net/HttpClient.h"
#include "framework/analytics/FirebaseRemoteConfigBase.h"
#include "framework/analytics/RemoteConfigFetch.h"
#include "framework/core/Prefs.h"

#include <algorithm>

namespace OrvaneSDKSlim
{

RemoteConfigFetcher::RemoteConfigFetcher(FirebaseRemoteConfigBase& io_Config) : m_Config(io_Config) {}

RemoteConfigFetcher::~RemoteConfigFetcher() = default;

void RemoteConfigFetcher::Start(std::string i_Source, std::chrono::milliseconds i_Timeout,
                                std::function<void(bool)> i_OnFetched)
{
    // Created for the first address and reused by later ones; a file source needs no client.
    if (IsRemoteConfigAddress(i_Source) && !m_Http)
        m_Http = std::make_unique<Lumo::Engine::Net::HttpClient>();
    m_Writes.clear();
    m_NextWrite = 0;
    m_IsWriteRefused = false;
    m_Source = std::move(i_Source);
    // SchemaOf reads the current values on the calling thread, before any worker starts. The
    // assignment destroys a read still in progress, which cancels its transfer.
    m_Read = std::make_unique<RemoteConfigFetch>(m_Source, SchemaOf(m_Config), i_Timeout, m_Http.get());
    m_OnFetched = std::move(i_OnFetched);
    m_IsAbandoned = false;
}

void RemoteConfigFetcher::Abandon()
{
    // The read is cancelled but kept, since destroying it could wait for a running check. Dispatch
    // goes on polling it and drops its answer, so IsPending stays true until then.
    if (m_Read)
        m_Read->Cancel();
    m_OnFetched = nullptr;
    m_IsAbandoned = true;
}

bool RemoteConfigFetcher::IsPending() const
{
    return m_Read != nullptr || m_NextWrite < m_Writes.size();
}

void RemoteConfigFetcher::Dispatch()
{
    if (m_Read)
    {
        const std::optional<RemoteConfigDocument> document = m_Read->Poll();
        if (!document)
            return;
        m_Read.reset();
        if (m_IsAbandoned)
            return;
        if (!document->IsAccepted())
        {
            Finish(document->Problem);
            return;
        }
        BeginStoring(*document);
    }
    // Also reached in the call that accepted the document, so its first value is stored in that
    // same frame.
    if (m_NextWrite < m_Writes.size())
        StoreSome();
}

void RemoteConfigFetcher::BeginStoring(const RemoteConfigDocument& i_Document)
{
    m_Writes.clear();
    m_NextWrite = 0;
    for (const auto& [key, value] : i_Document.Values)
    {
        FirebaseValueBase* const target = m_Config.FindValue(key);
        // Skips a value only when it is already stored. One that merely equals the default is
        // still written, so it holds even if a later default differs.
        if (target != nullptr && !(Prefs::HasKey(key) && target->EffectiveValue() == value))
            m_Writes.emplace_back(target, value);
    }
    // With nothing to write StoreSome would not run, so the fetch is reported from here.
    if (m_Writes.empty())
        Finish({});
}

void RemoteConfigFetcher::StoreSome()
{
    const std::size_t end = std::min(m_Writes.size(), m_NextWrite + k_StoredValuesPerFrame);
    for (; m_NextWrite < end; ++m_NextWrite)
        if (!m_Writes[m_NextWrite].first->Store(m_Writes[m_NextWrite].second))
            m_IsWriteRefused = true;
    if (m_NextWrite == m_Writes.size())
        Finish(m_IsWriteRefused ? "the preferences store refused a value" : "");
}

void RemoteConfigFetcher::Finish(std::string i_Problem)
{
    m_LastProblem = std::move(i_Problem);
    if (!m_LastProblem.empty())
        Lumo::Engine::Log::Warning("Remote configuration from '{}' changed nothing: {}", m_Source,
                                   m_LastProblem);
    if (m_IsAbandoned)
        return;
    // Moved out and cleared before the call, because the completion may start another fetch, which
    // assigns m_OnFetched.
    const std::function<void(bool)> onFetched = std::move(m_OnFetched);
    m_OnFetched = nullptr;
    if (onFetched)
        onFetched(m_LastProblem.empty());
}

} // namespace OrvaneSDKSlim
