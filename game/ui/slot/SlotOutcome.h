#pragma once
// The arithmetic of a pull, decided before the reels spin: the coin prize of an opening, the
// weighted prize type of a win, and the symbols of each reel (three of one symbol for a win; for a
// loss, draws that never show three symbols of one prize type). The machine screen calls these;
// the draws take their numbers from SlotRandom.

#include "game/data/SlotMachineData.h"
#include "game/ui/slot/PrizeData.h"

#include <cstdint>
#include <span>
#include <vector>

namespace Lumo::Game::UI
{

// max(1, v / 50 rounded half to even) * 50.
std::int32_t CoinPrizeOf(std::int32_t i_Drawn);
// The coin prize of an opening: a uniform draw in the range, rounded as CoinPrizeOf does.
std::int32_t DrawCoinPrize(const Objects::RangeIntValue& i_Range);
// Weapon for r below WeaponChance, then Skin below WeaponChance + SkinChance, else Coin.
ePrize WeightedPrize(std::int32_t i_R, const Data::WinData& i_Win);
// i_Reels times the index of the first symbol of i_Prize (of symbol 0 when none has it).
std::vector<std::size_t> WinSymbols(std::span<const PrizeData> i_Prizes, ePrize i_Prize, std::size_t i_Reels);
// The drawn symbols of a loss; when they all share one prize type, reel i_ChangedReel shows symbol
// 0 instead, or symbol 1 when its own symbol has symbol 0's prize type.
std::vector<std::size_t> LossSymbols(std::span<const PrizeData> i_Prizes, std::vector<std::size_t> i_Drawn,
                                     std::size_t i_ChangedReel);

// One entry per reel, drawn with the win chance and weights of i_Win.
std::vector<std::size_t> DecideSymbols(std::span<const PrizeData> i_Prizes, const Data::WinData& i_Win,
                                       std::size_t i_Reels);

} // namespace Lumo::Game::UI
