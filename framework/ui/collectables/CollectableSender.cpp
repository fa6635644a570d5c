/*
 * Turns a held number into a flight of icons. Set records the number and displays it; Send works
 * out the start, the counter and the animation data, then hands them to StartSend in the base
 * class. The base calls OnIconSent back after an icon leaves, and that redraws the label from the
 * number held here. Sending leaves the held number as it is, so a second Send without a new Set
 * sends the same amount again.
 */
#include "framework/ui/collectables/CollectableSender.h"

#include "engine/assets/Reflector.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/ui/collectables/CollectableAmounts.h"
#include "framework/ui/collectables/CollectableManager.h"
#include "framework/ui/collectables/CollectableSettings.h"
#include "framework/ui/collectables/CollectableUpdater.h"

namespace OrvaneSDKSlim
{

void CollectableSender::Awake()
{
    if (m_RectTransform.IsNull())
        m_RectTransform = GetComponent<Lumo::Engine::RectTransform>();
    const Lumo::Engine::Transform& root = GetTransform();
    // The names are tried in order and the IsNull test keeps the first match, so a reference
    // assigned beforehand is not replaced.
    for (const char* const name : {"Collectable Text", "Coin Text"})
        if (const Lumo::Engine::Transform* const child = root.Find(name);
            child != nullptr && m_CollectableText.IsNull())
            m_CollectableText = child->GetGameObject().GetComponent<Lumo::Engine::Text>();
    for (const char* const name : {"Collectable Icon", "Coin Icon"})
        if (const Lumo::Engine::Transform* const child = root.Find(name);
            child != nullptr && m_CollectableIcon.IsNull())
            m_CollectableIcon = child->GetGameObject().GetComponent<Lumo::Engine::RectTransform>();
}

void CollectableSender::Set(std::int32_t i_Amount)
{
    m_CollectableAmount = i_Amount;
    show(i_Amount);
}

void CollectableSender::show(std::int32_t i_Value)
{
    Lumo::Engine::Text* const text = m_CollectableText.Get();
    // The label's current content goes in with the number because, with m_IsUseTextFormat, the
    // format itself comes from the text.
    if (text != nullptr)
        text->SetText(m_TextFormat.Text(text->GetText(), i_Value, m_IsUseTextFormat, m_IsHideBigNumbers));
}

void CollectableSender::Send(std::function<void()> i_Callback)
{
    // The sender's own rectangle stands in when there is no icon. With neither, nothing starts and
    // the callback does not run.
    Lumo::Engine::RectTransform* const source =
        m_CollectableIcon.Get() != nullptr ? m_CollectableIcon.Get() : m_RectTransform.Get();
    if (source != nullptr)
        Send(*source, std::move(i_Callback));
}

void CollectableSender::Send(Lumo::Engine::RectTransform& i_Source, std::function<void()> i_Callback)
{
    // An override flag without a live override counter falls through to the manager's default. The
    // result may still be null, which StartSend accepts by returning early.
    CollectableUpdater* target = m_IsOverrideTarget ? m_OverrideTarget.Get() : nullptr;
    if (target == nullptr)
        if (CollectableManager* const manager = CollectableManager::Instance())
            target = manager->DefaultCollectableTarget(m_CollectableType);
    // A reference is enough here, since the routine in the base class takes its own copy of the
    // data.
    const SendAnimData& data =
        m_IsOverrideAnimData ? m_OverrideAnimData : CollectableSettings::Hud().AnimationData.Send(m_AnimType);
    StartSend(m_CollectableType, m_CollectableAmount, data, i_Source, target, std::move(i_Callback));
}

void CollectableSender::OnIconSent(std::int32_t i_SentSum)
{
    // The argument is a running total, not one icon's share, so it is taken from the full amount:
    // with 50 held, sums of 20 and then 50 show 30 and then 0.
    if (m_IsDecreaseSendAmount)
        show(m_CollectableAmount - i_SentSum);
}

void CollectableSender::Reflect(Lumo::Engine::Reflector& io_Reflector)
{
    io_Reflector.Field("m_RectTransform", m_RectTransform);
    io_Reflector.Field("m_CollectableText", m_CollectableText);
    io_Reflector.Field("m_CollectableIcon", m_CollectableIcon);
    io_Reflector.Field("m_CollectableType", m_CollectableType);
    io_Reflector.Field("m_AnimType", m_AnimType);
    io_Reflector.Field("m_IsOverrideTarget", m_IsOverrideTarget);
    io_Reflector.Field("m_OverrideTarget", m_OverrideTarget);
    io_Reflector.Field("m_IsOverrideAnimData", m_IsOverrideAnimData);
    io_Reflector.Field("m_OverrideAnimData", m_OverrideAnimData);
    io_Reflector.Field("m_IsDecreaseSendAmount", m_IsDecreaseSendAmount);
    io_Reflector.Field("m_IsUseTextFormat", m_IsUseTextFormat);
    io_Reflector.Field("m_IsHideBigNumbers", m_IsHideBigNumbers);
    io_Reflector.Field("m_CollectableAmount", m_CollectableAmount);
}

} // namespace OrvaneSDKSlim
