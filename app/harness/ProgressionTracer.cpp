/*
 * Turns notifications about claims, revives, skin purchases, tries and worn skins into event lines
 * for the function given at construction. The listeners are registered under this object's address
 * and capture it, so each subscription in the constructor needs its removal in the destructor.
 */
#include "app/harness/ProgressionTracer.h"

#include "engine/assets/EnumNames.h"
#include "game/data/GameConfig.h"
#include "game/ui/levelend/LevelCompleteController.h"
#include "game/ui/levelend/ReviveController.h"
#include "game/ui/shop/SkinPurchase.h"

#include <fmt/format.h>

namespace Lumo::App::Sim
{

using Game::UI::LevelCompleteController;
using Game::UI::ReviveController;
using Game::UI::SkinPurchase;

namespace
{
// Reads the name from the config at the time of the call. Without a config it is empty, and the
// trace line ends after "player " or "gun ".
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
    // Values are printed as received, not multiplied out: level 3 with 50 coins and multiplier 2
    // reads "level 3: 50 coins x2".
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
            // The amount is used for coins only. Every other type reads as a rewarded video, so a
            // further way to revive would need its own case here.
            m_Emit(SimTraceLine::Event("Revive", i_Type == ReviveController::eReviveType::Coins
                                                     ? fmt::format("for {} coins", i_Spent)
                                                     : std::string("for a rewarded video")));
        });
    // The listeners below copy this helper, since they outlive the constructor in which it is a
    // local. Whatever is not the player skin reads as a gun skin.
    const auto what = [](const SkinPurchase::eWhat i_What)
    { return i_What == SkinPurchase::eWhat::PlayerSkin ? "player skin" : "gun skin"; };
    SkinPurchase::PurchasedListeners.Add(
        this,
        [this, what](const SkinPurchase::eWhat i_What, const std::string& i_Name, const std::int32_t i_Price)
        {
            m_Emit(SimTraceLine::Event("Purchase",
                                       fmt::format("{} {} for {} coins", what(i_What), i_Name, i_Price)));
        });
    SkinPurchase::TriedListeners.Add(
        this,
        [this, what](const SkinPurchase::eWhat i_What, const std::string& i_Name, const std::int32_t i_Price)
        {
            // The price tells how the try was paid: 100 reads "for 100 coins", while 0 or less
            // reads as a rewarded video.
            m_Emit(SimTraceLine::Event(
                "TryOnce", i_Price > 0 ? fmt::format("{} {} for {} coins", what(i_What), i_Name, i_Price)
                                       : fmt::format("{} {} for a rewarded video", what(i_What), i_Name)));
        });
    // The notification brings no name, so the listener looks it up when it fires, not when it is
    // added.
    Game::Data::SkinsPlayerData::UpdatedListeners.Add(
        this, [this] { m_Emit(SimTraceLine::Event("SkinWorn", "player " + wornName(false))); });
    Game::Data::SkinsGunData::UpdatedListeners.Add(
        this, [this] { m_Emit(SimTraceLine::Event("SkinWorn", "gun " + wornName(true))); });
}

ProgressionTracer::~ProgressionTracer()
{
    // A listener left on one of these lists would call through a destroyed object at the next
    // notification.
    LevelCompleteController::ClaimStartedListeners.RemoveAll(this);
    ReviveController::RevivedListeners.RemoveAll(this);
    SkinPurchase::PurchasedListeners.RemoveAll(this);
    SkinPurchase::TriedListeners.RemoveAll(this);
    Game::Data::SkinsPlayerData::UpdatedListeners.RemoveAll(this);
    Game::Data::SkinsGunData::UpdatedListeners.RemoveAll(this);
}

} // namespace Lumo::App::Sim
