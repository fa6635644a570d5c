#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ads/AdsManager.h"
#include "framework/core/Prefs.h"
#include "framework/core/StorageKeys.h"
#include "framework/ui/menus/MenuManagerBase.h"
#include "game/data/GameConfig.h"
#include "game/data/LevelData.h"
#include "game/managers/ClaimLedger.h"
#include "game/managers/CoinManager.h"
#include "game/managers/GameManager.h"
#include "game/ui/coins/CoinEarnIcon.h"
#include "game/ui/levelend/LevelCompleteController.h"
#include "game/ui/levelend/LevelFailScreen.h"
#include "game/ui/levelend/ReviveController.h"
#include "tests/game/ui/InterfaceScene.h"

#include <fstream>
#include <gmock/gmock.h>
#include <sstream>

namespace Lumo::Game::UI::Tests
{
namespace
{

using Managers::CoinManager;
using Managers::GameManager;
using OrvaneSDKSlim::GameManagerV1::GameManagerBase;
using OrvaneSDKSlim::MenuManagerV1::MenuManagerBase;
using ::testing::ElementsAre;

constexpr const char* k_Complete = "LevelEnd/LevelComplete/Root/SafeArea/";
constexpr const char* k_Failed = "LevelEnd/LevelFailed/Root/SafeArea/";

// The real scene and its level-end screens, with the moments of the level loop a test asks for.
class LevelEndScreensTest : public InterfaceSceneTest
{
protected:
    ~LevelEndScreensTest() override
    {
        OrvaneSDKSlim::AdsManagerBase::SetDummyAdsForced(false);
        LevelCompleteController::ClaimStartedListeners.RemoveAll(this);
        GameManagerBase::OnLevelContinue.RemoveAll(this);
        GameManagerBase::OnLevelCompleted.RemoveAll(this);
    }

    // Boots at the stored level (on the given level file when one is given) and starts the level;
    // a fresh data folder unless the last one is kept, as a relaunch of the game.
    void Start(const bool i_DummyAds = false, std::optional<std::filesystem::path> i_LevelFile = std::nullopt,
               const bool i_KeepData = false)
    {
        OrvaneSDKSlim::AdsManagerBase::SetDummyAdsForced(i_DummyAds);
        Engine::Screen::SetSize(540, 960);
        m_Session.reset();
        if (!i_KeepData || !m_Data)
            m_Data.emplace("lumo-levelend-data");
        App::Sim::SimSetup setup;
        setup.AssetsFolder = Lumo::Testing::RepositoryAssets();
        setup.DataFolder = m_Data->Path();
        setup.LevelFile = std::move(i_LevelFile);
        setup.DummyAds = i_DummyAds;
        std::string problem;
        m_Session = App::Sim::SimSession::Boot(std::move(setup), problem);
        ASSERT_NE(m_Session, nullptr) << problem;
        LevelCompleteController::ClaimStartedListeners.RemoveAll(this);
        GameManagerBase::OnLevelContinue.RemoveAll(this);
        GameManagerBase::OnLevelCompleted.RemoveAll(this);
        GameManagerBase::OnGameReset.RemoveAll(this);
        GameManagerBase::OnGameReset.Add(this, [this] { m_Story.push_back("reset"); });
        LevelCompleteController::ClaimStartedListeners.Add(
            this, [this](std::int32_t i_Level, std::int32_t i_Coins, std::int32_t i_Multiplier)
            { m_Story.push_back(fmt::format("claim {} {} x{}", i_Level, i_Coins, i_Multiplier)); });
        GameManagerBase::OnLevelContinue.Add(this, [this] { m_Story.push_back("continue"); });
        GameManagerBase::OnLevelCompleted.Add(this, [this] { m_Story.push_back("completed"); });
        TapToStart();
        ASSERT_EQ(GameManager::Instance()->GameState(), OrvaneSDKSlim::GameManagerV1::eGameState::Playing);
        m_Story.clear();
    }

    Engine::GameObject& Part(const std::string& i_Path) const
    {
        Engine::Transform* const found = Object("ScreensCanvas/Screens").GetTransform().Find(i_Path);
        EXPECT_NE(found, nullptr) << i_Path;
        return found->GetGameObject();
    }
    bool Shown(const std::string& i_Path) const { return Part(i_Path).ActiveInHierarchy(); }
    std::string TextOf(const std::string& i_Path) const
    {
        return Part(i_Path).GetComponent<Engine::Text>()->GetText();
    }
    void TapOn(const std::string& i_Path)
    {
        Tap(Part(i_Path).GetComponent<Engine::RectTransform>()->ScreenBounds().Center());
    }
    void Seconds(float i_Seconds) { Run(static_cast<int>(i_Seconds * 60.0f + 0.5f)); }
    static std::int32_t Balance() { return CoinManager::Instance().CoinCount(); }
    static Data::SettingsData& Settings() { return Data::GameConfig::Instance()->SettingsData; }

