/*
 * Checks how SoundManager picks an entry from its list and a source from its pool of effect
 * sources. The fixture installs a small list and records each announced start as a name and a
 * source index. The tests then play by name or by tag and read back the pool size, the clip and
 * the volume. Whether a source is busy depends on the test clock, so a sound goes on playing until
 * the test advances the clock or stops the source.
 */
#include "engine/assets/AssetDatabase.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/MusicSource.h"
#include "engine/platform/EngineSetup.h"
#include "framework/audio/SoundManager.h"
#include "framework/core/StorageManager.h"
#include "tests/RepositoryAssets.h"
#include "tests/engine/audio/AudioTestSupport.h"
#include "tests/framework/core/FrameworkTestScene.h"

#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>

namespace OrvaneSDKSlim::Tests
{
namespace
{

using eSoundName = SoundManager::eSoundName;

// The sound manager with a list of its own over shipped clips, on a silent device whose clock
// moves only when the test says (a shot lasts 0.5 s, a hit 0.25 s).
class SoundPoolTest : public Lumo::Engine::Tests::SilentAudioTest
{
protected:
    SoundPoolTest() : m_PreviousAssets(Lumo::Engine::AssetDatabase::Main())
    {
        Lumo::Engine::RegisterEngineTypes();
        m_Assets.SetLogsProblems(false);
        Lumo::Engine::AssetDatabase::SetMain(&m_Assets);
        // Three entries carry the Hit tag, but Explosion is switched off, which leaves two clips
        // for a draw by tag.
        Sound().SetSounds({
            Entry(eSoundName::Shot, eSoundTag::Empty, "audio/GunShot.wav"),
            Entry(eSoundName::EnemyHit, eSoundTag::Hit, "audio/Hit.wav"),
            Entry(eSoundName::EnemyHit, eSoundTag::Hit, "audio/Hit2.wav"),
            Entry(eSoundName::Explosion, eSoundTag::Hit, "audio/Explosion.wav", false),
        });
        SoundManager::SoundStartedListeners.Add(this,
                                                [this](eSoundName i_Name, int i_Source) {
                                                    m_Started.push_back(
                                                        std::string(SoundManager::NameOf(i_Name)) + " " +
                                                        std::to_string(i_Source));
                                                });
    }
    // The listener captures this fixture, and the main database points at one of its members, so
    // both are undone before the members are destroyed.
    ~SoundPoolTest() override
    {
        SoundManager::SoundStartedListeners.RemoveAll(this);
        Lumo::Engine::AssetDatabase::SetMain(m_PreviousAssets);
    }

    SoundManager::SoundData Entry(eSoundName i_Name, eSoundTag i_Tag, const char* i_Clip,
                                  bool i_IsWork = true)
    {
        // The final 0.5 is the entry's own volume, which the tests see multiplied by the volume
        // passed to PlaySound.
        return {i_IsWork, i_Name, i_Tag,
                Lumo::Engine::AssetRef<Lumo::Engine::AudioClip>(
                    i_Clip, m_Assets.Load<Lumo::Engine::AudioClip>(i_Clip)),
                0.5f};
    }
    SoundManager& Sound() { return *SoundManager::Instance(); }
    int Playing()
    {
        int playing = 0;
        for (int index = 0; index < Sound().SoundSourceCount(); ++index)
            playing += Sound().SoundSource(index)->IsPlaying() ? 1 : 0;
        return playing;
    }

    Lumo::Engine::AssetDatabase* m_PreviousAssets;
    Lumo::Engine::AssetDatabase m_Assets{Lumo::Testing::RepositoryAssets()};
    FrameworkTestScene m_Scene;
    std::vector<std::string> m_Started;
};

TEST_F(SoundPoolTest, OverlappingEffectsGrowThePoolAndALaterOneReusesTheFirstIdleSource)
{
    // The pool starts empty and gains sources only on demand.
    EXPECT_EQ(Sound().SoundSourceCount(), 0);
    // The clock does not move between the shots, so the earlier ones are still playing and each
    // new one needs another source.
    for (int shot = 0; shot < 3; ++shot)
        Sound().PlaySound(eSoundName::Shot, 1.0f);
    EXPECT_EQ(Sound().SoundSourceCount(), 3);
    EXPECT_EQ(Playing(), 3);
    EXPECT_FLOAT_EQ(Sound().SoundSource(0)->Volume(), 0.5f); // the entry's volume times the caller's

    // 0.6 seconds is longer than the 0.5 seconds a shot lasts, so all three sources are idle
    // again.
    Advance(0.6); // every shot has ended
    Sound().PlaySound(eSoundName::Shot, 0.5f);
    EXPECT_EQ(Sound().SoundSourceCount(), 3);
    EXPECT_TRUE(Sound().SoundSource(0)->IsPlaying());
    // 0.5 from the entry times 0.5 from the caller gives 0.25; the reused source must not keep the
    // 0.5 of its previous shot.
    EXPECT_FLOAT_EQ(Sound().SoundSource(0)->Volume(), 0.25f);
    EXPECT_EQ(m_Started, (std::vector<std::string>{"Shot 0", "Shot 1", "Shot 2", "Shot 0"}));
}

TEST_F(SoundPoolTest, MutedEffectsStillPickASourceAndGrowThePoolButNothingStarts)
{
    Sound().PlaySound(eSoundName::Shot, 1.0f);
    Sound().PlaySound(eSoundName::Shot, 1.0f);
    Sound().PlayMusic();
    // Muted only after two shots are playing, so the third call finds no idle source and shows
    // that picking one happens even when nothing will be heard.
    Sound().SetSFXMute(true);
    Sound().PlaySound(eSoundName::Shot, 1.0f);
    EXPECT_EQ(Sound().SoundSourceCount(), 3); // the two busy ones made room for a third
    EXPECT_FALSE(Sound().SoundSource(2)->IsPlaying());
    EXPECT_EQ(m_Started, (std::vector<std::string>{"Shot 0", "Shot 1"}));
    EXPECT_TRUE(Sound().MusicSource->IsPlaying());
    EXPECT_FALSE(Sound().MusicSource->IsMuted());
}

TEST_F(SoundPoolTest, ATagPicksOnlyAmongItsWorkingEntriesAndANameWithoutAWorkingEntryPlaysNothing)
{
    std::set<std::string> clips;
    // If the draw is even, the chance that 40 draws miss one of the two clips is about 2 in a
    // million million, so the test does not fail by bad luck.
    for (int draw = 0; draw < 40; ++draw)
    {
        Sound().PlaySound(eSoundTag::Hit, 1.0f);
        clips.insert(Sound().SoundSource(0)->Clip().Path());
        // Frees source 0 for the next draw. Without this the pool would grow, and reading the clip
        // from index 0 would keep seeing the first draw.
        Sound().SoundSource(0)->Stop();
    }
    EXPECT_EQ(clips, (std::set<std::string>{"audio/Hit.wav", "audio/Hit2.wav"}));

    // Drops the 40 starts recorded above, so that anything in the list afterwards comes from the
    // two calls below.
    m_Started.clear();
    Sound().PlaySound(eSoundName::Explosion, 1.0f); // its only entry is switched off
    Sound().PlaySound(eSoundName::LevelWin, 1.0f);  // not in the list
    EXPECT_TRUE(m_Started.empty());
    // Still the one source used for the draws: unlike a muted effect, a name with no working entry
    // does not even pick a source.
    EXPECT_EQ(Sound().SoundSourceCount(), 1);
}

} // namespace
} // namespace OrvaneSDKSlim::Tests
