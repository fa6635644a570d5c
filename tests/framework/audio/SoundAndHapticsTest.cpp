/*
 * Checks how stored settings decide whether sounds, music and haptics take effect. The sound tests
 * place a sound manager in a scene and compare three things after each mute: the stored setting,
 * the audio sources and the start announcements. The haptic tests pass patterns through
 * HapticManager and watch both its listeners and a recording rumble device. A last test walks the
 * rumble table itself. Managers and storage are reached through static instances, so they are
 * usable only while a FrameworkTestScene is alive.
 */
#include "engine/assets/AssetDatabase.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/MusicSource.h"
#include "engine/platform/EngineSetup.h"
#include "framework/audio/HapticManager.h"
#include "framework/audio/HapticRumble.h"
#include "framework/audio/SoundManager.h"
#include "framework/core/Managers.h"
#include "framework/core/StorageManager.h"
#include "tests/RepositoryAssets.h"
#include "tests/engine/audio/AudioTestSupport.h"
#include "tests/framework/audio/ShippedSoundManager.h"
#include "tests/framework/core/FrameworkTestScene.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace OrvaneSDKSlim::Tests
{
namespace
{

// The sound manager over the shipped clips, on a silent device whose clock stands still (so a
// started sound keeps playing).
class SoundManagerTest : public Lumo::Engine::Tests::SilentAudioTest
{
protected:
    // Remembers the main asset database that was set before, so the destructor can put it back.
    SoundManagerTest() : m_PreviousAssets(Lumo::Engine::AssetDatabase::Main())
    {
        Lumo::Engine::RegisterEngineTypes();
        m_Assets.SetLogsProblems(false);
        Lumo::Engine::AssetDatabase::SetMain(&m_Assets);
    }
    // The main database is held as a pointer to a member of this fixture, so it has to be swapped
    // back before that member is destroyed.
    ~SoundManagerTest() override { Lumo::Engine::AssetDatabase::SetMain(m_PreviousAssets); }

    StorageManager& Storage() { return *StorageManager::Instance(); }
    SoundManager& Sound() { return *SoundManager::Instance(); }

    Lumo::Engine::AssetDatabase* m_PreviousAssets;
    // Comes before the scene, so the scene and its sound sources are destroyed while the assets
    // still exist.
    Lumo::Engine::AssetDatabase m_Assets{Lumo::Testing::RepositoryAssets()};
    FrameworkTestScene m_Scene;
};

TEST_F(SoundManagerTest, TheClickPlaysTheShippedClickUnlessEffectsAreMuted)
{
    SoundManager& sound = *PlaceShippedSoundManager(m_Assets, m_Scene.Scene());
    std::vector<std::string> started;
    // The address of the local list serves as the listener's key. The listener writes to that
    // list, so it is removed before the test returns.
    SoundManager::SoundStartedListeners.Add(
        &started, [&](SoundManager::eSoundName i_Name, int i_Source)
        { started.push_back(std::string(SoundManager::NameOf(i_Name)) + " " + std::to_string(i_Source)); });
    sound.PlayUIClickSound();
    ASSERT_EQ(sound.SoundSourceCount(), 1);
    EXPECT_EQ(sound.SoundSource(0)->Clip().Path(), "audio/ButtonClick.wav");
    EXPECT_TRUE(sound.SoundSource(0)->IsPlaying());
    // On a clock that stands still the click would never end by itself. Stopping it makes the
    // later IsPlaying check show whether the muted click started anything.
    sound.SoundSource(0)->Stop();

    sound.ToggleSFXMute();
    EXPECT_TRUE(Storage().IsSFXMuted());
    EXPECT_TRUE(sound.SFXUIAudioSource->IsMuted());
    EXPECT_TRUE(sound.SFXGameAudioSource->IsMuted());
    sound.PlayUIClickSound();
    EXPECT_FALSE(sound.SoundSource(0)->IsPlaying());
    EXPECT_FALSE(sound.MusicSource->IsMuted()); // music is unaffected
    SoundManager::SoundStartedListeners.RemoveAll(&started);
    // Two clicks but one entry: the muted one is not announced either.
    EXPECT_EQ(started, std::vector<std::string>{"ButtonClick 0"});
}

TEST_F(SoundManagerTest, MusicFollowsItsStoredMuteAtOnce)
{
    Storage().SetIsMusicMuted(true); // stored before the manager wakes
    Lumo::Engine::MusicSource& music = *Sound().MusicSource;
    EXPECT_TRUE(music.IsMuted());
    Sound().PlayMusic();
    EXPECT_EQ(music.Clip().Path(), "audio/MusicLoop.wav");
    EXPECT_TRUE(music.IsPlaying()); // running unheard, so unmuting resumes it in place

    // The toggle starts from the stored true, so it has to end with music audible and the stored
    // setting false.
    Sound().ToggleMusicMute();
    EXPECT_FALSE(Storage().IsMusicMuted());
    EXPECT_FALSE(music.IsMuted());
    Sound().SetMusicMute(true);
    EXPECT_TRUE(music.IsMuted());
    // Muting music must leave the separate setting for effects alone.
    EXPECT_FALSE(Storage().IsSFXMuted());
}

TEST(HapticManagerTest, APatternPlaysOnlyWithTheRegistrySwitchAndTheVibrationSettingOn)
{
    struct Case
    {
        const char* Name;
        bool Registry;
        bool HapticEnabled;
        bool VibrationOn;
        bool Plays;
    };
    // The first row has everything on, and each later row takes away one condition, so a failure
    // points to the check responsible.
    const Case cases[] = {
        {"all on", true, true, true, true},
        {"no registry", false, true, true, false},
        {"registry switch off", true, false, true, false},
        {"vibration setting off", true, true, false, false},
    };
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.Name);
        // A new scene for each case, so that switches set by one row do not carry over to the
        // next.
        FrameworkTestScene scene;
        // With Registry false the switch is left as the scene set it up, and the pattern is still
        // expected not to play.
        if (test.Registry)
            Managers::Instance()->IsHapticEnabled = test.HapticEnabled;
        StorageManager::Instance()->SetIsVibrationOn(test.VibrationOn);
        std::vector<HapticTypes> played;
        HapticManager::HapticListeners.Add(&played,
                                           [&](HapticTypes i_Type, bool i_Regular, bool i_Legacy)
                                           {
                                               // The two flags must arrive in the order they were
                                               // passed to Haptic, false and then true.
                                               EXPECT_FALSE(i_Regular);
                                               EXPECT_TRUE(i_Legacy);
                                               played.push_back(i_Type);
                                           });
        EXPECT_EQ(HapticManager::Haptic(HapticTypes::Success, false, true), test.Plays);
        HapticManager::HapticListeners.RemoveAll(&played);
        // A pattern that is turned down must not reach the listeners, so the return value and the
        // announcements have to agree.
        EXPECT_EQ(played,
                  test.Plays ? std::vector<HapticTypes>{HapticTypes::Success} : std::vector<HapticTypes>{});
    }
}

