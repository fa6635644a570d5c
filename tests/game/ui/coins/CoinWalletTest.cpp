/*
 * Follows coins from a credit or a picked-up gem to the stored balance and the HUD counter.
 * Credits reach the wallet directly through AddCoin, or through icons that fly to the counter and
 * credit their count on landing. The fixture writes the templates and settings, records the
 * wallet's announcements, and BuildCounter creates the hierarchy that the lookup helpers search,
 * so it must run before them. Tests then move time on with Frames and Seconds and compare the
 * balance, icons, messages and counter position.
 */
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/WorldText.h"
#include "framework/core/FrameworkCoreTypes.h"
#include "framework/core/GameManagerBase.h"
#include "framework/core/StorageManager.h"
#include "framework/ui/collectables/CollectableEarnMessage.h"
#include "framework/ui/collectables/CollectableTypes.h"
#include "game/data/GameConfigDev.h"
#include "game/managers/CoinManager.h"
#include "game/objects/Gem.h"
#include "game/ui/coins/CoinCountPositionController.h"
#include "game/ui/coins/CoinEarnIcon.h"
#include "tests/game/ui/hud/HudTestScene.h"

#include <gtest/gtest.h>
#include <utility>
#include <vector>

namespace Lumo::Game::UI::Tests
{
namespace
{

using Managers::CoinManager;
using OrvaneSDKSlim::GameManagerV1::GameManagerBase;

// A HUD coin counter with a spawner and a flash copy, a camera looking down +z at gems, and a record
// of every wallet announcement as (balance, added).
class CoinWalletTest : public HudTestScene
{
protected:
    CoinWalletTest()
    {
        // The component types are registered and the templates and settings written before a test
        // builds its scene, since that JSON refers to both by name and path.
        OrvaneSDKSlim::RegisterFrameworkCoreTypes();
        OrvaneSDKSlim::RegisterFrameworkCollectableTypes();
        m_Assets.Write("templates/CoinIcon.json",
                       R"({"name": "CoinIcon", "components": [{"type": "RectTransform"},
            {"type": "Image"}, {"type": "CoinEarnIcon"}]})");
        m_Assets.Write("templates/Flash.json", R"({"name": "Flash"})");
        m_Assets.Write("templates/Message.json", R"({"name": "Message", "components": [
            {"type": "CollectableEarnMessage"}], "children": [
            {"name": "Text", "components": [{"type": "WorldText", "fields": {"m_Text": "+{0}"}}]}]})");
        // Min and Max are equal, so a gem's icon flies for exactly 0.5 s and a test can look just
        // before and just after the landing.
        m_Assets.Write("config/GameConfigDev.json",
                       R"({"CoinEarn": {"CoinEarnIconTemplate": "templates/CoinIcon.json",
            "TimePickup": {"Min": 0.5, "Max": 0.5}}})");
        // The three times add up to 0.4 s before an icon heads for the counter; MoveUp and
        // VelocityToEarn then decide how long the rest takes.
        UseConfig(
            R"({"SettingsData": {"ClaimAnimationV4": {"TimeScaleStart": 0.1, "MoveUp": 30, "MoveUpTime": 0.2,
            "TimeScaleMin": 0.1, "VelocityToEarn": 500}}})");
        CoinManager::CoinPickUpListeners.Add(this, [this](std::int32_t i_Count, std::int32_t i_Add)
                                             { Announced.emplace_back(i_Count, i_Add); });
        Engine::GameObject& camera = Scene().CreateGameObject("Camera");
        camera.SetTag("MainCamera");
        camera.AddComponent<Engine::Camera>();
    }
    // The listener captures this and sits in a list shared through the class, so leaving it there
    // would let a later credit call into a destroyed fixture.
    ~CoinWalletTest() override { CoinManager::CoinPickUpListeners.RemoveAll(this); }

    // Fields refer to other objects by path, such as "Counter/Flashes", so renaming an object here
    // means changing those fields too. Flash copies gather under Flashes, and flying icons under
    // Spawner.
    void BuildCounter()
    {
        Build(
            R"({"name": "UI", "components": [{"type": "RectTransform", "fields": {"m_SizeDelta": [540, 960]}},
            {"type": "Canvas"}], "children": [
          {"name": "Pools", "components": [{"type": "PoolManager", "fields": {"PoolItemsDefinition": {
            "keys": ["CollectableEarnMessage"], "values": [{"ItemTemplate": "templates/Message.json"}]}}}]},
          {"name": "Centre", "components": [{"type": "RectTransform"}]},
          {"name": "Right", "components": [{"type": "RectTransform", "fields": {"m_AnchoredPosition": [200, 400]}}]},
          {"name": "Counter", "components": [{"type": "RectTransform"},
              {"type": "CoinCountPositionController", "fields": {"m_Root": "Counter", "m_Centre": "Centre",
                "m_Right": "Right"}}], "children": [
            {"name": "Text", "components": [{"type": "RectTransform"}, {"type": "Text"}, {"type": "CoinCountText",
              "fields": {"m_Animation": {"Time": 0.1, "Scale": 1.5},
                         "m_IconAnimationData": {"Template": "templates/Flash.json", "Parent": "Counter/Flashes"}}}]},
            {"name": "Flashes"},
            {"name": "Spawner", "components": [{"type": "RectTransform"}, {"type": "CoinEarnSpawner"},
              {"type": "GemEarnMessage"}]}]}]})");
    }

    void PickUpGem(std::int32_t i_Count)
    {
        Engine::GameObject& gem = Scene().CreateGameObject("Gem");
        // Off the origin on all three axes, so a message that ignored the gem's position would be
        // noticed.
        gem.GetTransform().SetPosition({1.0f, 0.5f, 6.0f});
        gem.AddComponent<Objects::Gem>().SetCount(i_Count);
        gem.GetComponent<Objects::Gem>()->StartPickup();
    }

    // The counter moves between the anchors, so it is found by its component.
    Engine::GameObject& Counter()
    {
        return Scene().FindObjectOfType<CoinCountPositionController>(true)->GetGameObject();
    }
    Engine::GameObject& InCounter(std::string_view i_Path)
    {
        return Counter().GetTransform().Find(i_Path)->GetGameObject();
    }

    std::string CounterText() { return InCounter("Text").GetComponent<Engine::Text>()->GetText(); }
    float CounterScale() { return InCounter("Text").GetTransform().LocalScale().x; }
    std::size_t Flashes() { return InCounter("Flashes").GetTransform().ChildCount(); }
    // Counts active children only: a landed icon stays under the spawner as an inactive child,
    // where ChildCount still includes it.
    std::size_t FlyingIcons()
    {
        std::size_t flying = 0;
        for (const Engine::Transform* const child : InCounter("Spawner").GetTransform().Children())
            flying += child->GetGameObject().ActiveSelf() ? 1 : 0;
        return flying;
    }

    std::vector<const OrvaneSDKSlim::CollectableEarnMessage*> ShownMessages()
    {
        std::vector<const OrvaneSDKSlim::CollectableEarnMessage*> shown;
        for (const auto* const message : Scene().FindObjectsOfType<OrvaneSDKSlim::CollectableEarnMessage>())
            if (message->IsShowing())
                shown.push_back(message);
        return shown;
    }

    std::vector<std::pair<std::int32_t, std::int32_t>> Announced;
};

