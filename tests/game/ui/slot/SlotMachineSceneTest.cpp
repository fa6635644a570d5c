/*
 * Plays the slot machine in the booted interface scene the way a player would: a test sets the
 * odds, taps parts by their path and runs frames until the machine reaches the expected state. The
 * fixture shares three things with the game: the global slot settings, the coin wallet and a clock
 * that returns m_Now. Cooldown time therefore passes only when a test adds to m_Now, however many
 * frames it runs. A pull goes from the lever to the spin, then to a prize window or straight to
 * the one-more offer, and the checks look at wallet, timer, price and visible parts at those
 * stops.
 */
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "framework/ads/AdsManager.h"
#include "game/data/GameConfig.h"
#include "game/managers/CoinManager.h"
#include "game/managers/SlotMachineManager.h"
#include "game/ui/slot/OneMoreController.h"
#include "game/ui/slot/SlotLight.h"
#include "game/ui/slot/SlotLine.h"
#include "game/ui/slot/SlotMachineV2.h"
#include "tests/game/ui/InterfaceScene.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>

namespace Lumo::Game::UI::Tests
{
namespace
{

using eState = SlotMachineV2::eState;
using Managers::CoinManager;
using Managers::SlotMachineManager;

// In milliseconds: moving the clock by 250'000 leaves 50 s of the 300 s cooldown.
constexpr std::int64_t k_Now = 1'800'000'000'000;
constexpr std::string_view k_Machine = "SlotMachine/SafeArea/Machine";

// The shipped scene on a phone screen, the machine's settings and the free-pull clock in the
// test's hands.
class SlotMachineSceneTest : public InterfaceSceneTest
{
protected:
    // Each test starts from a scene already booted without dummy ads; one that needs them calls
    // Start(true) again.
    SlotMachineSceneTest() { Start(); }
    // Boots the scene (again), with dummy ads when asked; they answer once the mediation started.
    void Start(const bool i_DummyAds = false)
    {
        m_BootWithDummyAds = i_DummyAds;
        Boot(1080, 1920);
        // The lambda reads m_Now on every call, so a change to the member reaches the manager
        // without setting the clock again.
        SlotMachineManager::Instance()->SetClock([this] { return m_Now; });
        // RunUntil counts 900 frames as 15 s, so half a second is 30 frames.
        Settings().DelayNoThanks = 0.5f;
        RunUntilOpen();
        // Without dummy ads the condition fails at once and no frame runs here; with them the wait
        // ends after 300 frames at the latest.
        for (int frame = 0; frame < 300 && i_DummyAds && !OrvaneSDKSlim::AdsManager::Instance()->IsInit;
             ++frame)
            Run();
    }
    // The forced flag is static and would otherwise carry over into the next test's boot.
    ~SlotMachineSceneTest() override { OrvaneSDKSlim::AdsManagerBase::SetDummyAdsForced(false); }

    static Data::SlotMachineData& Settings()
    {
        return Data::GameConfig::Instance()->SettingsData.SlotMachine;
    }
    // The three numbers are weights, so a prize with weight 0 has no share in the draw: 0, 1, 0
    // can only pay a weapon. The chance of 1 makes the pull itself a win.
    static void WinOnly(std::int32_t i_Coin, std::int32_t i_Weapon, std::int32_t i_Skin)
    {
        Settings().Win.Chance.Chance = 1.0f;
        Settings().Win.CoinChance = i_Coin;
        Settings().Win.WeaponChance = i_Weapon;
        Settings().Win.SkinChance = i_Skin;
    }
    // Stays in force for later pulls until WinOnly sets the chance back to 1.
    static void LoseOnly() { Settings().Win.Chance.Chance = -1.0f; }

