/*
 * Keeps a list of weighted IK entries and hands them to the animator during its IK pass. EnableIK
 * and DisableIK find or add an entry, fadeTo tweens its Value, and onAnimatorIK later writes
 * target and weight for the entries of the layer being processed. The two sides meet only in the
 * list, so a weight change shows at the next pass. The pass is listened to between OnEnable and
 * OnDisable.
 */
#include "game/characters/animators/AnimatorIK.h"

#include "engine/anim/Animator.h"
#include "engine/assets/Reflector.h"
#include "engine/core/GameObject.h"
#include "engine/tween/TweenManager.h"

#include <cstddef>

namespace Lumo::Game::Animators
{

void AnimatorIK::IkData::Reflect(Engine::Reflector& io_Reflector)
{
    io_Reflector.Field("LayerIndex", LayerIndex);
    io_Reflector.Field("AvatarIKGoal", AvatarIKGoal);
    io_Reflector.Field("AvatarIKHint", AvatarIKHint);
    io_Reflector.Field("Transform", Transform);
    io_Reflector.Field("TypeIK", TypeIK);
    io_Reflector.Field("TypeTransform", TypeTransform);
    io_Reflector.Field("Value", Value);
}

void AnimatorIK::Awake()
{
    if (m_Animator.IsNull())
        m_Animator = GetComponent<Engine::Animator>();
}

void AnimatorIK::OnEnable()
{
    // An animator assigned to m_Animator while enabled takes effect only at the next enable, since
    // the pass keeps using this one.
    m_PassSource = m_Animator;
    if (Engine::Animator* const animator = m_PassSource.Get())
        animator->IKPassListeners.Add(this, &AnimatorIK::onAnimatorIK);
}

void AnimatorIK::OnDisable()
{
    if (Engine::Animator* const animator = m_PassSource.Get())
        animator->IKPassListeners.Remove(this, &AnimatorIK::onAnimatorIK);
    m_PassSource.Reset();
}

void AnimatorIK::EnableIK(const int i_LayerIndex, const Engine::AvatarIKGoal i_AvatarIKGoal,
                          Engine::Transform* const i_Transform, const float i_Time, const Engine::Ease i_Ease)
{
    // Position and rotation are separate entries with their own weights and tweens, so one call
    // may add two entries, and the overload with a type can fade either alone.
    EnableIK(i_LayerIndex, i_AvatarIKGoal, i_Transform, i_Time, i_Ease, eTypeTransform::Position);
    EnableIK(i_LayerIndex, i_AvatarIKGoal, i_Transform, i_Time, i_Ease, eTypeTransform::Rotation);
}

void AnimatorIK::EnableIK(const int i_LayerIndex, const Engine::AvatarIKGoal i_AvatarIKGoal,
                          Engine::Transform* const i_Transform, const float i_Time, const Engine::Ease i_Ease,
                          const eTypeTransform i_TypeTransform)
{
    int entry = findEntry(i_LayerIndex, i_AvatarIKGoal, i_TypeTransform);
    if (entry >= 0)
    {
        // A null target keeps the entry's present one, so a goal that was faded out can be brought
        // back without naming its target again.
        if (i_Transform != nullptr)
            m_IKDatas[static_cast<std::size_t>(entry)].Transform = i_Transform;
    }
    else
    {
        if (i_Transform == nullptr)
            return;
        IkData added;
        added.LayerIndex = i_LayerIndex;
        added.AvatarIKGoal = i_AvatarIKGoal;
        // Only a filler: the pass reads AvatarIKHint for Hint entries alone, and this one is
        // Basic.
        added.AvatarIKHint = Engine::AvatarIKHint::LeftElbow;
        added.Transform = i_Transform;
        added.TypeIK = eTypeIK::Basic;
        added.TypeTransform = i_TypeTransform;
        // Starting at 0 lets the limb blend in from its animated pose instead of snapping to the
        // target.
        added.Value = 0.0f;
        m_IKDatas.push_back(added);
        entry = static_cast<int>(m_IKDatas.size()) - 1;
    }
    fadeTo(entry, 1.0f, i_Time, i_Ease);
}

void AnimatorIK::DisableIK(const int i_LayerIndex, const Engine::AvatarIKGoal i_AvatarIKGoal,
                           const float i_Time, const Engine::Ease i_Ease)
{
    DisableIK(i_LayerIndex, i_AvatarIKGoal, i_Time, i_Ease, eTypeTransform::Position);
    DisableIK(i_LayerIndex, i_AvatarIKGoal, i_Time, i_Ease, eTypeTransform::Rotation);
}

void AnimatorIK::DisableIK(const int i_LayerIndex, const Engine::AvatarIKGoal i_AvatarIKGoal,
                           const float i_Time, const Engine::Ease i_Ease,
                           const eTypeTransform i_TypeTransform)
{
    // A goal without an entry is left alone. A found entry keeps its target while its weight
    // falls.
    if (const int entry = findEntry(i_LayerIndex, i_AvatarIKGoal, i_TypeTransform); entry >= 0)
        fadeTo(entry, 0.0f, i_Time, i_Ease);
}

int AnimatorIK::findEntry(const int i_LayerIndex, const Engine::AvatarIKGoal i_AvatarIKGoal,
                          const eTypeTransform i_TypeTransform) const
{
    // The first match wins. A duplicate further down the list is never faded from here, yet the
    // pass still applies it, and applies it later than the first.
    for (std::size_t i = 0; i < m_IKDatas.size(); ++i)
    {
        const IkData& entry = m_IKDatas[i];
        if (entry.TypeIK == eTypeIK::Basic && entry.LayerIndex == i_LayerIndex &&
            entry.AvatarIKGoal == i_AvatarIKGoal && entry.TypeTransform == i_TypeTransform)
            return static_cast<int>(i);
    }
    return -1;
}

void AnimatorIK::fadeTo(const int i_Entry, const float i_Value, const float i_Time, const Engine::Ease i_Ease)
{
    // The tween reaches the entry by index: entries are never removed, but the list may grow and move.
    const auto index = static_cast<std::size_t>(i_Entry);
    IkData& entry = m_IKDatas[index];
    // The old tween has to go first, or two tweens would write the same Value. The new one starts
    // from the weight reached so far: an entry stopped at 0.4 goes from 0.4 to 1 over the full
    // i_Time.
    entry.m_SetValueTween.Kill();
    entry.m_SetValueTween =
        Engine::Tweens()
            .To(
                *this, [this, index] { return m_IKDatas[index].Value; },
                [this, index](const float i_Weight) { m_IKDatas[index].Value = i_Weight; }, i_Value, i_Time)
            .SetEase(i_Ease);
}

void AnimatorIK::onAnimatorIK(const int i_LayerIndex)
{
    Engine::Animator* const animator = m_PassSource.Get();
    if (animator == nullptr)
        return;
    // Entries at weight 0 are written too, which is how a finished fade-out reaches the animator.
    for (const IkData& entry : m_IKDatas)
    {
        const Engine::Transform* const target = entry.Transform.Get();
        if (entry.LayerIndex != i_LayerIndex || target == nullptr)
            continue;
        // Tested before TypeTransform because a hint has only a position; a hint marked Rotation
        // is still applied as a position.
        if (entry.TypeIK == eTypeIK::Hint)
        {
            animator->SetIKHintPosition(entry.AvatarIKHint, target->Position());
            animator->SetIKHintPositionWeight(entry.AvatarIKHint, entry.Value);
        }
        else if (entry.TypeTransform == eTypeTransform::Rotation)
        {
            animator->SetIKRotation(entry.AvatarIKGoal, target->Rotation());
            animator->SetIKRotationWeight(entry.AvatarIKGoal, entry.Value);
        }
        else
        {
            animator->SetIKPosition(entry.AvatarIKGoal, target->Position());
            animator->SetIKPositionWeight(entry.AvatarIKGoal, entry.Value);
        }
    }
}

void AnimatorIK::Reflect(Engine::Reflector& io_Reflector)
{
    io_Reflector.Field("m_Animator", m_Animator);
    // Hint entries come in only through this field: EnableIK creates Basic ones and findEntry
    // passes over hints, so a hint's weight stays as its reflected Value sets it.
    io_Reflector.Field("m_IKDatas", m_IKDatas);
}

} // namespace Lumo::Game::Animators