TEST_F(CoinWalletTest, TheWalletStoresEveryChangeAndSpendingTheWholeBalanceLeavesZero)
{
    CoinManager& wallet = CoinManager::Instance();
    // Adding zero still announces the balance, which gives the first {0, 0} entry.
    wallet.AddCoin(0);
    wallet.AddCoin(25);
    // CoinPickUp credits a single coin: 25 + 1 = 26, announced as {26, 1}.
    wallet.CoinPickUp();
    // With 26 coins, 26 can be spent, 27 is too much and a negative price is refused.
    ASSERT_TRUE(wallet.CanSpend(26));
    EXPECT_FALSE(wallet.CanSpend(27));
    EXPECT_FALSE(wallet.CanSpend(-1));
    wallet.AddCoin(-26);
    EXPECT_EQ(wallet.CoinCount(), 0);
    EXPECT_FALSE(wallet.CanSpend(1)) << "a caller that checks never takes the balance below 0";
    EXPECT_EQ(Announced,
              (std::vector<std::pair<std::int32_t, std::int32_t>>{{0, 0}, {25, 25}, {26, 1}, {0, -26}}));

    wallet.AddCoin(40);
    // The 40 must come back from storage after the restart, so AddCoin has to have saved it
    // without a separate call.
    m_Scene.Restart();
    EXPECT_EQ(OrvaneSDKSlim::StorageManager::Instance()->CoinCount(), 40)
        << "stored at once, under CoinCount";
}