    // An object below the screens' parent, switched off or not.
    Engine::GameObject& Screens(std::string_view i_Path) const
    {
        Engine::Transform* const found = Object("ScreensCanvas/Screens").GetTransform().Find(i_Path);
        EXPECT_NE(found, nullptr) << i_Path;
        return found->GetGameObject();
    }
    Engine::GameObject& Part(std::string_view i_Path) const
    {
        return Screens(std::string(k_Machine) + "/" + std::string(i_Path));
    }
    bool Shown(std::string_view i_Path) const { return Part(i_Path).ActiveInHierarchy(); }
    void TapPart(std::string_view i_Path)
    {
        // ASSERT leaves only this helper: the tap is skipped and the failure recorded, but the
        // calling test goes on.
        ASSERT_TRUE(Shown(i_Path)) << i_Path;
        Tap(Part(i_Path).GetComponent<Engine::RectTransform>()->ScreenBounds().Center());
    }
    SlotMachineV2& Machine() const { return *Screens(k_Machine).GetComponent<SlotMachineV2>(); }
    OneMoreController& Offer() const { return *Part("OneMore").GetComponent<OneMoreController>(); }
    std::string Price() const
    {
        return Part("OneMore/OneMoreCoins/Price").GetComponent<Engine::Text>()->GetText();
    }
    bool BadgeShown() const { return Screens("Welcome/Root/SafeArea/SlotButton/Badge").ActiveSelf(); }
    // The hold factor every bulb of the machine has; -1 when they differ.
    float LightScale() const
    {
        const std::vector<SlotLight*> lights = Screens(k_Machine).GetComponentsInChildren<SlotLight>(true);
        EXPECT_FALSE(lights.empty());
        for (const SlotLight* const light : lights)
            if (light->TimeScale != lights.front()->TimeScale)
                return -1.0f;
        return lights.front()->TimeScale;
    }
    static std::int32_t Wallet() { return CoinManager::Instance().CoinCount(); }

    // Runs until the machine is in the state (at most 15 s).
    void RunUntil(eState i_State)
    {
        // The state is looked at before the first frame, so a machine already in the wanted state
        // passes without waiting. Callers first do what makes it leave that state, such as tapping
        // the lever.
        for (int frame = 0; frame < 900 && Machine().State() != i_State; ++frame)
            Run();
        ASSERT_EQ(Machine().State(), i_State);
        Run(40); // its buttons' show animations
    }
    void OpenMachine()
    {
        Tap(Screens("Welcome/Root/SafeArea/SlotButton")
                .GetComponent<Engine::RectTransform>()
                ->ScreenBounds()
                .Center());
        Run(30);
    }
    // A pull that ends in a loss and the one-more offer.
    void PullAndLose()
    {
        LoseOnly();
        TapPart("Lever");
        RunUntil(eState::ShowOneMore);
    }

