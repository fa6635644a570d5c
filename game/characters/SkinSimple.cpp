/*
 * Shows one variant at a time by switching objects on and off, and reads the current variant back
 * from those active flags instead of storing a selection. The name, the pieces and the views all
 * depend on that reading, so switching a variant's objects elsewhere changes their answers too.
 * Lookups by name take the first match in the list. A change of variant also schedules a rebind of
 * the animator for the end of the frame.
 */
#include "game/characters/SkinSimple.h"

#include "engine/anim/Animator.h"
#include "engine/anim/Avatar.h"
#include "engine/assets/Reflector.h"
#include "engine/core/GameObject.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Sprite.h"
#include "game/characters/Ragdoll.h"

#include <algorithm>

namespace Lumo::Game::Characters
{

// Looks at each object's own flag, so a variant still counts as shown while a parent is inactive.
// Empty references do not count against it, but a single inactive object does.
bool SkinSimple::SkinData::IsShown() const
{
    return std::all_of(Objects.begin(), Objects.end(),
                       [](const Engine::Ref<Engine::GameObject>& i_Object)
                       { return i_Object.IsNull() || i_Object->ActiveSelf(); });
}

void SkinSimple::SkinData::SetShown(const bool i_Shown) const
{
    for (const Engine::Ref<Engine::GameObject>& object : Objects)
        if (Engine::GameObject* const live = object.Get())
            live->SetActive(i_Shown);
}

void SkinSimple::SkinData::Reflect(Engine::Reflector& io_Reflector)
{
    io_Reflector.Field("Name", Name);
    io_Reflector.Field("Avatar", Avatar);
    io_Reflector.Field("Icon", Icon);
    io_Reflector.Field("ScaleUI", ScaleUI);
    io_Reflector.Field("Objects", Objects);
    io_Reflector.Field("FirstPersonObjects", FirstPersonObjects);
    io_Reflector.Field("ThirdPersonObjects", ThirdPersonObjects);
    io_Reflector.Field("m_RagdollPartsData", m_RagdollPartsData);
}

const SkinSimple::SkinData* SkinSimple::find(const std::string_view i_Name) const
{
    const auto found = std::find_if(m_SkinDatas.begin(), m_SkinDatas.end(),
                                    [i_Name](const SkinData& i_Data) { return i_Data.Name == i_Name; });
    return found != m_SkinDatas.end() ? &*found : nullptr;
}

const SkinSimple::SkinData* SkinSimple::shown() const
{
    // List order decides when several variants pass: if one variant's objects are all part of
    // another's, both pass together and the earlier entry is returned.
    const auto found = std::find_if(m_SkinDatas.begin(), m_SkinDatas.end(),
                                    [](const SkinData& i_Data) { return i_Data.IsShown(); });
    return found != m_SkinDatas.end() ? &*found : nullptr;
}

std::string SkinSimple::SkinName() const
{
    const SkinData* const data = shown();
    return data != nullptr ? data->Name : std::string{};
}

void SkinSimple::CreatePieces()
{
    Characters::Ragdoll* const ragdoll = Ragdoll();
    // The check for a shown variant matters because SkinName is empty without one, and searching
    // for an empty name could match an unnamed entry. Going through the name also means that,
    // among entries sharing a name, the first supplies the pieces.
    const SkinData* const data = shown() != nullptr ? find(SkinName()) : nullptr;
    if (ragdoll != nullptr && data != nullptr)
        data->m_RagdollPartsData.Enable(*ragdoll);
}

std::vector<std::string> SkinSimple::SkinNames() const
{
    std::vector<std::string> names;
    names.reserve(m_SkinDatas.size());
    for (const SkinData& data : m_SkinDatas)
        names.push_back(data.Name);
    return names;
}

void SkinSimple::SetSkinName(const std::string& i_Name, Engine::Animator* const i_Animator)
{
    // Everything is hidden before the choice is shown, so an object shared by several variants
    // ends up active; the reverse order would switch it off again.
    for (const SkinData& data : m_SkinDatas)
        data.SetShown(false);
    const SkinData* selected = find(i_Name);
    if (selected == nullptr && !m_SkinDatas.empty())
        selected = &m_SkinDatas.front();
    if (selected != nullptr)
    {
        selected->SetShown(true);
        // A variant without an avatar keeps the animator's: losing the skeleton would freeze the body.
        if (i_Animator != nullptr && selected->Avatar)
            i_Animator->SetAvatar(selected->Avatar.Shared());
    }
    // Only a live component starts the routine; on an inactive skin the variant changes without a
    // rebind. The rebind is scheduled even when the list holds no variant.
    if (i_Animator != nullptr && IsActiveAndEnabled())
        StartRoutine(rebindAtEndOfFrame(i_Animator));
}

// The reference is taken by value so that the routine owns its copy across the wait; it is checked
// again afterwards, as the animator may have gone meanwhile.
Engine::Routine SkinSimple::rebindAtEndOfFrame(const Engine::Ref<Engine::Animator> i_Animator)
{
    co_await Engine::WaitForEndOfFrame();
    if (Engine::Animator* const animator = i_Animator.Get())
        animator->Rebind();
}

Engine::AssetRef<Engine::Sprite> SkinSimple::GetSkinIcon(const std::string_view i_Name) const
{
    const SkinData* const data = find(i_Name);
    // An unknown name gives an empty icon here, and a scale of 1 below, rather than falling back
    // to the first variant as SetSkinName does.
    return data != nullptr ? data->Icon : Engine::AssetRef<Engine::Sprite>{};
}

float SkinSimple::GetSkinUIScale(const std::string_view i_Name) const
{
    const SkinData* const data = find(i_Name);
    return data != nullptr ? data->ScaleUI : 1.0f;
}

void SkinSimple::ShowFirstPersonView()
{
    showView(true);
}

void SkinSimple::ShowThirdPersonView()
{
    showView(false);
}

void SkinSimple::showView(const bool i_FirstPerson)
{
    const SkinData* const data = shown() != nullptr ? find(SkinName()) : nullptr;
    if (data == nullptr)
        return;
    // The objects stay active in both views and only renderers are toggled, so IsShown keeps
    // recognising the variant.
    data->SetShown(true);
    for (const Engine::Ref<Engine::MeshRenderer>& renderer : data->FirstPersonObjects)
        if (Engine::MeshRenderer* const live = renderer.Get())
            live->SetEnabled(i_FirstPerson);
    // Runs second and so decides for a renderer in both lists: in first person it is enabled above
    // and disabled here. Renderers in neither list are left alone.
    for (const Engine::Ref<Engine::MeshRenderer>& renderer : data->ThirdPersonObjects)
        if (Engine::MeshRenderer* const live = renderer.Get())
            live->SetEnabled(!i_FirstPerson);
}

void SkinSimple::Reflect(Engine::Reflector& io_Reflector)
{
    // Without this call the bone chains, attachment nodes and ragdoll reference of the base would
    // not reach the reflector.
    SkinBase::Reflect(io_Reflector);
    io_Reflector.Field("m_SkinDatas", m_SkinDatas);
}

} // namespace Lumo::Game::Characters
