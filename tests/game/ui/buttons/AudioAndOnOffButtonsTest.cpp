/*
 * Presses the sound, music and on/off buttons on a silent audio device, then checks the stored
 * mute flags, the sprite shown and whether a click started. The fixture puts its own asset
 * database in place of the main one and adds the shipped sound manager to the scene; MakeButton
 * then builds a button wired to a normal and a mute sprite. Tests press with Down() and read the
 * outcome through Shown and ClickPlays. ClickPlays stops the source it inspects, so it gives a
 * useful answer once per press.
 */
#include "engine/assets/AssetDatabase.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/MusicSource.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiObject.h"
#include "framework/audio/SoundManager.h"
#include "framework/core/StorageManager.h"
#include "game/GameTypes.h"
#include "game/ui/buttons/ButtonMusic.h"
#include "game/ui/buttons/ButtonOnOff.h"
#include "game/ui/buttons/ButtonSound.h"
#include "tests/RepositoryAssets.h"
#include "tests/engine/audio/AudioTestSupport.h"
#include "tests/framework/audio/ShippedSoundManager.h"
#include "tests/framework/core/FrameworkTestScene.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace Lumo::Game::UI::Tests
{
namespace
{

using OrvaneSDKSlim::SoundManager;
using OrvaneSDKSlim::StorageManager;

// i_Size sets the sprite's rect inside a 256x256 texture. The two sprites use different sizes, 40
// and 60, so the image's width shows whether it was resized to fit the new sprite.
Engine::AssetRef<Engine::Sprite> MakeSprite(std::string i_Path, int i_Size)
{
    auto sprite = std::make_shared<Engine::Sprite>();
    sprite->TextureSize = {256, 256};
    sprite->Rect = {0, 0, i_Size, i_Size};
    return Engine::AssetRef<Engine::Sprite>(std::move(i_Path), sprite);
}

// The settings buttons over the shipped click, on a silent device whose clock stands still.
class AudioButtonsTest : public Engine::Tests::SilentAudioTest
{
protected:
    AudioButtonsTest() : m_PreviousAssets(Engine::AssetDatabase::Main())
    {
        Game::RegisterGameTypes();
        m_Assets.SetLogsProblems(false);
        // The test database has to be the main one before the sound manager is placed, and the old
        // pointer was already saved in the initializer list.
        Engine::AssetDatabase::SetMain(&m_Assets);
        OrvaneSDKSlim::Tests::PlaceShippedSoundManager(m_Assets, m_Scene.Scene());
    }
    // This body runs before the members are destroyed, so the main pointer never refers to a
    // destroyed m_Assets.
    ~AudioButtonsTest() override { Engine::AssetDatabase::SetMain(m_PreviousAssets); }

    template <typename T> T& MakeButton()
    {
        Engine::RectTransform& rect = Engine::CreateUiObject(m_Scene.Scene(), "Button");
        // The object stays inactive until Image and both sprites are set, so nothing that runs on
        // activation meets a half-wired button.
        rect.GetGameObject().SetActive(false);
        T& button = rect.GetGameObject().AddComponent<T>();
        button.Image = &rect.GetGameObject().AddComponent<Engine::Image>();
        button.NormalImage = MakeSprite("sprites/normal.json", 40);
        button.MuteImage = MakeSprite("sprites/mute.json", 60);
        rect.GetGameObject().SetActive(true);
        m_Scene.RunFrames(1); // start
        return button;
    }
    static std::string Shown(const ButtonAudioBase& i_Button)
    {
        const Engine::Image& image = *i_Button.Image;
        return image.GetSprite().Path() + " " + std::to_string(static_cast<int>(image.Rect()->Size().x));
    }
    // The click is the only effect of these tests, so it plays on the pool's first source.
    bool ClickPlays()
    {
        Engine::AudioSource* const source = SoundManager::Instance()->SoundSource(0);
        const bool playing = source != nullptr && source->IsPlaying();
        // Stopping the source forgets this click, so the next call reports only a click started
        // after it.
        if (source != nullptr)
            source->Stop();
        return playing;
    }
    StorageManager& Storage() { return *StorageManager::Instance(); }

    Engine::AssetDatabase* m_PreviousAssets;
    // Declared before m_Scene, so it is destroyed after the scene that was filled from it.
    Engine::AssetDatabase m_Assets{Lumo::Testing::RepositoryAssets()};
    OrvaneSDKSlim::Tests::FrameworkTestScene m_Scene;
};

TEST_F(AudioButtonsTest, TheSoundButtonFlipsTheEffectsMuteAndClicksOnlyWhenUnmuted)
{
    // Set before the button exists, so the mute sprite below proves that the button picks up the
    // stored state without a press.
    Storage().SetIsSFXMuted(true);
    ButtonSound& button = MakeButton<ButtonSound>();
    EXPECT_EQ(Shown(button), "sprites/mute.json 60");

    button.Down();
    EXPECT_FALSE(Storage().IsSFXMuted());
    EXPECT_EQ(Shown(button), "sprites/normal.json 40");
    EXPECT_TRUE(ClickPlays());

    button.Down();
    EXPECT_TRUE(Storage().IsSFXMuted());
    EXPECT_EQ(Shown(button), "sprites/mute.json 60");
    EXPECT_FALSE(ClickPlays());
    EXPECT_FALSE(Storage().IsMusicMuted());
}

TEST_F(AudioButtonsTest, TheMusicButtonFlipsTheMusicMute)
{
    ButtonMusic& button = MakeButton<ButtonMusic>();
    EXPECT_EQ(Shown(button), "sprites/normal.json 40");
    button.Down();
    EXPECT_TRUE(Storage().IsMusicMuted());
    EXPECT_TRUE(SoundManager::Instance()->MusicSource->IsMuted());
    EXPECT_EQ(Shown(button), "sprites/mute.json 60");
    // Muting the music leaves the effects on, so the click is still heard after this press.
    EXPECT_TRUE(ClickPlays());
    EXPECT_FALSE(Storage().IsSFXMuted());
}

TEST_F(AudioButtonsTest, OnOffFlipsEachTargetAndClicks)
{
    Engine::GameObject& shown = m_Scene.Scene().CreateGameObject("Shown");
    Engine::GameObject& hidden = m_Scene.Scene().CreateGameObject("Hidden");
    hidden.SetActive(false);
    ButtonOnOff& button = m_Scene.Scene().CreateGameObject("Button").AddComponent<ButtonOnOff>();
    // One active target, one inactive and one empty reference: each target flips from its own
    // state, and the empty entry must be passed over.
    button.TargetObjects = {&shown, &hidden, {}};
    button.Down();
    EXPECT_FALSE(shown.ActiveSelf());
    EXPECT_TRUE(hidden.ActiveSelf());
    EXPECT_TRUE(ClickPlays());
}

} // namespace
} // namespace Lumo::Game::UI::Tests
