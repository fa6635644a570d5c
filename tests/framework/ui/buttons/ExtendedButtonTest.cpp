/*
 * Checks how a button's interactivity, look, callbacks and press feedback depend on each other, by
 * calling its pointer handlers directly. The first fixture watches state: colors, drawn
 * desaturation, clicks and reported changes. The second watches feedback: the object's scale over
 * simulated frames and the haptic pulses sent to a static listener list. Both build the button in
 * a scene, fill in its fields, activate it and only then call Setup. A button that is already set
 * up ignores another Setup, so tests that need different callbacks reset it first.
 */
#include "framework/ui/buttons/ExtendedButton.h"

#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiMaterial.h"
#include "framework/audio/HapticManager.h"
#include "framework/core/Managers.h"
#include "framework/core/StorageManager.h"
#include "framework/ui/buttons/ExtendedButtonModuleBehaviour.h"
#include "tests/framework/ui/buttons/ButtonTestScene.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace OrvaneSDKSlim::Tests
{
namespace
{

using Lumo::Engine::Color;
using Lumo::Engine::Image;
using Lumo::Engine::PointerEventData;
using Lumo::Engine::Text;
using Lumo::Engine::UiMaterial;
using Reason = eButtonInteractivityChangeReason;

constexpr Color k_Disabled{0.5f, 0.5f, 0.5f, 0.5f};
constexpr Color k_Resting{1.0f, 0.8f, 0.6f, 1.0f};
// Neither factor is white, so a tint that replaced the resting color instead of multiplying it
// would give k_Disabled and fail the comparison.
const Color k_Tinted = k_Resting * k_Disabled;

// A button with a main image that shares its material, one tinted image, one label, one rich-text
// label and a ColorMultiply module whose only graphic is a rich-text label.
class ExtendedButtonTest : public ::testing::Test
{
protected:
    // Fills in by hand the references and resting colors the button works from, and activates it
    // only when they are complete. The resting colors are stored separately from the graphics,
    // whose own colors are not set here. They become k_Resting only when the button applies its
    // look, so LooksNormal cannot pass by accident.
    ExtendedButtonTest()
    {
        Lumo::Engine::ColorBlock colors;
        colors.Disabled = k_Disabled;
        m_Button.SetColors(colors);
        auto material = std::make_shared<UiMaterial>();
        material->SetFloat(UiMaterial::k_Desaturate, 0.0f);
        m_Button.MaterialOverride = Lumo::Engine::AssetRef<UiMaterial>("materials/ui/Button.json", material);
        m_Button.m_OriginalImage = &m_Main;
        // The main image is in this list with a resting color of its own, yet the first test
        // expects it to stay white. Being listed is therefore not enough to be tinted: the
        // original image is left out.
        m_Button.m_Images = {&m_Main, &m_Icon};
        m_Button.m_ImagesOriginalColors = {k_Resting, k_Resting};
        m_Button.m_Texts = {&m_Label};
        m_Button.m_TextsOriginalColors = {k_Resting};
        m_Button.m_TextsTMP = {&m_RichLabel};
        m_Button.m_TextsTMPOriginalColors = {k_Resting};
        m_Module.m_TextsTMP = &m_ModuleLabel;
        m_Module.m_TextsTMPOriginalColor = k_Resting;
        m_Button.m_Modules = {&m_Module};
        ButtonTestScene::Activate(m_Button);
        // Only the first and last callbacks are given, for clicks and for interactivity changes.
        // The empty ones between them stand for the pointer callbacks.
        m_Button.Setup([this] { ++m_Clicks; }, {}, {}, {}, {}, {},
                       [this](bool i_Value, Reason i_Reason) { m_Changes.emplace_back(i_Value, i_Reason); });
    }

    // Holds only if all four tinted graphics and the main image agree, so a half-applied state is
    // neither disabled nor normal. The module's label counts too, which proves that the change
    // reached the module.
    bool LooksDisabled() const
    {
        return m_Icon.GetColor() == k_Tinted && m_Label.GetColor() == k_Tinted &&
               m_RichLabel.GetColor() == k_Tinted && m_ModuleLabel.GetColor() == k_Tinted &&
               m_Main.DrawnDesaturation() == 1.0f;
    }
    bool LooksNormal() const
    {
        return m_Icon.GetColor() == k_Resting && m_Label.GetColor() == k_Resting &&
               m_RichLabel.GetColor() == k_Resting && m_ModuleLabel.GetColor() == k_Resting &&
               m_Main.DrawnDesaturation() == 0.0f;
    }

    // The order of these members matters: the scene must exist before it can make objects, and
    // each parent must be bound before the children that name it.
    ButtonTestScene m_Scene;
    ExtendedButton& m_Button = m_Scene.Make<ExtendedButton>("Button");
    Image& m_Main = m_Scene.Make<Image>("Main", &m_Button);
    Image& m_Icon = m_Scene.Make<Image>("Icon", &m_Button);
    Text& m_Label = m_Scene.Make<Text>("Label", &m_Button);
    Text& m_RichLabel = m_Scene.Make<Text>("RichLabel", &m_Button);
    ExtendedButtonModuleBehaviour& m_Module =
        m_Scene.Make<ExtendedButtonModuleBehaviour>("Module", &m_Button);
    Text& m_ModuleLabel = m_Scene.Make<Text>("ModuleLabel", &m_Module);
    int m_Clicks = 0;
    std::vector<std::pair<bool, Reason>> m_Changes;
};

TEST_F(ExtendedButtonTest, SetInteractableReportsOnlyChangesButAlwaysReappliesTheLook)
{
    EXPECT_TRUE(m_Button.IsSetup());
    EXPECT_TRUE(m_Button.Interactable());
    EXPECT_TRUE(m_Changes.empty()); // it was interactable already

    m_Button.SetInteractable(false);
    EXPECT_TRUE(LooksDisabled());
    EXPECT_EQ(m_Main.GetColor(), Color::White()); // the main image is desaturated, never tinted
    // Spoils the color behind the button's back. The next call changes no state, so the tint can
    // only return if the look is applied again regardless.
    m_Icon.SetColor(Color::Black());
    m_Button.SetInteractable(false);
    EXPECT_EQ(m_Icon.GetColor(), k_Tinted);
    m_Button.SetInteractable(true, Reason::RV_Availability);
    EXPECT_TRUE(LooksNormal());
    m_Button.SetInteractable(true);

    // Four calls leave two entries, because the repeated false and the repeated true report
    // nothing. The first call names no reason and is recorded as Manual.
    const std::vector<std::pair<bool, Reason>> expected{{false, Reason::Manual},
                                                        {true, Reason::RV_Availability}};
    EXPECT_EQ(m_Changes, expected);
}

TEST_F(ExtendedButtonTest, ResetStateKeepsTheLookAndDropsEveryCallbackUntilTheNextSetup)
{
    // Starting from the disabled look makes the later checks meaningful: the reset must leave the
    // tint alone, and the next Setup must remove it.
    m_Button.SetInteractable(false);
    m_Changes.clear();
    m_Button.ResetState();
    EXPECT_FALSE(m_Button.IsSetup());
    EXPECT_FALSE(m_Button.Interactable());
    EXPECT_TRUE(LooksDisabled());
    EXPECT_TRUE(m_Changes.empty());
    EXPECT_EQ(m_Button.OnClick().Listeners().Count(), 0u);

    // This Setup passes no callbacks. It turns the button interactable again and a click follows,
    // so a surviving callback from the fixture would show up in m_Clicks or m_Changes.
    m_Button.Setup();
    EXPECT_TRUE(m_Button.Interactable());
    EXPECT_TRUE(LooksNormal());
    m_Button.OnPointerClick(PointerEventData{});
    EXPECT_EQ(m_Clicks, 0);
    EXPECT_TRUE(m_Changes.empty());
}

TEST_F(ExtendedButtonTest, SetupIsIgnoredWhileSetUpSoListenersNeverPileUp)
{
    // A replaced handler would make the count 10 and an added one 11, so a count of 1 shows that
    // the second Setup had no effect at all.
    m_Button.Setup([this] { m_Clicks += 10; });
    m_Button.OnPointerClick(PointerEventData{});
    EXPECT_EQ(m_Clicks, 1);
}

TEST_F(ExtendedButtonTest, DisablingASetUpButtonResetsIt)
{
    m_Button.GetGameObject().SetActive(false);
    EXPECT_FALSE(m_Button.IsSetup());
    EXPECT_EQ(m_Button.OnClick().Listeners().Count(), 0u);

    // Setup also works while the object is inactive. It has to be repeated here because the
    // deactivation above reset the button, and the last check needs a button that is set up before
    // it is disabled again.
    m_Button.Setup();
    m_Button.ResetWhenDisabled = false;
    m_Button.GetGameObject().SetActive(true);
    m_Button.GetGameObject().SetActive(false);
    EXPECT_TRUE(m_Button.IsSetup());
}

TEST_F(ExtendedButtonTest, ButtonsDesaturateTheirOwnCopyOfTheMaterial)
{
    ExtendedButton& other = m_Scene.Make<ExtendedButton>("Other");
    Image& otherMain = m_Scene.Make<Image>("OtherMain", &other);
    // Both buttons now refer to the same material asset. If one wrote the desaturation into it,
    // the other's image would turn grey as well and the asset itself would no longer read 0.
    other.MaterialOverride = m_Button.MaterialOverride;
    other.m_OriginalImage = &otherMain;
    ButtonTestScene::Activate(other);
    other.Setup();

    m_Button.SetInteractable(false);
    EXPECT_EQ(m_Main.DrawnDesaturation(), 1.0f);
    EXPECT_EQ(otherMain.DrawnDesaturation(), 0.0f);
    EXPECT_EQ(m_Button.MaterialOverride->GetFloat(UiMaterial::k_Desaturate), 0.0f);
}

TEST_F(ExtendedButtonTest, OnlyColorMultiplyModulesFollowTheState)
{
    // The type is changed after Setup and still takes effect, so it is looked up when the state
    // changes. Black differs from both the resting and the tinted color, so either one being
    // written would be noticed.
    m_Module.m_Type = eExtendedButtonModuleType::ColorSet;
    m_ModuleLabel.SetColor(Color::Black());
    m_Button.SetInteractable(false);
    EXPECT_EQ(m_ModuleLabel.GetColor(), Color::Black());
}

TEST_F(ExtendedButtonTest, ClickListenersHearOnlyClicksThatReachTheClickEvent)
{
    int heard = 0;
    // On the first click both counters are 0 when the listener runs. Had the button's own handler
    // gone first, m_Clicks would already be 1 and the comparison would fail. The lambda refers to
    // a local variable in a static list, so it must be removed before the test returns.
    ExtendedButton::ClickListeners.Add(this,
                                       [&](const ExtendedButton& i_Button)
                                       {
                                           EXPECT_EQ(&i_Button, &m_Button);
                                           EXPECT_EQ(m_Clicks, heard); // before the click's own handlers
                                           ++heard;
                                       });
    m_Button.OnPointerClick(PointerEventData{});
    m_Button.SetInteractable(false);
    m_Button.OnPointerClick(PointerEventData{});
    ExtendedButton::ClickListeners.RemoveAll(this);
    EXPECT_EQ(heard, 1);
    EXPECT_EQ(m_Clicks, 1);
}

// Press feedback under the menu switches; frames last 1/60 s.
class ExtendedButtonPressTest : public ::testing::Test
{
protected:
    // Turns on both global switches, which the tests may still change after Setup because they are
    // read at press time. The animation type is left as configured, and a test that needs another
    // one sets it.
    ExtendedButtonPressTest()
    {
        MenuVariablesEditor& menus = m_Scene.Config().Menus;
        menus.ExtendedButtonCanDoScaleAnim = true;
        menus.ExtendedButtonCanDoHaptics = true;
        m_Button.HapticType = HapticTypes::HeavyImpact;
        ButtonTestScene::Activate(m_Button);
        m_Button.Setup();
        HapticManager::HapticListeners.Add(this, [this](HapticTypes i_Type, bool, bool)
                                           { m_Pulses.push_back(i_Type); });
        Managers::Instance();
    }
    // The static haptic list would otherwise keep a lambda that points to this fixture.
    ~ExtendedButtonPressTest() override { HapticManager::HapticListeners.RemoveAll(this); }

    glm::vec3 Scale() const { return m_Button.GetTransform().LocalScale(); }

    ButtonTestScene m_Scene;
    ExtendedButton& m_Button = m_Scene.Make<ExtendedButton>("Button");
    std::vector<HapticTypes> m_Pulses;
};

TEST_F(ExtendedButtonPressTest, ScaleInOutGrowsToOnePointTwoAndBack)
{
    m_Scene.Config().Menus.ExtendedButtonScaleAnimType = eButtonScaleAnim::ScaleInOut;
    EXPECT_EQ(m_Button.PressScale(), glm::vec3(1.2f));
    m_Button.OnPointerDown(PointerEventData{});
    // Twenty frames are a third of a second, long enough for the growth to end. The result is
    // compared with a tolerance because it comes from an animation.
    m_Scene.RunFrames(20);
    EXPECT_NEAR(Scale().x, 1.2f, 1e-4f);
    EXPECT_NEAR(Scale().z, 1.2f, 1e-4f);
    m_Button.OnPointerUp(PointerEventData{});
    m_Scene.RunFrames(20);
    EXPECT_NEAR(Scale().y, 1.0f, 1e-4f);
}

TEST_F(ExtendedButtonPressTest, PunchSwingsByPointTwoAndReleaseSnapsBack)
{
    // For a punch this value is the size of the swing around the resting scale, not a target: 0.2
    // means up to 1.2. For ScaleInOut the same method returns the target itself, 1.2.
    EXPECT_EQ(m_Button.PressScale(), glm::vec3(0.2f));
    m_Button.OnPointerDown(PointerEventData{});
    float largest = 0.0f;
    // A punch swings back by itself, so its end value says nothing. The scale is sampled after
    // each of ten frames and the largest excess over 1 is kept.
    for (int frame = 0; frame < 10; ++frame)
    {
        m_Scene.RunFrames(1);
        largest = std::max(largest, Scale().x - 1.0f);
    }
    EXPECT_GT(largest, 0.1f);
    EXPECT_LE(largest, 0.2f + 1e-4f);
    // The scale must be exactly 1 with no frame in between, so the release sets it directly
    // instead of animating back. The five frames that follow would reveal a punch that was still
    // running and moved it again.
    m_Button.OnPointerUp(PointerEventData{});
    EXPECT_EQ(Scale(), glm::vec3(1.0f));
    m_Scene.RunFrames(5);
    EXPECT_EQ(Scale(), glm::vec3(1.0f)); // the punch was stopped
}

TEST_F(ExtendedButtonPressTest, EachEffectNeedsTheGlobalSwitchTheButtonsFlagAndInteractivity)
{
    struct Case
    {
        const char* Name;
        bool GlobalSwitches;
        bool ButtonFlags;
        bool Interactable;
        bool Plays;
    };
    // Each row after the first turns off one condition and leaves the other two on, so a check
    // that was dropped would let exactly that row play.
    const Case cases[] = {
        {"all on", true, true, true, true},
        {"global switches off", false, true, true, false},
        {"button flags off", true, false, true, false},
        {"not interactable", true, true, false, false},
    };
    // One button serves all rows. This works because every row sets all the switches again, clears
    // the pulses and ends with a release that brings the scale back to 1.
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.Name);
        MenuVariablesEditor& menus = m_Scene.Config().Menus;
        menus.ExtendedButtonCanDoScaleAnim = test.GlobalSwitches;
        menus.ExtendedButtonCanDoHaptics = test.GlobalSwitches;
        m_Button.CanDoScaleAnim = test.ButtonFlags;
        m_Button.CanDoHaptics = test.ButtonFlags;
        m_Button.SetInteractable(test.Interactable);
        m_Pulses.clear();
        m_Button.OnPointerDown(PointerEventData{});
        // Three frames are enough for a running animation to leave 1, and the comparison asks only
        // whether the scale moved, not how far.
        m_Scene.RunFrames(3);
        EXPECT_EQ(Scale() != glm::vec3(1.0f), test.Plays);
        EXPECT_EQ(m_Pulses, test.Plays ? std::vector<HapticTypes>{HapticTypes::HeavyImpact}
                                       : std::vector<HapticTypes>{});
        m_Button.OnPointerUp(PointerEventData{});
        EXPECT_EQ(Scale(), glm::vec3(1.0f));
    }
}

TEST_F(ExtendedButtonPressTest, PressAndReleaseRaiseTheirCallbacksAfterTheFeedback)
{
    std::vector<std::string> calls;
    // The fixture has already set the button up, so without this reset the next Setup would be
    // ignored and its callbacks would never be heard.
    m_Button.ResetState();
    m_Button.Setup(
        {}, [&](const PointerEventData&) { calls.push_back("down event"); },
        [&](const PointerEventData&) { calls.push_back("up event"); });
    // These two are plain fields beside the callbacks given to Setup. For the press and the
    // release alike, the Setup callback runs first and the field second.
    m_Button.onDown = [&] { calls.push_back("down"); };
    m_Button.onUp = [&] { calls.push_back("up"); };
    m_Button.OnPointerDown(PointerEventData{});
    m_Button.OnPointerUp(PointerEventData{});
    EXPECT_EQ(calls, (std::vector<std::string>{"down event", "down", "up event", "up"}));
    // One pulse for the whole gesture: the press gives haptic feedback and the release adds none.
    EXPECT_EQ(m_Pulses.size(), 1u);
}

} // namespace
} // namespace OrvaneSDKSlim::Tests
