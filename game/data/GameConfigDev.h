#pragma once
// The development-side configuration asset (config/GameConfigDev.json): shared materials, the
// coin flight, the developer skin catalogue and the player's weapon template.

#include "engine/assets/Reflector.h"
#include "engine/assets/Template.h"
#include "framework/core/SingletonAsset.h"
#include "game/data/MaterialData.h"
#include "game/data/SkinsCharacterDevData.h"
#include "game/objects/RangeValue.h"

#include <string_view>

namespace Lumo::Game::Data
{

// The coin icon that flies from a collected gem to the HUD counter.
struct CoinEarnData
{
    Engine::TemplateRef<> CoinEarnIconTemplate;   // the flying icon of gem pick-ups
    Objects::RangeValue TimePickup{0.45f, 0.65f}; // seconds of real time a pick-up icon flies

    void Reflect(Engine::Reflector& io_Reflector)
    {
        io_Reflector.Field("CoinEarnIconTemplate", CoinEarnIconTemplate);
        io_Reflector.Field("TimePickup", TimePickup);
    }
};

// An older claim animation, kept for files that name it; nothing plays it.
struct ClaimAnimationV3Data
{
    void Reflect([[maybe_unused]] Engine::Reflector& io_Reflector) {}
};

class GameConfigDev final : public OrvaneSDKSlim::SingletonAsset<GameConfigDev>
{
public:
    static constexpr std::string_view ConfigPath = "config/GameConfigDev.json";

    void Reflect(Engine::Reflector& io_Reflector);

    Data::MaterialData MaterialData;
    CoinEarnData CoinEarn;
    ClaimAnimationV3Data ClaimAnimationV3;
    Data::SkinsCharacterDevData SkinsCharacterDev;
    // The player's weapon template.
    Engine::TemplateRef<> PlayerWeapon;
};

} // namespace Lumo::Game::Data
