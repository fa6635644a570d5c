/*
 * Sends simulated touches through the pointer event system to one button and compares the exact
 * order of the callbacks they cause. The fixture routes the button's own callbacks and the static
 * click listeners into a single log of names. Each test makes one gesture and then checks the
 * whole log, so an extra, missing or misplaced call fails it.
 */
#include "framework/ui/buttons/ExtendedButton.h"
#include "tests/engine/ui/UiFixture.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace OrvaneSDKSlim::Tests
{
namespace
{

using Lumo::Engine::PointerEventData;

// An extended button under the engine's pointer event system: a 200 x 100 image in the middle of
// a 1080 x 1920 screen.
class ExtendedButtonPointerTest : public Lumo::Engine::Tests::UiFixture
{
protected:
    ExtendedButtonPointerTest()
    {
        Lumo::Engine::Image& image = MakeImage(MakeCanvas(), "Button", {0, 0}, {200, 100});
        m_Button = &image.GetGameObject().AddComponent<ExtendedButton>();
        // Builds a callback that ignores its event and logs a fixed name. Capturing the bare
        // pointer is enough because the names passed in are string literals.
        const auto log = [this](const char* i_Name)
        { return [this, i_Name](const PointerEventData&) { m_Log.emplace_back(i_Name); }; };
        m_Button->Setup([this] { m_Log.emplace_back("click"); }, log("down"), log("up"), log("begin drag"),
                        log("drag"), log("end drag"));
        ExtendedButton::ClickListeners.Add(this,
                                           [this](const ExtendedButton&) { m_Log.emplace_back("heard"); });
    }
    // The listener list is static and its lambda captures this, so an entry left behind would
    // write to a destroyed log.
    ~ExtendedButtonPointerTest() override { ExtendedButton::ClickListeners.RemoveAll(this); }

    const glm::vec2 m_Centre{540, 960};
    ExtendedButton* m_Button = nullptr;
    std::vector<std::string> m_Log;
};

TEST_F(ExtendedButtonPointerTest, ATapPressesReleasesAndClicks)
{
    Tap(m_Centre);
    EXPECT_EQ(m_Log, (std::vector<std::string>{"down", "up", "heard", "click"}));
}

TEST_F(ExtendedButtonPointerTest, ADragReachesTheDragCallbacksAndIsNoClick)
{
    Press(m_Centre);
    // The image reaches only 100 from its centre, so the pointer is outside it from here on, yet
    // the button still gets the drag, up and end drag calls. This first move yields both "begin
    // drag" and "drag", the second only "drag".
    MoveTo(m_Centre + glm::vec2(400, 0));
    MoveTo(m_Centre + glm::vec2(420, 0));
    Release(m_Centre + glm::vec2(420, 0));
    EXPECT_EQ(m_Log, (std::vector<std::string>{"down", "begin drag", "drag", "drag", "up", "end drag"}));
}

TEST_F(ExtendedButtonPointerTest, ADisabledButtonTakesThePressButNeverClicks)
{
    m_Button->SetInteractable(false);
    Tap(m_Centre);
    EXPECT_EQ(m_Log, (std::vector<std::string>{"down", "up"}));
}

} // namespace
} // namespace OrvaneSDKSlim::Tests
