/*
 * Tests two players of a promo video: one downloads the clip as Base64 text, the other carries
 * that text in itself. In both cases the text is decoded into a file in the data folder, and the
 * video player then shows it on a child object that was hidden. MakePlayer wires everything while
 * the outer object is inactive, since activation sets the work going; tests then run frames until
 * a condition holds. A loopback server provides good and broken downloads, and the folder's
 * contents and captured log lines show what a failure leaves behind.
 */
#include "framework/ads/screens/VideoAdPlayer.h"

#include "engine/core/Base64.h"
#include "engine/core/FileReading.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/video/VideoPlayer.h"
#include "framework/ads/screens/VideoAdPlayerChunks.h"
#include "tests/Eventually.h"
#include "tests/LoopbackHttpServer.h"
#include "tests/RepositoryAssets.h"
#include "tests/engine/prefs/LogCapture.h"
#include "tests/framework/core/FrameworkTestScene.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>

namespace OrvaneSDKSlim::Tests
{
namespace
{

std::string PromoBytes()
{
    std::string problem;
    // value() throws when the clip cannot be read, which ends the test instead of letting it
    // compare with empty bytes.
    return Lumo::Engine::ReadFileLimited(Lumo::Testing::RepositoryAssets() / "video/Promo.mp4", problem)
        .value();
}

// What the data folder holds, by name.
std::vector<std::string> FolderNames(const std::filesystem::path& i_Folder)
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(i_Folder))
        names.push_back(entry.path().filename().string());
    // A directory iterator promises no order, so the names are sorted to make two listings
    // comparable.
    std::sort(names.begin(), names.end());
    return names;
}

// A promo video player in a running scene: the component with the video player on its object and
// the picture on its hidden first child. Frames run until a condition holds (the download and
// the decoding work on their own threads; a minute at most).
class VideoAdPlayerTest : public ::testing::Test
{
protected:
    template <typename T> T& MakePlayer(const std::function<void(T&)>& i_Setup = {})
    {
        Lumo::Engine::GameObject& outer = m_Scene.Scene().CreateGameObject("Promo");
        outer.SetActive(false);
        Lumo::Engine::GameObject& screen = m_Scene.Scene().CreateGameObject("Screen");
        screen.GetTransform().SetParent(&outer.GetTransform());
        screen.AddComponent<Lumo::Engine::RectTransform>();
        // These pointers follow the player made last; a test that makes several reads the state of
        // the newest.
        m_Screen = &screen;
        m_Video = &outer.AddComponent<Lumo::Engine::VideoPlayer>();
        m_Video->m_TargetImage = &screen.AddComponent<Lumo::Engine::RawImage>();
        // Hidden by its own flag, apart from the inactive outer object, so only an explicit
        // activation makes IsScreenShown true.
        screen.SetActive(false);
        T& player = outer.AddComponent<T>();
        // Runs before activation, so an address set here is in place when the player wakes.
        if (i_Setup)
            i_Setup(player);
        outer.SetActive(true);
        return player;
    }
    bool RunUntil(const std::function<bool()>& i_Condition)
    {
        return Lumo::Testing::Eventually(i_Condition, [this] { m_Scene.RunFrames(1); });
    }
    bool IsScreenShown() const { return m_Screen->ActiveSelf(); }

    FrameworkTestScene m_Scene;
    Lumo::Testing::LoopbackHttpServer m_Server;
    Lumo::Engine::VideoPlayer* m_Video = nullptr;
    Lumo::Engine::GameObject* m_Screen = nullptr;
};

TEST_F(VideoAdPlayerTest, DownloadsTheTextWritesTheVideoAndPlaysItOnItsFirstChild)
{
    const std::string promo = PromoBytes();
    m_Server.Serve("/promo.txt", Lumo::Engine::Base64::Encode(promo));
    VideoAdPlayer& player = MakePlayer<VideoAdPlayer>(
        [&](VideoAdPlayer& i_Player) { i_Player.VideoAdUrlBase64 = m_Server.Url("/promo.txt"); });
    // The setup gave the component an address only, so the reference must come from the player's
    // own lookup.
    EXPECT_EQ(player.VideoPlayer.Get(), m_Video) << "found on its own object";
    ASSERT_TRUE(RunUntil([&] { return m_Video->IsPlaying(); }));
    EXPECT_TRUE(IsScreenShown());
    EXPECT_TRUE(player.IsVideoWritten());
    std::string problem;
    // Compares the written file with the original bytes, which covers the transfer, the decoding
    // and the writing in one check.
    EXPECT_EQ(Lumo::Engine::ReadFileLimited(m_Scene.Folder() / "VideoAd.mp4", problem), promo);
    EXPECT_EQ(m_Video->Url(), "file://" + (m_Scene.Folder() / "VideoAd.mp4").string());
}

