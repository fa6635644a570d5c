/*
 * Checks the money rules at the end of a level, from bare arithmetic up to a running scene. The
 * first tests call pure functions for the icon shares, the arrow's segments and the try price. The
 * ledger tests then follow a claim through storage: Begin records the debt, each Credit moves a
 * part of it into the wallet, and SettleInterrupted pays the rest after a restart. The last ones
 * fly a reward through a built ClaimPanel and turn the arrow of the claim button, reading the
 * wallet, the texts and the credited amounts.
 */
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "framework/core/StorageManager.h"
#include "game/data/SettingsData.h"
#include "game/managers/ClaimLedger.h"
#include "game/managers/CoinManager.h"
#include "game/ui/coins/CoinEarnIcon.h"
#include "game/ui/levelend/Button_ClaimMoney_RV_1.h"
#include "game/ui/levelend/ClaimPanel.h"
#include "tests/framework/core/FrameworkTestScene.h"
#include "tests/game/ui/hud/HudTestScene.h"

#include <array>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <map>
#include <optional>

namespace Lumo::Game::UI::Tests
{
namespace
{

using Managers::ClaimLedger;
using Managers::CoinManager;
using OrvaneSDKSlim::Button_ClaimMoney_RV_1;

TEST(ClaimShareTest, EveryIconButTheLastTakesTheNearestShareAHalfGoingToEven)
{
    struct Case
    {
        std::int32_t Coins, Icons, Share, Last;
    };
    // 150 coins in 20 icons are 7.5 each, which goes to the even 8; nineteen of them make 152, so
    // the last icon carries -2. 10 in 4 are 2.5 each, which goes to 2 and leaves 4 for the last.
    // No icons at all counts as one.
    for (const Case& c : {Case{500, 20, 25, 25}, Case{150, 20, 8, -2}, Case{150, 10, 15, 15},
                          Case{10, 4, 2, 4}, Case{14, 4, 4, 2}, Case{7, 1, 7, 7}, Case{3, 0, 3, 3}})
    {
        SCOPED_TRACE(::testing::Message() << c.Coins << " in " << c.Icons);
        const std::int32_t share = ClaimPanel::ShareOfOneIcon(c.Coins, c.Icons);
        EXPECT_EQ(share, c.Share);
        EXPECT_EQ(c.Coins - share * (std::max(c.Icons, 1) - 1), c.Last);
    }
}

TEST(ClaimArrowTest, TheArrowsAngleMapsIntoASegmentByItsBorders)
{
    // Six falling borders bound five segments, segment i lying between border i and border i + 1.
    constexpr std::array<float, 6> borders{90.0f, 54.0f, 18.0f, -18.0f, -54.0f, -90.0f};
    struct Case
    {
        float Degrees;
        std::optional<std::int32_t> Segment;
    };
    // Angles come in as 0 to 360 and are mapped to signed ones: 350 becomes -10 and lands between
    // 18 and -18, segment 2. A border shared by two segments belongs to the upper one, so 54 is
    // still in segment 0 and 53.9 is in segment 1; 270 becomes -90, the closing border of segment
    // 4.
    for (const Case& c :
         {Case{30.0f, 1}, Case{350.0f, 2}, Case{90.0f, 0}, Case{54.0f, 0}, Case{53.9f, 1}, Case{270.0f, 4},
          Case{180.0f, std::nullopt}, Case{100.0f, std::nullopt}, Case{250.0f, std::nullopt}})
    {
        SCOPED_TRACE(c.Degrees);
        EXPECT_EQ(Button_ClaimMoney_RV_1::FindSegment(borders, Button_ClaimMoney_RV_1::MapAngle(c.Degrees)),
                  c.Segment);
    }
    // A single border encloses nothing, so no angle can find a segment.
    EXPECT_EQ(Button_ClaimMoney_RV_1::FindSegment(std::array<float, 1>{90.0f}, 0.0f), std::nullopt);
}

TEST(TryOncePriceTest, TheTryCostsTheNearestTenInSinglePrecisionAHalfGoingToEven)
{
    Data::TryOnceData tryOnce;
    tryOnce.Cost = 0.3f;
    EXPECT_EQ(tryOnce.TryPrice(1000), 300);
    // Single precision matters here: 0.3f is slightly above 0.3, and its product with 150 rounds
    // to exactly 45 as a float. Kept in double it would stay just above 45, and the price would
    // become 50.
    EXPECT_EQ(tryOnce.TryPrice(150), 40) << "4.5 tens go to the even 4";
    EXPECT_EQ(tryOnce.TryPrice(450), 140) << "13.5 tens go to the even 14";
    EXPECT_EQ(tryOnce.TryPrice(0), 0);
    EXPECT_EQ(tryOnce.TryPrice(-1), 0);
    tryOnce.Cost = 0.5f;
    EXPECT_EQ(tryOnce.TryPrice(330), 160);
}

// A claim stopped by a quit or a crash is settled at the next start: the wallet then holds the whole
// reward, never more, and the claim is closed.
TEST(ClaimLedgerTest, AnInterruptedClaimPaysWhatHadNotLandedAtTheNextStartAndNothingTwice)
{
    OrvaneSDKSlim::Tests::FrameworkTestScene scene;
    CoinManager::Instance().SetCoinCount(20);
    ASSERT_TRUE(ClaimLedger::Begin(4, 150));
    for (int icon = 0; icon < 5; ++icon)
        ClaimLedger::Credit(8);
    // Five icons of 8 are 40: the wallet goes from 20 to 60 and 110 of the 150 stay owed.
    EXPECT_EQ(CoinManager::Instance().CoinCount(), 60);
    EXPECT_EQ(ClaimLedger::Left(), 110);

    scene.Restart();
    EXPECT_TRUE(ClaimLedger::IsOpen());
    EXPECT_EQ(ClaimLedger::Level(), 4);
    EXPECT_EQ(ClaimLedger::SettleInterrupted(), 110);
    // 60 plus the 110 settled is 170, the starting 20 plus the whole reward.
    EXPECT_EQ(CoinManager::Instance().CoinCount(), 170);
    EXPECT_FALSE(ClaimLedger::IsOpen());

    scene.Restart();
    EXPECT_EQ(ClaimLedger::SettleInterrupted(), 0);
    ClaimLedger::Credit(8); // an icon landing after its claim was paid
    EXPECT_EQ(CoinManager::Instance().CoinCount(), 170);
}

// Each landing icon stores its credit and what the claim still owes in one transaction, so the two
// always add up to the balance at the claim's start plus the reward.
TEST(ClaimLedgerTest, EveryStoredStepKeepsTheBalanceAndTheRestOwedInStep)
{
    OrvaneSDKSlim::Tests::FrameworkTestScene scene;
    ASSERT_TRUE(ClaimLedger::Begin(2, 150));
    // The owed part runs 142, 134, 126, 128, 120: the negative share takes 2 coins back from the
    // wallet and raises the debt by the same 2, so a check that the debt only falls would be
    // wrong.
    for (const std::int32_t share : {8, 8, 8, -2, 8})
    {
        ClaimLedger::Credit(share);
        // Read from the store and not from the managers, since the stored values are what a
        // restart finds. The wallet starts empty here, so the sum is the reward alone.
        EXPECT_EQ(scene.Store().GetInt("CoinCount") + scene.Store().GetInt(ClaimLedger::LeftKey), 150);
    }
}

// The claim panel's flight as the level-complete screen starts it.
class ClaimPanelTest : public HudTestScene
{
protected:
    ClaimPanelTest()
    {
        // Written before UseConfig, whose reopening of the assets then follows both writes.
        m_Assets.Write(
            "templates/CoinIcon.json",
            R"({"name": "CoinIcon", "components": [{"type": "RectTransform"}, {"type": "CoinEarnIcon"}]})");
        UseConfig(R"({"SettingsData": {"ClaimAnimationV4": {"SpawnCount": 20, "DelaySpawn": 0.02,
            "TimeScaleStart": 0.1, "MoveUp": 30, "MoveUpTime": 0.1, "TimeScaleMin": 0.1, "VelocityToEarn": 2000,
            "DelayAfterEarn": 0.2}}})");
        Build(
            R"({"name": "UI", "components": [{"type": "RectTransform", "fields": {"m_SizeDelta": [540, 960]}},
            {"type": "Canvas"}], "children": [
          {"name": "Target", "components": [{"type": "RectTransform", "fields": {"m_AnchoredPosition": [0, 400]}}]},
          {"name": "Panel", "components": [{"type": "RectTransform"}, {"type": "ClaimPanel", "fields": {
            "m_CoinEarnTemplate": "templates/CoinIcon.json", "m_SpawnPosition": "Panel",
            "m_CoinEarnTargetPosition": "Target", "m_Text": "Panel/Text"}}], "children": [
            {"name": "Text", "components": [{"type": "RectTransform"}, {"type": "Text"}]}]}]})");
        // Counts landings by amount, so the tests can tell twenty credits of 25 from one credit of
        // 500.
        CoinManager::CoinPickUpListeners.Add(this, [this](std::int32_t, std::int32_t i_Add)
                                             { Credits[i_Add] += 1; });
    }
    // The listener list is static and the lambda holds this fixture, so it has to be removed
    // before the fixture goes.
    ~ClaimPanelTest() override { CoinManager::CoinPickUpListeners.RemoveAll(this); }

    ClaimPanel& Panel() { return Screen<ClaimPanel>("Panel"); }

    std::map<std::int32_t, int> Credits; // how many landings credited each amount
};

