/*
 * Plays whole collectable flights in a simulated HUD and checks what reaches the player's balance,
 * the texts, the haptics and the completion callback. A sender splits its amount over pooled
 * icons, and each icon credits its share to the storage when it lands. The storage then raises its
 * change events, which the counters follow and the fixture records. Tests build the HUD first,
 * adjust the shared config next and send last. Time passes only through Seconds and Frames, so a
 * test decides how far a flight has got when it looks.
 */
#include "engine/ui/Text.h"
#include "engine/ui/WorldText.h"
#include "framework/audio/HapticManager.h"
#include "framework/core/FrameworkCoreTypes.h"
#include "framework/core/GameManagerBase.h"
#include "framework/core/Managers.h"
#include "framework/core/StorageManager.h"
#include "framework/ui/collectables/CoinContainer.h"
#include "framework/ui/collectables/CoinSender.h"
#include "framework/ui/collectables/CollectableEarnMessage.h"
#include "framework/ui/collectables/CollectableManager.h"
#include "framework/ui/collectables/CollectableSender.h"
#include "framework/ui/collectables/CollectableTypes.h"
#include "framework/ui/collectables/CollectableUpdater.h"
#include "tests/framework/ui/menus/MenuTestScene.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace Lumo::Game::UI::Tests
{
namespace
{

using OrvaneSDKSlim::eCollectableType;
using OrvaneSDKSlim::StorageManager;
using OrvaneSDKSlim::StorageManagerBase;

// A HUD with a collectable counter, an older coin counter, a collectable sender and a coin sender,
// over pools of small icons; every balance change is recorded.
class CollectableSendTest : public MenuTestScene
{
protected:
    // The framework types are registered before any HUD is built, because the templates and the
    // HUD refer to components by type name. The templates are written here too, so that the pools
    // can find them under the paths BuildHud gives.
    CollectableSendTest()
    {
        OrvaneSDKSlim::RegisterFrameworkCoreTypes();
        OrvaneSDKSlim::RegisterFrameworkCollectableTypes();
        m_Config = &OrvaneSDKSlim::Tests::FrameworkTestScene::UseTestConfig();
        m_Assets.Write("templates/Icon.json", R"({"name": "Icon", "components": [{"type": "RectTransform"},
            {"type": "Image"}, {"type": "CollectableUI"}]})");
        m_Assets.Write("templates/Coin.json", R"({"name": "Coin", "components": [{"type": "RectTransform"},
            {"type": "Image"}, {"type": "EarnCoinUI"}]})");
        m_Assets.Write("templates/Message.json", R"({"name": "Message", "components": [
            {"type": "CollectableEarnMessage", "fields": {"m_IsUseTextFormat": false}}], "children": [{"name": "Text", "components": [{"type": "WorldText"}]}]})");
        // The two lists record different things. Changes holds the amount added by each step,
        // while Amounts holds the new total, so three landings may read 2, 2, 3 in one and a
        // growing sum in the other.
        StorageManagerBase::OnCollectableAmountChanged.Add(
            this, [this](eCollectableType, std::int32_t i_Earn, std::int32_t) { Changes.push_back(i_Earn); });
        StorageManagerBase::OnCoinsAmountChanged.Add(this, [this](std::int32_t i_Amount)
                                                     { Amounts.push_back(i_Amount); });
        OrvaneSDKSlim::HapticManager::HapticListeners.Add(
            this, [this](OrvaneSDKSlim::HapticTypes i_Type, bool, bool) { Haptics.push_back(i_Type); });
    }
    // These lists are static and hold lambdas that capture the fixture, so each entry added in the
    // constructor is removed here.
    ~CollectableSendTest() override
    {
        StorageManagerBase::OnCollectableAmountChanged.RemoveAll(this);
        StorageManagerBase::OnCoinsAmountChanged.RemoveAll(this);
        OrvaneSDKSlim::HapticManager::HapticListeners.RemoveAll(this);
    }

    // Builds the whole interface from one JSON text. i_SenderFields is pasted in as the fields
    // object of the collectable sender, so it must be a complete JSON object; "{}" keeps the
    // defaults. The coin sender names its target by path, "HUD/Coins", and the manager names its
    // canvas as "HUD", so renaming those objects means changing these fields as well.
    void BuildHud(std::string_view i_SenderFields)
    {
        Build(std::string(R"({"name": "UI", "children": [
          {"name": "Pools", "components": [{"type": "PoolManager", "fields": {"PoolItemsDefinition": {
            "keys": ["CoinUI", "CollectableUI", "CollectableEarnMessage"],
            "values": [{"ItemTemplate": "templates/Coin.json"}, {"ItemTemplate": "templates/Icon.json"},
                       {"ItemTemplate": "templates/Message.json"}]}}}]},
          {"name": "HUD", "components": [{"type": "RectTransform"}, {"type": "Canvas"}], "children": [
            {"name": "Counter", "components": [{"type": "RectTransform", "fields": {"m_AnchoredPosition": [300, 800]}},
                {"type": "CollectableUpdater"}], "children": [
              {"name": "Collectable Text", "components": [{"type": "RectTransform"}, {"type": "Text"}]},
              {"name": "Collectable Icon", "components": [{"type": "RectTransform"}, {"type": "Image"}]}]},
            {"name": "Coins", "components": [{"type": "RectTransform", "fields": {"m_AnchoredPosition": [-300, 800]}},
                {"type": "CoinUpdater"}], "children": [
              {"name": "CoinText", "components": [{"type": "RectTransform"}, {"type": "Text"}]},
              {"name": "CoinIcon", "components": [{"type": "RectTransform"}, {"type": "Image"}]}]},
            {"name": "Sender", "components": [{"type": "RectTransform"}, {"type": "CollectableSender", "fields": )") +
              std::string(i_SenderFields) + R"(}], "children": [
              {"name": "Collectable Text", "components": [{"type": "RectTransform"}, {"type": "Text"}]},
              {"name": "Collectable Icon", "components": [{"type": "RectTransform"}]}]},
            {"name": "CoinSender", "components": [{"type": "RectTransform"},
                {"type": "CoinSender", "fields": {"m_IsOverrideTarget": true, "m_CoinsTarget": "HUD/Coins",
                  "m_IsUseTextFormat": true, "m_IsDecreaseSendAmount": true}}], "children": [
              {"name": "Coin Text", "components": [{"type": "RectTransform"}, {"type": "Text", "fields": {"m_Text": "x{0}"}}]},
              {"name": "Coin Icon", "components": [{"type": "RectTransform"}]}]}]},
          {"name": "World", "components": [{"type": "CollectableManager", "fields": {"m_HUDCanvas": "HUD"}}]}]})");
    }

    std::int32_t Balance() { return StorageManager::Instance()->GetCollectable(eCollectableType::Coin); }
    // The path must lead to an object with a Text component, since the result is used without a
    // check.
    std::string TextOf(std::string_view i_Path)
    {
        return Object(i_Path).GetComponent<Engine::Text>()->GetText();
    }

    OrvaneSDKSlim::Tests::TestGameConfig* m_Config = nullptr;
    std::vector<std::int32_t> Changes;
    std::vector<std::int32_t> Amounts;
    std::vector<OrvaneSDKSlim::HapticTypes> Haptics;
};

