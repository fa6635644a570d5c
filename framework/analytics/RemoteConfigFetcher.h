#pragma once
// Drives the fetches of one remote configuration on the main thread: starts the read of the
// document (RemoteConfigFetch, off the main thread), polls it once per frame, and stores the
// values of an accepted document, at most k_StoredValuesPerFrame per frame (each is a commit to
// the preferences store), before it reports the fetch. A refused document stores nothing. The HTTP
// client lives as long as the fetcher, so no frame waits for a worker thread to end.
// FirebaseRemoteConfigBase owns one and forwards Fetch, DispatchFetch and AbandonFetch to it.

#include "framework/analytics/FirebaseValues.h"

#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Lumo::Engine::Net
{
class HttpClient;
}

namespace OrvaneSDKSlim
{

class FirebaseRemoteConfigBase;
class RemoteConfigFetch;
struct RemoteConfigDocument;

class RemoteConfigFetcher
{
public:
    // One write is a commit to the store's log: ~10 µs, but up to ~70 µs for the first writes after
    // a checkpoint on a busy disk (bench_remote_config). One per frame keeps the frame in which a
    // document arrives as cheap as any frame that stores a key; the fifteen values of a full
    // document take a quarter of a second.
    static constexpr std::size_t k_StoredValuesPerFrame = 1;

    explicit RemoteConfigFetcher(FirebaseRemoteConfigBase& io_Config);
    ~RemoteConfigFetcher();
    RemoteConfigFetcher(const RemoteConfigFetcher&) = delete;
    RemoteConfigFetcher& operator=(const RemoteConfigFetcher&) = delete;

    // Replaces any fetch still running (its completion never runs).
    void Start(std::string i_Source, std::chrono::milliseconds i_Timeout,
               std::function<void(bool)> i_OnFetched);
    void Dispatch();
    // The running fetch reports nothing. An answer still to come stores nothing; the values of a
    // document being stored are all stored, so a fetch never leaves half a document behind.
    void Abandon();
    bool IsPending() const;
    const std::string& LastProblem() const { return m_LastProblem; }

private:
    void BeginStoring(const RemoteConfigDocument& i_Document);
    void StoreSome();
    void Finish(std::string i_Problem);

    FirebaseRemoteConfigBase& m_Config;
    std::unique_ptr<Lumo::Engine::Net::HttpClient> m_Http;
    std::unique_ptr<RemoteConfigFetch> m_Read;
    std::vector<std::pair<FirebaseValueBase*, FirebaseValue>> m_Writes;
    std::size_t m_NextWrite = 0;
    bool m_IsWriteRefused = false;
    std::string m_Source;
    std::function<void(bool)> m_OnFetched;
    bool m_IsAbandoned = false;
    std::string m_LastProblem;
};

} // namespace OrvaneSDKSlim
