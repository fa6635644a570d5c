#include "app/harness/ProgressionTracer.h"

#include "engine/assets/EnumNames.h"
#include "game/data/GameConfig.h"
#include "game/ui/levelend/LevelCompleteController.h"
#include "game/ui/levelend/ReviveController.h"

#include <fmt/format.h>

namespace Lumo::App::Sim
{

using Game::UI::LevelCompleteController;
using Game::UI::ReviveController;

namespace
{
std::string wornName(const bool i_Gun)
{
    const Game::Data::GameConfig* const config = Game::Data::GameConfig::Instance();
    if (config == nullptr)
        return {};
    return i_Gun ? config->SkinsData.GunName() : config->SkinsData.PlayerName();
}
} // namespace

ProgressionTracer::ProgressionTracer(Emit i_Emit) : m_Emit(std::move(i_Emit))
{
    LevelCompleteController::ClaimStartedListeners.Add(
        this,
        [this](const std::int32_t i_Level, const std::int32_t i_Coins, const std::int32_t i_Multiplier)
        {
            m_Emit(SimTraceLine::Event(
                "Claim", fmt::format("level {}: {} coins x{}", i_Level, i_Coins, i_Multiplier)));
        });
    ReviveController::RevivedListeners.Add(
        this,
        [this](const ReviveController::eReviveType i_Type, const std::int32_t i_Spent)
        {
            m_Emit(SimTraceLine::Event("Revive", i_Type == ReviveController::eReviveType::Coins
                                                     ? fmt::format("for {} coins", i_Spent)
                                                     : std::string("for a rewarded video")));
        });
    Game::Data::SkinsPlayerData::UpdatedListeners.Add(
        this, [this] { m_Emit(SimTraceLine::Event("SkinWorn", "player " + wornName(false))); });
    Game::Data::SkinsGunData::UpdatedListeners.Add(
        this, [this] { m_Emit(SimTraceLine::Event("SkinWorn", "gun " + wornName(true))); });
}

ProgressionTracer::~ProgressionTracer()
{
    LevelCompleteController::ClaimStartedListeners.RemoveAll(this);
    ReviveController::RevivedListeners.RemoveAll(this);
    Game::Data::SkinsPlayerData::UpdatedListeners.RemoveAll(this);
    Game::Data::SkinsGunData::UpdatedListeners.RemoveAll(this);
}

} // namespace Lumo::App::Sim