// Whatever goes wrong on the way, nothing is left under the video's name (nor any temporary
// file), the player stays idle and one line says why.
TEST_F(VideoAdPlayerTest, AFailedOrRefusedDownloadLeavesNoVideoBehind)
{
    const std::string text = Lumo::Engine::Base64::Encode(PromoBytes());
    // Each address fails at a different point: an error status, a transfer cut off halfway, text
    // that is not Base64, Base64 that is not a video, too much text, and a scheme other than HTTP.
    m_Server.Fail("/missing.txt", 404);
    m_Server.CutShort("/cut.txt", text, text.size() / 2);
    m_Server.Serve("/notes.txt", "these are release notes, not a video");
    m_Server.Serve("/foreign.txt", Lumo::Engine::Base64::Encode("a text file, not a video"));
    // The letter A is valid Base64, and adding four keeps whole groups if the limit itself
    // consists of whole groups, so the length is what gets refused.
    m_Server.Serve("/too-long.txt", std::string(VideoAdPlayer::k_MaximumTextBytes + 4, 'A'));
    // Taken once before the loop; each failure has to leave the folder exactly like this, which
    // would also expose a leftover temporary file.
    const std::vector<std::string> before = FolderNames(m_Scene.Folder());
    for (const std::string& url : {m_Server.Url("/missing.txt"), m_Server.Url("/cut.txt"),
                                   m_Server.Url("/notes.txt"), m_Server.Url("/foreign.txt"),
                                   m_Server.Url("/too-long.txt"), std::string("ftp://127.0.0.1/promo.txt")})
    {
        SCOPED_TRACE(url);
        // A new capture for each address, so the count of one line starts from zero every time.
        Lumo::Engine::Tests::LogCapture log;
        VideoAdPlayer& player =
            MakePlayer<VideoAdPlayer>([&](VideoAdPlayer& i_Player) { i_Player.VideoAdUrlBase64 = url; });
        ASSERT_TRUE(RunUntil([&] { return !log.Lines().empty(); }));
        // The first line ends the wait; ten more frames give a second line or a late write time to
        // show up.
        m_Scene.RunFrames(10);
        EXPECT_EQ(log.Lines().size(), 1u);
        EXPECT_FALSE(player.IsVideoWritten());
        EXPECT_FALSE(m_Video->IsPrepared());
        EXPECT_FALSE(IsScreenShown());
        EXPECT_EQ(FolderNames(m_Scene.Folder()), before);
        // Puts this round's player to rest before the next one joins the same scene.
        player.GetGameObject().SetActive(false);
    }
}

TEST_F(VideoAdPlayerTest, ABrokenDownloadKeepsTheVideoAnEarlierOneWrote)
{
    const std::string earlier = PromoBytes();
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before a player exists.
    std::ofstream(m_Scene.Folder() / "VideoAd.mp4", std::ios::binary) << earlier;
    // Padding may stand only at the end of Base64 text, so the equals sign in the middle makes the
    // decoder refuse it.
    m_Server.Serve("/notes.txt", "not=base64");
    Lumo::Engine::Tests::LogCapture log;
    MakePlayer<VideoAdPlayer>([&](VideoAdPlayer& i_Player)
                              { i_Player.VideoAdUrlBase64 = m_Server.Url("/notes.txt"); });
    ASSERT_TRUE(RunUntil([&] { return !log.Lines().empty(); }));
    std::string problem;
    EXPECT_EQ(Lumo::Engine::ReadFileLimited(m_Scene.Folder() / "VideoAd.mp4", problem), earlier);
}

TEST_F(VideoAdPlayerTest, WithoutAnAddressNothingIsFetched)
{
    VideoAdPlayer& player = MakePlayer<VideoAdPlayer>();
    m_Scene.RunFrames(30);
    EXPECT_TRUE(m_Server.Requests().empty());
    EXPECT_FALSE(player.IsVideoWritten());
}

TEST_F(VideoAdPlayerTest, TheEmbeddedVideoIsTheShippedClipAndPlays)
{
    // This player is given its video player by the setup, whereas the downloading one is expected
    // to find its own.
    VideoAdPlayerChunks& player = MakePlayer<VideoAdPlayerChunks>([&](VideoAdPlayerChunks& i_Player)
                                                                  { i_Player.VideoPlayer = m_Video; });
    std::string problem;
    EXPECT_EQ(Lumo::Engine::Base64::Decode(player.base64video, problem), PromoBytes()) << problem;
    ASSERT_TRUE(RunUntil([&] { return m_Video->IsPlaying(); }));
    // The name is all lower case here and differs from the VideoAd.mp4 of the downloading player,
    // which matters on a case-sensitive file system.
    EXPECT_EQ(Lumo::Engine::ReadFileLimited(m_Scene.Folder() / "videoad.mp4", problem), PromoBytes());
}

TEST_F(VideoAdPlayerTest, TheEmbeddedTextIsWrittenInPartsThatJoinToTheWhole)
{
    VideoAdPlayerChunks& player = MakePlayer<VideoAdPlayerChunks>();
    // Two full chunks and ten characters over, so the text has to end in a third, short part.
    player.base64video = std::string(VideoAdPlayerChunks::k_ChunkCharacters * 2 + 10, 'Q');
    std::string problem;
    ASSERT_TRUE(player.CreateBase64Chunks(problem)) << problem;
    std::string joined;
    // Parts are numbered from 0. A part that cannot be read adds the word "missing", which spoils
    // the comparison below.
    for (int part = 0; part < 3; ++part)
        joined += Lumo::Engine::ReadFileLimited(m_Scene.Folder() / ("part_" + std::to_string(part) + ".txt"),
                                                problem)
                      .value_or("missing");
    EXPECT_EQ(joined, player.base64video);
    // A fourth file would mean an empty or surplus part after the last characters.
    EXPECT_FALSE(std::filesystem::exists(m_Scene.Folder() / "part_3.txt"));
}

} // namespace
} // namespace OrvaneSDKSlim::Tests
