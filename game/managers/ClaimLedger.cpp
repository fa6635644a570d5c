/*
 * Keeps a reward claim in two preference keys, where the presence of the level key alone marks it
 * open. Begin writes both, Credit moves coins from the rest to the wallet, and Settle pays the
 * remainder and removes the keys. With 50 owed and two icons of 20 landed, Settle credits the last
 * 10.
 */
#include "game/managers/ClaimLedger.h"

#include "engine/core/Log.h"
#include "engine/prefs/PrefValue.h"
#include "framework/core/Prefs.h"
#include "game/managers/CoinManager.h"

#include <array>
#include <string>

namespace Lumo::Game::Managers
{

using OrvaneSDKSlim::Prefs;

bool ClaimLedger::Begin(const std::int32_t i_Level, const std::int32_t i_Amount)
{
    const std::array<Engine::PrefEntry, 2> record{
        Engine::PrefEntry{std::string(LevelKey), i_Level},
        Engine::PrefEntry{std::string(LeftKey), i_Amount},
    };
    return Prefs::SetTogether(record);
}

void ClaimLedger::Credit(const std::int32_t i_Coins)
{
    // The claim is settled already: an icon landing after it would pay beyond the reward.
    if (!IsOpen())
    {
        Engine::Log::Warning("A reward coin icon of {} coins landed after its claim was paid; not credited.",
                             i_Coins);
        return;
    }
    const std::array<Engine::PrefEntry, 1> rest{Engine::PrefEntry{std::string(LeftKey), Left() - i_Coins}};
    // If storing fails, neither the balance nor the rest changes, so these coins remain owed and
    // Settle pays them.
    CoinManager::Instance().AddCoinTogether(i_Coins, rest);
}

bool ClaimLedger::IsOpen()
{
    return Prefs::HasKey(LevelKey);
}

std::int32_t ClaimLedger::Level()
{
    return Prefs::GetInt(LevelKey, 0);
}

std::int32_t ClaimLedger::Left()
{
    return Prefs::GetInt(LeftKey, 0);
}

std::int32_t ClaimLedger::Settle()
{
    if (!IsOpen())
        return 0;
    const std::int32_t left = Left();
    if (left != 0)
    {
        // Zeroing the rest in the same transaction as the credit keeps a crash before the keys are
        // deleted from paying twice. If storing fails, the claim stays open for a later Settle.
        const std::array<Engine::PrefEntry, 1> paid{Engine::PrefEntry{std::string(LeftKey), 0}};
        if (!CoinManager::Instance().AddCoinTogether(left, paid))
            return 0;
    }
    // The level key first: a record without it is closed, whatever its rest says.
    Prefs::DeleteKey(LevelKey);
    Prefs::DeleteKey(LeftKey);
    return left;
}

std::int32_t ClaimLedger::SettleInterrupted()
{
    // Read before Settle, which deletes the key.
    const std::int32_t level = Level();
    const std::int32_t left = Settle();
    if (left != 0)
        Engine::Log::Info("The reward claim of level {} was interrupted; credited the {} coins still owed.",
                          level, left);
    return left;
}

} // namespace Lumo::Game::Managers
