#include "game/data/SkinsData.h"

#include "engine/core/GameObject.h"
#include "game/characters/SkinBase.h"
#include "game/data/GameConfigDev.h"
#include "game/objects/WeaponBase.h"

namespace Lumo::Game::Data
{

const Engine::Sprite* SkinsData::GetIcon(const eRewardType i_RewardType, const std::string_view i_Name)
{
    const GameConfigDev* const dev = GameConfigDev::Instance();
    if (dev == nullptr)
        return nullptr;
    if (i_RewardType == eRewardType::Weapon)
    {
        const Engine::GameObject* const weapon = dev->PlayerWeapon.Prototype();
        const Objects::WeaponBase* const base =
            weapon != nullptr ? weapon->GetComponentInChildren<Objects::WeaponBase>() : nullptr;
        return base != nullptr ? base->GetIcon(i_Name) : nullptr;
    }
    if (!dev->SkinsCharacterDev.IsHaveSkin(i_Name))
        return nullptr;
    const SkinsCharacterDevData::SkinTemplate* const skin = dev->SkinsCharacterDev.GetSkin(i_Name);
    const Characters::SkinBase* const prototype = skin != nullptr ? skin->Prototype() : nullptr;
    return prototype != nullptr ? prototype->GetSkinIcon(i_Name).Get() : nullptr;
}

} // namespace Lumo::Game::Data
