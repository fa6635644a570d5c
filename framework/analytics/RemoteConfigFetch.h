#pragma once
// One read of the remote configuration document, from an http(s) address (engine/net, on its
// worker) or from a local file, checked against the schema on a worker thread too; the main
// thread only polls. RemoteConfigFetcher starts one and polls it every frame.
// Ending it early cancels the transfer.

#include "engine/net/HttpClient.h"
#include "framework/analytics/RemoteConfigDocument.h"

#include <chrono>
#include <future>
#include <memory>
#include <optional>
#include <string>

namespace OrvaneSDKSlim
{

class RemoteConfigFetch
{
public:
    // An address starting with http:// or https:// is fetched with the client (which must then be
    // given and outlive the fetch); anything else is a file path.
    RemoteConfigFetch(std::string i_Source, RemoteConfigSchema i_Schema, std::chrono::milliseconds i_Timeout,
                      Lumo::Engine::Net::HttpClient* io_Http);
    RemoteConfigFetch(const RemoteConfigFetch&) = delete;
    RemoteConfigFetch& operator=(const RemoteConfigFetch&) = delete;
    ~RemoteConfigFetch();

    // The checked document once it is ready, exactly once; nothing before (and after).
    std::optional<RemoteConfigDocument> Poll();

    // Stops the transfer if one runs; Poll still answers once, with whatever came.
    void Cancel();

    const std::string& Source() const { return m_Source; }

private:
    void StartCheck(std::string i_Text);

    std::string m_Source;
    std::shared_ptr<const RemoteConfigSchema> m_Schema;
    std::shared_ptr<Lumo::Engine::Net::HttpCompletion> m_Transfer;
    std::future<RemoteConfigDocument> m_Check;
    // A local file (development runs and tests) is delivered at the first poll, waiting for its
    // read if need be, so that a seeded run repeats frame for frame; only an address depends on
    // the network's timing.
    bool m_FromFile = false;
    bool m_Delivered = false;
};

// Whether the source names a web address (else a file).
bool IsRemoteConfigAddress(std::string_view i_Source);

} // namespace OrvaneSDKSlim
