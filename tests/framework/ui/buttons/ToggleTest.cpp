/*
 * Exercises the two-image toggle and the two switches built on it, one driven by a plain button
 * and one by an ExtendedButton. A click flips the switch, which shows the matching image and calls
 * OnToggle; the plain-button switch also slides its knob between two markers. Enabling a switch
 * counts as an announcement too: it raises OnToggle with the stored state. Callbacks, children and
 * starting state must therefore be in place before the object is activated, and the expected lists
 * include that first call.
 */
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ui/buttons/ExtendedButton.h"
#include "framework/ui/buttons/ImageToggle.h"
#include "framework/ui/buttons/ToggleButton.h"
#include "framework/ui/buttons/ToggleButton2.h"
#include "tests/framework/ui/buttons/ButtonTestScene.h"

#include <gtest/gtest.h>
#include <vector>

namespace OrvaneSDKSlim::Tests
{
namespace
{

using Lumo::Engine::Image;
using Lumo::Engine::PointerEventData;

// The image pair of a switch, under the object of i_Owner.
struct ImagePair
{
    // Toggle is declared before the images and so is initialized first, which the images need
    // because they become its children. Both images are assigned before the toggle is activated.
    ImagePair(ButtonTestScene& io_Scene, Lumo::Engine::Component& i_Owner)
        : Toggle(io_Scene.Make<ImageToggle>("Knob", &i_Owner)), On(io_Scene.Make<Image>("On", &Toggle)),
          Off(io_Scene.Make<Image>("Off", &Toggle))
    {
        Toggle.OnImage = &On;
        Toggle.OffImage = &Off;
        ButtonTestScene::Activate(Toggle);
        ButtonTestScene::Activate(On);
        ButtonTestScene::Activate(Off);
    }
    // Both images are looked at, so a pair with both on or both off satisfies neither this nor
    // ShowsOff.
    bool ShowsOn() const { return On.IsEnabled() && !Off.IsEnabled(); }
    bool ShowsOff() const { return !On.IsEnabled() && Off.IsEnabled(); }

    ImageToggle& Toggle;
    Image& On;
    Image& Off;
};

TEST(ImageToggleTest, ShowsExactlyTheImageOfItsState)
{
    ButtonTestScene scene;
    Lumo::Engine::Image& holder = scene.Make<Image>("Holder");
    ImagePair pair(scene, holder);
    pair.Toggle.Set(true);
    EXPECT_TRUE(pair.ShowsOn());
    pair.Toggle.Toggle();
    EXPECT_TRUE(pair.ShowsOff());
    EXPECT_FALSE(pair.Toggle.State());
}

// A sliding switch found by its child names: "Title", "offPosition" at x -50, "onPosition" at x 50.
class ToggleButtonTest : public ::testing::Test
{
protected:
    // The title and the markers are found by name when the switch wakes, so they must exist before
    // the last line activates the object. The state and the callback come first as well, because
    // waking already reports the state.
    ToggleButtonTest()
    {
        m_Scene.Make<Lumo::Engine::Text>("Title", &m_Switch);
        // Placed as a template places interface elements: by their rectangles, not yet laid out.
        placeMarker("offPosition", -50.0f);
        placeMarker("onPosition", 50.0f);
        m_Switch.m_isOn = true;
        m_Switch.OnToggle = [this](bool i_On) { m_Heard.push_back(i_On); };
        m_Button.GetGameObject().SetActive(true); // one object: the button and the switch wake together
    }
    float KnobX() const { return m_Pair.Toggle.GetTransform().LocalPosition().x; }
    void placeMarker(std::string i_Name, const float i_X)
    {
        Lumo::Engine::CreateUiObject(m_Scene.Scene(), std::move(i_Name), &m_Switch.GetTransform())
            .SetAnchoredPosition({i_X, 0.0f});
    }

