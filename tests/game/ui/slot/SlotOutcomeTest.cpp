#include "game/ui/slot/SlotOutcome.h"

#include "engine/core/Random.h"
#include "game/ui/slot/OneMoreController.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace Lumo::Game::UI::Tests
{
namespace
{

std::vector<PrizeData> Symbols(std::initializer_list<ePrize> i_Prizes)
{
    std::vector<PrizeData> symbols;
    for (const ePrize prize : i_Prizes)
    {
        PrizeData symbol;
        symbol.Prize = prize;
        symbol.Name = "S" + std::to_string(symbols.size());
        symbols.push_back(std::move(symbol));
    }
    return symbols;
}

TEST(SlotOutcomeTest, TheDefaultWeightsPayAWeaponThenASkinThenCoinsByR)
{
    const Data::WinData win; // 8 coins, 1 weapon, 1 skin
    EXPECT_EQ(WeightedPrize(0, win), ePrize::Weapon);
    EXPECT_EQ(WeightedPrize(1, win), ePrize::Skin);
    for (std::int32_t r = 2; r <= 9; ++r)
        EXPECT_EQ(WeightedPrize(r, win), ePrize::Coin) << "r " << r;
}

TEST(SlotOutcomeTest, TheCoinPrizeIsAMultipleOfFiftyRoundedHalfToEvenAndAtLeastFifty)
{
    const std::pair<std::int32_t, std::int32_t> cases[] = {
        {120, 100}, {124, 100}, {125, 100}, {126, 150}, {130, 150}, // 2.5 goes to 2, 2.6 to 3
        {175, 200}, {75, 100},  {25, 50},   {0, 50},    {-40, 50},  {300, 300}};
    for (const auto& [drawn, prize] : cases)
        EXPECT_EQ(CoinPrizeOf(drawn), prize) << "drawn " << drawn;
    for (int draw = 0; draw < 200; ++draw)
    {
        const std::int32_t prize = DrawCoinPrize(Objects::RangeIntValue(120, 130));
        EXPECT_TRUE(prize == 100 || prize == 150) << prize;
    }
}

TEST(SlotOutcomeTest, AWinGivesEveryReelTheFirstSymbolOfThePrizeType)
{
    const std::vector<PrizeData> symbols =
        Symbols({ePrize::Coin, ePrize::Skin, ePrize::Weapon, ePrize::Skin});
    EXPECT_EQ(WinSymbols(symbols, ePrize::Skin, 3), (std::vector<std::size_t>{1, 1, 1}));
    EXPECT_EQ(WinSymbols(symbols, ePrize::Weapon, 3), (std::vector<std::size_t>{2, 2, 2}));
    // A prize type no symbol has falls back to the first symbol.
    EXPECT_EQ(WinSymbols(Symbols({ePrize::Coin, ePrize::Skin}), ePrize::Weapon, 3),
              (std::vector<std::size_t>{0, 0, 0}));
}

TEST(SlotOutcomeTest, ALossThatDrewOnePrizeTypeOnEveryReelShowsAnotherSymbolOnOneReel)
{
    // Symbols 0 and 3 are coins, 1 a weapon, 2 a skin.
    const std::vector<PrizeData> symbols =
        Symbols({ePrize::Coin, ePrize::Weapon, ePrize::Skin, ePrize::Coin});
    struct Case
    {
        std::vector<std::size_t> Drawn;
        std::size_t Changed;
        std::vector<std::size_t> Shown;
    };
    const Case cases[] = {
        {{0, 3, 0}, 1, {0, 1, 0}}, // all coins: the reel shows symbol 1, whose type differs from symbol 0's
        {{3, 3, 3}, 2, {3, 3, 1}}, {{1, 1, 1}, 0, {0, 1, 1}}, // all weapons: the reel shows symbol 0
        {{2, 2, 2}, 2, {2, 2, 0}}, {{0, 1, 0}, 1, {0, 1, 0}}, // two types already: left as drawn
        {{3, 2, 1}, 0, {3, 2, 1}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LossSymbols(symbols, c.Drawn, c.Changed), c.Shown);
}

TEST(SlotOutcomeTest, TheDrawNeverShowsOnePrizeTypeOnEveryReelForALossAndAlwaysForAWin)
{
    const std::vector<PrizeData> symbols = Symbols({ePrize::Coin, ePrize::Weapon, ePrize::Skin});
    Data::WinData lose;
    lose.Chance.Chance = -1.0f;
    Data::WinData win;
    win.Chance.Chance = 1.0f;
    Engine::Random::InitState(7);
    int weapons = 0;
    for (int pull = 0; pull < 300; ++pull)
    {
        const std::vector<std::size_t> lost = DecideSymbols(symbols, lose, 3);
        ASSERT_EQ(lost.size(), 3u);
        EXPECT_FALSE(symbols[lost[0]].Prize == symbols[lost[1]].Prize &&
                     symbols[lost[1]].Prize == symbols[lost[2]].Prize);
        const std::vector<std::size_t> won = DecideSymbols(symbols, win, 3);
        EXPECT_TRUE(
            std::all_of(won.begin(), won.end(), [&](std::size_t i_Symbol) { return i_Symbol == won[0]; }));
        weapons += symbols[won[0]].Prize == ePrize::Weapon ? 1 : 0;
    }
    // One win in ten pays a weapon with the default weights.
    EXPECT_GT(weapons, 10);
    EXPECT_LT(weapons, 60);
    EXPECT_TRUE(DecideSymbols({}, win, 3).empty());
}

// Effects that play in the level behind the machine (particles, sounds, coin flights) and the
// level's own play draw in between pulls; a seeded pull pays the same whatever they drew.
TEST(SlotOutcomeTest, ASeededPullPaysTheSameWhateverTheLevelAndItsEffectsDrew)
{
    const std::vector<PrizeData> symbols = Symbols({ePrize::Coin, ePrize::Weapon, ePrize::Skin});
    Data::WinData even;
    even.Chance.Chance = 0.5f;
    const Objects::RangeIntValue coins{100, 400};
    const auto pulls = [&](const int i_OtherDraws)
    {
        Engine::Random::InitState(1);
        std::vector<std::vector<std::size_t>> drawn;
        for (int pull = 0; pull < 20; ++pull)
        {
            for (int other = 0; other < i_OtherDraws; ++other)
            {
                Engine::Random::PresentationRange(0.0f, 1.0f);
                Engine::Random::NextUInt();
            }
            drawn.push_back(DecideSymbols(symbols, even, 3));
            drawn.push_back({static_cast<std::size_t>(DrawCoinPrize(coins))});
        }
        return drawn;
    };
    const auto alone = pulls(0);
    EXPECT_EQ(pulls(1), alone);
    EXPECT_EQ(pulls(37), alone);
}

TEST(SlotOutcomeTest, EachCoinPullBoughtMultipliesThePriceRoundingHalfToEven)
{
    EXPECT_EQ(OneMoreController::CostAfter(100, 3.0f, 0), 100);
    EXPECT_EQ(OneMoreController::CostAfter(100, 3.0f, 1), 300);
    EXPECT_EQ(OneMoreController::CostAfter(100, 3.0f, 2), 900);
    EXPECT_EQ(OneMoreController::CostAfter(5, 1.5f, 1), 8);  // 7.5 goes to 8
    EXPECT_EQ(OneMoreController::CostAfter(3, 1.5f, 1), 4);  // 4.5 goes to 4
    EXPECT_EQ(OneMoreController::CostAfter(5, 1.5f, 2), 12); // rounded at every step: 8 then 12
}

} // namespace
} // namespace Lumo::Game::UI::Tests