TEST_F(CollectableSendTest, EachIconCreditsItsShareAsItLandsAndTheLastCompletesTheSend)
{
    BuildHud(R"({"m_IsDecreaseSendAmount": true})");
    // Looks up the entry stored under the default key and edits it in place. The sender must not
    // have started yet, as the first icon leaves during Send.
    OrvaneSDKSlim::SendAnimData& data = *m_Config->HUD.AnimationData.SendAnim.Find({});
    data.LinearAnimMode.SendAmount = 3;
    data.LinearAnimMode.DelayBetween = 0.1f;
    auto& sender = Screen<OrvaneSDKSlim::CollectableSender>("HUD/Sender");
    sender.Set(7);
    EXPECT_EQ(TextOf("HUD/Sender/Collectable Text"), "7");
    int completed = 0;
    sender.Send([&] { ++completed; });
    // The amount is split into 2, 2 and 3. The first icon leaves inside Send, so the sender's text
    // drops from 7 to 5 before any frame has run. Nothing has been credited yet: the balance grows
    // on landing.
    EXPECT_EQ(TextOf("HUD/Sender/Collectable Text"), "5") << "the first icon left at once";

    // Long enough for both pauses and the last flight, so the checks below see a finished send.
    Seconds(2.0f);
    EXPECT_EQ(Changes, (std::vector<std::int32_t>{2, 2, 3}));
    EXPECT_EQ(Balance(), 7);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(TextOf("HUD/Sender/Collectable Text"), "0");
    EXPECT_EQ(TextOf("HUD/Counter/Collectable Text"), "7") << "the counter follows the store";
}

