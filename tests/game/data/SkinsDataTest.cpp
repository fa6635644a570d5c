/*
 * Checks how player and gun skins are opened, tried, worn, looked up and drawn as prizes. The
 * fixture fills both lists by hand, and its listeners record openings by name and count changes of
 * the worn player skin. Tests act on skins through the lists, then compare the skin's answers, the
 * scene's preference store and the announcements. Restarting the scene in mid-test separates
 * stored state from state that lasts for one run.
 */
#include "game/data/SkinsData.h"

#include "engine/core/Random.h"
#include "tests/framework/core/FrameworkTestScene.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>

namespace Lumo::Game::Data
{
namespace
{

using OrvaneSDKSlim::Tests::FrameworkTestScene;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

SkinPlayerData PlayerSkin(std::string i_Name, int i_Price, bool i_IsSuperHero = false)
{
    SkinPlayerData skin;
    skin.Name = i_Name;
    skin.TitleName = i_Name + " title";
    skin.Price = i_Price;
    skin.IsSuperHero = i_IsSuperHero;
    return skin;
}

SkinGunData GunSkin(std::string i_Name, int i_Price)
{
    SkinGunData gun;
    gun.Name = std::move(i_Name);
    gun.Price = i_Price;
    return gun;
}

class SkinsDataTest : public ::testing::Test
{
protected:
    SkinsDataTest()
    {
        // The order matters: "Runner" is first but closed and "Free" second but open, so a
        // fallback to the first open skin can be told from one to the first entry. Among the guns,
        // "Silver" and "Bronze" tie at 300 behind a dearer first entry.
        m_Skins.SkinsPlayer.m_Skins = {PlayerSkin("Runner", 1000), PlayerSkin("Free", -1),
                                       PlayerSkin("Knight", 300), PlayerSkin("Hero", 900, true)};
        m_Skins.SkinsGun.m_Skins = {GunSkin("Gold", 500), GunSkin("Silver", 300), GunSkin("Bronze", 300)};
        SkinPlayerData::OpenedListeners.Add(this, [this](SkinPlayerData& i_Skin)
                                            { m_Opened.push_back(i_Skin.Name); });
        SkinGunData::OpenedListeners.Add(this,
                                         [this](SkinGunData& i_Gun) { m_Opened.push_back(i_Gun.Name); });
        SkinsPlayerData::UpdatedListeners.Add(this, [this]() { ++m_WornUpdates; });
    }
    ~SkinsDataTest() override
    {
        // The listener lists are static and the lambdas capture this, so entries left behind would
        // call into a destroyed fixture during a later test.
        SkinPlayerData::OpenedListeners.RemoveAll(this);
        SkinGunData::OpenedListeners.RemoveAll(this);
        SkinsPlayerData::UpdatedListeners.RemoveAll(this);
    }

    // Dereferences the look-up, which gives null for an unlisted name, so pass names from the
    // constructor's list.
    SkinPlayerData& Player(const char* i_Name) { return *m_Skins.SkinsPlayer.GetSkinData(i_Name); }

