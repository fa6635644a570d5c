/*
 * Works once, in Awake: finds the owning character, asks the config for the material of its type
 * and sets it on the listed renderers. If the character, the config or the material is missing,
 * the renderers keep what they have.
 */
#include "game/scenery/CharacterSideMaterial.h"

#include "engine/assets/Reflector.h"
#include "engine/core/GameObject.h"
#include "engine/render/MeshRenderer.h"
#include "game/characters/CharacterBase.h"
#include "game/data/GameConfigDev.h"

namespace Lumo::Game::Scenery
{

void CharacterSideMaterial::Awake()
{
    // A character that is already set wins over the search.
    if (m_Character.IsNull())
        m_Character = GetComponentInParent<Characters::CharacterBase>(true);
    const Characters::CharacterBase* const character = m_Character.Get();
    const Data::GameConfigDev* const dev = Data::GameConfigDev::Instance();
    if (character == nullptr || dev == nullptr)
        return;
    const Data::MaterialData::MaterialRef& material =
        dev->MaterialData.GetCharacterMaterial(character->TypeCharacter());
    if (!material)
        return;
    // Entries whose renderer is gone are skipped without stopping the rest.
    for (const Engine::Ref<Engine::MeshRenderer>& renderer : m_Renderers)
        if (Engine::MeshRenderer* const live = renderer.Get())
            live->SetSharedMaterial(material);
}

void CharacterSideMaterial::Reflect(Engine::Reflector& io_Reflector)
{
    io_Reflector.Field("m_Character", m_Character);
    io_Reflector.Field("m_Renderers", m_Renderers);
}

} // namespace Lumo::Game::Scenery
