#include "game/characters/EnemyConfig.h"

#include "game/data/GameConfig.h"

namespace Lumo::Game::Characters
{

const Data::CharacterGunData& GunData()
{
    static const Data::CharacterGunData s_Defaults;
    const Data::GameConfig* const config = Data::GameConfig::Instance();
    return config != nullptr ? config->CharactersData.CharacterGun : s_Defaults;
}

const Data::CharacterAxeData& AxeData()
{
    static const Data::CharacterAxeData s_Defaults;
    const Data::GameConfig* const config = Data::GameConfig::Instance();
    return config != nullptr ? config->CharactersData.CharacterAxe : s_Defaults;
}

Engine::Color EnemyColor(const CharacterEnemyBase::eEnemyType i_EnemyType)
{
    static const Data::EnemyColorData s_Defaults;
    const Data::GameConfig* const config = Data::GameConfig::Instance();
    const Data::EnemyColorData& colors = config != nullptr ? config->GraphicData.EnemyColor : s_Defaults;
    switch (i_EnemyType)
    {
    case CharacterEnemyBase::eEnemyType::BatShield:
        return colors.m_BatShield;
    case CharacterEnemyBase::eEnemyType::Shooting:
        return colors.m_Shooting;
    case CharacterEnemyBase::eEnemyType::Bat:
        break;
    }
    return colors.m_Bat;
}

} // namespace Lumo::Game::Characters
