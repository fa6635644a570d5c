/*
 * Finds a shop icon by name through the developer configuration: a gun's icon comes from the
 * weapon prototype's child skins, a player's from the prototype of a character skin template. A
 * missing configuration, prototype or name ends in a null icon.
 */
#include "game/data/SkinsData.h"

#include "engine/core/GameObject.h"
#include "game/characters/SkinBase.h"
#include "game/data/GameConfigDev.h"
#include "game/objects/WeaponSkin.h"

namespace Lumo::Game::Data
{

Engine::AssetRef<Engine::Sprite> SkinsData::GetIcon(const eRewardType i_RewardType,
                                                    const std::string_view i_Name)
{
    const GameConfigDev* const dev = GameConfigDev::Instance();
    if (dev == nullptr)
        return {};
    if (i_RewardType == eRewardType::Weapon)
    {
        // The weapon's skins are its child objects, named as the catalogue names them.
        const Engine::GameObject* const weapon = dev->PlayerWeapon.Prototype();
        if (weapon == nullptr)
            return {};
        for (const Objects::WeaponSkin* const skin :
             weapon->GetComponentsInChildren<Objects::WeaponSkin>(true))
            if (skin->GetGameObject().Name() == i_Name)
                return skin->Icon;
        return {};
    }
    // GetSkin answers the first entry for an unknown name, so without this test another skin's
    // template would be asked for the icon.
    if (!dev->SkinsCharacterDev.IsHaveSkin(i_Name))
        return {};
    const SkinsCharacterDevData::SkinTemplate* const skin = dev->SkinsCharacterDev.GetSkin(i_Name);
    const Characters::SkinBase* const prototype = skin != nullptr ? skin->Prototype() : nullptr;
    return prototype != nullptr ? prototype->GetSkinIcon(i_Name) : Engine::AssetRef<Engine::Sprite>{};
}

} // namespace Lumo::Game::Data
