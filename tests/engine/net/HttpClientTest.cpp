#include "engine/net/HttpClient.h"

#include "tests/LoopbackHttpServer.h"
#include "tests/TemporaryFolder.h"

#include <chrono>
#include <fstream>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace Lumo::Engine::Net
{
namespace
{
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using Testing::LoopbackHttpServer;

// Waits for the worker to finish a request (a safety bound only: nothing is timed).
void WaitUntilDone(const HttpCompletion& i_Completion)
{
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!i_Completion.IsDone() && std::chrono::steady_clock::now() < giveUp)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    ASSERT_TRUE(i_Completion.IsDone()) << "the request never finished";
}

std::string ReadFile(const std::filesystem::path& i_Path)
{
    std::ifstream file(i_Path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

std::vector<std::string> FolderEntries(const std::filesystem::path& i_Folder)
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(i_Folder))
        names.push_back(entry.path().filename().string());
    return names;
}

class HttpClientTest : public ::testing::Test
{
protected:
    HttpResponse Fetch(HttpRequest i_Request)
    {
        const auto completion = m_Client.Send(std::move(i_Request));
        WaitUntilDone(*completion);
        return completion->Response();
    }

    LoopbackHttpServer m_Server;
    HttpClient m_Client;
};

TEST_F(HttpClientTest, AGetAnswersTheBodyThroughACallbackRunOnlyWhenTheMainThreadDispatches)
{
    m_Server.Serve("/config.json", R"({"IsBannerEnabled": true})", "application/json");
    std::optional<HttpResponse> received;
    std::thread::id callbackThread;
    const auto completion = m_Client.Send(HttpGet(m_Server.Url("/config.json")),
                                          [&](const HttpResponse& i_Response)
                                          {
                                              received = i_Response;
                                              callbackThread = std::this_thread::get_id();
                                          });
    WaitUntilDone(*completion);
    EXPECT_FALSE(received) << "no callback runs before the dispatch";

    EXPECT_EQ(m_Client.DispatchCompletions(), 1u);
    ASSERT_TRUE(received);
    EXPECT_TRUE(received->Succeeded()) << received->Message;
    EXPECT_EQ(received->Status, 200);
    EXPECT_EQ(received->Body, R"({"IsBannerEnabled": true})");
    EXPECT_EQ(callbackThread, std::this_thread::get_id());
    EXPECT_EQ(m_Client.DispatchCompletions(), 0u) << "each callback runs once";
}

TEST_F(HttpClientTest, FailuresAnswerTheirKindAndOneLineAndNoBody)
{
    m_Server.Fail("/missing", 404);
    m_Server.Fail("/broken", 500);
    m_Server.Serve("/big", std::string(2000, 'x'));
    m_Server.CutShort("/short", std::string(1200, 'y'), 500);
    m_Server.Hang("/slow");
    std::string closedPortUrl;
    {
        LoopbackHttpServer gone;
        closedPortUrl = gone.Url("/config.json");
    }

    struct Case
    {
        std::string Url;
        HttpError Error;
        long Status;
    };
    const std::vector<Case> cases = {
        {m_Server.Url("/missing"), HttpError::Status, 404},
        {m_Server.Url("/broken"), HttpError::Status, 500},
        {m_Server.Url("/big"), HttpError::TooLarge, 200},
        {m_Server.Url("/short"), HttpError::Transfer, 200},
        {m_Server.Url("/slow"), HttpError::Timeout, 0},
        {closedPortUrl, HttpError::Connect, 0},
        {"file:///etc/passwd", HttpError::Refused, 0},
        {"ftp://127.0.0.1/config.json", HttpError::Refused, 0},
        {"config.json", HttpError::Refused, 0},
    };
    for (const Case& c : cases)
    {
        HttpRequest request = HttpGet(c.Url);
        request.MaxBodyBytes = 1500;
        request.Timeout = std::chrono::milliseconds(300);
        const HttpResponse response = Fetch(request);
        EXPECT_EQ(response.Error, c.Error) << c.Url << ": " << response.Message;
        EXPECT_EQ(response.Status, c.Status) << c.Url;
        EXPECT_THAT(response.Body, IsEmpty()) << c.Url;
        EXPECT_THAT(response.Message, HasSubstr(c.Url));
        EXPECT_EQ(response.Message.find('\n'), std::string::npos);
    }
}

// Redirects are followed, but only to web addresses: a server cannot send the client to a file.
TEST_F(HttpClientTest, RedirectsAreFollowedOnlyToWebAddresses)
{
    m_Server.Serve("/config.json", "{}");
    m_Server.Redirect("/moved.json", m_Server.Url("/config.json"));
    m_Server.Redirect("/local.json", "file:///etc/passwd");
    m_Server.Redirect("/ftp.json", "ftp://127.0.0.1/config.json");
    m_Server.Redirect("/loop.json", m_Server.Url("/loop.json"));

    const HttpResponse moved = Fetch(HttpGet(m_Server.Url("/moved.json")));
    EXPECT_TRUE(moved.Succeeded()) << moved.Message;
    EXPECT_EQ(moved.Body, "{}");
    for (const char* path : {"/local.json", "/ftp.json"})
    {
        const HttpResponse refused = Fetch(HttpGet(m_Server.Url(path)));
        EXPECT_EQ(refused.Error, HttpError::Refused) << refused.Message;
        EXPECT_THAT(refused.Body, IsEmpty());
    }
    EXPECT_FALSE(Fetch(HttpGet(m_Server.Url("/loop.json"))).Succeeded());
}

TEST_F(HttpClientTest, APostSendsItsBodyAndMediaType)
{
    m_Server.Serve("/events", "accepted");
    const HttpResponse response =
        Fetch(HttpPost(m_Server.Url("/events"), R"([{"name":"level_start"}])", "application/json"));
    EXPECT_TRUE(response.Succeeded()) << response.Message;
    EXPECT_EQ(response.Body, "accepted");

    const auto requests = m_Server.Requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].Method, "POST");
    EXPECT_EQ(requests[0].Path, "/events");
    EXPECT_EQ(requests[0].ContentType, "application/json");
    EXPECT_EQ(requests[0].Body, R"([{"name":"level_start"}])");

    HttpRequest mixed = HttpPost(m_Server.Url("/events"), "x", "text/plain");
    mixed.DestinationFile = "/tmp/never";
    EXPECT_EQ(Fetch(mixed).Error, HttpError::Refused);
}

