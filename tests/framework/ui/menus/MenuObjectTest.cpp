/*
 * Checks the show and hide animations of a single menu element by reading its alpha, anchored
 * position and scale right after a start and again once time has passed. The values in the
 * template are the resting look: a show starts from the animation's own look and runs to the
 * resting one, a hide runs the other way. Each test builds its element from JSON, starts an
 * animation and advances frames with Seconds. Starting one animation ends the other, and a show
 * first puts back whatever an earlier hide changed.
 */
#include "framework/ui/menus/MenuObject.h"

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/framework/ui/menus/MenuTestScene.h"

#include <fmt/format.h>

namespace Lumo::Game::UI::Tests
{
namespace
{

// One element with an image of alpha 0.8 at anchored position (10, 20), scale 2, and a target
// object for the switches; the element's animations come from the test.
std::string Element(std::string_view i_Show, std::string_view i_Hide, std::string_view i_Graphic = "Image")
{
    // fmt turns doubled braces into single ones, so the triple braces around an animation yield
    // one JSON object with the argument as its members. Callers therefore pass the members without
    // braces: "Type": "Fade" becomes {"Type": "Fade"}.
    return fmt::format(R"({{
  "name": "UI",
  "children": [
    {{"name": "Target", "id": "target", "active": false}},
    {{"name": "Element", "scale": [2, 2, 2], "components": [
      {{"type": "RectTransform", "fields": {{"m_AnchoredPosition": [10, 20]}}}},
      {{"type": "{}", "fields": {{"m_Color": [1, 0, 0, 0.8]}}}},
      {{"type": "MenuObject", "fields": {{"m_ShowAnimation": {{{}}}, "m_HideAnimation": {{{}}}}}}}]}}
  ]
}})",
                       i_Graphic, i_Show, i_Hide);
}

class MenuObjectTest : public MenuTestScene
{
protected:
    // The reference lasts until DestroyBuilt removes the tree it points into.
    MenuObject& Make(std::string_view i_Show, std::string_view i_Hide, std::string_view i_Graphic = "Image")
    {
        Build(Element(i_Show, i_Hide, i_Graphic));
        return *Object("Element").GetComponent<MenuObject>();
    }
    // Asks for the base class, so the same helper serves the Image and the Text variant.
    Engine::Graphic& Graphic() { return *Object("Element").GetComponent<Engine::Graphic>(); }
    glm::vec2 Position()
    {
        return Object("Element").GetComponent<Engine::RectTransform>()->AnchoredPosition();
    }
    // One axis is enough, as the template scales all three alike.
    float Scale() { return Object("Element").GetTransform().LocalScale().x; }
};

TEST_F(MenuObjectTest, ShowAnimationsStartFromTheirOwnLookAndEndAtTheRestingOne)
{
    struct Case
    {
        const char* Show;
        float Alpha, X, Scale; // right after the start
    };
    for (const Case& c :
         {Case{R"("Type": "Fade", "Time": 0.5)", 0.0f, 10.0f, 2.0f},
          Case{R"("Type": "MoveAnchor", "Time": 0.5, "Position": [-300, 0])", 0.8f, -300.0f, 2.0f},
          Case{R"("Type": "Scale", "Time": 0.5)", 0.8f, 10.0f, 0.0f}})
    {
        SCOPED_TRACE(c.Show);
        // Does nothing on the first pass; later it removes the previous case's tree, so that two
        // elements never share the scene.
        DestroyBuilt();
        MenuObject& element = Make(c.Show, "");
        element.StartShowAnimation();
        EXPECT_FLOAT_EQ(Graphic().GetColor().a, c.Alpha);
        // For a show, "Position" is where the move begins: x jumps to -300 at once and then runs
        // to the resting 10.
        EXPECT_FLOAT_EQ(Position().x, c.X);
        EXPECT_FLOAT_EQ(Scale(), c.Scale);
        EXPECT_TRUE(element.RunningTween().IsActive());
        Seconds(0.5f);
        EXPECT_FLOAT_EQ(Graphic().GetColor().a, 0.8f);
        EXPECT_FLOAT_EQ(Graphic().GetColor().r, 1.0f) << "a fade keeps the colour";
        EXPECT_FLOAT_EQ(Position().x, 10.0f);
        EXPECT_FLOAT_EQ(Scale(), 2.0f);
    }
}

TEST_F(MenuObjectTest, HideAnimationsEndAtTheirOwnLook)
{
    struct Case
    {
        const char* Hide;
        float Alpha, X, Scale; // at the end
    };
    for (const Case& c :
         {Case{R"("Type": "Fade", "Time": 0.5)", 0.0f, 10.0f, 2.0f},
          Case{R"("Type": "MoveAnchor", "Time": 0.5, "Position": [-300, 0])", 0.8f, -300.0f, 2.0f},
          Case{R"("Type": "Scale", "Time": 0.5)", 0.8f, 10.0f, 0.0f}})
    {
        SCOPED_TRACE(c.Hide);
        DestroyBuilt();
        // For a hide the same "Position" is the destination, so x runs from 10 to -300.
        Make("", c.Hide).StartHideAnimation();
        Seconds(0.5f);
        EXPECT_FLOAT_EQ(Graphic().GetColor().a, c.Alpha);
        EXPECT_FLOAT_EQ(Position().x, c.X);
        EXPECT_FLOAT_EQ(Scale(), c.Scale);
    }
}

