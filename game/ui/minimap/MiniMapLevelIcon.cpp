/*
 * Turns a level's type and marker flags into the look of one dot. The state lives in the scene
 * objects and not in fields of its own: SetType writes sprites that Type reads back by comparison,
 * and the marker setters switch objects whose active flags the getters report. Unassigned
 * references are tolerated, so a dot may lack an image, a marker or the pulse.
 */
#include "game/ui/minimap/MiniMapLevelIcon.h"

#include "engine/assets/Reflector.h"
#include "engine/ui/Image.h"
#include "game/characters/animators/AnimatorBase.h"

namespace Lumo::Game::UI
{

namespace
{

bool isShown(const Engine::Ref<Engine::GameObject>& i_Marker)
{
    const Engine::GameObject* const marker = i_Marker.Get();
    return marker != nullptr && marker->ActiveSelf();
}

void show(const Engine::Ref<Engine::GameObject>& i_Marker, bool i_Shown)
{
    if (Engine::GameObject* const marker = i_Marker.Get())
        marker->SetActive(i_Shown);
}

} // namespace

// Compares the icon's sprite alone; the root plays no part. When two entries share a sprite, the
// earlier one in m_Sprites answers, so the type given to SetType may not come back.
MiniMapLevelIcon::eType MiniMapLevelIcon::Type() const
{
    const Engine::Image* const icon = m_Icon.Get();
    if (icon == nullptr)
        return eType::Done;
    for (const SpriteData& entry : m_Sprites)
        if (entry.Sprite == icon->GetSprite())
            return entry.Type;
    return eType::Done;
}

void MiniMapLevelIcon::SetType(eType i_Type)
{
    Engine::Image* const icon = m_Icon.Get();
    Engine::Image* const root = m_Root.Get();
    // This fallback leaves the root alone. With entries for Done and Boss, SetType(Gift) puts the
    // Done sprite on the icon, the root keeps what it had, and Type then returns Done.
    if (icon != nullptr && !m_Sprites.empty())
        icon->SetSprite(m_Sprites.front().Sprite);
    for (const SpriteData& entry : m_Sprites)
    {
        // The loop goes on after a match, so of two entries with the same type the later sprite
        // stays.
        if (entry.Type != i_Type)
            continue;
        if (icon != nullptr)
            icon->SetSprite(entry.Sprite);
        if (root != nullptr)
            root->SetSprite(entry.Sprite);
    }
    // Sizing comes last because it depends on the sprite chosen above.
    if (icon != nullptr)
        icon->SetNativeSize();
    if (root != nullptr)
        root->SetNativeSize();
}

bool MiniMapLevelIcon::Current() const
{
    return isShown(m_Current);
}

bool MiniMapLevelIcon::Boss() const
{
    return isShown(m_Boss);
}

bool MiniMapLevelIcon::Gift() const
{
    return isShown(m_Gift);
}

void MiniMapLevelIcon::SetCurrent(bool i_Shown)
{
    show(m_Current, i_Shown);
}

void MiniMapLevelIcon::SetBoss(bool i_Shown)
{
    show(m_Boss, i_Shown);
}

void MiniMapLevelIcon::SetGift(bool i_Shown)
{
    show(m_Gift, i_Shown);
}

void MiniMapLevelIcon::StartScaleAnimation()
{
    if (OrvaneSDKSlim::AnimatorBase* const scaler = m_Scaler.Get())
        scaler->StartAnimation();
}

void MiniMapLevelIcon::StopScaleAnimation()
{
    if (OrvaneSDKSlim::AnimatorBase* const scaler = m_Scaler.Get())
        scaler->StopAnimation();
}

void MiniMapLevelIcon::SpriteData::Reflect(Engine::Reflector& io_Reflector)
{
    io_Reflector.Field("Type", Type);
    io_Reflector.Field("Sprite", Sprite);
}

void MiniMapLevelIcon::Reflect(Engine::Reflector& io_Reflector)
{
    io_Reflector.Field("m_Root", m_Root);
    io_Reflector.Field("m_Icon", m_Icon);
    io_Reflector.Field("m_Sprites", m_Sprites);
    io_Reflector.Field("m_Scaler", m_Scaler);
    io_Reflector.Field("m_Current", m_Current);
    io_Reflector.Field("m_Boss", m_Boss);
    io_Reflector.Field("m_Gift", m_Gift);
}

} // namespace Lumo::Game::UI
