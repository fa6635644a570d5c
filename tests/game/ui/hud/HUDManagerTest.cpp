/*
 * Drives the HUD through game events, button presses and direct calls, and checks the level label,
 * joystick, fade and progress bar. Make installs the configuration, builds the hierarchy from
 * k_Hud and runs a frame, so each test begins with a started HUD. Presses go from the input button
 * through the HUD to the input manager, while pointer positions come from the engine's shared
 * input state, which the fixture resets at the end.
 */
#include "game/ui/hud/HUDManager.h"

#include "engine/input/InputState.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/core/GameManagerBase.h"
#include "framework/ui/buttons/ButtonTypes.h"
#include "framework/ui/buttons/ExtendedButton.h"
#include "game/input/InputManager.h"
#include "tests/game/ui/hud/HudTestScene.h"

namespace Lumo::Game::UI::Tests
{
namespace
{

using OrvaneSDKSlim::HUDManager;
using OrvaneSDKSlim::InputManager;
using OrvaneSDKSlim::GameManagerV1::GameManagerBase;

// The HUD finds every reference by its children's names.
constexpr std::string_view k_Hud = R"({
  "name": "UI",
  "children": [{"name": "HUD", "components": [{"type": "RectTransform"}, {"type": "Canvas"},
      {"type": "CanvasScaler", "fields": {"m_ReferenceResolution": [1080, 1920]}}, {"type": "HUDManager"}],
    "children": [
      {"name": "Group", "components": [{"type": "RectTransform"}, {"type": "CanvasGroup"}], "children": [
        {"name": "Input", "components": [{"type": "RectTransform"}, {"type": "Image"}, {"type": "ExtendedButton"}]},
        {"name": "Level ID", "components": [{"type": "RectTransform"}, {"type": "Text"}]},
        {"name": "Joystick", "components": [{"type": "RectTransform"}, {"type": "Image"}], "children": [
          {"name": "JoystickHandle", "components": [{"type": "RectTransform"}, {"type": "Image"}]}]},
        {"name": "ProgressBar", "active": false,
         "components": [{"type": "RectTransform"}, {"type": "Image"},
                        {"type": "ProgressBar", "fields": {"ProgressBarImage": "HUD/Group/ProgressBar"}}]}]}]}]
})";

// Radius is half the size of the joystick's base: 150 gives the 300 x 300 expected below.
constexpr std::string_view k_Joystick =
    R"({"Input": {"IsUseJoystick": true, "Joystick": {"IsShowVisuals": true, "Radius": 150}}})";

class HUDManagerTest : public HudTestScene
{
protected:
    HUDManagerTest() { OrvaneSDKSlim::RegisterFrameworkButtonTypes(); }
    // The input state is global, so a pointer injected by one test would otherwise still be there
    // in the next.
    ~HUDManagerTest() override { Engine::Input().Reset(); }

    // The configuration must be in place before Build, so that the HUD finds it when it starts.
    // The default "{}" configures nothing, which leaves the joystick visuals off.
    HUDManager& Make(std::string_view i_Config = "{}")
    {
        UseConfig(i_Config);
        Build(k_Hud);
        Frames(1);
        return *Object("HUD").GetComponent<HUDManager>();
    }
    OrvaneSDKSlim::ExtendedButton& Button()
    {
        return *Object("HUD/Group/Input").GetComponent<OrvaneSDKSlim::ExtendedButton>();
    }
    Engine::Text& Label() { return *Object("HUD/Group/Level ID").GetComponent<Engine::Text>(); }
    Engine::RectTransform& Rect(std::string_view i_Path)
    {
        return *Object(i_Path).GetComponent<Engine::RectTransform>();
    }
};

TEST_F(HUDManagerTest, TheLevelLabelShowsFromEveryResetUntilTheLevelEnds)
{
    SetLevel(7);
    Make();
    EXPECT_EQ(Label().GetText(), "LEVEL 7");
    EXPECT_TRUE(Label().GetGameObject().ActiveSelf());
    // Each of the three ways a level can end must hide the label, and a game reset must bring it
    // back. The level changes while the label is hidden, so "LEVEL 8" shows that the reset
    // rewrites the text.
    for (GameManagerBase::LevelEvent* end :
         {&GameManagerBase::OnLevelCompleted, &GameManagerBase::OnLevelFailed,
          &GameManagerBase::OnLevelFailedNoContinue})
    {
        end->Invoke();
        EXPECT_FALSE(Label().GetGameObject().ActiveSelf());
        SetLevel(8);
        GameManagerBase::OnGameReset.Invoke();
        EXPECT_EQ(Label().GetText(), "LEVEL 8");
        EXPECT_TRUE(Label().GetGameObject().ActiveSelf());
    }
    GameManagerBase::OnLevelCompleted.Invoke();
    SetLevel(9);
    // A level reset brings the label back in the same way as a game reset, with the new number.
    GameManagerBase::OnLevelReset.Invoke();
    EXPECT_EQ(Label().GetText(), "LEVEL 9");
    EXPECT_TRUE(Label().GetGameObject().ActiveSelf());
}

