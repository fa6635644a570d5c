/*
 * Plays one show or hide animation at a time on its element. Both entry points lead to
 * startAnimation, which captures the resting look on first use, kills the running tween, and then
 * either switches the target object or builds a tween of the chosen type. A show runs from a
 * hidden state to the resting look; a hide runs from the element's present state to the hidden
 * one. The tween is kept in m_Tween so that the next call can stop it.
 */
#include "framework/ui/menus/MenuObject.h"

#include "engine/assets/EaseNames.h"
#include "engine/assets/Reflector.h"
#include "engine/tween/ColorTweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTweens.h"
#include "engine/ui/Text.h"

namespace Lumo::Game::UI
{

using eType = MenuObject::AnimationData::eType;

void MenuObject::AnimationData::Reflect(Engine::Reflector& io_Reflector)
{
    io_Reflector.Field("Type", Type);
    io_Reflector.Field("Time", Time);
    io_Reflector.Field("Delay", Delay);
    io_Reflector.Field("Ease", Ease);
    io_Reflector.Field("Position", Position);
    io_Reflector.Field("TargetObject", TargetObject);
}

// Reads alpha, position and scale as they are at this moment. Where the object lacks a component,
// the field keeps its default, such as an alpha of 1.
MenuObject::DefaultData::DefaultData(const MenuObject& i_Object)
    : Image(i_Object.GetComponent<Engine::Image>()), Text(i_Object.GetComponent<Engine::Text>()),
      Rect(i_Object.GetComponent<Engine::RectTransform>())
{
    if (const Engine::Image* const image = Image.Get())
        Alpha = image->GetColor().a;
    if (const Engine::Text* const text = Text.Get())
        Alpha = text->GetColor().a;
    if (const Engine::RectTransform* const rect = Rect.Get())
        Position = rect->AnchoredPosition();
    Scale = i_Object.GetTransform().LocalScale();
}

void MenuObject::Reflect(Engine::Reflector& io_Reflector)
{
    io_Reflector.Field("m_ShowAnimationWhenEnabled", m_ShowAnimationWhenEnabled);
    io_Reflector.Field("m_ShowAnimation", m_ShowAnimation);
    io_Reflector.Field("m_HideAnimation", m_HideAnimation);
}

void MenuObject::OnEnable()
{
    Component::OnEnable();
    if (m_ShowAnimationWhenEnabled)
        StartShowAnimation();
}

void MenuObject::StartShowAnimation()
{
    startAnimation(true);
}

void MenuObject::StartHideAnimation()
{
    startAnimation(false);
}

void MenuObject::startAnimation(const bool i_Show)
{
    if (!m_HasDefaultData)
    {
        // Captured only once: a later capture could catch the element halfway through a fade or
        // slide and take that for its resting look.
        m_DefaultData = DefaultData(*this);
        m_HasDefaultData = true;
    }
    // The old tween has to stop before the defaults go back, or it would keep writing to the
    // element and fight the new animation.
    m_Tween.Kill();
    m_Tween = {};
    // A hide skips this step, so one that interrupts a half-finished show carries on from there
    // without a jump.
    if (i_Show)
        restoreDefaults();
    const AnimationData& animation = i_Show ? m_ShowAnimation : m_HideAnimation;
    if (animation.IsEnableDisableGO())
    {
        // The switch is immediate and ignores Time and Delay, although FullTimeHide still counts
        // them. The type alone decides on or off, so an EnableGO used as the hide animation turns
        // its target on.
        if (Engine::GameObject* const target = animation.TargetObject.Get())
            target->SetActive(animation.Type == eType::EnableGO);
        return;
    }
    Engine::Tween tween = i_Show ? tweenShow(animation) : tweenHide(animation);
    // The tween is empty when the element lacks the component its type needs; m_Tween then stays
    // cleared.
    if (tween.IsActive())
        m_Tween =
            tween.SetEase(animation.Ease).SetDelay(animation.Delay).SetClock(Engine::TweenClock::Unscaled);
}

void MenuObject::restoreDefaults() const
{
    // Puts back every property, not just the one about to be animated, because the last hide may
    // have been of another type. After a Scale hide, a Fade show would otherwise run at scale
    // zero.
    if (Engine::Image* const image = m_DefaultData.Image.Get())
        image->SetAlpha(m_DefaultData.Alpha);
    if (Engine::Text* const text = m_DefaultData.Text.Get())
        text->SetAlpha(m_DefaultData.Alpha);
    GetTransform().SetLocalScale(m_DefaultData.Scale);
    if (Engine::RectTransform* const rect = m_DefaultData.Rect.Get())
        rect->SetAnchoredPosition(m_DefaultData.Position);
}

// The image, or else the text, is what a fade drives.
Engine::Graphic* MenuObject::fadedGraphic() const
{
    if (Engine::Image* const image = m_DefaultData.Image.Get())
        return image;
    return m_DefaultData.Text.Get();
}

Engine::Tween MenuObject::tweenShow(const AnimationData& i_Animation)
{
    switch (i_Animation.Type)
    {
    case eType::Fade:
        if (Engine::Graphic* const graphic = fadedGraphic())
        {
            // Set directly and not left to the tween, so the element is already invisible during
            // the delay.
            graphic->SetAlpha(0.0f);
            return Engine::TweenAlpha(*graphic, m_DefaultData.Alpha, i_Animation.Time);
        }
        return {};
    case eType::MoveAnchor:
        if (Engine::RectTransform* const rect = m_DefaultData.Rect.Get())
        {
            rect->SetAnchoredPosition(i_Animation.Position);
            return Engine::TweenAnchoredPosition(*rect, m_DefaultData.Position, i_Animation.Time);
        }
        return {};
    case eType::Scale:
        GetTransform().SetLocalScale(glm::vec3(0.0f));
        return Engine::TweenLocalScale(GetTransform(), m_DefaultData.Scale, i_Animation.Time);
    default:
        return {};
    }
}

// Nothing is put back when a hide ends; the element stays faded, moved or shrunk until the next
// show calls restoreDefaults.
Engine::Tween MenuObject::tweenHide(const AnimationData& i_Animation)
{
    switch (i_Animation.Type)
    {
    case eType::Fade:
        if (Engine::Graphic* const graphic = fadedGraphic())
            return Engine::TweenAlpha(*graphic, 0.0f, i_Animation.Time);
        return {};
    case eType::MoveAnchor:
        if (Engine::RectTransform* const rect = m_DefaultData.Rect.Get())
            return Engine::TweenAnchoredPosition(*rect, i_Animation.Position, i_Animation.Time);
        return {};
    case eType::Scale:
        return Engine::TweenLocalScale(GetTransform(), 0.0f, i_Animation.Time);
    default:
        return {};
    }
}

} // namespace Lumo::Game::UI
