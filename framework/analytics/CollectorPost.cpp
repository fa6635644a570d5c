#include "framework/analytics/CollectorPost.h"

#include "engine/net/HttpClient.h"

#include <chrono>
#include <memory>
#include <thread>

namespace OrvaneSDKSlim
{

namespace
{
// How often the uploader's thread looks at a POST in flight (and at its stop request).
constexpr std::chrono::milliseconds PollInterval{5};
// A collector that takes longer than this for one batch counts as not answering.
constexpr std::chrono::milliseconds PostTimeout{10000};
} // namespace

CollectorPost HttpCollectorPost()
{
    auto client = std::make_shared<Lumo::Engine::Net::HttpClient>();
    return [client](const std::string& i_Url, const std::string& i_Body, const std::atomic<bool>& i_Stop)
    {
        Lumo::Engine::Net::HttpRequest request =
            Lumo::Engine::Net::HttpPost(i_Url, i_Body, "application/x-ndjson");
        request.Timeout = PostTimeout;
        const std::shared_ptr<Lumo::Engine::Net::HttpCompletion> completion =
            client->Send(std::move(request));
        while (!completion->IsDone())
        {
            if (i_Stop)
                completion->Cancel();
            std::this_thread::sleep_for(PollInterval);
        }
        return static_cast<int>(completion->Response().Status);
    };
}

} // namespace OrvaneSDKSlim
