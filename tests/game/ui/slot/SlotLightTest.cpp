/*
 * Times the gaps between a blinking bulb's fades and checks that they equal one hold plus one
 * fade, before and after its time factor changes. The fixture spawns the bulb inactive from a JSON
 * template, and the test switches it on. FadeStarts then steps the scene frame by frame and reads
 * the image's alpha, so the rhythm is judged by what is displayed.
 */
#include "game/ui/slot/SlotLight.h"

#include "engine/assets/Instantiate.h"
#include "engine/assets/Template.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/TweenPhase.h"
#include "engine/ui/Image.h"
#include "game/GameTypes.h"
#include "tests/engine/assets/AssetFolder.h"
#include "tests/framework/core/FrameworkTestScene.h"

#include <gtest/gtest.h>
#include <vector>

namespace Lumo::Game::UI::Tests
{
namespace
{

// A bulb that holds on and off for exactly 0.5 s times its factor and fades for 0.2 s.
class SlotLightTest : public ::testing::Test
{
protected:
    SlotLightTest()
    {
        // The template names SlotLight as a string, so the game's types are registered before it
        // is loaded.
        Game::RegisterGameTypes();
        Engine::InstallTweenPhase(m_Scene.Engine());
        m_Folder.Write("templates/Bulb.json", R"({"name": "Bulb", "active": false, "components": [
            {"type": "RectTransform"}, {"type": "Image", "id": "image"},
            {"type": "SlotLight", "fields": {"m_Image": "#image", "m_DelayToShow": {"m_Min": 0.5, "m_Max": 0.5},
                                             "m_TimeShow": {"m_Min": 0.5, "m_Max": 0.5}, "m_TimeFade": 0.2}}]})");
        const Engine::TemplateRef<SlotLight> bulb(
            "templates/Bulb.json", m_Folder.Assets().Load<Engine::Template>("templates/Bulb.json"));
        m_Light = Engine::Instantiate(bulb, m_Scene.Scene());
        m_Image = m_Light->GetComponent<Engine::Image>();
    }
    // This body runs before the members are destroyed, so the tweens end while the bulb's image
    // still exists.
    ~SlotLightTest() override { Engine::Tweens().KillAll(); }

    // Game times at which the bulb started a fade, over i_Seconds.
    std::vector<double> FadeStarts(double i_Seconds)
    {
        std::vector<double> starts;
        float last = m_Image->GetColor().a;
        bool fading = false;
        const double end = Engine::Time::GameTime() + i_Seconds;
        while (Engine::Time::GameTime() < end)
        {
            m_Scene.RunFrames(1);
            const float alpha = m_Image->GetColor().a;
            // Exact comparison is intended: a hold leaves alpha untouched, so a start is the first
            // changed frame after a still one. A call made in mid-fade counts its first frame as a
            // start.
            const bool moving = alpha != last;
            if (moving && !fading)
                starts.push_back(Engine::Time::GameTime());
            fading = moving;
            last = alpha;
        }
        return starts;
    }

    // Declared before the scene, so the folder is destroyed after it.
    Engine::Tests::AssetFolder m_Folder;
    OrvaneSDKSlim::Tests::FrameworkTestScene m_Scene;
    Engine::Image* m_Image = nullptr;
    SlotLight* m_Light = nullptr;
};

TEST_F(SlotLightTest, TheHoldTimesFollowTheFactorFromTheNextHold)
{
    m_Light->GetGameObject().SetActive(true);
    const float start = m_Image->GetColor().a;
    EXPECT_TRUE(start == 0.0f || start == 1.0f);

    std::vector<double> starts = FadeStarts(5.0);
    // A cycle lasts 0.7 s, so 5 s holds about seven starts.
    ASSERT_GE(starts.size(), 5u);
    for (std::size_t i = 1; i < starts.size(); ++i)
        EXPECT_NEAR(starts[i] - starts[i - 1], 0.5 + 0.2, 0.02) << i;

    m_Light->TimeScale = 3.0f; // the machine's idle blinking
    // Two seconds outlast the old cycle, so the gaps measured next all use the new factor.
    FadeStarts(2.0);           // the hold under way keeps its length
    starts = FadeStarts(8.0);
    ASSERT_GE(starts.size(), 3u);
    for (std::size_t i = 1; i < starts.size(); ++i)
        EXPECT_NEAR(starts[i] - starts[i - 1], 1.5 + 0.2, 0.02) << i;
}

} // namespace
} // namespace Lumo::Game::UI::Tests