TEST_F(CoinWalletTest, OnlyCreditsPulseTheCounterAndCloseCreditsSpawnOneCopy)
{
    // Set before the counter exists, so the "100" cannot come from a change announced to it.
    CoinManager::Instance().SetCoinCount(100);
    BuildCounter();
    EXPECT_EQ(CounterText(), "100") << "shown when enabled";

    // 100 + 0 - 30 = 70: the text follows both changes, but neither is a credit, so there is no
    // pulse and no flash copy.
    CoinManager::Instance().AddCoin(0);
    CoinManager::Instance().AddCoin(-30);
    Frames(3);
    EXPECT_EQ(CounterText(), "70");
    EXPECT_FLOAT_EQ(CounterScale(), 1.0f) << "a refresh and a purchase do not pulse";
    EXPECT_EQ(Flashes(), 0u);

    Seconds(0.1f); // past the first spawn window of the game clock
    CoinManager::Instance().AddCoin(5);
    Frames(2);
    CoinManager::Instance().AddCoin(5); // 1/30 s later
    EXPECT_EQ(CounterText(), "80");
    EXPECT_EQ(Flashes(), 1u) << "credits within 0.075 s spawn one copy";
    // Three frames are 0.05 s, half of the pulse's 0.1 s Time, so the text is still enlarged.
    Frames(3);
    EXPECT_GT(CounterScale(), 1.0f) << "the second pulse restarted the first";
    // Long enough for the pulse to end and for the 0.075 s window to pass, so the next credit adds
    // a second flash copy.
    Seconds(0.3f);
    EXPECT_FLOAT_EQ(CounterScale(), 1.0f);
    CoinManager::Instance().AddCoin(5);
    EXPECT_EQ(Flashes(), 2u);
}

TEST_F(CoinWalletTest, AGemFliesOneIconOnRealTimeThatCreditsItsWholeCount)
{
    BuildCounter();
    Frames(1);
    // At a tenth of normal speed a 0.5 s flight on the game clock would last 5 s, so landing
    // within 0.55 s shows that the icon uses real time.
    Engine::Time::SetTimeScale(0.1f);
    PickUpGem(5);
    EXPECT_EQ(FlyingIcons(), 1u);
    Seconds(0.4f);
    EXPECT_EQ(CoinManager::Instance().CoinCount(), 0) << "still flying after 0.4 s of real time";
    Seconds(0.15f);
    EXPECT_EQ(CoinManager::Instance().CoinCount(), 5) << "landed after 0.5 s of real time in slow motion";
    // The last announcement adds 5 at once; five separate landings would have ended with {5, 1}.
    EXPECT_EQ(Announced.back(), (std::pair<std::int32_t, std::int32_t>{5, 5})) << "one landing";
    EXPECT_EQ(FlyingIcons(), 0u) << "parked for the next gem";

    PickUpGem(1);
    Seconds(0.6f);
    EXPECT_EQ(InCounter("Spawner").GetTransform().ChildCount(), 1u) << "the parked icon was reused";
    EXPECT_EQ(CoinManager::Instance().CoinCount(), 6);

    // With the spawner inactive the gem's 3 coins are not credited later either: the balance stays
    // at 6.
    InCounter("Spawner").SetActive(false);
    PickUpGem(3);
    Seconds(0.6f);
    EXPECT_EQ(CoinManager::Instance().CoinCount(), 6) << "an inactive spawner drops the pick-up";
}

// The message only shows what the icon will credit; it rises from the gem and goes back to its pool.
TEST_F(CoinWalletTest, ACollectedGemShowsItsCountRisingWhereItWas)
{
    BuildCounter();
    Frames(1);
    PickUpGem(5);
    std::vector<const OrvaneSDKSlim::CollectableEarnMessage*> shown = ShownMessages();
    ASSERT_EQ(shown.size(), 1u);
    // This reference is used again after the message has gone back to its pool, which works
    // because a pooled object is deactivated and not destroyed.
    const Engine::Transform& message = shown[0]->GetTransform();
    EXPECT_EQ(message.Find("Text")->GetGameObject().GetComponent<Engine::WorldText>()->GetText(), "+5");
    Seconds(0.3f);
    // Only the height changes: x and z keep the gem's 1 and 6 while y climbs from 0.5.
    EXPECT_FLOAT_EQ(message.Position().x, 1.0f);
    EXPECT_FLOAT_EQ(message.Position().z, 6.0f);
    EXPECT_GT(message.Position().y, 0.5f) << "rising from the gem";
    Seconds(0.3f);
    // 0.6 s have passed, so the 0.5 s flight is over; a balance of 10 would mean that the message
    // had credited the coins as well.
    EXPECT_EQ(CoinManager::Instance().CoinCount(), 5) << "credited by the icon alone";

    InCounter("Spawner").SetActive(false);
    PickUpGem(3);
    // The one message still showing belongs to the first gem.
    EXPECT_EQ(ShownMessages().size(), 1u) << "no message for a dropped pick-up";
    Seconds(1.5f);
    EXPECT_TRUE(ShownMessages().empty());
    EXPECT_FALSE(message.GetGameObject().ActiveSelf()) << "back in its pool";
}

