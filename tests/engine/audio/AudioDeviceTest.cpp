/*
 * Checks the process-wide audio device through its static calls. Most tests run on the silent
 * backend, whose clock the fixture moves by hand with Advance, so the end of a play is exact. Play
 * hands out a voice that later calls take back; a recurring rule is that a voice which has lost
 * its channel reads as stopped and cannot disturb the play that took its place. The last two tests
 * call Open with an SDL driver picked through an environment variable, so they close the device
 * first and again at the end.
 */
#include "engine/audio/AudioDevice.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"
#include "tests/TemporaryFolder.h"
#include "tests/engine/audio/AudioTestSupport.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace Lumo::Engine::Tests
{
namespace
{

using ::testing::ElementsAre;
using ::testing::HasSubstr;

AudioClip MakeClip(double i_Seconds)
{
    WavFormat format;
    format.SampleRate = 1000;
    format.Channels = 1;
    format.BitsPerSample = 16;
    format.FrameCount = static_cast<std::uint64_t>(i_Seconds * 1000.0);
    return AudioClip("Clip", "clip.wav", format);
}

TEST_F(SilentAudioTest, APlayLastsItsClipsLengthAndALoopUntilStopped)
{
    const AudioClip half = MakeClip(0.5);
    const AudioVoice once = AudioDevice::Play(AudioBus::Sounds, half, false, 1.0f);
    const AudioVoice loop = AudioDevice::Play(AudioBus::Sounds, half, true, 1.0f);
    EXPECT_NE(once.Channel, loop.Channel);
    EXPECT_TRUE(AudioDevice::IsPlaying(once));
    Advance(0.49);
    EXPECT_TRUE(AudioDevice::IsPlaying(once));
    // The clock now stands at exactly 0.5, the clip's length, so a play is over at its end and not
    // one step later.
    Advance(0.01);
    EXPECT_FALSE(AudioDevice::IsPlaying(once));
    // Long enough for the half-second clip to go round 2000 times.
    Advance(1000.0);
    EXPECT_TRUE(AudioDevice::IsPlaying(loop));
    AudioDevice::Stop(loop);
    EXPECT_FALSE(AudioDevice::IsPlaying(loop));

    // A clip of no length is over before it starts; a voice never handed out never plays.
    EXPECT_FALSE(AudioDevice::IsPlaying(AudioDevice::Play(AudioBus::Sounds, MakeClip(0.0), true, 1.0f)));
    EXPECT_FALSE(AudioDevice::IsPlaying(AudioVoice{}));
}

// Time spent paused must not count towards a play. The early voice has 0.3 seconds behind it at
// the pause, reaches 0.49 after the next step and ends at 0.51; the 60 paused seconds add nothing.
TEST_F(SilentAudioTest, PauseHoldsEveryPlayWhereItIs)
{
    const AudioClip half = MakeClip(0.5);
    const AudioVoice early = AudioDevice::Play(AudioBus::Sounds, half, false, 1.0f);
    Advance(0.3);
    AudioDevice::Pause(true);
    // Started during the pause, so it is held at its beginning. It has 0.21 seconds behind it when
    // the early voice is found ended, and 0.51 at the last check.
    const AudioVoice late = AudioDevice::Play(AudioBus::Sounds, half, false, 1.0f);
    Advance(60.0);
    EXPECT_TRUE(AudioDevice::IsPaused());
    EXPECT_TRUE(AudioDevice::IsPlaying(early));
    EXPECT_TRUE(AudioDevice::IsPlaying(late));
    AudioDevice::Pause(false);
    Advance(0.19);
    EXPECT_TRUE(AudioDevice::IsPlaying(early));
    Advance(0.02);
    EXPECT_FALSE(AudioDevice::IsPlaying(early));
    EXPECT_TRUE(AudioDevice::IsPlaying(late));
    Advance(0.3);
    EXPECT_FALSE(AudioDevice::IsPlaying(late));
}

TEST_F(SilentAudioTest, ThePoolGrowsWhenEveryChannelIsBusyAndReusesIdleChannels)
{
    const AudioClip clip = MakeClip(1.0);
    std::vector<AudioVoice> voices;
    // Loops on a clock that stands still, so no channel falls idle by itself and each play needs
    // one of its own.
    for (int play = 0; play < 40; ++play)
        voices.push_back(AudioDevice::Play(AudioBus::Sounds, clip, true, 1.0f));
    // The factor depends on InitialChannelCount as well as on how the pool grows, so changing that
    // constant can fail this line although growth still works.
    EXPECT_EQ(AudioDevice::ChannelCount(), 4 * AudioDevice::InitialChannelCount);
    for (const AudioVoice& voice : voices)
    {
        EXPECT_NE(voice.Channel, AudioDevice::MusicChannel);
        EXPECT_TRUE(AudioDevice::IsPlaying(voice)) << "channel " << voice.Channel;
    }

    // Freed channels serve new plays before the pool grows again, lowest first.
    AudioDevice::Stop(voices[7]);
    // Channel 7 was freed first, yet the next play must get the channel of voice 3: the choice
    // goes by number, not by the order of release.
    AudioDevice::Stop(voices[3]);
    const AudioVoice reused = AudioDevice::Play(AudioBus::Sounds, clip, false, 1.0f);
    EXPECT_EQ(reused.Channel, voices[3].Channel);
    EXPECT_EQ(AudioDevice::ChannelCount(), 4 * AudioDevice::InitialChannelCount);
    // The voice whose channel was handed on reads as stopped, and stopping it leaves the new play.
    EXPECT_FALSE(AudioDevice::IsPlaying(voices[3]));
    // Both voices name the same channel here, so the device has to tell them apart by more than
    // the channel number.
    AudioDevice::Stop(voices[3]);
    EXPECT_TRUE(AudioDevice::IsPlaying(reused));
}

TEST_F(SilentAudioTest, BusSettingsCombineWithThePlayVolumeAndApplyToWhatPlays)
{
    struct Case
    {
        float PlayVolume;
        bool SoundsMuted;
        float SoundsVolume;
        bool MusicMuted;
        float MusicVolume;
        float ExpectedSound;
        float ExpectedMusic;
    };
    // The expected volume is the play volume times the bus volume, or 0 when the bus is muted: 0.5
    // * 0.5 = 0.25 for the sound of the second row, 0.8 * 0.5 = 0.4 for the music of the third.
    // The last row shows bus volumes held to the range 0 to 1, with 2 acting as 1 and -1 as 0.
    const Case cases[] = {
        {1.0f, false, 1.0f, false, 1.0f, 1.0f, 1.0f}, {0.5f, false, 0.5f, false, 1.0f, 0.25f, 0.5f},
        {0.8f, true, 1.0f, false, 0.5f, 0.0f, 0.4f},  {0.8f, false, 1.0f, true, 1.0f, 0.8f, 0.0f},
        {0.6f, true, 0.5f, true, 0.5f, 0.0f, 0.0f},   {1.0f, false, 2.0f, false, -1.0f, 1.0f, 0.0f},
    };
    const AudioClip clip = MakeClip(1.0);
    const AudioVoice sound = AudioDevice::Play(AudioBus::Sounds, clip, true, 1.0f);
    const AudioVoice music = AudioDevice::Play(AudioBus::Music, clip, true, 1.0f);
    for (const Case& test : cases)
    {
        SCOPED_TRACE(testing::Message()
                     << "play " << test.PlayVolume << " sounds " << test.SoundsMuted << "/"
                     << test.SoundsVolume << " music " << test.MusicMuted << "/" << test.MusicVolume);
        // The two voices and the bus settings carry over from row to row, so each row sets them
        // all anew; a value left out would be the previous row's.
        AudioDevice::SetVoiceVolume(sound, test.PlayVolume);
        AudioDevice::SetVoiceVolume(music, test.PlayVolume);
        AudioDevice::SetMuted(AudioBus::Sounds, test.SoundsMuted);
        AudioDevice::SetVolume(AudioBus::Sounds, test.SoundsVolume);
        AudioDevice::SetMuted(AudioBus::Music, test.MusicMuted);
        AudioDevice::SetVolume(AudioBus::Music, test.MusicVolume);
        EXPECT_FLOAT_EQ(AudioDevice::ChannelVolume(sound.Channel), test.ExpectedSound);
        EXPECT_FLOAT_EQ(AudioDevice::ChannelVolume(music.Channel), test.ExpectedMusic);
        // A new play starts at the combined volume too, and muting never stops anything.
        const AudioVoice fresh = AudioDevice::Play(AudioBus::Sounds, clip, false, test.PlayVolume);
        EXPECT_FLOAT_EQ(AudioDevice::ChannelVolume(fresh.Channel), test.ExpectedSound);
        EXPECT_TRUE(AudioDevice::IsPlaying(fresh));
        // Gives the channel back; the clock does not move in this test, so the play would not end
        // by itself.
        AudioDevice::Stop(fresh);
    }
    EXPECT_TRUE(AudioDevice::IsPlaying(sound));
    EXPECT_TRUE(AudioDevice::IsPlaying(music));
}

TEST_F(SilentAudioTest, OneMusicPlaysAtATimeBesideTheSounds)
{
    const AudioClip clip = MakeClip(2.0);
    const AudioVoice sound = AudioDevice::Play(AudioBus::Sounds, clip, false, 1.0f);
    const AudioVoice first = AudioDevice::Play(AudioBus::Music, clip, true, 1.0f);
    // Music has one fixed channel, so this play takes it from the first, while the sound on
    // another channel goes on.
    const AudioVoice second = AudioDevice::Play(AudioBus::Music, clip, true, 1.0f);
    EXPECT_EQ(first.Channel, AudioDevice::MusicChannel);
    EXPECT_FALSE(AudioDevice::IsPlaying(first));
    EXPECT_TRUE(AudioDevice::IsPlaying(second));
    EXPECT_TRUE(AudioDevice::IsPlaying(sound));
    // The first voice still names the music channel; stopping it must not reach the second, which
    // now holds that channel.
    AudioDevice::Stop(first);
    EXPECT_TRUE(AudioDevice::IsPlaying(second));
}

TEST_F(SilentAudioTest, ClosingEndsEveryVoiceAndUseAfterwardsReopensSilent)
{
    const AudioClip clip = MakeClip(1.0);
    const AudioVoice voice = AudioDevice::Play(AudioBus::Sounds, clip, true, 1.0f);
    AudioDevice::Close();
    EXPECT_FALSE(AudioDevice::IsOpen());
    EXPECT_FALSE(AudioDevice::IsPlaying(voice));
    // Playing on a closed device opens a silent one by itself, so game code need not check for a
    // device first.
    const AudioVoice later = AudioDevice::Play(AudioBus::Sounds, clip, true, 1.0f);
    EXPECT_TRUE(AudioDevice::IsOpen());
    EXPECT_TRUE(AudioDevice::IsSilent());
    EXPECT_TRUE(AudioDevice::IsPlaying(later));
    EXPECT_FALSE(AudioDevice::IsPlaying(voice)) << "a voice of the closed device must not match the new one";
}

// Sets an environment variable for one test and puts the old value back.
class ScopedEnvironment
{
public:
    // Keeps the name as a pointer without copying it, so the name must outlive this object; the
    // tests pass literals.
    ScopedEnvironment(const char* i_Name, const char* i_Value) : m_Name(i_Name)
    {
        // The old value is copied into a string before setenv runs, because the pointer from
        // getenv may not survive the change.
        if (const char* const old = std::getenv(i_Name))
            m_Old = old;
        setenv(i_Name, i_Value, 1);
    }
    ~ScopedEnvironment()
    {
        // An empty optional means that the variable did not exist, which is different from being
        // set to an empty text, so it is removed again.
        if (m_Old)
            setenv(m_Name, m_Old->c_str(), 1);
        else
            unsetenv(m_Name);
    }
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

private:
    const char* m_Name;
    std::optional<std::string> m_Old;
};

// Captures warnings and errors of the log for one test.
class CapturedLog
{
public:
    CapturedLog()
    {
        Log::SetEnabled(true);
        // The sink holds a pointer to this object, which is why copying is deleted and the
        // destructor takes the sink away before m_Lines is gone.
        Log::SetSink(
            [this](LogLevel i_Level, std::string_view i_Text)
            {
                // Relies on the levels being ordered by severity. The text arrives as a view, so
                // the line is stored as a string of its own.
                if (i_Level >= LogLevel::Warning)
                    m_Lines.emplace_back(i_Text);
            });
    }
    ~CapturedLog() { Log::SetSink({}); }
    CapturedLog(const CapturedLog&) = delete;
    CapturedLog& operator=(const CapturedLog&) = delete;

    const std::vector<std::string>& Lines() const { return m_Lines; }

private:
    std::vector<std::string> m_Lines;
};

TEST(AudioDeviceOpenTest, WithoutADeviceFallsBackToSilenceWithOneWarning)
{
    // Open keeps a device that is already there, so one left by an earlier test would hide the
    // fallback.
    AudioDevice::Close();
    // SDL reads this variable when audio is started, so it has to be set before Open. The name
    // matches no driver, which makes opening fail on machines with a sound card too.
    const ScopedEnvironment driver("SDL_AUDIODRIVER", "lumo-no-such-driver");
    const CapturedLog log;
    // False reports that there is no real output, not that the device is unusable: it is open and
    // silent afterwards.
    EXPECT_FALSE(AudioDevice::Open());
    EXPECT_TRUE(AudioDevice::IsOpen());
    EXPECT_TRUE(AudioDevice::IsSilent());
    EXPECT_FALSE(AudioDevice::Open()) << "opening again keeps the silent device";
    // Open ran twice, so a single line also shows that the second call did not warn again.
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_THAT(log.Lines()[0], HasSubstr("no sound device"));
    EXPECT_THAT(log.Lines()[0], HasSubstr("lumo-no-such-driver"));
    // Silent or not, sources work: a loop plays until stopped.
    const AudioVoice voice = AudioDevice::Play(AudioBus::Sounds, MakeClip(1.0), true, 1.0f);
    EXPECT_TRUE(AudioDevice::IsPlaying(voice));
    AudioDevice::Close();
}

// SDL's dummy driver is a real mixer output that discards its samples: the mixer backend runs
// end to end without a sound card. Only loops are checked, so the mixer's real-time progress
// cannot change an answer.
TEST(AudioDeviceMixerTest, PlaysStopsAndGrowsOnARealMixer)
{
    AudioDevice::Close();
    const Lumo::Testing::TemporaryFolder folder("lumo-audio-mixer");
    const std::filesystem::path file = folder / "mixer-test.wav";
    std::ofstream(file, std::ios::binary) << MakeWav({22050, 1, 16, 1, 22050});
    // Loaded while no device is open: the mixer decodes it at its first play.
    const AudioClipLoad early = AudioClip::Load(file);
    ASSERT_TRUE(early.Clip) << early.Error();

    // Played before the platform opened the device: it opens silent on its own, and Open replaces it.
    const AudioVoice before = AudioDevice::Play(AudioBus::Sounds, *early.Clip, true, 1.0f);
    EXPECT_TRUE(AudioDevice::IsSilent());

    // Set only now, since the silent play above needs no driver, but it must come before Open.
    const ScopedEnvironment driver("SDL_AUDIODRIVER", "dummy");
    ASSERT_TRUE(AudioDevice::Open()) << "SDL's dummy audio driver did not open";
    EXPECT_FALSE(AudioDevice::IsSilent());
    // Replacing the silent device ends what was playing on it, even a loop.
    EXPECT_FALSE(AudioDevice::IsPlaying(before));
    // Loaded while the mixer is open: decoded from the bytes at once.
    const AudioClipLoad late = AudioClip::FromBytes(MakeWav({44100, 2, 16, 1, 4410}), "in-memory.wav");
    ASSERT_TRUE(late.Clip) << late.Error();

    std::vector<AudioVoice> voices;
    // Four more loops than the initial channels force the pool to grow while others play.
    // Alternating the clips covers both ways of decoding: from the file at first play and from
    // bytes at load.
    for (int play = 0; play < AudioDevice::InitialChannelCount + 4; ++play)
        voices.push_back(
            AudioDevice::Play(AudioBus::Sounds, play % 2 == 0 ? *early.Clip : *late.Clip, true, 0.5f));
    EXPECT_EQ(AudioDevice::ChannelCount(), 2 * AudioDevice::InitialChannelCount);
    for (const AudioVoice& voice : voices)
        EXPECT_TRUE(AudioDevice::IsPlaying(voice)) << "channel " << voice.Channel;
    AudioDevice::Stop(voices[0]);
    EXPECT_FALSE(AudioDevice::IsPlaying(voices[0]));
    EXPECT_TRUE(AudioDevice::IsPlaying(voices[1]));

    const AudioVoice music = AudioDevice::Play(AudioBus::Music, *early.Clip, true, 1.0f);
    AudioDevice::Pause(true);
    EXPECT_TRUE(AudioDevice::IsPlaying(music)) << "a paused play is still under way";
    AudioDevice::Pause(false);
    // Closed before the driver variable is restored, so no later test finds a device opened on the
    // dummy driver.
    AudioDevice::Close();
    EXPECT_FALSE(AudioDevice::IsPlaying(music));
}

} // namespace
} // namespace Lumo::Engine::Tests
