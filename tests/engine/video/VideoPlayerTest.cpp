/*
 * Runs a video player component inside a live scene and watches it through its image, its
 * counters, its error event and the log. Decoding goes on in a worker, so the tests step frames
 * until a state is reached and do not expect it straight after a call. One path prepares and plays
 * the shipped promo; the other feeds URLs that cannot play and expects one report for each.
 */
#include "engine/video/VideoPlayer.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/ui/ColorBitmap.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "tests/Eventually.h"
#include "tests/RepositoryAssets.h"
#include "tests/TemporaryFolder.h"
#include "tests/engine/prefs/LogCapture.h"

#include <fstream>
#include <gtest/gtest.h>

namespace Lumo::Engine::Tests
{
namespace
{

// A player drawing onto a RawImage in a running scene at 60 frames a second.
class VideoPlayerTest : public ::testing::Test
{
protected:
    VideoPlayerTest()
    {
        GameObject& object = m_Engine.GetScene().CreateGameObject("Video");
        object.AddComponent<RectTransform>();
        m_Image = &object.AddComponent<RawImage>();
        m_Player = &object.AddComponent<VideoPlayer>();
        m_Player->m_TargetImage = m_Image;
        // The listener list is shared by all players and this entry captures the fixture, so the
        // destructor has to remove it under the same key.
        VideoPlayer::ErrorListeners.Add(this, [this](VideoPlayer&, const std::string& i_Problem)
                                        { Errors.push_back(i_Problem); });
    }
    ~VideoPlayerTest() override { VideoPlayer::ErrorListeners.RemoveAll(this); }

    // Runs frames until the condition holds; the worker decodes meanwhile (a minute at most).
    bool RunUntil(const std::function<bool()>& i_Condition)
    {
        return Lumo::Testing::Eventually(i_Condition, [this] { m_Engine.RunFrames(1); });
    }

    Engine m_Engine;
    // Both components belong to an object in the engine's scene, so these pointers are good only
    // while m_Engine lives.
    RawImage* m_Image = nullptr;
    VideoPlayer* m_Player = nullptr;
    std::vector<std::string> Errors;
};

TEST_F(VideoPlayerTest, ShowsTheFirstPictureWhenPreparedAndPlaysOnRealTime)
{
    m_Player->SetUrl("file://" + (Testing::RepositoryAssets() / "video/Promo.mp4").string());
    m_Player->Prepare();
    ASSERT_TRUE(RunUntil([&] { return m_Player->IsPrepared(); }));
    ASSERT_NE(m_Image->Texture(), nullptr);
    EXPECT_EQ(m_Image->Texture()->Width(), 270);
    EXPECT_EQ(m_Image->Texture()->Height(), 480);
    EXPECT_EQ(m_Player->PicturesShown(), 1);
    EXPECT_FALSE(m_Player->IsPlaying());

    Time::SetTimeScale(0.0f); // a paused game still plays the promo
    m_Player->Play();
    ASSERT_TRUE(RunUntil([&] { return m_Player->PlaybackTime() >= 1.0; }));
    // The time scale is global and would otherwise stay at zero for later tests.
    Time::SetTimeScale(1.0f);
    EXPECT_TRUE(m_Player->IsPlaying());
    // Twelve pictures a second; a slow worker may make the player skip, never run ahead.
    EXPECT_GE(m_Player->PicturesShown(), 2);
    // At 1.0 s the pictures due at 0/12 to 12/12 make 13; one more is allowed for the frame in
    // which the wait ends.
    EXPECT_LE(m_Player->PicturesShown(), 14);
    EXPECT_TRUE(Errors.empty());
}

TEST_F(VideoPlayerTest, AFileThatCannotPlayStopsThePlayerWithOneLogLine)
{
    Testing::TemporaryFolder folder;
    std::ofstream(folder.Path() / "broken.mp4") << "not a video";
    // Three ways to fail: a file that is no video, given as a file URL; a plain path to nothing;
    // and a web address.
    for (const std::string& url :
         {"file://" + (folder.Path() / "broken.mp4").string(), (folder.Path() / "missing.mp4").string(),
          std::string("https://example.com/a.mp4")})
    {
        SCOPED_TRACE(url);
        Errors.clear();
        LogCapture log;
        m_Player->SetUrl(url);
        // Play is called without Prepare, so the failure has to surface from the preparation that
        // playing starts by itself.
        m_Player->Play();
        ASSERT_TRUE(RunUntil([&] { return m_Player->HasFailed(); }));
        // Further frames give a repeated report the chance to show up before the counts are
        // checked.
        m_Engine.RunFrames(5);
        EXPECT_FALSE(m_Player->IsPlaying());
        EXPECT_FALSE(m_Player->IsPrepared());
        EXPECT_EQ(Errors.size(), 1u);
        ASSERT_EQ(log.Lines().size(), 1u);
        EXPECT_NE(log.Lines()[0].Text.find(url), std::string::npos) << log.Lines()[0].Text;
    }
}

} // namespace
} // namespace Lumo::Engine::Tests
