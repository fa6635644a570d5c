#include "game/ui/slot/SlotLine.h"

#include "engine/core/Transform.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/TweenPhase.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/slot/SlotPrizeIcon.h"
#include "tests/framework/core/FrameworkTestScene.h"
#include "tests/game/ui/slot/SlotTestAssets.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <set>
#include <string>

namespace Lumo::Game::UI::Tests
{
namespace
{

constexpr float k_Spacing = SlotTestAssets::k_Delta * 1.1f; // eleven spacing units over ten icons

// A reel over the test assets, built once (Init) with the three symbols.
struct ReelScene
{
    explicit ReelScene(std::string_view i_Config = "{}") : m_Assets(i_Config)
    {
        Engine::InstallTweenPhase(m_Scene.Engine());
        m_Reel = m_Assets.SpawnReel(m_Scene.Scene());
        m_Prizes = m_Assets.Prizes();
        m_Reel->Init(m_Prizes);
    }
    ~ReelScene() { Engine::Tweens().KillAll(); }
    ReelScene(const ReelScene&) = delete;
    ReelScene& operator=(const ReelScene&) = delete;

    static glm::vec2 At(const SlotPrizeIcon& i_Icon) { return i_Icon.Self->AnchoredPosition(); }
    glm::vec2 At(std::size_t i_Index) const { return At(*m_Reel->PrizeIcons()[i_Index].Get()); }
    float ScaleY(std::size_t i_Index) const
    {
        return m_Reel->PrizeIcons()[i_Index]->GetTransform().LocalScale().y;
    }
    void Show(std::size_t i_Index, const PrizeData& i_Symbol) const
    {
        m_Reel->PrizeIcons()[i_Index]->Image->SetSprite(i_Symbol.Icon);
    }
    // Runs until the reel has locked and eased onto the centre line (at most ten seconds).
    void RunUntilLocked()
    {
        for (int frame = 0; frame < 600 && m_Reel->RewardIcon() == nullptr; ++frame)
            m_Scene.RunFrames(1);
        m_Scene.RunFrames(60);
    }