TEST_F(ClaimPanelTest, TheRewardFliesInEqualSharesAndCreditsItsWholeAmountBeforeTheCallback)
{
    // The second round reuses the same panel and wallet: a finished flight must leave the panel
    // ready for another, and the balance is compared with the one before the round.
    for (const auto& [coins, shares] : {std::pair{500, std::map<std::int32_t, int>{{25, 20}}},
                                        std::pair{150, std::map<std::int32_t, int>{{8, 19}, {-2, 1}}}})
    {
        SCOPED_TRACE(coins);
        Credits.clear();
        const std::int32_t before = CoinManager::Instance().CoinCount();
        int completed = 0;
        ASSERT_TRUE(Panel().StartEarnAnimation(coins, [&completed] { ++completed; }));
        // The text shows the full reward at once, before the icons have landed.
        EXPECT_EQ(Object("Panel/Text").GetComponent<Engine::Text>()->GetText(), std::to_string(coins));
        Seconds(0.3f);
        EXPECT_EQ(completed, 0);
        Seconds(2.0f);
        EXPECT_EQ(completed, 1);
        EXPECT_EQ(Credits, shares);
        EXPECT_EQ(CoinManager::Instance().CoinCount(), before + coins);
    }
}

TEST_F(ClaimPanelTest, AHiddenPanelStartsNothingAndNeverCallsBack)
{
    Object("Panel").SetActive(false);
    int completed = 0;
    // The false result is the only sign of a refusal. A caller that waits for the callback to move
    // the level on must check it, or it would wait forever.
    EXPECT_FALSE(Panel().StartEarnAnimation(150, [&completed] { ++completed; }));
    Seconds(3.0f);
    EXPECT_EQ(completed, 0);
    EXPECT_TRUE(Credits.empty());
}