TEST_F(MenuObjectTest, AShowRestoresTheRestingLookThatAHideLeft)
{
    MenuObject& element = Make(R"("Type": "Fade", "Time": 0)", R"("Type": "Scale", "Time": 1)");
    element.StartHideAnimation();
    // Halfway through its second the hide has the scale somewhere below 2, which gives the show
    // something to restore.
    Seconds(0.5f);
    element.StartShowAnimation(); // kills the hide midway
    Seconds(0.1f);
    EXPECT_FLOAT_EQ(Scale(), 2.0f);
    EXPECT_FLOAT_EQ(Graphic().GetColor().a, 0.8f);
    // Longer than the half second the hide had left, so a surviving tween would have brought the
    // scale to 0 by now.
    Seconds(1.0f);
    EXPECT_FLOAT_EQ(Scale(), 2.0f) << "the killed hide does not go on";
}

TEST_F(MenuObjectTest, AFadeWithNothingToFadeStartsNoTweenButRestores)
{
    Build(R"({"name": "UI", "children": [{"name": "Element", "components": [
        {"type": "RectTransform", "fields": {"m_AnchoredPosition": [10, 20]}},
        {"type": "MenuObject", "fields": {"m_ShowAnimation": {"Type": "Fade", "Time": 1},
                                          "m_HideAnimation": {"Type": "Scale", "Time": 1}}}]}]})");
    MenuObject& element = *Object("Element").GetComponent<MenuObject>();
    element.StartHideAnimation();
    Seconds(0.5f);
    // The hide animates the scale alone; moving the element by hand shows that a show restores the
    // position too.
    Object("Element").GetComponent<Engine::RectTransform>()->SetAnchoredPosition({99, 99});
    element.StartShowAnimation();
    EXPECT_FALSE(element.RunningTween().IsActive());
    // This template gives no scale, so the resting one is 1 and not the 2 of Element.
    EXPECT_FLOAT_EQ(Scale(), 1.0f);
    EXPECT_FLOAT_EQ(Position().x, 10.0f);
}

TEST_F(MenuObjectTest, TweensWaitTheirDelayAndRunOnRealTime)
{
    MenuObject& element = Make(R"("Type": "Fade", "Time": 0.5, "Delay": 0.5)", "", "Text");
    Engine::Time::SetTimeScale(0.0f);
    element.StartShowAnimation();
    // Still inside the delay, yet alpha is already 0: the starting look is applied in the call,
    // not when the delay ends.
    Seconds(0.4f);
    EXPECT_FLOAT_EQ(Graphic().GetColor().a, 0.0f) << "a text fades when there is no image";
    // 0.4 + 0.65 s passes the full 0.5 + 0.5 s, with the time scale at 0 throughout.
    Seconds(0.65f);
    EXPECT_FLOAT_EQ(Graphic().GetColor().a, 0.8f) << "paused game time does not hold menus";
}

TEST_F(MenuObjectTest, SwitchesActAtOnceAndCountTheirTimes)
{
    MenuObject& element = Make(R"("Type": "EnableGO", "TargetObject": "#target", "Time": 0.25, "Delay": 0.5)",
                               R"("Type": "DisableGO", "TargetObject": "#target", "Time": 0.5, "Delay": 1)");
    EXPECT_TRUE(element.ShowAnimation().IsEnableDisableGO());
    // Delay plus time: 0.5 + 0.25 here, 1 + 0.5 for the hide.
    EXPECT_FLOAT_EQ(element.FullTimeShow(), 0.75f);
    EXPECT_FLOAT_EQ(element.FullTimeHide(), 1.5f);
    element.StartShowAnimation();
    // No frame has run since the start, so the switch did not wait for its delay.
    EXPECT_TRUE(IsActive("Target"));
    EXPECT_FALSE(element.RunningTween().IsActive());
    element.StartHideAnimation();
    EXPECT_FALSE(IsActive("Target"));
}

TEST_F(MenuObjectTest, AnElementMayShowWheneverItIsEnabled)
{
    Build(Element(R"("Type": "Scale", "Time": 0.5)", ""));
    EXPECT_FLOAT_EQ(Scale(), 2.0f) << "off by default";
    DestroyBuilt();
    std::string json = Element(R"("Type": "Scale", "Time": 0.5)", "");
    // A replace of length 0 inserts the flag in front of the found key and removes nothing.
    json.replace(json.find(R"("m_ShowAnimation")"), 0, R"("m_ShowAnimationWhenEnabled": true, )");
    Build(json);
    EXPECT_FLOAT_EQ(Scale(), 0.0f);
    Object("Element").SetActive(false);
    Seconds(0.5f);
    Object("Element").SetActive(true);
    EXPECT_FLOAT_EQ(Scale(), 0.0f) << "played again on the next enable";
}

} // namespace
} // namespace Lumo::Game::UI::Tests
