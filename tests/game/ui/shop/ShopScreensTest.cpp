#include "app/harness/SceneLookup.h"
#include "engine/prefs/PreferencesStore.h"
#include "engine/ui/Text.h"
#include "framework/ads/AdsManager.h"
#include "framework/ui/menus/MenuManagerBase.h"
#include "game/characters/CharacterPlayer.h"
#include "game/characters/SkinBase.h"
#include "game/data/GameConfig.h"
#include "game/managers/CoinManager.h"
#include "game/objects/WeaponBase.h"
#include "game/objects/WeaponSkin.h"
#include "game/ui/shop/PlayerSkinContent.h"
#include "game/ui/shop/ShopIconBase.h"
#include "game/ui/shop/ShopScreen.h"
#include "game/ui/shop/SkinPreview.h"
#include "tests/game/ui/InterfaceScene.h"

#include <gmock/gmock.h>

namespace Lumo::Game::UI::Tests
{
namespace
{

using Managers::CoinManager;
using OrvaneSDKSlim::MenuManagerV1::MenuManagerBase;

constexpr const char* k_Page = "ScreensCanvas/Screens/Shop/ShopScreen/Root/SafeArea/PlayerPage";

// The real scene's shop, opened over the waiting level, with the wallet set by the test.
class ShopScreensTest : public InterfaceSceneTest
{
protected:
    // Hidden objects too.
    Engine::GameObject& Object(const std::string& i_Path) const
    {
        Engine::GameObject* const found = App::Sim::FindIncludingInactive(m_Session->GetScene(), i_Path);
        if (found == nullptr)
            throw std::runtime_error("no object " + i_Path);
        return *found;
    }

    ~ShopScreensTest() override { OrvaneSDKSlim::AdsManagerBase::SetDummyAdsForced(false); }

    void OpenShop(const std::int32_t i_Coins, const bool i_DummyAds = false)
    {
        m_BootWithDummyAds = i_DummyAds;
        Boot(540, 960);
        RunUntilOpen();
        // The ads answer requests once their mediation has started.
        for (int frame = 0; frame < 300 && !OrvaneSDKSlim::AdsManager::Instance()->IsInit; ++frame)
            Run();
        CoinManager::Instance().SetCoinCount(i_Coins);
        MenuManagerBase::Instance()->OpenMenuScreen("ShopScreen");
        Run(5);
        ASSERT_TRUE(MenuManagerBase::Instance()->IsScreenOpened("ShopScreen"));
        ASSERT_TRUE(Object(k_Page).ActiveInHierarchy());
    }

