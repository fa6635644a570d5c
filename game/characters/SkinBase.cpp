#include "game/characters/SkinBase.h"

#include "engine/assets/Reflector.h"
#include "game/characters/CharacterBase.h"
#include "game/characters/Ragdoll.h"

#include <algorithm>

namespace Lumo::Game::Characters
{

bool SkinBase::IsHaveSkin(const std::string_view i_Name) const
{
    const std::vector<std::string> names = SkinNames();
    return std::find(names.begin(), names.end(), i_Name) != names.end();
}

float SkinBase::HeadShotPositionMin() const
{
    const Engine::Transform& marker = m_HeadShotPositionMin ? *m_HeadShotPositionMin : GetTransform();
    return marker.Position().y;
}

CharacterBase* SkinBase::Character()
{
    if (m_Character.IsNull())
        m_Character = GetComponentInParent<CharacterBase>(true);
    return m_Character.Get();
}

void SkinBase::StartRagdoll(const Objects::ExplosionData& i_ExplosionData, const glm::vec3 i_Position)
{
    if (Characters::Ragdoll* const ragdoll = Ragdoll())
        ragdoll->StartRagdoll(i_ExplosionData, i_Position);
}

void SkinBase::Start()
{
    Character();
}

void SkinBase::Reflect(Engine::Reflector& io_Reflector)
{
    io_Reflector.Field("m_HeadShotPositionMin", m_HeadShotPositionMin);
    io_Reflector.Field("m_Ragdoll", m_Ragdoll);
    io_Reflector.Field("m_Character", m_Character);
}

} // namespace Lumo::Game::Characters