    // GoogleTest builds a new fixture for each test, so time moved by one test is not seen by the
    // next.
    std::int64_t m_Now = k_Now;
};

// Follows one free pull from the badge to the closed screen. Coins are paid by the claim, not by
// the win, and the cooldown also begins with the claim.
TEST_F(SlotMachineSceneTest, AFreeWinOfCoinsPaysThePileWhenClaimedAndStartsTheCooldown)
{
    EXPECT_TRUE(BadgeShown());
    OpenMachine();
    EXPECT_TRUE(Screens("SlotMachine").ActiveSelf());
    EXPECT_EQ(Machine().State(), eState::ShowStop);
    EXPECT_TRUE(Shown("Lever"));
    EXPECT_FALSE(Shown("NoThanks")); // a ready free pull is taken before leaving
    // Read before the pull: the amount on the header is the one the claim must pay later.
    const std::int32_t prize = Machine().CoinCount();
    EXPECT_EQ(prize % 50, 0);
    EXPECT_EQ(Part("Machine/Header/Prize").GetComponent<Engine::Text>()->GetText(), std::to_string(prize));

    EXPECT_EQ(LightScale(), SlotMachineV2::k_IdleLightScale);
    WinOnly(1, 0, 0);
    TapPart("Lever");
    EXPECT_EQ(Machine().State(), eState::Spin);
    EXPECT_EQ(LightScale(), SlotMachineV2::k_SpinLightScale);
    RunUntil(eState::ShowPrize);
    EXPECT_EQ(LightScale(), SlotMachineV2::k_IdleLightScale);
    EXPECT_TRUE(Shown("PrizeCoins"));
    EXPECT_FALSE(Shown("Machine"));
    for (const Engine::Ref<SlotLine>& reel : Machine().SlotLines())
        EXPECT_EQ(reel->Reward()->Name, "Coins");
    EXPECT_EQ(Wallet(), 0);
    // A negative count means that no cooldown is running.
    EXPECT_LT(SlotMachineManager::Instance()->TimerSecCount(), 0); // the cooldown waits for the claim

    // Two seconds pass between win and claim. A cooldown begun at the win would show 298 below
    // instead of 300.
    m_Now += 2'000;
    TapPart("PrizeCoins/Panel/ClaimCoins");
    // TapPart requires the button to be visible, so the window has to be still on screen right
    // after the first press.
    TapPart("PrizeCoins/Panel/ClaimCoins"); // a second press pays nothing more
    RunUntil(eState::ShowOneMore);
    EXPECT_EQ(Wallet(), prize);
    EXPECT_FALSE(Shown("PrizeCoins"));
    EXPECT_TRUE(Shown("Machine"));
    EXPECT_TRUE(Shown("OneMore"));
    EXPECT_EQ(Price(), "$100");
    EXPECT_EQ(SlotMachineManager::Instance()->TimerSecCount(), 300);
    EXPECT_FALSE(BadgeShown());

    Run(40);
    TapPart("NoThanks");
    Run(60);
    EXPECT_FALSE(Screens("SlotMachine").ActiveSelf());
}

TEST_F(SlotMachineSceneTest, TheCountdownShowsTheSecondsLeftWhileNoFreePullIsReady)
{
    // The cooldown begins at k_Now; 250 s later 300 - 250 = 50 s are left, which is the text
    // expected below.
    SlotMachineManager::Instance()->InitNewTimer();
    m_Now += 250'000;
    Run(30);
    EXPECT_FALSE(BadgeShown());
    OpenMachine();
    EXPECT_EQ(Machine().State(), eState::ShowOneMore);
    EXPECT_FALSE(Shown("Lever"));
    EXPECT_TRUE(Shown("NextFree"));
    EXPECT_EQ(Part("NextFree/Time").GetComponent<Engine::Text>()->GetText(), "50s");

    // The cooldown runs out while one more is offered: the lever comes back.
    m_Now += 51'000;
    // 250 s and 51 s make 301 s, one second past the cooldown, so the open machine must change
    // state without a tap.
    RunUntil(eState::ShowStop);
    EXPECT_TRUE(Shown("Lever"));
    EXPECT_FALSE(Shown("NextFree"));
    EXPECT_FALSE(Shown("NoThanks"));
}

// The price is 100 times 3 to the power of the pulls bought: 100, 300, 900, then 2700 on offer.
// The three purchases take 1300 coins and leave 3700 in the wallet.
TEST_F(SlotMachineSceneTest, CoinPullsCostTheBaseThenThreeAndNineTimesItUntilTheNextFreePull)
{
    CoinManager::Instance().SetCoinCount(5000);
    OpenMachine();
    PullAndLose(); // the free pull
    EXPECT_EQ(SlotMachineManager::Instance()->TimerSecCount(), 300);
    std::int32_t wallet = 5000;
    // The clock stands still during the loop, so no free pull can become ready and reset the price
    // between purchases.
    for (const std::int32_t price : {100, 300, 900})
    {
        EXPECT_EQ(Price(), "$" + std::to_string(price));
        TapPart("OneMore/OneMoreCoins");
        wallet -= price;
        EXPECT_EQ(Wallet(), wallet);
        RunUntil(eState::ShowStop); // a bought pull offers the lever
        PullAndLose();
        EXPECT_EQ(SlotMachineManager::Instance()->TimerSecCount(), 300); // a bought pull starts no cooldown
    }
    EXPECT_EQ(Price(), "$2700");
    EXPECT_EQ(Offer().Multipler(), 3);

    // The next free pull resets the price.
    m_Now += 301'000;
    RunUntil(eState::ShowStop);
    // The count of bought pulls is back to 0 as soon as the free pull is ready, before the lever
    // is used.
    EXPECT_EQ(Offer().Multipler(), 0);
    PullAndLose();
    EXPECT_EQ(Price(), "$100");
    EXPECT_EQ(Wallet(), wallet);
}

TEST_F(SlotMachineSceneTest, ACoinPullWithoutEnoughCoinsDoesNothing)
{
    // One coin short of the base price of 100.
    CoinManager::Instance().SetCoinCount(99);
    OpenMachine();
    PullAndLose();
    TapPart("OneMore/OneMoreCoins");
    // No state change is expected, so a fixed number of frames gives a wrong one time to appear.
    Run(30);
    EXPECT_EQ(Machine().State(), eState::ShowOneMore);
    EXPECT_EQ(Wallet(), 99);
    EXPECT_EQ(Offer().Multipler(), 0);
}

TEST_F(SlotMachineSceneTest, AVideoPullDoesNotRaiseTheCoinPrice)
{
    // The constructor booted without dummy ads. This second boot comes before the offer type is
    // set.
    Start(true);
    Settings().OneMore.Type = Data::OneMoreControllerData::eType::RV;
    OpenMachine();
    PullAndLose();
    EXPECT_TRUE(Shown("OneMore/OneMoreVideo"));
    EXPECT_FALSE(Shown("OneMore/OneMoreCoins"));
    TapPart("OneMore/OneMoreVideo");
    Run(3);
    ASSERT_TRUE(WatchDummyRewardedVideo());
    RunUntil(eState::ShowStop);
    EXPECT_EQ(Offer().Multipler(), 0);
    EXPECT_EQ(Wallet(), 0);
}

TEST_F(SlotMachineSceneTest, ASkinOrWeaponWinOpensAndWearsTheSkin)
{
    Data::GameConfig& config = *Data::GameConfig::Instance();
    // Two entries: one with price -1 and one costing 500, which only the win can open here.
    config.SkinsData.SkinsPlayer.m_Skins.resize(2);
    config.SkinsData.SkinsPlayer.m_Skins[0].Name = "Free";
    config.SkinsData.SkinsPlayer.m_Skins[0].Price = -1;
    config.SkinsData.SkinsPlayer.m_Skins[1].Name = "Ninja";
    config.SkinsData.SkinsPlayer.m_Skins[1].TitleName = "NINJA";
    config.SkinsData.SkinsPlayer.m_Skins[1].Price = 500;
    OpenMachine();
    WinOnly(0, 0, 1);
    TapPart("Lever");
    RunUntil(eState::ShowPrize);
    EXPECT_TRUE(Shown("PrizeSkin"));
    EXPECT_EQ(Part("PrizeSkin/Panel/Name").GetComponent<Engine::Text>()->GetText(), "NINJA");
    // Unlike coins, the skin is granted when the prize window shows, before the claim is pressed.
    EXPECT_TRUE(config.SkinsData.SkinsPlayer.m_Skins[1].IsOpenWithoutTryOnce());
    EXPECT_EQ(config.SkinsData.PlayerName(), "Ninja");
    const Engine::AssetRef<Engine::Sprite> icon =
        Data::SkinsData::GetIcon(Data::SkinsData::eRewardType::Skin, "Ninja");
    EXPECT_FALSE(icon.IsEmpty());
    EXPECT_EQ(Part("PrizeSkin/Panel/Icon").GetComponent<Engine::Image>()->GetSprite().Path(), icon.Path());
    TapPart("PrizeSkin/Panel/ClaimSkin");
    RunUntil(eState::ShowOneMore);

    // With an empty gun catalogue a weapon win grants nothing, and its window still closes.
    config.SkinsData.SkinsGun.m_Skins.clear();
    TapPart("NoThanks");
    Run(60);
    OpenMachine();
    // The claim started a cooldown, so the reopened machine offers one more. Going 301 s ahead
    // brings back the free lever for the second pull.
    m_Now += 301'000;
    RunUntil(eState::ShowStop);
    WinOnly(0, 1, 0);
    TapPart("Lever");
    RunUntil(eState::ShowPrize);
    EXPECT_TRUE(Shown("PrizeWeapon"));
    TapPart("PrizeWeapon/Panel/ClaimWeapon");
    RunUntil(eState::ShowOneMore);
}

} // namespace
} // namespace Lumo::Game::UI::Tests
