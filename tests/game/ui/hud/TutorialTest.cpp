/*
 * Runs the tutorial hint through its whole life in a small built menu: it opens at a level start,
 * picks an element for the input type, closes on a timer and closes on a reset. A test writes its
 * JSON configuration first, builds the menu from it, then fires the game manager's static reset
 * and level-start events. Results are read from the active flags of the scene's objects, from the
 * menu manager and from the recorded log lines.
 */
#include "game/ui/hud/Tutorial.h"

#include "framework/core/GameManagerBase.h"
#include "game/data/GameConfig.h"
#include "tests/game/ui/hud/HudTestScene.h"

#include <fmt/format.h>

namespace Lumo::Game::UI::Tests
{
namespace
{

using OrvaneSDKSlim::GameManagerV1::GameManagerBase;

// The hint screen closes on a reset; its hint element fades out over 0.5 s when it hides itself.
constexpr std::string_view k_Tutorial = R"({
  "name": "UI",
  "children": [
    {"name": "Menu Manager", "components": [{"type": "MenuManager"}]},
    {"name": "Screens", "components": [{"type": "MenuScreensRefs"}], "children": [
      {"name": "Tutorial", "components": [{"type": "Tutorial", "fields": {"HideOnReset": false,
         "m_Root": "#root", "m_Drag": "#drag", "m_Aim": "#aim", "m_IsUseAnimationClose": true,
         "m_HideEvents": ["Restart"]}}],
       "children": [{"name": "Root", "id": "root", "active": false, "children": [
         {"name": "Drag", "id": "drag", "active": false},
         {"name": "Aim", "id": "aim", "active": false},
         {"name": "Hand", "components": [{"type": "Image"}, {"type": "MenuObject",
           "fields": {"m_HideAnimation": {"Type": "Fade", "Time": 0.5}}}]}]}]}
    ]}
  ]
})";

class TutorialTest : public HudTestScene
{
protected:
    void Make(std::string_view i_Config)
    {
        // The configuration goes in before the build, so the screen never runs a frame on the
        // fixture's empty "{}".
        UseConfig(i_Config);
        Build(k_Tutorial);
        Frames(1);
    }
    bool Shown() { return IsActive("Screens/Tutorial/Root"); }
    bool Opened() { return Manager().IsScreenOpened("Tutorial"); }
    // A level starts after a reset, as the game manager runs them.
    void StartLevel(int i_Level)
    {
        // The level is set before the events because opening depends on it. The reset comes first
        // since it closes the hint: fired after the level start, it would shut what had just
        // opened.
        SetLevel(i_Level);
        GameManagerBase::OnGameReset.Invoke();
        GameManagerBase::OnLevelStarted.Invoke();
    }
};

TEST_F(TutorialTest, OpensAtTheStartOfLevelsUpToTheConfiguredOne)
{
    struct Case
    {
        int TutorialLevel;
        int Level;
        bool Opens;
    };
    // The limit is inclusive: with tutorial level 2, levels 1 and 2 open the hint and level 3 does
    // not. Tutorial level 0 turns it off from level 1 on.
    for (const Case& c : {Case{0, 1, false}, Case{2, 1, true}, Case{2, 2, true}, Case{2, 3, false}})
    {
        SCOPED_TRACE(fmt::format("tutorial level {}, level {}", c.TutorialLevel, c.Level));
        DestroyBuilt();
        // Doubled braces are fmt's escape for single ones, so 2 gives {"SettingsData":
        // {"Tutorial": {"Level": 2}}}.
        Make(fmt::format(R"({{"SettingsData": {{"Tutorial": {{"Level": {}}}}}}})", c.TutorialLevel));
        StartLevel(c.Level);
        EXPECT_EQ(Shown(), c.Opens);
        EXPECT_EQ(Opened(), c.Opens);
    }
}

TEST_F(TutorialTest, ShowsTheHintOfTheInputTypeChosenWhenItOpens)
{
    Make(R"({"SettingsData": {"Tutorial": {"Level": 5}}, "InputData": {"m_InputType": "Crosshair"}})");
    StartLevel(1);
    EXPECT_TRUE(IsActive("Screens/Tutorial/Root/Aim"));
    EXPECT_FALSE(IsActive("Screens/Tutorial/Root/Drag"));

    Data::GameConfig::Instance()->InputData.m_InputType = Data::eInputType::Drag;
    EXPECT_TRUE(IsActive("Screens/Tutorial/Root/Aim")) << "unchanged until the next open";
    // Opened again without a close in between, which is enough for the input type to be read anew.
    Manager().GetMenuScreen<Tutorial>()->Open();
    EXPECT_FALSE(IsActive("Screens/Tutorial/Root/Aim"));
    EXPECT_TRUE(IsActive("Screens/Tutorial/Root/Drag"));
}

TEST_F(TutorialTest, HidesItselfWithItsAnimationsAfterTheTimeOfItsInput)
{
    struct Case
    {
        const char* Input;
        float ShownFor; // seconds of game time
    };
    for (const Case& c : {Case{"Drag", 1.0f}, Case{"Crosshair", 2.0f}})
    {
        SCOPED_TRACE(c.Input);
        DestroyBuilt();
        Make(fmt::format(
            R"({{"SettingsData": {{"Tutorial": {{"Level": 5, "TimeShowDrag": 1, "TimeShowAim": 2}}}},
                              "InputData": {{"m_InputType": "{}"}}}})",
            c.Input));
        StartLevel(1);
        // For Drag the checks fall at 0.9 s, 1.1 s and 1.6 s: before the timer of 1 s, inside the
        // fade that lasts until 1.5 s, and after it. Crosshair has the same steps around 2 s.
        Seconds(c.ShownFor - 0.1f);
        EXPECT_TRUE(Shown());
        Seconds(0.2f);
        EXPECT_TRUE(Shown()) << "the close plays the hint's 0.5 s fade first";
        EXPECT_EQ(Manager().GetMenuScreen<Tutorial>()->LastCloseEvent(),
                  MenuScreenBaseV2::eTypeEvent::GameOver);
        Seconds(0.5f);
        EXPECT_FALSE(Shown());
        EXPECT_FALSE(Opened());
    }
}

TEST_F(TutorialTest, AClosedHintDoesNotHideAgainLater)
{
    Make(R"({"SettingsData": {"Tutorial": {"Level": 5, "TimeShowDrag": 1}}})");
    StartLevel(1);
    Manager().GetMenuScreen<Tutorial>()->Close();
    Seconds(0.6f);
    EXPECT_FALSE(Shown());
    Manager().GetMenuScreen<Tutorial>()->Open();
    // This is 1.2 s after the first opening but only 0.6 s after the second, so a first timer of 1
    // s left running would have closed the hint by now.
    Seconds(0.6f);
    EXPECT_TRUE(Shown()) << "the first hint's timer was stopped by its close";
    Lines.clear();
    GameManagerBase::OnGameReset.Invoke();
    EXPECT_FALSE(Shown()) << "a reset closes it at once";
    // Runs past the second hint's own 1 s as well; a timer that survived the reset would add
    // another line to the single close expected below.
    Seconds(1.0f);
    EXPECT_EQ(Lines, std::vector<std::string>{"close Tutorial"});
}

} // namespace
} // namespace Lumo::Game::UI::Tests