TEST_F(CollectableSendTest, LandingsInsideTheCooldownPlayOneHaptic)
{
    BuildHud("{}");
    // Haptics need this switch as well; without it the list would stay empty.
    OrvaneSDKSlim::Managers::Instance()->IsHapticEnabled = true;
    OrvaneSDKSlim::SendAnimData& data = *m_Config->HUD.AnimationData.SendAnim.Find({});
    data.LinearAnimMode.SendAmount = 2;
    // The icons follow each other after 0.02 s, well inside the cool-down of 0.05 s set below, so
    // the second landing comes too early for another pulse.
    data.LinearAnimMode.DelayBetween = 0.02f;
    m_Config->HUD.AnimationData.Haptics.HapticsCooldown = 0.05f;
    auto& sender = Screen<OrvaneSDKSlim::CollectableSender>("HUD/Sender");
    sender.Set(10);
    sender.Send(nullptr);
    Seconds(2.0f);
    // Both shares of 5 arrive, so the cool-down silences only the haptic and never the credit.
    EXPECT_EQ(Balance(), 10);
    EXPECT_EQ(Haptics, (std::vector<OrvaneSDKSlim::HapticTypes>{OrvaneSDKSlim::HapticTypes::Selection}))
        << "the completing landing fell inside the first one's cool-down";
}

TEST_F(CollectableSendTest, AResetWhileIconsFlyKeepsOnlyWhatHasLanded)
{
    BuildHud("{}");
    OrvaneSDKSlim::SendAnimData& data = *m_Config->HUD.AnimationData.SendAnim.Find({});
    data.LinearAnimMode.SendAmount = 5;
    // Five icons worth 10 each leave about half a second apart, which makes 1.3 s fall in the
    // middle of the send: some have landed, others are in the air or still waiting.
    data.LinearAnimMode.DelayBetween = 0.5f;
    auto& sender = Screen<OrvaneSDKSlim::CollectableSender>("HUD/Sender");
    sender.Set(50);
    int completed = 0;
    sender.Send([&] { ++completed; });
    Seconds(1.3f);
    const std::int32_t landed = Balance();
    EXPECT_GT(landed, 0);
    EXPECT_LT(landed, 50);
    EXPECT_EQ(landed % 10, 0) << "whole shares only";
    // The reset must end the send for good: the remaining shares are lost, the balance keeps the
    // landed ones, and the completion callback is not called even though the send had begun.
    OrvaneSDKSlim::GameManagerV1::GameManagerBase::OnGameReset.Invoke();
    Seconds(0.15f);
    EXPECT_EQ(Balance(), landed) << "icons parked in flight credit nothing";
    EXPECT_EQ(completed, 0);
}

