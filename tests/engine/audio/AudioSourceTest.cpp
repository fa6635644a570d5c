/*
 * Checks the sound and music components on top of the silent audio device. The fixture puts
 * sources in an engine's scene and moves the device's clock by hand; results are read back from
 * the source or as the volume of a device channel, which works because sounds take the lowest free
 * channel, starting at 1. One test instead uses the device's default clock and real engine frames,
 * to show which time sounds follow. The last loads sources and their clip from template files, the
 * way game data names them.
 */
#include "engine/audio/AudioSource.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/Instantiate.h"
#include "engine/audio/AudioRegistration.h"
#include "engine/audio/MusicSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "tests/TemporaryFolder.h"
#include "tests/engine/audio/AudioTestSupport.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <memory>

namespace Lumo::Engine::Tests
{
namespace
{

// Each call makes a separate clip object, even though the path is the same; the music test depends
// on that to tell one clip from another. No file stands behind the path: the clip is handed in
// ready-made, with a length and no samples.
AssetRef<AudioClip> MakeClipRef(double i_Seconds)
{
    WavFormat format;
    format.SampleRate = 1000;
    format.Channels = 1;
    format.BitsPerSample = 16;
    format.FrameCount = static_cast<std::uint64_t>(i_Seconds * 1000.0);
    return AssetRef<AudioClip>("audio/Clip.wav", std::make_shared<AudioClip>("Clip", "Clip.wav", format));
}

// A scene to put sources in, over the silent device on the hand-moved clock.
class AudioSourceTest : public SilentAudioTest
{
protected:
    // The object is inactive while the source is set up, because play on awake acts when the
    // source is enabled. Activating it last lets that play see the clip and the loop flag. The
    // scene's object holds the source, so the reference is good until that object is destroyed.
    AudioSource& AddSource(AssetRef<AudioClip> i_Clip, bool i_PlayOnAwake, bool i_Loop = false)
    {
        GameObject& object = m_Engine.GetScene().CreateGameObject("Speaker");
        object.SetActive(false);
        auto& source = object.AddComponent<AudioSource>();
        source.SetClip(std::move(i_Clip));
        source.SetPlayOnAwake(i_PlayOnAwake);
        source.SetLoop(i_Loop);
        object.SetActive(true);
        return source;
    }

