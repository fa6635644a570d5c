/*
 * Answers what a character asks of its skin and passes death and colour on to the components the
 * skin refers to. The aim getters all go through Chain, which converts the configured bones, and
 * the name check goes through the virtual SkinNames, so a derived skin changes its result by
 * overriding only that list. A missing ragdoll or renderer is skipped, so an incomplete template
 * still works. The owning character is found once and then remembered.
 */
#include "game/characters/SkinBase.h"

#include "engine/assets/Reflector.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Sprite.h"
#include "game/characters/CharacterBase.h"
#include "game/characters/Ragdoll.h"

#include <algorithm>
#include <span>

namespace Lumo::Game::Characters
{

namespace
{
// Entry i of the result is bone i of the configured list, with nothing filtered out; an empty list
// gives an empty chain.
std::vector<Engine::AimIKBone> Chain(const std::span<const SkinBase::BoneIkData> i_Bones)
{
    std::vector<Engine::AimIKBone> chain;
    chain.reserve(i_Bones.size());
    for (const SkinBase::BoneIkData& bone : i_Bones)
        chain.push_back({bone.m_Transform, bone.m_Weight});
    return chain;
}
} // namespace

void SkinBase::BoneIkData::Reflect(Engine::Reflector& io_Reflector)
{
    io_Reflector.Field("m_Transform", m_Transform);
    io_Reflector.Field("m_Weight", m_Weight);
}

bool SkinBase::IsHaveSkin(const std::string_view i_Name) const
{
    // Builds the whole list of names on each call and compares exactly, including case. The base
    // offers no names, so there the answer is false.
    const std::vector<std::string> names = SkinNames();
    return std::find(names.begin(), names.end(), i_Name) != names.end();
}

float SkinBase::HeadShotPositionMin() const
{
    // Read at the time of the call, so the line moves with its node.
    return NodeOr(m_HeadShotPositionMin).Position().y;
}

std::vector<Engine::AimIKBone> SkinBase::GetAimBones(const bool i_IsRight) const
{
    return Chain(i_IsRight ? m_AimBonesRight : m_AimBonesLeft);
}

std::vector<Engine::AimIKBone> SkinBase::GetAimBody() const
{
    return Chain(m_AimBonesBody);
}

std::vector<Engine::AimIKBone> SkinBase::GetAimHead() const
{
    return Chain(m_AimBonesHead);
}

CharacterBase* SkinBase::Character()
{
    // A search that finds nothing is repeated on the next call; a successful one is kept, even if
    // the skin is later moved under another parent.
    if (m_Character.IsNull())
        m_Character = GetComponentInParent<CharacterBase>(true);
    return m_Character.Get();
}

void SkinBase::StartRagdoll(const Objects::ExplosionData& i_ExplosionData, const glm::vec3 i_Position)
{
    if (Characters::Ragdoll* const ragdoll = Ragdoll())
        ragdoll->StartRagdoll(i_ExplosionData, i_Position);
}

void SkinBase::StartRagdoll(const glm::vec3 i_Velocity)
{
    if (Characters::Ragdoll* const ragdoll = Ragdoll())
        ragdoll->StartRagdoll(i_Velocity);
}

void SkinBase::SetColor(const Engine::Color i_Color)
{
    for (const Engine::Ref<Engine::MeshRenderer>& renderer : m_Renderers)
        if (Engine::MeshRenderer* const live = renderer.Get())
            live->Material()->SetColor(i_Color);
}

void SkinBase::Start()
{
    // Called only to fill the remembered reference while the skin still sits under its character.
    Character();
}

void SkinBase::Reflect(Engine::Reflector& io_Reflector)
{
    io_Reflector.Field("m_AimBonesRight", m_AimBonesRight);
    io_Reflector.Field("m_AimBonesLeft", m_AimBonesLeft);
    io_Reflector.Field("m_AimBonesBody", m_AimBonesBody);
    io_Reflector.Field("m_AimBonesHead", m_AimBonesHead);
    io_Reflector.Field("m_Pistol", m_Pistol);
    io_Reflector.Field("m_PistolLeft", m_PistolLeft);
    io_Reflector.Field("m_HeadShotPositionMin", m_HeadShotPositionMin);
    io_Reflector.Field("m_Body", m_Body);
    io_Reflector.Field("m_HeadAim", m_HeadAim);
    io_Reflector.Field("m_Axe", m_Axe);
    io_Reflector.Field("m_Shield", m_Shield);
    io_Reflector.Field("m_Ragdoll", m_Ragdoll);
    io_Reflector.Field("m_Renderers", m_Renderers);
    // A template may fill this reference itself, in which case the search among the parents is
    // skipped.
    io_Reflector.Field("m_Character", m_Character);
}

} // namespace Lumo::Game::Characters
