/*
 * Each function looks up its configuration instance on every call and returns a reference or
 * pointer into it, with a fallback when none is loaded.
 */
#include "game/characters/CharacterConfig.h"

#include "game/characters/SkinBase.h"
#include "game/data/GameConfig.h"
#include "game/data/GameConfigDev.h"
#include "game/objects/ExplosionData.h"

namespace Lumo::Game::Characters
{

const Objects::ExplosionData& DieExplosionData()
{
    // Static because a reference to it is returned; an ordinary local would be gone by then.
    static const Objects::ExplosionData s_Release;
    const Data::GameConfig* const config = Data::GameConfig::Instance();
    return config != nullptr ? config->CharactersData.CharacterBasic.DieExplosionData : s_Release;
}

const Data::ExplodePiecesData& ExplodePiecesData()
{
    static const Data::ExplodePiecesData s_Never;
    const Data::GameConfig* const config = Data::GameConfig::Instance();
    return config != nullptr ? config->CharactersData.EnemyBasic.ExplodePieces : s_Never;
}

const Engine::TemplateRef<SkinBase>* FindSkinTemplate(const std::string_view i_SkinName)
{
    const Data::GameConfigDev* const config = Data::GameConfigDev::Instance();
    // Callers must check for null; UpdateSkin then keeps the current skin.
    return config != nullptr ? config->SkinsCharacterDev.GetSkin(i_SkinName) : nullptr;
}

} // namespace Lumo::Game::Characters
