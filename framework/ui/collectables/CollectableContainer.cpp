/*
 * Resolves a counter's text, icon and move target, then writes values into the text and punches
 * the icon's scale on request. Awake fills the references through the virtual SetRefs, so a
 * subclass can change the lookup. A missing text or icon is tolerated: that part of the update is
 * left out.
 */
#include "framework/ui/collectables/CollectableContainer.h"

#include "engine/assets/Reflector.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/ui/collectables/CollectableAmounts.h"

#include <initializer_list>
#include <string_view>

namespace OrvaneSDKSlim
{

namespace
{

// The first name whose child carries a T wins. A child without the component does not end the
// search, the next name is tried; null when none fits.
template <typename T>
T* childComponent(const Lumo::Engine::Transform& i_Root, std::initializer_list<std::string_view> i_Names)
{
    for (const std::string_view name : i_Names)
        if (const Lumo::Engine::Transform* const child = i_Root.Find(name))
            if (T* const found = child->GetGameObject().GetComponent<T>())
                return found;
    return nullptr;
}

} // namespace

void CollectableContainer::Awake()
{
    SetRefs();
}

void CollectableContainer::SetRefs()
{
    const Lumo::Engine::Transform& root = GetTransform();
    // Only empty references are looked up, so one assigned beforehand is kept.
    if (m_CollectableText.IsNull())
        m_CollectableText = childComponent<Lumo::Engine::Text>(root, {"Collectable Text", "CoinText"});
    if (m_CollectableIcon.IsNull())
        m_CollectableIcon = childComponent<Lumo::Engine::Image>(root, {"Collectable Icon", "CoinIcon"});
    if (m_MoveTarget.IsNull())
        m_MoveTarget =
            childComponent<Lumo::Engine::RectTransform>(root, {"Collectable Move Target", "CoinMoveTarget"});
    // Has to follow the icon's lookup, because it falls back on the icon found there.
    if (m_MoveTarget.IsNull() && m_CollectableIcon.Get() != nullptr)
        m_MoveTarget = m_CollectableIcon->GetComponent<Lumo::Engine::RectTransform>();
    if (m_MoveTarget.IsNull())
        m_MoveTarget = GetComponent<Lumo::Engine::RectTransform>();
}

void CollectableContainer::SetCollectableValue(std::int32_t i_Value, bool i_PopAnim)
{
    // The present content is handed over with each value because the formatter takes its format
    // from it the first time.
    if (Lumo::Engine::Text* const text = m_CollectableText.Get())
        text->SetText(m_TextFormat.Text(text->GetText(), i_Value, m_IsUseTextFormat, m_IsHideBigNumbers));
    if (i_PopAnim)
        pop();
}

void CollectableContainer::pop()
{
    Lumo::Engine::Image* const icon = m_CollectableIcon.Get();
    if (icon == nullptr)
        return;
    // The running punch is ended first, so that two quick changes do not leave two tweens driving
    // the same scale.
    m_IconScaler.Kill(true);
    // The punch has no z part, so only the icon's width and height swing.
    m_IconScaler = Lumo::Engine::TweenPunchLocalScale(
        icon->GetTransform(), glm::vec3(m_PopScale, m_PopScale, 0.0f), m_PopDuration, 1);
}

void CollectableContainer::Reflect(Lumo::Engine::Reflector& io_Reflector)
{
    // m_TextFormat and m_IconScaler are left out because they are working state built up while the
    // counter runs.
    io_Reflector.Field("m_CollectableText", m_CollectableText);
    io_Reflector.Field("m_CollectableIcon", m_CollectableIcon);
    io_Reflector.Field("m_MoveTarget", m_MoveTarget);
    io_Reflector.Field("m_IsUseTextFormat", m_IsUseTextFormat);
    io_Reflector.Field("m_IsHideBigNumbers", m_IsHideBigNumbers);
    io_Reflector.Field("m_PopScale", m_PopScale);
    io_Reflector.Field("m_PopDuration", m_PopDuration);
}

} // namespace OrvaneSDKSlim
