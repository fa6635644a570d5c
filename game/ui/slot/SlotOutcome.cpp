/*
 * Turns random draws into a pull's result as symbol indices. DecideSymbols first draws win or
 * loss; a win goes through WeightedPrize and WinSymbols, a loss draws each reel alone and lets
 * LossSymbols break up an accidental match. Nothing is stored between calls.
 */
#include "game/ui/slot/SlotOutcome.h"

#include "engine/math/MathUtils.h"
#include "game/ui/slot/SlotRandom.h"

#include <algorithm>

namespace Lumo::Game::UI
{

std::int32_t CoinPrizeOf(const std::int32_t i_Drawn)
{
    // Halves go to the even neighbour: 125 / 50 = 2.5 gives 2 and so 100, while 175 / 50 = 3.5
    // gives 4 and so 200. A draw of 20 rounds to 0 and is lifted to 50.
    const auto piles =
        static_cast<std::int32_t>(Engine::Math::RoundHalfToEven(static_cast<float>(i_Drawn) / 50.0f));
    return std::max(1, piles) * 50;
}

ePrize WeightedPrize(const std::int32_t i_R, const Data::WinData& i_Win)
{
    if (i_R < i_Win.WeaponChance)
        return ePrize::Weapon;
    if (i_R < i_Win.WeaponChance + i_Win.SkinChance)
        return ePrize::Skin;
    return ePrize::Coin;
}

std::int32_t DrawCoinPrize(const Objects::RangeIntValue& i_Range)
{
    // Rounding follows the draw, so the prize can leave the range: 60 from a range of 60 to 90
    // pays 50.
    return CoinPrizeOf(SlotRandomInclusive(i_Range.Min, i_Range.Max));
}

std::vector<std::size_t> WinSymbols(std::span<const PrizeData> i_Prizes, const ePrize i_Prize,
                                    const std::size_t i_Reels)
{
    const auto found = std::find_if(i_Prizes.begin(), i_Prizes.end(),
                                    [i_Prize](const PrizeData& i_Data) { return i_Data.Prize == i_Prize; });
    const std::size_t symbol =
        found != i_Prizes.end() ? static_cast<std::size_t>(found - i_Prizes.begin()) : 0;
    return std::vector<std::size_t>(i_Reels, symbol);
}

std::vector<std::size_t> LossSymbols(std::span<const PrizeData> i_Prizes, std::vector<std::size_t> i_Drawn,
                                     const std::size_t i_ChangedReel)
{
    if (i_Drawn.empty() || i_Prizes.size() < 2 || i_ChangedReel >= i_Drawn.size())
        return i_Drawn;
    // Prize types are compared, not indices, since two different symbols may share a type.
    const ePrize first = i_Prizes[i_Drawn[0]].Prize;
    const bool allSame =
        std::all_of(i_Drawn.begin(), i_Drawn.end(),
                    [&](const std::size_t i_Symbol) { return i_Prizes[i_Symbol].Prize == first; });
    if (!allSame)
        return i_Drawn;
    std::size_t& changed = i_Drawn[i_ChangedReel];
    // With types Coin, Skin, Weapon, a draw of 2, 2, 2 and changed reel 1 becomes 2, 0, 2; a draw
    // of 0, 0, 0 becomes 0, 1, 0.
    changed = i_Prizes[changed].Prize == i_Prizes[0].Prize ? 1 : 0;
    return i_Drawn;
}

std::vector<std::size_t> DecideSymbols(std::span<const PrizeData> i_Prizes, const Data::WinData& i_Win,
                                       const std::size_t i_Reels)
{
    if (i_Prizes.empty())
        return {};
    if (SlotRandomValue() <= i_Win.Chance.Chance)
    {
        // If the weights add up to zero or less, r is 0; with all three at zero that falls through
        // to Coin.
        const std::int32_t total = i_Win.CoinChance + i_Win.WeaponChance + i_Win.SkinChance;
        const auto r =
            static_cast<std::int32_t>(SlotRandomIndex(static_cast<std::size_t>(std::max(total, 0))));
        return WinSymbols(i_Prizes, WeightedPrize(r, i_Win), i_Reels);
    }
    std::vector<std::size_t> drawn(i_Reels);
    for (std::size_t& symbol : drawn)
        symbol = SlotRandomIndex(i_Prizes.size());
    return LossSymbols(i_Prizes, std::move(drawn), SlotRandomIndex(i_Reels));
}

} // namespace Lumo::Game::UI