    FrameworkTestScene m_Scene;
    SkinsData m_Skins;
    std::vector<std::string> m_Opened;
    int m_WornUpdates = 0;
};

TEST_F(SkinsDataTest, AFreshInstallWearsTheFirstOpenSkinWithoutWritingIt)
{
    EXPECT_TRUE(Player("Free").IsOpen());
    EXPECT_FALSE(Player("Runner").IsOpen());
    EXPECT_EQ(m_Skins.PlayerName(), "Free");
    EXPECT_FALSE(m_Scene.Store().HasKey(SkinsPlayerData::SkinNameKey));
    // No gun is open: the first one is worn.
    EXPECT_EQ(m_Skins.GunName(), "Gold");
}

TEST_F(SkinsDataTest, WornNameResolvesStoredThenOpenThenFirst)
{
    // "Knight" costs 300 and was never bought, yet it is worn: a stored name needs to be in the
    // list, not open.
    m_Skins.SkinsPlayer.SetSkinName("Knight");
    EXPECT_EQ(m_WornUpdates, 1);
    EXPECT_EQ(m_Skins.PlayerName(), "Knight");
    EXPECT_EQ(m_Skins.SkinsPlayer.CurrentSkinShop()->Name, "Knight");

    // A name the designers removed from the list falls back without being rewritten.
    m_Skins.SkinsPlayer.SetSkinName("Retired");
    EXPECT_EQ(m_Skins.PlayerName(), "Free");
    EXPECT_EQ(m_Scene.Store().GetString(SkinsPlayerData::SkinNameKey), "Retired");

    // A try counts as open for the resolution.
    m_Skins.SkinsGun.GetSkinData("Silver")->SetTryOnce();
    EXPECT_EQ(m_Skins.GunName(), "Silver");

    // "Retired" is still stored, but with no entries there is no first skin to fall back on, so
    // the name is empty.
    SkinsPlayerData empty;
    EXPECT_EQ(empty.SkinName(), "");
}

TEST_F(SkinsDataTest, BuyingStoresTheKeyAndAnnouncesOnce)
{
    Player("Knight").SetOpen();
    // The key ends with the skin's name, so renaming a skin would detach it from what players
    // already own.
    EXPECT_EQ(m_Scene.Store().GetInt("SkinsData.PlayerSkin.IsOpenKnight"), 1);
    EXPECT_THAT(m_Opened, ElementsAre("Knight"));
    EXPECT_TRUE(Player("Knight").IsOpenWithoutTryOnce());

    m_Skins.SkinsGun.GetSkinData("Gold")->SetOpen();
    EXPECT_EQ(m_Scene.Store().GetInt("SkinsData.GunSkin.IsOpenGold"), 1);

    // Ownership outlives the run.
    m_Scene.Restart();
    EXPECT_TRUE(Player("Knight").IsOpen());
    EXPECT_TRUE(m_Skins.SkinsGun.GetSkinData("Gold")->IsOpen());
}

TEST_F(SkinsDataTest, TryCountsNeverGoBelowZeroAndAnnounceOnlyWhenOpen)
{
    SkinPlayerData& runner = Player("Runner");
    runner.AddTryOnce(-1);
    EXPECT_EQ(runner.TryOnceCount(), 0);
    EXPECT_THAT(m_Opened, IsEmpty());

    runner.AddTryOnce(2);
    EXPECT_EQ(m_Scene.Store().GetInt("SkinsData.PlayerSkin.IsTryOnceRunner"), 2);
    EXPECT_TRUE(runner.IsOpen());
    EXPECT_TRUE(runner.IsTryOnce());
    EXPECT_FALSE(runner.IsOpenWithoutTryOnce());
    // 2 - 5 would be -3; the count stops at 0, which closes the skin again, so this change is not
    // announced.
    runner.AddTryOnce(-5);
    EXPECT_EQ(runner.TryOnceCount(), 0);
    EXPECT_THAT(m_Opened, ElementsAre("Runner"));

    // A free skin is open whatever its count, so every change announces it.
    Player("Free").AddTryOnce(-1);
    EXPECT_THAT(m_Opened, ElementsAre("Runner", "Free"));
}

TEST_F(SkinsDataTest, AGunTryLastsOnlyForTheRun)
{
    SkinGunData& silver = *m_Skins.SkinsGun.GetSkinData("Silver");
    silver.SetTryOnce();
    EXPECT_TRUE(silver.IsOpen());
    EXPECT_FALSE(silver.IsOpenWithoutTryOnce());
    EXPECT_THAT(m_Opened, ElementsAre("Silver"));
    m_Scene.Restart();
    SkinsData relaunched;
    relaunched.SkinsGun.m_Skins = {GunSkin("Silver", 300)};
    EXPECT_FALSE(relaunched.SkinsGun.GetSkinData("Silver")->IsOpen());
}

TEST_F(SkinsDataTest, LookUpsClampIndexesAndMissNames)
{
    EXPECT_EQ(m_Skins.SkinsPlayer.Count(), 4);
    // Indexes are pulled to the nearest end, -3 to 0 and 99 to 3, so this overload can return a
    // reference; a name has no nearest match and gives null.
    EXPECT_EQ(m_Skins.SkinsPlayer.GetSkinData(-3).Name, "Runner");
    EXPECT_EQ(m_Skins.SkinsPlayer.GetSkinData(99).Name, "Hero");
    EXPECT_EQ(m_Skins.SkinsPlayer.GetSkinData("Nobody"), nullptr);
    EXPECT_EQ(m_Skins.SkinsGun.GetSkinData(7).Name, "Bronze");
}

TEST_F(SkinsDataTest, TheCheapestClosedGunWinsTiesByListOrder)
{
    SkinsGunData& guns = m_Skins.SkinsGun;
    // The answer is settled by price, not chance: "Silver" and "Bronze" cost 300 against 500 for
    // "Gold", and "Silver" stands earlier in the list.
    EXPECT_EQ(guns.GetRandomClose(), "Silver");
    guns.GetSkinData("Silver")->SetTryOnce(); // a try is not ownership
    EXPECT_EQ(guns.GetRandomClose(), "Silver");
    guns.GetSkinData("Silver")->SetOpen();
    EXPECT_EQ(guns.GetRandomClose(), "Bronze");
    guns.GetSkinData("Bronze")->SetOpen();
    guns.GetSkinData("Gold")->SetOpen();
    EXPECT_EQ(guns.GetRandomClose(), "");
}

TEST_F(SkinsDataTest, SimpleDrawsSkipHeroesAndOwnedSkins)
{
    // A fixed seed makes the draws repeatable. Comparing whole sets checks both ways: 200 draws
    // must reach each eligible skin and never return another. "Free" is missing from the closed
    // set because its price opens it, and "Hero" from both.
    Engine::Random::InitState(7);
    std::set<std::string> closed;
    std::set<std::string> simple;
    for (int draw = 0; draw < 200; ++draw)
    {
        closed.insert(m_Skins.SkinsPlayer.GetRandomSimpleClose());
        simple.insert(m_Skins.SkinsPlayer.GetRandomSimple());
    }
    EXPECT_EQ(closed, (std::set<std::string>{"Runner", "Knight"}));
    EXPECT_EQ(simple, (std::set<std::string>{"Runner", "Free", "Knight"}));

    // Tried skins are still prizes; owned ones are not.
    Player("Runner").AddTryOnce(1);
    Player("Knight").SetOpen();
    for (int draw = 0; draw < 50; ++draw)
        EXPECT_EQ(m_Skins.SkinsPlayer.GetRandomSimpleClose(), "Runner");
    Player("Runner").SetOpen();
    EXPECT_EQ(m_Skins.SkinsPlayer.GetRandomSimpleClose(), "");
    EXPECT_EQ(SkinsGunData{}.GetRandom(), "");
}

} // namespace
} // namespace Lumo::Game::Data