    // The level won: the level-complete screen opens after its delay.
    void Win()
    {
        GameManager::Instance()->SetExtraStateFinished();
        Seconds(1.0f);
        ASSERT_TRUE(Shown(std::string(k_Complete) + "Claim/ClaimSimple"));
    }
};

// A level file of the repository's pool street, marked as a boss level or not.
std::filesystem::path StreetLevel(const Lumo::Testing::TemporaryFolder& i_Folder, const bool i_IsBoss)
{
    std::ifstream in(Lumo::Testing::RepositoryAssets() / "levels/pool/Street.json");
    std::stringstream text;
    text << in.rdbuf();
    std::string level = text.str();
    const std::string flag = "\"m_IsBoss\": false";
    const std::size_t at = level.find(flag);
    EXPECT_NE(at, std::string::npos);
    if (i_IsBoss && at != std::string::npos)
        level.replace(at, flag.size(), "\"m_IsBoss\": true");
    const std::filesystem::path file = i_Folder.Path() / "Street.json";
    std::ofstream(file) << level;
    return file;
}

TEST_F(LevelEndScreensTest, ABossLevelPays500AndAnOrdinaryOne150)
{
    for (const bool boss : {false, true})
    {
        SCOPED_TRACE(boss);
        const Lumo::Testing::TemporaryFolder levels("lumo-levelend-levels");
        Start(false, StreetLevel(levels, boss));
        Win();
        EXPECT_EQ(TextOf(std::string(k_Complete) + "Claim/ClaimPanel/Amount"), boss ? "500" : "150");
        m_Session.reset();
    }
}

// The claim flies the reward into the wallet and only then counts the level, moves the level on
// and resets; a second tap during the flight changes nothing.
TEST_F(LevelEndScreensTest, TheClaimCountsTheLevelOnceEveryCoinHasLandedAndASecondTapIsIgnored)
{
    Start();
    const std::int32_t before = Balance();
    const std::int32_t level = Data::LevelData::Level();
    Win();
    TapOn(std::string(k_Complete) + "Claim/ClaimSimple");
    EXPECT_TRUE(Managers::ClaimLedger::IsOpen());
    EXPECT_EQ(Balance(), before) << "coins are credited as their icons land";
    TapOn(std::string(k_Complete) + "Claim/ClaimSimple");
    EXPECT_THAT(m_Story, ElementsAre(fmt::format("claim {} 150 x1", level)))
        << "the level waits for the coins";
    EXPECT_EQ(Data::LevelData::Level(), level);
    Seconds(4.0f);
    EXPECT_THAT(m_Story, ElementsAre(fmt::format("claim {} 150 x1", level), "completed", "reset"));
    EXPECT_EQ(Balance(), before + 150);
    EXPECT_EQ(Data::LevelData::Level(), level + 1);
    EXPECT_FALSE(Managers::ClaimLedger::IsOpen());
    EXPECT_EQ(OrvaneSDKSlim::Prefs::GetInt(OrvaneSDKSlim::StorageKeys::TotalGameWins), 1);
}

// A quit while the reward's coins fly leaves the claim recorded: the next start pays what had not
// landed, once, and the game opens on the next level (reached when the level was won).
TEST_F(LevelEndScreensTest, AClaimInterruptedByAQuitIsPaidOnceAtTheNextStart)
{
    Start();
    const std::int32_t level = Data::LevelData::Level();
    Win();
    const std::int32_t before = Balance();
    TapOn(std::string(k_Complete) + "Claim/ClaimSimple");
    Seconds(0.7f);
    const std::int32_t landed = Balance() - before;
    EXPECT_GT(landed, 0);
    EXPECT_LT(landed, 150);
    EXPECT_EQ(Managers::ClaimLedger::Left(), 150 - landed);

    Start(false, std::nullopt, true);
    EXPECT_EQ(Balance(), before + 150);
    EXPECT_FALSE(Managers::ClaimLedger::IsOpen());
    EXPECT_EQ(Data::LevelData::Level(), level + 1);
    Start(false, std::nullopt, true);
    EXPECT_EQ(Balance(), before + 150) << "paid once";
}

// The video claim takes the multiplier the arrow points at when the video ends.
TEST_F(LevelEndScreensTest, TheVideoClaimPaysTheRewardTimesTheArrowsMultiplier)
{
    Start(true);
    const std::int32_t before = Balance();
    Win();
    Seconds(0.5f);
    TapOn(std::string(k_Complete) + "Claim/ClaimVideo");
    Seconds(4.0f);
    ASSERT_FALSE(m_Story.empty());
    int coins = 0;
    int multiplier = 0;
    ASSERT_EQ(std::sscanf(m_Story.front().c_str(), "claim %*d %d x%d", &coins, &multiplier), 2)
        << m_Story.front();
    EXPECT_GE(multiplier, 2);
    EXPECT_LE(multiplier, 6);
    EXPECT_EQ(coins, 150 * multiplier);
    EXPECT_EQ(Balance(), before + coins);
    EXPECT_EQ(OrvaneSDKSlim::AdsManager::Instance()->LastRewardVideoPlacement(), "LevelCompleted_ClaimRV");
}

// With coins asked but 10 short, the offer shows the video look and a press asks for "RV_Revive";
// the video's reward continues the level. With enough coins the press spends them and continues.
TEST_F(LevelEndScreensTest, AReviveIsPaidWithCoinsWhenTheyCoverThePriceElseWithAVideo)
{
    for (const bool enough : {false, true})
    {
        SCOPED_TRACE(enough);
        Start(true);
        Data::ReviveData& revive = Settings().Revive;
        revive.ReviveType = Data::ReviveData::eReviveType::Coins;
        CoinManager::Instance().SetCoinCount(revive.ReviveCost + (enough ? 5 : -10));
        GameManager::Instance()->LevelFailed();
        Seconds(2.5f);
        const std::string popup = std::string(k_Failed) + "Revive/";
        EXPECT_EQ(TextOf(std::string(k_Failed) + "FailRestart/Text"), "No Thanks");
        EXPECT_EQ(Shown(popup + "Buttons/ReviveButton/VideoLook"), !enough);
        EXPECT_EQ(Shown(popup + "Buttons/ReviveButton/CoinsLook"), enough);
        EXPECT_EQ(TextOf(popup + "Buttons/ReviveButton/CoinsLook/Cost"),
                  "$" + std::to_string(revive.ReviveCost));
        const std::int32_t atPress = Balance(); // the running player may have picked up a gem
        TapOn(popup + "Buttons/ReviveButton");
        Seconds(0.2f);
        EXPECT_THAT(m_Story, ElementsAre("continue"));
        EXPECT_EQ(Balance(), enough ? atPress - revive.ReviveCost : atPress);
        if (!enough)
        {
            EXPECT_EQ(OrvaneSDKSlim::AdsManager::Instance()->LastRewardVideoPlacement(), "RV_Revive");
        }
        m_Session.reset();
    }
}

// The buttons appear after TimeToShowButtons, the ring empties over Time on real time, and an
// offer nobody takes hides the popup once Time has passed.
TEST_F(LevelEndScreensTest, TheReviveCountdownShowsTheButtonsLateAndHidesTheOfferWhenItRunsOut)
{
    Start(true);
    Data::ReviveData& revive = Settings().Revive;
    revive.TimeToShowButtons = 1.0f;
    revive.Time = 5.0f;
    GameManager::Instance()->LevelFailed();
    const std::string popup = std::string(k_Failed) + "Revive";
    const ReviveController& controller = *Part(popup).GetComponent<ReviveController>();
    for (int frame = 0; frame < 600 && !Shown(popup); ++frame)
        Run();
    ASSERT_TRUE(Shown(popup));
    const Engine::Image& fill = *Part(popup + "/Countdown/Fill").GetComponent<Engine::Image>();
    Engine::Time::SetTimeScale(0.2f); // slow motion does not slow the countdown
    Seconds(0.9f);
    EXPECT_FALSE(Shown(popup + "/Buttons"));
    Seconds(0.2f);
    EXPECT_TRUE(Shown(popup + "/Buttons"));
    EXPECT_NEAR(fill.FillAmount(), (5.0f - controller.TimeNow()) / 5.0f, 1e-4f);
    EXPECT_NEAR(fill.FillAmount(), 0.78f, 0.02f);
    EXPECT_FALSE(controller.WasRevive());
    Seconds(4.0f);
    EXPECT_TRUE(controller.WasRevive()) << "the offer ran out after " << controller.TimeNow() << " s";
    const float stopped = fill.FillAmount();
    Seconds(1.0f);
    EXPECT_EQ(fill.FillAmount(), stopped) << "an expired offer's ring stops";
    TapOn(popup + "/Buttons/ReviveButton");
    Seconds(0.2f);
    EXPECT_TRUE(m_Story.empty()) << "an expired offer continues nothing";
}

// A death with no continue on offer shows the failed state with "Restart"; the button restarts.
TEST_F(LevelEndScreensTest, ALossWithoutAContinueShowsRestart)
{
    Start(false);
    const std::int32_t level = Data::LevelData::Level();
    GameManager::Instance()->SetExtraStateFail();
    Seconds(1.5f);
    EXPECT_TRUE(Shown(std::string(k_Failed) + "FailTitle"));
    EXPECT_FALSE(Shown(std::string(k_Failed) + "ReviveTitle"));
    EXPECT_FALSE(Shown(std::string(k_Failed) + "Revive"));
    EXPECT_EQ(TextOf(std::string(k_Failed) + "FailRestart/Text"), "Restart");
    TapOn(std::string(k_Failed) + "FailRestart");
    Seconds(1.5f);
    EXPECT_THAT(m_Story, ElementsAre("reset"));
    EXPECT_EQ(Data::LevelData::Level(), level);
    EXPECT_FALSE(Shown(std::string(k_Failed) + "FailTitle"));
}

} // namespace
} // namespace Lumo::Game::UI::Tests
