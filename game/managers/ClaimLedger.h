#pragma once
// The stored record of a level reward being claimed, so that a claim pays exactly once whatever
// stops the game. Before the first coin flies the claim is recorded with its whole amount; every
// landing coin icon stores its credit together with what the claim still owes (one transaction);
// the record is closed once the level is counted. A quit or crash during the flight leaves the
// record open, and the next start credits what had not landed (the level itself was already
// recorded as reached when it was won). The level-complete screen's claim panel writes it and
// settles an interrupted claim when it starts.

#include <cstdint>
#include <string_view>

namespace Lumo::Game::Managers
{

class ClaimLedger
{
public:
    static constexpr std::string_view LevelKey = "Lumo.LevelEnd.ClaimLevel";
    static constexpr std::string_view LeftKey = "Lumo.LevelEnd.ClaimLeft";

    // Records the claim of the level's reward; false when it could not be stored.
    static bool Begin(std::int32_t i_Level, std::int32_t i_Amount);
    // Credits coins of the claim in flight to the wallet together with the rest it still owes;
    // nothing (with a warning) when no claim is open.
    static void Credit(std::int32_t i_Coins);
    // The claim's level is counted: credits what no icon brought (normally nothing) and closes the
    // claim; answers the coins credited.
    static std::int32_t Settle();
    static bool IsOpen();
    // The level of the open claim (0 when none) and what it still owes.
    static std::int32_t Level();
    static std::int32_t Left();
    // At start-up: Settle, telling the log when an interrupted claim still owed coins.
    static std::int32_t SettleInterrupted();
};

} // namespace Lumo::Game::Managers