TEST_F(HttpClientTest, ADownloadAppearsUnderItsNameOnlyWhenComplete)
{
    Testing::TemporaryFolder folder;
    const auto destination = folder.Path() / "VideoAd.mp4";
    const std::string video(300000, 'v');
    m_Server.Serve("/video.mp4", video, "video/mp4");
    m_Server.CutShort("/cut.mp4", video, 100000);
    m_Server.Fail("/refused.mp4", 403);
    m_Server.Hang("/slow.mp4");
    m_Server.Serve("/huge.mp4", std::string(400000, 'h'), "video/mp4");

    for (const char* path : {"/cut.mp4", "/refused.mp4", "/slow.mp4", "/huge.mp4"})
    {
        HttpRequest request = HttpDownload(m_Server.Url(path), destination);
        request.MaxBodyBytes = 350000;
        request.Timeout = std::chrono::milliseconds(300);
        const HttpResponse response = Fetch(request);
        EXPECT_FALSE(response.Succeeded()) << path;
        EXPECT_THAT(FolderEntries(folder.Path()), IsEmpty()) << path << " left a file behind";
    }

    HttpRequest request = HttpDownload(m_Server.Url("/video.mp4"), destination);
    request.MaxBodyBytes = 350000;
    const HttpResponse response = Fetch(request);
    ASSERT_TRUE(response.Succeeded()) << response.Message;
    EXPECT_THAT(response.Body, IsEmpty());
    EXPECT_THAT(FolderEntries(folder.Path()), ::testing::ElementsAre("VideoAd.mp4"));
    EXPECT_TRUE(ReadFile(destination) == video) << ReadFile(destination).size() << " bytes";

    // A later failed download keeps the complete file that is there.
    request.Url = m_Server.Url("/cut.mp4");
    EXPECT_EQ(Fetch(request).Error, HttpError::Transfer);
    EXPECT_TRUE(ReadFile(destination) == video) << ReadFile(destination).size() << " bytes";
    EXPECT_THAT(FolderEntries(folder.Path()), ::testing::ElementsAre("VideoAd.mp4"));
}

TEST_F(HttpClientTest, ADownloadIntoAMissingFolderFailsAsAFileProblem)
{
    Testing::TemporaryFolder folder;
    m_Server.Serve("/video.mp4", "data");
    const HttpResponse response =
        Fetch(HttpDownload(m_Server.Url("/video.mp4"), folder.Path() / "no" / "VideoAd.mp4"));
    EXPECT_EQ(response.Error, HttpError::File);
    EXPECT_THAT(response.Message, HasSubstr("VideoAd.mp4"));
}

TEST_F(HttpClientTest, ACancelledRequestCompletesAsCancelledAndTheNextOneStillRuns)
{
    m_Server.Hang("/slow");
    m_Server.Serve("/fast", "ok");
    const auto slow = m_Client.Send(HttpGet(m_Server.Url("/slow")));
    const auto fast = m_Client.Send(HttpGet(m_Server.Url("/fast")));
    slow->Cancel();
    WaitUntilDone(*slow);
    EXPECT_EQ(slow->Response().Error, HttpError::Cancelled);
    WaitUntilDone(*fast);
    EXPECT_EQ(fast->Response().Body, "ok");
}

TEST(HttpClientLifetimeTest, DestroyingTheClientStopsWhatRunsAndDropsItsCallbacks)
{
    LoopbackHttpServer server;
    server.Hang("/slow");
    bool called = false;
    std::shared_ptr<HttpCompletion> running;
    std::shared_ptr<HttpCompletion> queued;
    {
        HttpClient client;
        running = client.Send(HttpGet(server.Url("/slow")), [&](const HttpResponse&) { called = true; });
        queued = client.Send(HttpGet(server.Url("/slow")), [&](const HttpResponse&) { called = true; });
        while (server.Requests().empty())
            std::this_thread::yield();
    }
    ASSERT_TRUE(running->IsDone());
    EXPECT_EQ(running->Response().Error, HttpError::Cancelled);
    ASSERT_TRUE(queued->IsDone());
    EXPECT_EQ(queued->Response().Error, HttpError::Cancelled);
    EXPECT_FALSE(called);
}

} // namespace
} // namespace Lumo::Engine::Net