    // A member of the derived fixture, so the engine is destroyed before the base part that looks
    // after the device and clock.
    Engine m_Engine;
};

TEST_F(AudioSourceTest, PlaysOnAwakeAndStopsWhenDisabledOrDestroyed)
{
    AudioSource& quiet = AddSource(MakeClipRef(1.0), false);
    EXPECT_FALSE(quiet.IsPlaying());
    AudioSource& eager = AddSource(MakeClipRef(1.0), true, true);
    EXPECT_TRUE(eager.IsPlaying());
    eager.SetEnabled(false);
    EXPECT_FALSE(eager.IsPlaying());
    eager.SetEnabled(true);
    EXPECT_TRUE(eager.IsPlaying()) << "play on awake plays each time the source is enabled";

    quiet.Play();
    // Deactivating the object has to stop the source just as disabling the component did, and
    // leave the other object's source alone.
    eager.GetGameObject().SetActive(false);
    EXPECT_FALSE(eager.IsPlaying());
    EXPECT_TRUE(quiet.IsPlaying());
    m_Engine.GetScene().DestroyImmediate(quiet.GetGameObject());
    // Nothing of the destroyed source holds a channel: every sound channel is idle again.
    const AudioClip probe = *MakeClipRef(1.0);
    // Plays take the lowest free channel, so with the pool idle the loops get 1, 2, 3 and so on. A
    // channel still held would be skipped and shift the numbers from there on. The looping probes
    // stay, filling the pool without making it grow.
    for (int channel = 1; channel < AudioDevice::ChannelCount(); ++channel)
        EXPECT_EQ(AudioDevice::Play(AudioBus::Sounds, probe, true, 1.0f).Channel, channel);
}

TEST_F(AudioSourceTest, OneShotsOverlapTheClipAndEachOther)
{
    AudioSource& source = AddSource(MakeClipRef(1.0), false);
    const AssetRef<AudioClip> shot = MakeClipRef(0.25);
    source.Play();
    source.PlayOneShot(*shot);
    source.PlayOneShot(*shot);
    Advance(0.5);
    EXPECT_TRUE(source.IsPlaying());
    // Started at 0.5 and 0.25 long, it is over at 0.75; the clip ends at 1.0 and the check comes
    // at 1.1.
    source.PlayOneShot(*shot);
    Advance(0.6);
    EXPECT_FALSE(source.IsPlaying()) << "the clip and every one-shot have ended";

    source.PlayOneShot(*MakeClipRef(2.0));
    source.Play(); // restarts the clip and leaves the one-shot
    // The restarted clip ended half a second ago, so only the 2-second one-shot can keep the
    // source playing: this is what shows that Play left it alone.
    Advance(1.5);
    EXPECT_TRUE(source.IsPlaying());
    source.Stop();
    EXPECT_FALSE(source.IsPlaying());

    // Neither play on awake nor an explicit Play may start anything, or fail, without a clip.
    AudioSource& empty = AddSource({}, true);
    empty.Play();
    EXPECT_FALSE(empty.IsPlaying());
}

TEST_F(AudioSourceTest, SourceVolumeScaleMuteAndBusCombine)
{
    struct Case
    {
        float Volume;
        float Scale;
        bool Mute;
        bool BusMuted;
        float BusVolume;
        float Expected;
    };
    // The volume heard is source volume * scale * bus volume, or 0 if either mute is set. The
    // limit applies to the source's product and not to the scale: 0.8 * 3.0 = 2.4 is heard as 1.0,
    // while a scale cut to 1 first would give 0.8. Negative factors end at 0.
    const Case cases[] = {
        {1.0f, 1.0f, false, false, 1.0f, 1.0f},  {0.5f, 0.5f, false, false, 1.0f, 0.25f},
        {0.5f, 1.0f, false, false, 0.5f, 0.25f}, {0.8f, 3.0f, false, false, 1.0f, 1.0f},
        {0.8f, -1.0f, false, false, 1.0f, 0.0f}, {1.0f, 1.0f, true, false, 1.0f, 0.0f},
        {1.0f, 1.0f, false, true, 1.0f, 0.0f},   {-2.0f, 1.0f, false, false, 1.0f, 0.0f},
    };
    const AssetRef<AudioClip> clip = MakeClipRef(1.0);
    for (const Case& test : cases)
    {
        SCOPED_TRACE(testing::Message() << "volume " << test.Volume << " scale " << test.Scale << " mute "
                                        << test.Mute << " bus " << test.BusMuted << "/" << test.BusVolume);
        // The sources of earlier rows stay in the scene, but their voices belong to the replaced
        // device and hold no channel in the new one.
        AudioDevice::OpenSilent([this] { return m_Now; }); // a fresh pool: the first sound takes channel 1
        AudioDevice::SetMuted(AudioBus::Sounds, test.BusMuted);
        AudioDevice::SetVolume(AudioBus::Sounds, test.BusVolume);
        AudioSource& source = AddSource(clip, false);
        source.SetVolume(test.Volume);
        source.SetMute(test.Mute);
        source.PlayOneShot(*clip, test.Scale);
        EXPECT_FLOAT_EQ(AudioDevice::ChannelVolume(1), test.Expected);
        EXPECT_TRUE(source.IsPlaying()) << "muted sounds go on unheard";
    }
}

TEST_F(AudioSourceTest, VolumeAndMuteChangesReachWhatPlays)
{
    AudioSource& source = AddSource(MakeClipRef(1.0), false);
    source.Play();
    source.PlayOneShot(*MakeClipRef(1.0), 0.5f);
    // Set after both plays began, so the source must remember each play's scale: the clip gets 0.6
    // and the one-shot 0.6 * 0.5 = 0.3.
    source.SetVolume(0.6f);
    EXPECT_FLOAT_EQ(AudioDevice::ChannelVolume(1), 0.6f);
    EXPECT_FLOAT_EQ(AudioDevice::ChannelVolume(2), 0.3f);
    source.SetMute(true);
    EXPECT_FLOAT_EQ(AudioDevice::ChannelVolume(1), 0.0f);
    EXPECT_FLOAT_EQ(AudioDevice::ChannelVolume(2), 0.0f);
    source.SetMute(false);
    // Once unmuted, the volumes come back from the kept settings and the bus halves them: 0.6 to
    // 0.3 and 0.3 to 0.15.
    AudioDevice::SetVolume(AudioBus::Sounds, 0.5f);
    EXPECT_FLOAT_EQ(AudioDevice::ChannelVolume(1), 0.3f);
    EXPECT_FLOAT_EQ(AudioDevice::ChannelVolume(2), 0.15f);
}

TEST_F(AudioSourceTest, OneMusicSourcePlaysAtATime)
{
    GameObject& object = m_Engine.GetScene().CreateGameObject("Music");
    auto& menu = object.AddComponent<MusicSource>();
    auto& level = object.AddComponent<MusicSource>();
    menu.SetClip(MakeClipRef(3.0));
    level.SetClip(MakeClipRef(3.0));
    menu.Play();
    // More than three lengths of the clip, so only a loop can still be playing.
    Advance(10.0);
    EXPECT_TRUE(menu.IsPlaying()) << "music loops";
    level.Play();
    EXPECT_FALSE(menu.IsPlaying());
    EXPECT_TRUE(level.IsPlaying());
    menu.Stop();
    EXPECT_TRUE(level.IsPlaying()) << "stopping a source that lost the music stops nothing";

    level.SetVolume(0.5f);
    AudioDevice::SetVolume(AudioBus::Music, 0.5f);
    // Source and bus multiply for music too: 0.5 * 0.5 = 0.25.
    EXPECT_FLOAT_EQ(AudioDevice::ChannelVolume(AudioDevice::MusicChannel), 0.25f);
    level.SetMute(true);
    EXPECT_FLOAT_EQ(AudioDevice::ChannelVolume(AudioDevice::MusicChannel), 0.0f);
    EXPECT_TRUE(level.IsPlaying());

    level.SetClip(level.Clip());
    EXPECT_TRUE(level.IsPlaying()) << "the same clip again does not interrupt";
    // Same path and length as before but a new clip object, so a comparison by path alone would
    // not notice the change.
    level.SetClip(MakeClipRef(3.0));
    EXPECT_FALSE(level.IsPlaying()) << "another clip stops the old one";
}

// 29 frames of 1/60 second make about 0.483 seconds and 31 make about 0.517, either side of the
// clip's 0.5. Counted in slowed time, 31 frames would be just 0.129 seconds and the clip would
// still be playing at the end.
TEST(AudioSourceClockTest, SoundsRunOnRealTimeAndIgnoreSlowMotion)
{
    // No clock is passed in, unlike in the fixture, so the device uses its default one, which has
    // to follow the engine's frames.
    AudioDevice::OpenSilent();
    Engine engine;
    auto& source = engine.GetScene().CreateGameObject("Speaker").AddComponent<AudioSource>();
    source.SetClip(MakeClipRef(0.5));
    Time::SetTimeScale(0.25f);
    source.Play();
    engine.RunFrames(29, 1.0f / 60.0f);
    EXPECT_TRUE(source.IsPlaying());
    engine.RunFrames(2, 1.0f / 60.0f);
    EXPECT_FALSE(source.IsPlaying()) << "half a second of real frames ends a half-second clip";
    // The time scale is shared by the whole process, so it is put back for the tests that follow.
    Time::SetTimeScale(1.0f);
    AudioDevice::Close();
}

TEST(AudioRegistrationTest, TemplatesNameSourcesAndTheirClips)
{
    // The templates name component types as text, so the types have to be registered before a
    // template is loaded.
    RegisterAudioComponents();
    const Lumo::Testing::TemporaryFolder folder("lumo-audio-template");
    const std::filesystem::path& root = folder.Path();
    std::filesystem::create_directories(root / "audio");
    std::filesystem::create_directories(root / "templates");
    std::filesystem::create_directories(root / "project");
    std::ofstream(root / "project/TagsAndLayers.json") << R"({"Tags": ["Untagged"], "Layers": ["Default"]})";
    std::ofstream(root / "audio/Shot.wav", std::ios::binary) << MakeWav({44100, 1, 16, 1, 11025});
    std::ofstream(root / "templates/Speaker.json") << R"({"name": "Speaker", "components": [
        {"type": "AudioSource", "fields": {"m_Clip": "audio/Shot.wav", "m_Volume": 0.5, "m_Loop": true,
                                           "m_PlayOnAwake": false, "m_Mute": true}},
        {"type": "MusicSource", "fields": {"m_Clip": "audio/Shot.wav", "m_Volume": 0.25}}]})";
    std::ofstream(root / "templates/Loud.json")
        << R"({"components": [{"type": "AudioSource", "fields": {"m_Volume": 1.5}}]})";
    {
        AudioDevice::OpenSilent();
        Engine engine;
        AssetDatabase assets(root);
        assets.SetLogsProblems(false);
        // The database is a local that is made the main one, so the pointer is cleared at the end
        // of this block, before the database goes away.
        AssetDatabase::SetMain(&assets);
        const std::shared_ptr<Template> speaker = assets.LoadTemplate("templates/Speaker.json");
        ASSERT_TRUE(speaker);
        GameObject* const object = Instantiate(*speaker, engine.GetScene());
        ASSERT_NE(object, nullptr);
        const auto* const source = object->GetComponent<AudioSource>();
        ASSERT_NE(source, nullptr);
        ASSERT_TRUE(source->Clip());
        // 11025 frames at 44100 Hz are 0.25 seconds.
        EXPECT_DOUBLE_EQ(source->Clip()->Length(), 0.25);
        EXPECT_FLOAT_EQ(source->Volume(), 0.5f);
        EXPECT_TRUE(source->IsLooping());
        EXPECT_FALSE(source->PlaysOnAwake());
        EXPECT_TRUE(source->IsMuted());
        const auto* const music = object->GetComponent<MusicSource>();
        ASSERT_NE(music, nullptr);
        // Both components name the same path and must get the same clip object, not one copy each.
        EXPECT_EQ(music->Clip().Get(), source->Clip().Get());
        EXPECT_FLOAT_EQ(music->Volume(), 0.25f);

        // A volume of 1.5 in a template refuses the whole template, whereas a source given an
        // out-of-range volume in code still plays, at a limited volume.
        EXPECT_FALSE(assets.LoadTemplate("templates/Loud.json"));
        ASSERT_FALSE(assets.Problems().empty());
        EXPECT_NE(assets.Problems().back().ToString().find("expected m_Volume from 0 to 1"),
                  std::string::npos)
            << assets.Problems().back().ToString();
        AssetDatabase::SetMain(nullptr);
        AudioDevice::Close();
    }
}

} // namespace
} // namespace Lumo::Engine::Tests