// The claim arrow picks its multiplier from where it points; outside every segment it keeps the last.
TEST_F(ClaimPanelTest, TheArrowPaysTheMultiplierOfItsSegment)
{
    Build(
        R"({"name": "Claim", "components": [{"type": "RectTransform"}, {"type": "Button_ClaimMoney_RV_1", "fields": {
        "m_MultiplierAngles": [90, 54, 18, -18, -54, -90], "m_RewardArrowTransform": "Arrow",
        "m_AmountText": "Amount"}}], "children": [
      {"name": "Arrow", "components": [{"type": "RectTransform"}]},
      {"name": "Amount", "components": [{"type": "RectTransform"}, {"type": "Text"}]}]})");
    Button_ClaimMoney_RV_1& button = Screen<Button_ClaimMoney_RV_1>("UI");
    Engine::Transform& arrow = Object("Arrow").GetTransform();
    // Turns the arrow about z and picks, returning the multiplier with the text it produced.
    const auto pointAt = [&](const float i_Degrees)
    {
        arrow.SetLocalEulerAngles(glm::vec3(0.0f, 0.0f, i_Degrees));
        button.PickMultiplier();
        return std::pair{button.MoneyMultiplier(), Object("Amount").GetComponent<Engine::Text>()->GetText()};
    };
    EXPECT_EQ(button.MoneyMultiplier(), 2);
    // The multiplier is the segment's index plus 2 and the text is that times 90 coins: 30 degrees
    // is segment 1, so 3 and 270.
    EXPECT_EQ(pointAt(30.0f), (std::pair{3, std::string("270")}));
    EXPECT_EQ(pointAt(350.0f), (std::pair{4, std::string("360")}));
    EXPECT_EQ(pointAt(120.0f), (std::pair{4, std::string("360")})) << "outside every segment";
    EXPECT_EQ(pointAt(80.0f), (std::pair{2, std::string("180")}));
    button.SetCoins(150);
    // The new amount uses the multiplier kept from the last pick, 2 times 150, without another
    // pick.
    EXPECT_EQ(button.ShownAmount(), 300);
}

} // namespace
} // namespace Lumo::Game::UI::Tests