TEST_F(CoinWalletTest, RewardIconsLandWhenTheyReturnAndAResetLosesOnlyThoseInFlight)
{
    BuildCounter();
    Frames(1);
    Engine::Transform& spawner = InCounter("Spawner").GetTransform();
    const Engine::TemplateRef<>& icon = Data::GameConfigDev::Instance()->CoinEarn.CoinEarnIconTemplate;
    std::vector<float> lands;
    for (int i = 0; i < 3; ++i)
    {
        // Three icons start at heights 0, 30 and 60 and carry 10 coins each. ClaimV4Animation
        // returns the seconds until its icon lands, which the test uses as its timetable.
        CoinEarnIcon* const coin = CoinEarnIcon::Take(spawner, icon);
        ASSERT_NE(coin, nullptr);
        coin->RootRectTransform->SetAnchoredPosition({40.0f, 30.0f * static_cast<float>(i)});
        lands.push_back(coin->ClaimV4Animation(10));
    }
    // 0.1 + 0.2 + 0.1 growing, hopping and shrinking, then the distance from the hop's top at 500/s.
    EXPECT_FLOAT_EQ(lands[0], 0.4f + 50.0f / 500.0f);
    // The 30-unit hop takes the third icon from (40, 60) to (40, 90), about 98.5 from the target,
    // so it lands after about 0.6 s. The first hops to (40, 30), 50 away, and lands after 0.5 s.
    EXPECT_FLOAT_EQ(lands[2], 0.4f + std::hypot(40.0f, 90.0f) / 500.0f);
    // At 0.51 s only the first icon is down. The second flies about 72.1 units and lands near 0.54
    // s, so a much larger margin would let it credit too.
    Seconds(lands[0] + 0.01f);
    EXPECT_EQ(CoinManager::Instance().CoinCount(), 10) << "the first icon has landed when its time is up";
    // The reset drops the two icons in flight and their 20 coins; the extra second gives them time
    // to land if they had survived.
    GameManagerBase::OnGameReset.Invoke();
    Seconds(1.0f);
    EXPECT_EQ(CoinManager::Instance().CoinCount(), 10)
        << "the icons still flying were lost, the landed one kept";
    EXPECT_EQ(FlyingIcons(), 0u);
}

TEST_F(CoinWalletTest, TheCounterSitsRightDuringPlayAndCentredOtherwise)
{
    BuildCounter();
    Engine::Transform& counter = Counter().GetTransform();
    EXPECT_EQ(counter.Parent(), &Object("Centre").GetTransform());
    // The game's canvas pass lays the anchors out every frame; this scene has none, so ask.
    EXPECT_EQ(Object("Right").GetComponent<Engine::RectTransform>()->AnchoredPosition(), glm::vec2(200, 400));
    // The parent changes at once, but the counter keeps an offset from its new anchor that shrinks
    // to zero over k_MoveTime.
    GameManagerBase::OnLevelStarted.Invoke();
    EXPECT_EQ(counter.Parent(), &Object("Right").GetTransform());
    Frames(2);
    EXPECT_GT(glm::length(Counter().GetComponent<Engine::RectTransform>()->AnchoredPosition()), 1.0f)
        << "sliding";
    Seconds(CoinCountPositionController::k_MoveTime);
    EXPECT_EQ(Counter().GetComponent<Engine::RectTransform>()->AnchoredPosition(), glm::vec2(0.0f));
    // Here both the parent and the position are checked without running a frame, since a reset
    // does not slide.
    GameManagerBase::OnGameReset.Invoke();
    EXPECT_EQ(counter.Parent(), &Object("Centre").GetTransform());
    EXPECT_EQ(Counter().GetComponent<Engine::RectTransform>()->AnchoredPosition(), glm::vec2(0.0f))
        << "a reset jumps";
}

} // namespace
} // namespace Lumo::Game::UI::Tests