    SlotTestAssets m_Assets;
    OrvaneSDKSlim::Tests::FrameworkTestScene m_Scene;
    SlotLine* m_Reel = nullptr;
    std::vector<PrizeData> m_Prizes;
};

class SlotLineTest : public ::testing::Test, protected ReelScene
{
};

TEST_F(SlotLineTest, InitPutsIconZeroOnTheCentreLineAndSpacesTheIconsDownwardWrappingToTheTop)
{
    ASSERT_EQ(m_Reel->PrizeIcons().size(), 10u);
    EXPECT_EQ(m_Reel->State(), SlotLine::eState::WaitStart);
    EXPECT_EQ(m_Reel->Reward(), nullptr);
    // Icons 0-7 go down from the centre line; 8 and 9 wrapped above it, 9 next to come down. The
    // strip is one loop from y0 down to y0 - 11 spacing units, so its two ends are one place.
    const float loop = 11.0f * SlotTestAssets::k_Delta;
    const float expected[] = {0, -1, -2, -3, -4, -5, -6, -7, 2, 1};
    for (std::size_t i = 0; i < 10; ++i)
    {
        const float y = At(i).y;
        EXPECT_LE(y, SlotTestAssets::k_Y0 + 1e-3f) << "icon " << i;
        EXPECT_GE(y, SlotTestAssets::k_Y0 - loop - 1e-3f) << "icon " << i;
        const float offset = std::fmod(y - expected[i] * k_Spacing + 2.0f * loop, loop);
        EXPECT_NEAR(std::min(offset, loop - offset), 0.0f, 1e-3f) << "icon " << i << " at " << y;
    }
}

TEST_F(SlotLineTest, InitPlacesEverySymbolOnTheStrip)
{
    for (int build = 0; build < 20; ++build)
    {
        m_Reel->Init(m_Prizes);
        std::set<std::string> shown;
        for (const Engine::Ref<SlotPrizeIcon>& icon : m_Reel->PrizeIcons())
            shown.insert(icon->Image->GetSprite().Path());
        EXPECT_EQ(shown.size(), 3u) << "build " << build;
        // Each icon takes its image's own size.
        const Engine::Image& first = *m_Reel->PrizeIcons()[0]->Image.Get();
        EXPECT_EQ(first.GetComponent<Engine::RectTransform>()->SizeDelta(), first.GetSprite()->Size());
    }
}

TEST_F(SlotLineTest, IconsBendTowardTheStripsSideAndFlattenAwayFromTheCentre)
{
    // (icon, y): 0 at 0, 1 at -110, 3 at -330 = -y0, 7 at -770, 8 at 220.
    struct Case
    {
        std::size_t Icon;
        float X;
        float ScaleY;
    };
    const float x0 = SlotTestAssets::k_X0;
    const Case cases[] = {
        {0, 0.0f, 1.0f}, {1, x0 * (1.0f / 9.0f), 1.0f - 0.5f * 0.05f}, {3, x0, 0.5f},
        {7, x0, 0.5f},   {8, x0 * (4.0f / 9.0f), 1.0f - 0.5f * 0.6f},
    };
    for (const Case& c : cases)
    {
        EXPECT_NEAR(At(c.Icon).x, c.X, 1e-3f) << "icon " << c.Icon;
        EXPECT_NEAR(ScaleY(c.Icon), c.ScaleY, 1e-3f) << "icon " << c.Icon;
    }
}

TEST_F(SlotLineTest, ARunningReelScrollsAtItsSpeedAndWraps)
{
    m_Reel->StartRun();
    EXPECT_EQ(m_Reel->State(), SlotLine::eState::Run);
    EXPECT_FLOAT_EQ(m_Reel->VelocityNow(), 0.25f); // reel 0's speed
    const float start = m_Reel->Progress();
    m_Scene.RunFrames(60);
    EXPECT_NEAR(m_Reel->Progress(), start + 0.25f, 1e-3f);
    m_Scene.RunFrames(240);
    EXPECT_NEAR(m_Reel->Progress(), start + 0.25f, 1e-3f); // a whole turn later
    for (std::size_t i = 0; i < 10; ++i)
    {
        EXPECT_LE(At(i).y, SlotTestAssets::k_Y0 + 1e-3f);
        EXPECT_GE(At(i).y, SlotTestAssets::k_Y0 - 11.0f * SlotTestAssets::k_Delta - 1e-3f);
    }
    EXPECT_EQ(m_Reel->Reward(), nullptr);
}

TEST(SlotLineLockTest, TheLockFallsOnTheFirstIconOfTheTypeToReachTheCentreNotOnlyOnTheFedOne)
{
    // A hard stop feeds at once, while icon 9 is still above the centre line.
    ReelScene scene(R"({"SettingsData": {"SlotMachine": {"TypeStop": "Hard"}}})");
    SlotLine* const reel = scene.m_Reel;
    const std::vector<PrizeData>& prizes = scene.m_Prizes;
    for (std::size_t i = 0; i < 10; ++i)
        scene.Show(i, prizes[1]);
    scene.Show(9, prizes[0]); // the next icon to come down, below the top one that gets fed
    reel->StartRun();
    reel->Stop(prizes[0]);
    scene.RunUntilLocked();
    ASSERT_NE(reel->RewardIcon(), nullptr);
    EXPECT_EQ(reel->RewardIcon(), reel->PrizeIcons()[9].Get());
    EXPECT_EQ(reel->Reward()->Name, "Coins");
}

class SlotLineStopTest : public ::testing::TestWithParam<std::tuple<const char*, int>>
{
};

TEST_P(SlotLineStopTest, TheReelStopsOnTheRequestedTypeExactlyOnTheCentreLine)
{
    const auto [typeStop, symbol] = GetParam();
    ReelScene reel(std::string(R"({"SettingsData": {"SlotMachine": {"TypeStop": ")") + typeStop + "\"}}}");
    reel.m_Reel->StartRun();
    reel.m_Scene.RunFrames(37);
    reel.m_Reel->Stop(reel.m_Prizes[static_cast<std::size_t>(symbol)]);
    reel.RunUntilLocked();

    ASSERT_NE(reel.m_Reel->RewardIcon(), nullptr);
    EXPECT_EQ(reel.m_Reel->State(), SlotLine::eState::Stop);
    EXPECT_EQ(reel.m_Reel->Reward()->Prize, reel.m_Prizes[static_cast<std::size_t>(symbol)].Prize);
    EXPECT_NEAR(ReelScene::At(*reel.m_Reel->RewardIcon()).y, 0.0f, 1e-2f);
    EXPECT_NEAR(ReelScene::At(*reel.m_Reel->RewardIcon()).x, 0.0f, 1e-2f);
    if (std::string(typeStop) == "Hard")
        EXPECT_GE(reel.m_Reel->LastLockSeconds(), 0.2f);
    else
        EXPECT_FLOAT_EQ(reel.m_Reel->VelocityNow(), 0.25f); // the slow stop's speed
    // Locked, the reel no longer scrolls.
    const float progress = reel.m_Reel->Progress();
    reel.m_Scene.RunFrames(30);
    EXPECT_FLOAT_EQ(reel.m_Reel->Progress(), progress);
}

INSTANTIATE_TEST_SUITE_P(SlowAndHard, SlotLineStopTest,
                         ::testing::Combine(::testing::Values("Slow", "Hard"), ::testing::Values(0, 1, 2)));

} // namespace
} // namespace Lumo::Game::UI::Tests