TEST_F(HUDManagerTest, TheInputButtonFeedsTheInputManager)
{
    Make();
    EXPECT_FALSE(Object("HUD/Group/Joystick").ActiveSelf()) << "no joystick visuals configured";
    Button().OnPointerDown({});
    EXPECT_TRUE(InputManager::Instance()->IsInputDown());
    EXPECT_FALSE(Object("HUD/Group/Joystick").ActiveSelf());
    Button().OnPointerUp({});
    EXPECT_FALSE(InputManager::Instance()->IsInputDown());

    Object("HUD").SetActive(false);
    // The press goes straight to the button component, so what is tested is whether the disabled
    // HUD still listens to it.
    Button().OnPointerDown({});
    EXPECT_FALSE(InputManager::Instance()->IsInputDown()) << "a disabled HUD lets go of the button";
}

TEST_F(HUDManagerTest, TheJoystickFollowsTheFingerWithTheBaseInCanvasUnits)
{
    Make(k_Joystick);
    Object("HUD").GetComponent<Engine::Canvas>()->ApplyScreen({540.0f, 960.0f}); // scale 0.5
    // BeginFrame follows each injected event before anything reads the pointer, and the finger
    // must be in place before the press because the base appears where the press happened.
    Engine::Input().InjectPointerDown({100.0f, 200.0f});
    Engine::Input().BeginFrame();
    Button().OnPointerDown({});
    EXPECT_TRUE(Object("HUD/Group/Joystick").ActiveSelf());
    Engine::Input().InjectPointerMove({160.0f, 200.0f}); // the handle moves 60 px off the base
    Engine::Input().BeginFrame();
    Frames(3);
    EXPECT_EQ(Rect("HUD/Group/Joystick").SizeDelta(), glm::vec2(300.0f));
    // The press at (100, 200) divided by the scale of 0.5 gives (200, 400). The handle's offset of
    // 160 - 100 = 60 is not divided; with the scale it would be 120.
    EXPECT_EQ(Rect("HUD/Group/Joystick").AnchoredPosition(), glm::vec2(200.0f, 400.0f));
    EXPECT_EQ(Rect("HUD/Group/Joystick/JoystickHandle").AnchoredPosition(), glm::vec2(60.0f, 0.0f))
        << "the handle is placed without the scale";
    Button().OnPointerUp({});
    EXPECT_FALSE(Object("HUD/Group/Joystick").ActiveSelf());
}

TEST_F(HUDManagerTest, OpenAndCloseFadeTheWholeHud)
{
    HUDManager& hud = Make(R"({"Menus": {"ScreenFadeInDuration": 0.5, "ScreenFadeOutDuration": 1}})");
    const Engine::CanvasGroup& group = *Object("HUD/Group").GetComponent<Engine::CanvasGroup>();
    // Passing false skips the fade: the alpha is at its end value at once, with no frame run.
    hud.Close(false);
    EXPECT_FLOAT_EQ(group.Alpha(), 0.0f);
    hud.Open(true);
    // Halfway through the 0.5 s fade in, so the alpha lies strictly between 0 and 1.
    Seconds(0.25f);
    EXPECT_GT(group.Alpha(), 0.0f);
    EXPECT_LT(group.Alpha(), 1.0f);
    hud.Close(true); // stops the open
    // 0.6 s into a fade out configured to last 1 s the HUD is still partly visible; at 1.1 s it is
    // gone, and the interrupted open has not raised it again.
    Seconds(0.6f);
    EXPECT_GT(group.Alpha(), 0.0f);
    Seconds(0.5f);
    EXPECT_FLOAT_EQ(group.Alpha(), 0.0f);
    hud.Open(false);
    EXPECT_FLOAT_EQ(group.Alpha(), 1.0f);
}

TEST_F(HUDManagerTest, ProgressOperationsForwardToTheBar)
{
    HUDManager& hud = Make();
    // The bar starts inactive in k_Hud, so finding it active shows that the call reached it.
    hud.OpenProgressBar();
    EXPECT_TRUE(Object("HUD/Group/ProgressBar").ActiveSelf());
    hud.SetProgressBarProgress(0.4f);
    EXPECT_FLOAT_EQ(Object("HUD/Group/ProgressBar").GetComponent<Engine::Image>()->FillAmount(), 0.4f);
    hud.CloseProgressBar();
    EXPECT_FALSE(Object("HUD/Group/ProgressBar").ActiveSelf());
    hud.SetLevelTextVisibility(false);
    EXPECT_FALSE(Label().GetGameObject().ActiveSelf());
}

} // namespace
} // namespace Lumo::Game::UI::Tests
