/*
 * Checks the small HUD labels and the progress bar apart from the full HUD. Each test builds a
 * small hierarchy from JSON, changes the level, time or progress, and reads back the text or the
 * image's fill. Level labels write their text when built and again on each game reset while
 * enabled; the static Format functions are also tested on their own.
 */
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/core/GameManagerBase.h"
#include "game/ui/hud/HoursMinutesTime.h"
#include "game/ui/hud/LevelText.h"
#include "game/ui/hud/ProgressBar.h"
#include "tests/game/ui/hud/HudTestScene.h"

namespace Lumo::Game::UI::Tests
{
namespace
{

class HudLabelsTest : public HudTestScene
{
protected:
    std::string TextOf(std::string_view i_Path)
    {
        return Object(i_Path).GetComponent<Engine::Text>()->GetText();
    }
};

TEST_F(HudLabelsTest, LevelTextShowsTheLevelInItsFormatAndFollowsResets)
{
    // Set before Build, because the labels already show the level as soon as they are built.
    SetLevel(7);
    Build(R"({"name": "UI", "children": [
        {"name": "Next", "components": [{"type": "Text"},
          {"type": "LevelText", "fields": {"m_TextFormat": "Level {0}", "m_AddLevel": 1}}]},
        {"name": "Own Format", "components": [{"type": "Text", "fields": {"m_Text": "LV {0}!"}},
          {"type": "LevelText"}]}]})");
    // m_AddLevel is added to the current level: 7 + 1 = 8.
    EXPECT_EQ(TextOf("Next"), "Level 8");
    EXPECT_EQ(TextOf("Own Format"), "LV 7!") << "the label's own text is the format";

    // By now the second label reads "LV 7!", which has no placeholder left, so the next reset
    // works only with the format kept from the start.
    SetLevel(9);
    OrvaneSDKSlim::GameManagerV1::GameManagerBase::OnGameReset.Invoke();
    EXPECT_EQ(TextOf("Next"), "Level 10");
    EXPECT_EQ(TextOf("Own Format"), "LV 9!") << "the format was kept, not the text it wrote";

    Object("Next").SetActive(false);
    SetLevel(11);
    OrvaneSDKSlim::GameManagerV1::GameManagerBase::OnGameReset.Invoke();
    // A label that still listened would show 11 + 1 = 12.
    EXPECT_EQ(TextOf("Next"), "Level 10") << "a disabled label does not listen";
}

TEST_F(HudLabelsTest, LevelFormatReplacesEveryPlaceholder)
{
    EXPECT_EQ(LevelText::Format("Level {0}", 8), "Level 8");
    EXPECT_EQ(LevelText::Format("{0}/{0}", 3), "3/3");
    EXPECT_EQ(LevelText::Format("No number", 3), "No number");
    EXPECT_EQ(LevelText::Format("{1} {0", 3), "{1} {0") << "other braces stay as they are";
}

TEST_F(HudLabelsTest, CountdownShowsTheTwoLargestUnits)
{
    struct Case
    {
        int Seconds;
        const char* WithUnits;
        const char* Digits;
    };
    // 3725 s is 1 h 2 min 5 s, and the seconds are dropped once there are hours. Two-part results
    // pad each number to two digits, while seconds alone are not padded. 660 leaves out its zero
    // seconds, but 60 shows them. Negative input counts as 0, and hours wrap after a day: 90000 s
    // is 25 h and reads 01.
    for (const Case& c : {Case{3725, "01h:02m", "01:02"}, Case{605, "10m:05s", "10:05"},
                          Case{660, "11m", "11"}, Case{659, "10m:59s", "10:59"}, Case{60, "01m:00s", "01:00"},
                          Case{42, "42s", "42"}, Case{5, "5s", "5"}, Case{0, "0s", "0"}, Case{-3, "0s", "0"},
                          Case{90000, "01h:00m", "01:00"}, Case{86399, "23h:59m", "23:59"}})
    {
        SCOPED_TRACE(c.Seconds);
        EXPECT_EQ(HoursMinutesTime::Format(c.Seconds, true), c.WithUnits);
        EXPECT_EQ(HoursMinutesTime::Format(c.Seconds, false), c.Digits);
    }
    // With m_UseText false the component writes the digits without unit letters.
    Build(R"({"name": "UI", "children": [{"name": "Timer", "components": [{"type": "Text"},
        {"type": "HoursMinutesTime", "fields": {"m_Text": "Timer", "m_UseText": false}}]}]})");
    Object("Timer").GetComponent<HoursMinutesTime>()->SetSeconds(3725);
    EXPECT_EQ(TextOf("Timer"), "01:02");
}

TEST_F(HudLabelsTest, ProgressBarFillsItsImageAndSwitchesItsObject)
{
    Build(R"({"name": "UI", "children": [{"name": "Bar", "components": [{"type": "Image"},
        {"type": "ProgressBar", "fields": {"ProgressBarImage": "Bar"}}]}]})");
    auto& bar = *Object("Bar").GetComponent<OrvaneSDKSlim::ProgressBar>();
    const Engine::Image& image = *Object("Bar").GetComponent<Engine::Image>();
    bar.SetProgress(0.25f);
    EXPECT_FLOAT_EQ(image.FillAmount(), 0.25f);
    // The flag turns the next value around: 1 - 0.25 = 0.75.
    bar.InvertProgress = true;
    bar.SetProgress(0.25f);
    EXPECT_FLOAT_EQ(image.FillAmount(), 0.75f);
    // Close deactivates the bar's whole object, here the one that also holds the image, and Open
    // activates it again.
    bar.Close();
    EXPECT_FALSE(Object("Bar").ActiveSelf());
    bar.Open();
    EXPECT_TRUE(Object("Bar").ActiveSelf());
}

} // namespace
} // namespace Lumo::Game::UI::Tests