    PlayerSkinContent& Page() const { return *Object(k_Page).GetComponent<PlayerSkinContent>(); }
    ShopIconBase& Icon(const std::string& i_Name) const
    {
        return *Object(std::string(k_Page) + "/Grid/" + i_Name).GetComponent<ShopIconBase>();
    }
    // Which of the four looks the icon shows.
    std::string Look(const std::string& i_Name) const
    {
        std::string look;
        for (const char* state : {"Current", "Owned", "Buy", "NoCoins"})
            if (Object(std::string(k_Page) + "/Grid/" + i_Name + "/" + state).ActiveSelf())
                look += state;
        return look;
    }
    bool TryOffered() const { return Object(std::string(k_Page) + "/TryOnce").ActiveSelf(); }
    static Data::SkinsData& Skins() { return Data::GameConfig::Instance()->SkinsData; }
    std::int32_t Stored(std::string_view i_Key) { return m_Session->Prefs().GetInt(i_Key); }
};

TEST_F(ShopScreensTest, IconsFollowTheCatalogueAndShowTheFourLooks)
{
    OpenShop(500);
    const std::vector<ShopIconBase*> icons = Page().Icons();
    ASSERT_EQ(static_cast<int>(icons.size()), Skins().SkinsPlayer.Count());
    for (std::size_t i = 0; i < icons.size(); ++i)
        EXPECT_EQ(icons[i]->EntryName(), Skins().SkinsPlayer.GetSkinData(static_cast<int>(i)).Name);
    EXPECT_EQ(Look("Default"), "Current") << "a fresh install wears the free skin";
    EXPECT_EQ(Look("Agent"), "Buy");
    EXPECT_EQ(Look("Soldier"), "Buy");
    EXPECT_EQ(Look("Ninja"), "NoCoins");
    EXPECT_EQ(Object(std::string(k_Page) + "/Grid/Agent/Buy/Cost").GetComponent<Engine::Text>()->GetText(),
              "$300");
    EXPECT_EQ(Page().SelectedSkinName(), "Default");
}

// Coins earned while the page is open turn a too-expensive icon buyable without reopening it.
TEST_F(ShopScreensTest, EarningCoinsWithThePageOpenMakesAnIconBuyable)
{
    OpenShop(550);
    EXPECT_EQ(Look("Ninja"), "NoCoins");
    CoinManager::Instance().AddCoin(50);
    Run();
    EXPECT_EQ(Look("Ninja"), "Buy");
    CoinManager::Instance().AddCoin(-1);
    Run();
    EXPECT_EQ(Look("Ninja"), "NoCoins");
}

// A purchase spends the price and stores the skin as owned together, and the bought skin is worn.
TEST_F(ShopScreensTest, BuyingSpendsThePriceOwnsAndWearsTheSkin)
{
    OpenShop(700);
    Icon("Soldier").DownBuy();
    Run();
    EXPECT_EQ(CoinManager::Instance().CoinCount(), 250);
    EXPECT_EQ(Stored("SkinsData.PlayerSkin.IsOpenSoldier"), 1);
    EXPECT_EQ(Skins().PlayerName(), "Soldier");
    EXPECT_EQ(Look("Soldier"), "Current");
    EXPECT_EQ(Look("Default"), "Owned");
    EXPECT_EQ(Look("Agent"), "NoCoins") << "the rest no longer covers 300";
    EXPECT_EQ(Page().SelectedSkinName(), "Soldier");

    // Short of the price nothing changes.
    Icon("Ninja").DownBuy();
    EXPECT_EQ(CoinManager::Instance().CoinCount(), 250);
    EXPECT_EQ(Stored("SkinsData.PlayerSkin.IsOpenNinja"), 0);
}

// Tapping a locked skin previews it standing still and offers the try; an owned one dances, is worn
// and hides the offer.
TEST_F(ShopScreensTest, TappingPreviewsAndOnlyAnOwnedSkinIsWorn)
{
    OpenShop(100);
    SkinPreview& preview = *Object(std::string(k_Page) + "/Preview/SkinPreview").GetComponent<SkinPreview>();
    Icon("Chef").DownSelect();
    Run();
    EXPECT_EQ(preview.SkinName(), "Chef");
    EXPECT_FALSE(preview.IsDancing());
    EXPECT_TRUE(TryOffered());
    EXPECT_EQ(Page().TryOnceCost(), 240);
    EXPECT_EQ(Skins().PlayerName(), "Default");
    EXPECT_EQ(Page().SelectedSkinName(), "Chef");

    Icon("Default").DownSelect();
    Run();
    EXPECT_EQ(preview.SkinName(), "Default");
    EXPECT_TRUE(preview.IsDancing());
    EXPECT_FALSE(TryOffered());
    EXPECT_EQ(Skins().PlayerName(), "Default");
}

// A try paid with a video is granted even when the player closes the video early.
TEST_F(ShopScreensTest, AVideoTryClosedEarlyIsGrantedAllTheSame)
{
    OpenShop(1000, true);
    Icon("Agent").DownSelect();
    Page().DownTryOnce();
    Run(3);
    ASSERT_TRUE(WatchDummyRewardedVideo(false));
    EXPECT_EQ(Stored("SkinsData.PlayerSkin.IsTryOnceAgent"), 1);
    EXPECT_EQ(Skins().PlayerName(), "Agent");
    EXPECT_EQ(CoinManager::Instance().CoinCount(), 1000);
}

// A try paid with a video asks for the placement named by the title, underscores for spaces; the
// try is granted and worn. A try paid with coins spends the try price.
TEST_F(ShopScreensTest, TryingOnceGrantsATryForAVideoOrForCoins)
{
    OpenShop(1000, true);
    Icon("Agent").DownSelect();
    Page().DownTryOnce();
    Run(3);
    ASSERT_TRUE(WatchDummyRewardedVideo());
    EXPECT_EQ(OrvaneSDKSlim::AdsManager::Instance()->LastRewardVideoPlacement(),
              "RV_TryOnce_Skin_Secret_Agent");
    EXPECT_EQ(Stored("SkinsData.PlayerSkin.IsTryOnceAgent"), 1);
    EXPECT_EQ(Skins().PlayerName(), "Agent");
    EXPECT_EQ(CoinManager::Instance().CoinCount(), 1000);
    EXPECT_FALSE(TryOffered());

    Icon("Astronaut").DownSelect();
    EXPECT_EQ(Page().TryOnceCost(), 360);
    Page().DownTryOnceCoins();
    Run();
    EXPECT_EQ(CoinManager::Instance().CoinCount(), 640);
    EXPECT_EQ(Stored("SkinsData.PlayerSkin.IsTryOnceAstronaut"), 1);
    EXPECT_EQ(Skins().PlayerName(), "Astronaut");
    EXPECT_EQ(Look("Astronaut"), "Current");

    // Too few coins for the try: nothing is spent or granted.
    CoinManager::Instance().SetCoinCount(100);
    Icon("King").DownSelect();
    Page().DownTryOnceCoins();
    EXPECT_EQ(CoinManager::Instance().CoinCount(), 100);
    EXPECT_EQ(Stored("SkinsData.PlayerSkin.IsTryOnceKing"), 0);
}

// The player waiting for its level wears what the shop sells it: the skin's body look and the
// gun skin on both pistols, at once.
TEST_F(ShopScreensTest, TheWaitingPlayerWearsTheBoughtSkinAndGun)
{
    OpenShop(3000);
    Icon("Ninja").DownBuy();
    MenuManagerBase::Instance()->OpenMenuScreen("ShopScreen");
    Object("ScreensCanvas/Screens/Shop/ShopScreen").GetComponent<ShopScreen>()->ShowGunSkins();
    Run();
    Object("ScreensCanvas/Screens/Shop/ShopScreen/Root/SafeArea/GunPage/Grid/Gold")
        .GetComponent<ShopIconBase>()
        ->DownBuy();
    Run(3);
    const Characters::CharacterPlayer* const player =
        m_Session->GetScene().FindObjectOfType<Characters::CharacterPlayer>();
    ASSERT_NE(player, nullptr);
    ASSERT_NE(player->Skin(), nullptr);
    EXPECT_EQ(player->Skin()->SkinName(), "Ninja");
    for (const Objects::WeaponBase* const weapon : {player->WeaponRigth(), player->WeaponLeft()})
        if (weapon != nullptr)
        {
            ASSERT_NE(weapon->Skin(), nullptr);
            EXPECT_EQ(weapon->Skin()->GetGameObject().Name(), "Gold");
        }
    EXPECT_EQ(CoinManager::Instance().CoinCount(), 3000 - 600 - 900);
}

TEST(TryOncePlacementTest, SpacesOfTheTitleBecomeUnderscores)
{
    EXPECT_EQ(SkinContentBase::TryOncePlacement("Super Hero"), "RV_TryOnce_Skin_Super_Hero");
    EXPECT_EQ(SkinContentBase::TryOncePlacement("King"), "RV_TryOnce_Skin_King");
    EXPECT_EQ(SkinContentBase::TryOncePlacement(" A  B "), "RV_TryOnce_Skin__A__B_");
}

} // namespace
} // namespace Lumo::Game::UI::Tests
