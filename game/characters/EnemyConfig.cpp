/*
 * Looks the configuration up anew on every call and picks either its record or a function-local
 * default, so a reference taken before the configuration loads keeps showing the defaults.
 */
#include "game/characters/EnemyConfig.h"

#include "game/characters/CharacterEnemyBase.h"
#include "game/data/GameConfig.h"

namespace Lumo::Game::Characters
{

const Data::CharacterGunData& GunData()
{
    // Static because the function returns a reference to it; an automatic local would dangle.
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

Engine::Color EnemyColor(const eEnemyType i_EnemyType)
{
    static const Data::EnemyColorData s_Defaults;
    const Data::GameConfig* const config = Data::GameConfig::Instance();
    // Both branches are const lvalues of one type, so this binds without copying the colour table.
    const Data::EnemyColorData& colors = config != nullptr ? config->GraphicData.EnemyColor : s_Defaults;
    return colors.GetColor(i_EnemyType);
}

} // namespace Lumo::Game::Characters
