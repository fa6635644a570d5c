#pragma once
// The skin catalogue of the root configuration: the player skins and the gun skins with their
// prices, and the stored state of which are owned, tried and worn. The shop buys, tries and selects
// through it, the slot machine draws prizes from it, and the player wears what it names. The
// catalogue itself never spends coins.

#include "engine/assets/AssetRef.h"
#include "engine/assets/EnumNames.h"
#include "engine/assets/Reflector.h"
#include "game/data/SkinsGunData.h"
#include "game/data/SkinsPlayerData.h"

#include <string>
#include <string_view>

namespace Lumo::Engine
{
struct Sprite;
}

namespace Lumo::Game::Data
{

struct SkinsData
{
    enum class eRewardType
    {
        Skin = 0,
        Weapon = 1
    };

    SkinsPlayerData SkinsPlayer;
    SkinsGunData SkinsGun;

    std::string PlayerName() const { return SkinsPlayer.SkinName(); }
    std::string GunName() const { return SkinsGun.GunName(); }

    // The shop icon of a player skin (from its skin model) or a gun skin (from the player's weapon);
    // null when no model or weapon skin has that name.
    static Engine::AssetRef<Engine::Sprite> GetIcon(eRewardType i_RewardType, std::string_view i_Name);

    void Reflect(Engine::Reflector& io_Reflector)
    {
        io_Reflector.Field("SkinsPlayer", SkinsPlayer);
        io_Reflector.Field("SkinsGun", SkinsGun);
    }
};
LUMO_ENUM_NAMES(SkinsData::eRewardType, Skin, Weapon)

} // namespace Lumo::Game::Data