// Records what the haptics ask of the platform's rumble device.
class RecordingRumble final : public Lumo::Engine::RumbleDevice
{
public:
    // The device is installed for exactly as long as this object lives. Resetting it to nullptr in
    // the destructor keeps later haptics from calling a destroyed device.
    RecordingRumble() { Install(this); }
    ~RecordingRumble() override { Install(nullptr); }
    // The installed pointer refers to this very object, and a copy's destructor would uninstall
    // it, so copying is ruled out.
    RecordingRumble(const RecordingRumble&) = delete;
    RecordingRumble& operator=(const RecordingRumble&) = delete;

    bool Play(const Lumo::Engine::Rumble& i_Rumble) override
    {
        Played.push_back(i_Rumble.Milliseconds);
        return true;
    }
    std::vector<int> Played; // the lengths, which tell the table's entries apart
};

TEST(HapticManagerTest, APlayedPatternRumblesItsTableEntryOnTheInstalledDevice)
{
    FrameworkTestScene scene;
    Managers::Instance()->IsHapticEnabled = true;
    StorageManager::Instance()->SetIsVibrationOn(true);
    // Haptic's result tells whether the pattern was allowed, not whether a motor moved, so it is
    // true even with no device installed.
    EXPECT_TRUE(HapticManager::Haptic(HapticTypes::HeavyImpact, false, true)) << "no device: announced only";

    RecordingRumble device;
    EXPECT_TRUE(HapticManager::Haptic(HapticTypes::HeavyImpact, false, true));
    EXPECT_TRUE(HapticManager::Haptic(HapticTypes::Selection, false, true));
    EXPECT_TRUE(HapticManager::Haptic(HapticTypes::None, false, true));
    // Three accepted patterns but two recorded lengths. The expected values are read from the
    // table, so retuning it does not break this test.
    EXPECT_EQ(device.Played, (std::vector<int>{RumbleOf(HapticTypes::HeavyImpact).Milliseconds,
                                               RumbleOf(HapticTypes::Selection).Milliseconds}))
        << "None rumbles nothing";

    StorageManager::Instance()->SetIsVibrationOn(false);
    EXPECT_FALSE(HapticManager::Haptic(HapticTypes::Failure, false, true));
    EXPECT_EQ(device.Played.size(), 2u) << "vibration off: the controller stays still too";
}

TEST(HapticRumbleTest, EveryPatternRumblesWithinTheMotorsAndImpactsGrowWithTheirWeight)
{
    // Adds the two motors into one number between 0 and 2, used to rank the impacts.
    const auto strength = [](HapticTypes i_Type)
    { return RumbleOf(i_Type).LowFrequency + RumbleOf(i_Type).HighFrequency; };
    // Goes through the registered names, so a pattern added to them is checked here without
    // changing the test.
    for (const Lumo::Engine::EnumNames::Entry& entry : Lumo::Engine::EnumNamesOf<HapticTypes>().Entries())
    {
        const auto type = static_cast<HapticTypes>(entry.Value);
        const Lumo::Engine::Rumble rumble = RumbleOf(type);
        SCOPED_TRACE(entry.Name);
        EXPECT_GE(rumble.LowFrequency, 0.0f);
        EXPECT_LE(rumble.LowFrequency, 1.0f);
        EXPECT_GE(rumble.HighFrequency, 0.0f);
        EXPECT_LE(rumble.HighFrequency, 1.0f);
        if (type == HapticTypes::None)
            EXPECT_EQ(rumble.Milliseconds, 0);
        else
        {
            // Long enough to be felt, short enough that one a frame never blurs into a drone.
            EXPECT_GE(rumble.Milliseconds, 20);
            EXPECT_LE(rumble.Milliseconds, 300);
            EXPECT_GT(strength(type), 0.0f);
        }
    }
    // Strictly less, so two impacts of equal strength would fail as well.
    EXPECT_LT(strength(HapticTypes::LightImpact), strength(HapticTypes::MediumImpact));
    EXPECT_LT(strength(HapticTypes::MediumImpact), strength(HapticTypes::HeavyImpact));
    EXPECT_EQ(RumbleOf(static_cast<HapticTypes>(42)).Milliseconds, 0) << "an unknown number plays nothing";
}

} // namespace
} // namespace OrvaneSDKSlim::Tests