TEST_F(CollectableSendTest, ACounterShowsEveryChangeButPlaysIconsOnlyForItsShowMode)
{
    BuildHud("{}");
    // SetCollectable takes the new total, not a difference. The two calls are thus a change of +40
    // and then one of 40 to 10, or -30.
    StorageManager::Instance()->SetCollectable(eCollectableType::Coin, 40);
    EXPECT_EQ(TextOf("HUD/Counter/Collectable Text"), "40");
    StorageManager::Instance()->SetCollectable(eCollectableType::Coin, 10);
    EXPECT_EQ(TextOf("HUD/Counter/Collectable Text"), "10") << "a decrease updates the text";
    Frames(1);
    // Counts the icons parented to the counter's icon object. Both changes happen before the first
    // frame, so the second one meets the routine of the first while it is still running.
    EXPECT_EQ(Object("HUD/Counter/Collectable Icon").GetTransform().ChildCount(), 2u)
        << "the increase's first icon, then one for the filtered decrease (its routine replaced the "
           "increase's)";

    using OrvaneSDKSlim::CollectableUpdater;
    using OrvaneSDKSlim::eShowMode;
    // Returns the signed change if the mode lets it through and 0 otherwise. -30 is filtered out
    // by OnIncreaseAmount but passes Both unchanged, sign included.
    EXPECT_EQ(CollectableUpdater::ShownChange(-30, eShowMode::OnIncreaseAmount), 0);
    EXPECT_EQ(CollectableUpdater::ShownChange(30, eShowMode::OnDecreaseAmount), 0);
    EXPECT_EQ(CollectableUpdater::ShownChange(-30, eShowMode::Both), -30);
    EXPECT_EQ(CollectableUpdater::ShownChange(30, eShowMode::None), 0);
}

TEST_F(CollectableSendTest, TheOlderCoinSenderFliesExactlyItsCoinsIntoTheCoinAmount)
{
    BuildHud("{}");
    // The older sender has its own settings, apart from the SendAnim data used above, and takes
    // its icon count from here.
    m_Config->HUD.EarnObject.EarnObjectUIAnimData.Find({})->LinearMode.CoinsNumber = 4;
    auto& sender = Screen<OrvaneSDKSlim::CoinSender>("HUD/CoinSender");
    sender.SetCoins(90);
    EXPECT_EQ(TextOf("HUD/CoinSender/Coin Text"), "x90");
    int completed = 0;
    sender.SendCoins([&] { ++completed; });
    Seconds(2.0f);
    // 90 / 4 gives 22 for each of the first three coins and 24 for the last. The event carries
    // totals, hence 22, 44, 66 and 90.
    EXPECT_EQ(Amounts, (std::vector<std::int32_t>{22, 44, 66, 90}));
    EXPECT_EQ(completed, 1);
    // The sender counts down as its coins leave. The "x" survives because the template's "x{0}" is
    // kept as the format after the text was first replaced.
    EXPECT_EQ(TextOf("HUD/CoinSender/Coin Text"), "x0");
    EXPECT_EQ(TextOf("HUD/Coins/CoinText"), "90");
}

TEST_F(CollectableSendTest, AnEarnMessageWithoutFormatReadsPlusTheAmountAndGoesBackToThePool)
{
    BuildHud("{}");
    auto* const message = OrvaneSDKSlim::CollectableManager::Instance()->ShowEarnMessage(
        eCollectableType::Coin, 12340, OrvaneSDKSlim::eCollectableEarnMessageAnimType::Default,
        glm::vec3(0, 1, 0));
    // Stops the test here on null, because the lines below dereference the pointer.
    ASSERT_NE(message, nullptr);
    auto* const text = message->GetGameObject()
                           .GetTransform()
                           .Find("Text")
                           ->GetGameObject()
                           .GetComponent<Engine::WorldText>();
    EXPECT_EQ(text->GetText(), "+12340") << "plain, not abbreviated";
    // By now the message has played out. Its object is switched off rather than destroyed, which
    // is why the pointer can still be used to ask for its state.
    Seconds(2.0f);
    EXPECT_FALSE(message->GetGameObject().ActiveSelf());
}

} // namespace
} // namespace Lumo::Game::UI::Tests
