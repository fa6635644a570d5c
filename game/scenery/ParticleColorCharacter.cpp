/*
 * Looks up one colour in the config's colour schemes and hands it to the updater, doing nothing if
 * either reference is unset.
 */
#include "game/scenery/ParticleColorCharacter.h"

#include "engine/assets/Reflector.h"
#include "game/characters/CharacterBase.h"
#include "game/data/GameConfig.h"
#include "game/scenery/ParticleColorUpdater.h"

namespace Lumo::Game::Scenery
{

void ParticleColorCharacter::Awake()
{
    const Characters::CharacterBase* const character = m_Character.Get();
    ParticleColorUpdater* const updater = m_ParticleColorUpdater.Get();
    if (character == nullptr || updater == nullptr)
        return;
    // Static, so the reference below stays valid when there is no config, and one set of defaults
    // serves every instance.
    static const Data::ColorSchemesData s_Defaults;
    const Data::GameConfig* const config = Data::GameConfig::Instance();
    const Data::ColorSchemesData& schemes = config != nullptr ? config->GraphicData.ColorSchemes : s_Defaults;
    // The colour is not refreshed afterwards; a later scheme change needs another SetColor call.
    updater->SetColor(schemes.GetCharacterColor(*character));
}

void ParticleColorCharacter::Reflect(Engine::Reflector& io_Reflector)
{
    io_Reflector.Field("m_Character", m_Character);
    io_Reflector.Field("m_ParticleColorUpdater", m_ParticleColorUpdater);
}

} // namespace Lumo::Game::Scenery
