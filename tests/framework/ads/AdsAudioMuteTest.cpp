/*
 * Checks that a full-screen ad silences the sources that are playing and later restores just
 * those. The tests raise the ad SDK's displayed and hidden notifications, run frames so that they
 * take effect, and read the mute flags. Three sources tell the cases apart: one audible, one muted
 * beforehand and one not playing.
 */
#include "framework/ads/AdsAudioMute.h"

#include "engine/audio/AudioSource.h"
#include "tests/engine/audio/AudioTestSupport.h"
#include "tests/framework/ads/AdsTestScene.h"

#include <gtest/gtest.h>
#include <memory>

namespace OrvaneSDKSlim::Tests
{
namespace
{

Lumo::Engine::AssetRef<Lumo::Engine::AudioClip> LoopClip()
{
    Lumo::Engine::WavFormat format;
    // 1000 frames at 1000 a second make a clip of one second; AddSource loops it so that it does
    // not run out during a test.
    format.SampleRate = 1000;
    format.Channels = 1;
    format.BitsPerSample = 16;
    format.FrameCount = 1000;
    return {"audio/Loop.wav", std::make_shared<Lumo::Engine::AudioClip>("Loop", "Loop.wav", format)};
}

class AdsAudioMuteTest : public Lumo::Engine::Tests::SilentAudioTest
{
protected:
    Lumo::Engine::AudioSource& AddSource(const char* i_Name, bool i_Playing, bool i_Muted)
    {
        Lumo::Engine::GameObject& object = m_Scene.Scene().CreateGameObject(i_Name);
        auto& source = object.AddComponent<Lumo::Engine::AudioSource>();
        source.SetClip(LoopClip());
        source.SetLoop(true);
        // Mute and play are independent: a muted source may still be playing, which is the case a
        // careless restore would get wrong.
        source.SetMute(i_Muted);
        if (i_Playing)
            source.Play();
        return source;
    }

    AdsTestScene m_Scene;
};

TEST_F(AdsAudioMuteTest, AFullScreenAdMutesWhatPlaysAndGivesBackExactlyThat)
{
    m_Scene.BootAndStart();
    Lumo::Engine::AudioSource& music = AddSource("Music", true, false);
    Lumo::Engine::AudioSource& alreadyMuted = AddSource("Muted", true, true);
    Lumo::Engine::AudioSource& silent = AddSource("Silent", false, false);
    ASSERT_TRUE(music.IsPlaying());

    MaxSdkNotifications& sdk = m_Scene.Sdk().Notifications();
    // The second round starts from what the first one restored, so a leftover mute would show
    // there too.
    for (const bool rewarded : {false, true})
    {
        SCOPED_TRACE(rewarded ? "rewarded video" : "interstitial");
        if (rewarded)
            sdk.OnRewardedAdDisplayedEvent.Invoke("lumo-rewarded-ios");
        else
            sdk.OnInterstitialDisplayedEvent.Invoke("lumo-interstitial-ios");
        // The notification is handled in a later frame, not inside Invoke.
        m_Scene.RunFrames(1);
        EXPECT_TRUE(music.IsMuted());
        EXPECT_FALSE(silent.IsMuted());
        if (rewarded)
            sdk.OnRewardedAdHiddenEvent.Invoke("lumo-rewarded-ios");
        else
            sdk.OnInterstitialHiddenEvent.Invoke("lumo-interstitial-ios");
        m_Scene.RunFrames(5);
        EXPECT_FALSE(music.IsMuted());
        EXPECT_TRUE(alreadyMuted.IsMuted()) << "a source muted before the ad stays muted";
    }
    // A source destroyed during the ad is skipped when the sound comes back.
    Utils::MuteAllAudioSources();
    // From here music refers to a destroyed object. The step has no expectation: it passes if
    // unmuting gets past the missing source.
    m_Scene.Scene().DestroyImmediate(music.GetGameObject());
    Utils::UnMuteAllAudioSources();
}

} // namespace
} // namespace OrvaneSDKSlim::Tests