    ButtonTestScene m_Scene;
    Lumo::Engine::Button& m_Button = m_Scene.Make<Lumo::Engine::Button>("Switch");
    // Sits on the same object as the button, so a single SetActive enables or disables both.
    ToggleButton& m_Switch = m_Button.GetGameObject().AddComponent<ToggleButton>();
    ImagePair m_Pair{m_Scene, m_Switch};
    std::vector<bool> m_Heard;
};

TEST_F(ToggleButtonTest, EnablingShowsTheStoredStateAndRaisesOnToggle)
{
    ASSERT_NE(m_Switch.m_Title.Get(), nullptr);
    EXPECT_EQ(m_Heard, std::vector<bool>{true});
    EXPECT_TRUE(m_Pair.ShowsOn());
    EXPECT_EQ(KnobX(), 50.0f);
    // The knob's own layout keeps the place the switch gave it.
    static_cast<void>(m_Pair.Toggle.GetComponent<Lumo::Engine::RectTransform>()->Rect());
    EXPECT_EQ(KnobX(), 50.0f);
}

TEST_F(ToggleButtonTest, ATapSlidesTheKnobToTheOtherSide)
{
    m_Button.OnPointerClick(PointerEventData{});
    EXPECT_FALSE(m_Switch.IsOn());
    EXPECT_TRUE(m_Pair.ShowsOff());
    EXPECT_EQ(KnobX(), 50.0f); // on its way
    // Eight frames are about 0.13 s, when the knob must be strictly between the markers. Ten more
    // make 0.3 s, when it must have arrived exactly. The images and IsOn, by contrast, changed
    // with the click.
    m_Scene.RunFrames(8);
    EXPECT_GT(KnobX(), -50.0f);
    EXPECT_LT(KnobX(), 50.0f);
    m_Scene.RunFrames(10);
    EXPECT_EQ(KnobX(), -50.0f);
    EXPECT_EQ(m_Heard, (std::vector<bool>{true, false}));
}

TEST_F(ToggleButtonTest, SetShowsTitleAndStateAtOnceAndReplacesTheCallback)
{
    std::vector<bool> replaced;
    // No frame runs before the knob is checked, so Set places it directly and does not slide it.
    // The new callback is not told about this false: its first value is the true of the following
    // click.
    m_Switch.Set("Music", false, [&](bool i_On) { replaced.push_back(i_On); });
    EXPECT_EQ(m_Switch.m_Title->GetText(), "Music");
    EXPECT_EQ(KnobX(), -50.0f);
    EXPECT_EQ(m_Heard, (std::vector<bool>{true, false})); // the old callback heard the new state
    m_Button.OnPointerClick(PointerEventData{});
    EXPECT_EQ(replaced, std::vector<bool>{true});
}

TEST_F(ToggleButtonTest, DisablingDropsTheClickListeners)
{
    m_Button.GetGameObject().SetActive(false);
    EXPECT_EQ(m_Button.OnClick().Listeners().Count(), 0u);
    m_Button.GetGameObject().SetActive(true);
    // One listener again after enabling shows that the switch adds itself each time. If disabling
    // did not remove it, the count would reach 2 and a click would flip twice.
    EXPECT_EQ(m_Button.OnClick().Listeners().Count(), 1u);
}

TEST(ToggleButton2Test, ItsExtendedButtonIsSetUpWithTheFlipWhenEnabled)
{
    ButtonTestScene scene;
    ExtendedButton& button = scene.Make<ExtendedButton>("Switch");
    ToggleButton2& toggle = button.GetGameObject().AddComponent<ToggleButton2>();
    ImagePair pair(scene, toggle);
    std::vector<bool> heard;
    // Attached before activation, because enabling already reports the initial false.
    toggle.OnToggle = [&](bool i_On) { heard.push_back(i_On); };
    ButtonTestScene::Activate(button);
    EXPECT_TRUE(button.IsSetup());
    EXPECT_TRUE(pair.ShowsOff());

    button.OnPointerClick(PointerEventData{});
    EXPECT_TRUE(toggle.IsOn());
    EXPECT_TRUE(pair.ShowsOn());
    button.GetGameObject().SetActive(false); // the button resets itself
    button.GetGameObject().SetActive(true);
    button.OnPointerClick(PointerEventData{});
    // Enabling reports false and the first click true. Enabling again reports the kept true, and
    // the second click false. The last value also proves that the switch set its button up again
    // after the button's reset had dropped the click handler.
    EXPECT_EQ(heard, (std::vector<bool>{false, true, true, false}));
}

} // namespace
} // namespace OrvaneSDKSlim::Tests
