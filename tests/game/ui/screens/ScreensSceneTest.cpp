#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "framework/audio/HapticManager.h"
#include "framework/audio/SoundManager.h"
#include "framework/core/GameState.h"
#include "framework/core/StorageManager.h"
#include "framework/ui/buttons/ToggleSwitchBase.h"
#include "framework/ui/menus/MenuManagerBase.h"
#include "game/cameras/CameraRoot.h"
#include "game/characters/CharacterPlayer.h"
#include "game/data/LevelData.h"
#include "game/managers/GameManager.h"
#include "game/ui/screens/PausePanel.h"
#include "tests/game/ui/InterfaceScene.h"

#include <gmock/gmock.h>

namespace Lumo::Game::UI::Tests
{
namespace
{

using OrvaneSDKSlim::GameManagerV1::eGameState;
using OrvaneSDKSlim::MenuManagerV1::MenuManagerBase;

class ScreensSceneTest : public InterfaceSceneTest
{
protected:
    // An object below the screens' parent, switched off or not.
    Engine::GameObject& Part(std::string_view i_Path) const
    {
        Engine::Transform* const found = Object("ScreensCanvas/Screens").GetTransform().Find(i_Path);
        EXPECT_NE(found, nullptr) << i_Path;
        return found->GetGameObject();
    }
    bool Shown(std::string_view i_Path) const { return Part(i_Path).ActiveInHierarchy(); }
    static bool Opened(std::string_view i_Screen)
    {
        return MenuManagerBase::Instance()->IsScreenOpened(i_Screen);
    }
    glm::vec2 Centre(std::string_view i_Path) const
    {
        return Part(i_Path).GetComponent<Engine::RectTransform>()->ScreenBounds().Center();
    }
    void TapOn(std::string_view i_Path) { Tap(Centre(i_Path)); }
    void Back()
    {
        Engine::Input().InjectKeyDown(Engine::Key::Escape);
        Run();
        Engine::Input().InjectKeyUp(Engine::Key::Escape);
        Run();
    }
    // A new session on the same data folder, as the game started again.
    void Restart()
    {
        m_Session.reset();
        std::string problem;
        App::Sim::SimSetup setup;
        setup.AssetsFolder = Lumo::Testing::RepositoryAssets();
        setup.DataFolder = m_Data->Path();
        m_Session = App::Sim::SimSession::Boot(std::move(setup), problem);
        ASSERT_NE(m_Session, nullptr) << problem;
    }
    static OrvaneSDKSlim::StorageManager& Storage() { return *OrvaneSDKSlim::StorageManager::Instance(); }
    static eGameState State() { return Managers::GameManager::Instance()->GameState(); }
    std::string LevelLabel() const
    {
        return Part("HUD/SafeArea/Game/Root/LevelBadge/Level ID").GetComponent<Engine::Text>()->GetText();
    }
};

TEST_F(ScreensSceneTest, WelcomeTapStartsTheLevelAndTheHudShowsItsLabel)
{
    Boot(540, 960);
    RunUntilOpen();
    EXPECT_TRUE(Shown("Welcome/Root"));
    EXPECT_FALSE(Shown("HUD/SafeArea/Game/Root"));
    EXPECT_EQ(State(), eGameState::Idle);
    TapToStart();
    EXPECT_EQ(State(), eGameState::Playing);
    EXPECT_FALSE(Shown("Welcome/Root"));
    EXPECT_TRUE(Shown("HUD/SafeArea/Game/Root"));
    EXPECT_EQ(LevelLabel(), "LEVEL 1");
}

// A won level goes on to the next: the welcome screen comes back with the new level, and its tap
// starts it under the new label.
TEST_F(ScreensSceneTest, TheNextLevelShowsItsOwnLabel)
{
    Boot(540, 960);
    TapToStart();
    Managers::GameManager& manager = *Managers::GameManager::Instance();
    manager.LevelCompleted();
    Data::LevelData::SetLevel(Data::LevelData::Level() + 1);
    manager.ResetGame();
    TapToStart();
    EXPECT_EQ(State(), eGameState::Playing);
    EXPECT_EQ(LevelLabel(), "LEVEL 2");
}

// Each switch stores its setting at once and the game follows at once; the settings survive a
// restart, and the panel shows them again.
TEST_F(ScreensSceneTest, SettingsSwitchesStoreAndApplyAtOnce)
{
    Boot(540, 960);
    RunUntilOpen();
    TapOn("Welcome/Root/SafeArea/Settings");
    ASSERT_TRUE(Opened("SettingsPanel"));
    EXPECT_EQ(State(), eGameState::Idle); // the gear's tap did not start the level
    EXPECT_TRUE(OrvaneSDKSlim::HapticManager::CanPlay());
    for (const char* row : {"Settings/Panel/Sound", "Settings/Panel/Music", "Settings/Panel/Vibration",
                            "Settings/Panel/FireToggle", "Settings/Panel/ReducedMotion"})
        TapOn(row);
    EXPECT_TRUE(Storage().IsSFXMuted());
    EXPECT_TRUE(Storage().IsMusicMuted());
    EXPECT_FALSE(Storage().IsVibrationOn());
    EXPECT_TRUE(Storage().IsFireToggle());
    EXPECT_TRUE(Storage().IsReducedMotion());
    EXPECT_TRUE(OrvaneSDKSlim::SoundManager::Instance()->IsSFXMuted());
    EXPECT_TRUE(OrvaneSDKSlim::SoundManager::Instance()->IsMusicMuted());
    EXPECT_FALSE(OrvaneSDKSlim::HapticManager::CanPlay());
    TapOn("Settings/Panel/Music");
    EXPECT_FALSE(Storage().IsMusicMuted());
    TapOn("Settings/Panel/ReducedMotion");
    EXPECT_FALSE(Storage().IsReducedMotion());
    TapOn("Settings/Panel/Close");
    EXPECT_FALSE(Opened("SettingsPanel"));

    Restart();
    RunUntilOpen();
    EXPECT_TRUE(Storage().IsSFXMuted());
    EXPECT_FALSE(Storage().IsMusicMuted());
    EXPECT_FALSE(Storage().IsVibrationOn());
    EXPECT_TRUE(Storage().IsFireToggle());
    EXPECT_FALSE(Storage().IsReducedMotion());
    MenuManagerBase::Instance()->OpenMenuScreen("SettingsPanel");
    Run();
    const auto isOn = [this](std::string_view i_Row)
    { return Part(i_Row).GetComponent<OrvaneSDKSlim::ToggleSwitchBase>()->IsOn(); };
    EXPECT_FALSE(isOn("Settings/Panel/Sound"));
    EXPECT_TRUE(isOn("Settings/Panel/Music"));
    EXPECT_FALSE(isOn("Settings/Panel/Vibration"));
    EXPECT_TRUE(isOn("Settings/Panel/FireToggle"));
    EXPECT_FALSE(isOn("Settings/Panel/ReducedMotion"));
}

// The accessibility switches reach the running game without a restart: after "Tap to fire" the
// tutorial's hint says to tap, a tap on the play field starts firing that lasts past the finger's
// lift and the next tap stops it; "Reduce motion" switches the camera rig's calm blends on.
TEST_F(ScreensSceneTest, AccessibilitySwitchesTakeEffectInTheRunningGame)
{
    Boot(540, 960);
    RunUntilOpen();
    const Cameras::CameraRoot& camera = *m_Session->GetScene().FindObjectOfType<Cameras::CameraRoot>();
    TapOn("Welcome/Root/SafeArea/Settings");
    TapOn("Settings/Panel/FireToggle");
    TapOn("Settings/Panel/ReducedMotion");
    EXPECT_TRUE(camera.IsReducedMotion());
    TapOn("Settings/Panel/Close");
    TapToStart();
    const Characters::CharacterPlayer& player =
        *m_Session->GetScene().FindObjectOfType<Characters::CharacterPlayer>();
    EXPECT_FALSE(player.IsFire());                           // the starting tap does not fire
    EXPECT_TRUE(Shown("HUD/SafeArea/Tutorial/Root/AimTap")); // the hint says to tap
    EXPECT_FALSE(Shown("HUD/SafeArea/Tutorial/Root/Aim"));
    const glm::vec2 field = Engine::Screen::Size() * glm::vec2(0.5f, 0.45f);
    Tap(field);
    EXPECT_TRUE(player.IsFire());
    Run(10);
    EXPECT_TRUE(player.IsFire());
    Tap(field);
    EXPECT_FALSE(player.IsFire());
}

// The back key closes the top-most panel; with none open during play it opens the pause panel,
// which stops the game and its time until it is closed.
TEST_F(ScreensSceneTest, BackKeyClosesTheOpenPanelOrPauses)
{
    Boot(540, 960);
    RunUntilOpen();
    Back(); // on the welcome screen: nothing to close and no level running
    EXPECT_FALSE(Opened("PausePanel"));
    TapToStart();
    Back();
    EXPECT_TRUE(Opened("PausePanel"));
    EXPECT_EQ(State(), eGameState::Paused);
    EXPECT_FLOAT_EQ(Engine::Time::TimeScale(), 0.0f);
    TapOn("Pause/Panel/Settings");
    EXPECT_TRUE(Opened("SettingsPanel"));
    Back();
    EXPECT_FALSE(Opened("SettingsPanel"));
    EXPECT_TRUE(Opened("PausePanel"));
    Back();
    EXPECT_FALSE(Opened("PausePanel"));
    EXPECT_EQ(State(), eGameState::Playing);
    EXPECT_FLOAT_EQ(Engine::Time::TimeScale(), 1.0f);
    // The top bar's pause button and the panel's resume do the same.
    TapOn("HUD/SafeArea/Top/Root/Pause");
    EXPECT_EQ(State(), eGameState::Paused);
    TapOn("Pause/Panel/Resume");
    EXPECT_EQ(State(), eGameState::Playing);
    // Quit asks the application to close.
    int quits = 0;
    PausePanel::QuitListeners.Add(this, [&quits] { ++quits; });
    Back();
    TapOn("Pause/Panel/Quit");
    PausePanel::QuitListeners.RemoveAll(this);
    EXPECT_EQ(quits, 1);
}

struct LayoutCase
{
    const char* Name;
    int Width;
    int Height;
};

class ScreensLayoutTest : public ScreensSceneTest, public ::testing::WithParamInterface<LayoutCase>
{
};

// Every screen, opened over the level, keeps each shown element inside the screen, its texts at
// least 3.5 % of the screen's height and its buttons at least 9 % of its width.
TEST_P(ScreensLayoutTest, ScreensFitAndStayLegible)
{
    const LayoutCase& c = GetParam();
    Boot(c.Width, c.Height);
    RunUntilOpen();
    const glm::vec2 screen(c.Width, c.Height);
    const float scale = Object("ScreensCanvas").GetComponent<Engine::CanvasScaler>()->ScaleFor(screen);
    const auto check = [&](std::string_view i_Screen)
    {
        SCOPED_TRACE(i_Screen);
        int shown = 0;
        for (const Engine::Graphic* const graphic : Part(i_Screen).GetComponentsInChildren<Engine::Graphic>())
        {
            const std::string& name = graphic->GetGameObject().Name();
            const Engine::UiRect bounds = graphic->Rect()->ScreenBounds();
            if (name == "Backdrop" || name == "TapToStart")
                continue; // full-screen by design
            ++shown;
            EXPECT_GE(bounds.Position.x, -0.5f) << name;
            EXPECT_GE(bounds.Position.y, -0.5f) << name;
            EXPECT_LE(bounds.Max().x, screen.x + 0.5f) << name;
            EXPECT_LE(bounds.Max().y, screen.y + 0.5f) << name;
            if (const auto* const text = dynamic_cast<const Engine::Text*>(graphic))
            {
                EXPECT_GE(static_cast<float>(text->FontSize()) * scale, 0.035f * screen.y) << name;
            }
            if (graphic->GetGameObject().GetComponent<Engine::Button>() != nullptr)
            {
                EXPECT_GE(bounds.Size.x, 0.09f * screen.x) << name;
            }
        }
        EXPECT_GT(shown, 0);
    };
    check("Welcome");
    TapToStart();
    check("HUD");
    MenuManagerBase::Instance()->OpenMenuScreen("PausePanel");
    Run();
    check("Pause");
    MenuManagerBase::Instance()->OpenMenuScreen("SettingsPanel");
    Run();
    check("Settings");
    Part("LevelSkippedNotice/Card").SetActive(true);
    Run();
    check("LevelSkippedNotice");
}

INSTANTIATE_TEST_SUITE_P(Screens, ScreensLayoutTest,
                         ::testing::Values(LayoutCase{"Phone540x960", 540, 960},
                                           LayoutCase{"Tall1080x2340", 1080, 2340},
                                           LayoutCase{"Tablet1536x2048", 1536, 2048}),
                         [](const ::testing::TestParamInfo<LayoutCase>& i_Info)
                         { return std::string(i_Info.param.Name); });

} // namespace
} // namespace Lumo::Game::UI::Tests
