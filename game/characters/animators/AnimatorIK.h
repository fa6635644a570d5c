#pragma once
// Limb IK goals with weights that fade: hands pinned to a grip, feet to the ground. Each entry
// names an animator layer, a limb goal (or hint), a target node and whether it pins the position or
// the rotation; the layer's IK pass applies every entry of that layer with its current weight.
// Entries persist once created; enabling and disabling only fade their weights.

#include "engine/anim/Avatar.h"
#include "engine/assets/EnumNames.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

#include <vector>

namespace Lumo::Engine
{
class Animator;
class Reflector;
class Transform;
} // namespace Lumo::Engine

namespace Lumo::Game::Animators
{

class AnimatorIK : public Engine::Component
{
public:
    enum class eTypeIK
    {
        Basic = 0, // a limb goal
        Hint = 1   // a knee or elbow hint
    };
    enum class eTypeTransform
    {
        Position = 0,
        Rotation = 1
    };

    struct IkData
    {
        int LayerIndex = 0;
        Engine::AvatarIKGoal AvatarIKGoal = Engine::AvatarIKGoal::LeftFoot;
        Engine::AvatarIKHint AvatarIKHint = Engine::AvatarIKHint::LeftKnee;
        Engine::Ref<Engine::Transform> Transform;
        eTypeIK TypeIK = eTypeIK::Basic;
        eTypeTransform TypeTransform = eTypeTransform::Position;
        float Value = 0.0f; // weight 0..1
        Engine::Tween m_SetValueTween;

        void Reflect(Engine::Reflector& io_Reflector);
    };

    // Fades the goal's position and rotation weights to 1; a given target replaces the entries'
    // targets, and a goal without entries gets new ones only when a target is given.
    void EnableIK(int i_LayerIndex, Engine::AvatarIKGoal i_AvatarIKGoal, Engine::Transform* i_Transform,
                  float i_Time, Engine::Ease i_Ease);
    void EnableIK(int i_LayerIndex, Engine::AvatarIKGoal i_AvatarIKGoal, Engine::Transform* i_Transform,
                  float i_Time, Engine::Ease i_Ease, eTypeTransform i_TypeTransform);
    // Fades the first matching entries' weights to 0.
    void DisableIK(int i_LayerIndex, Engine::AvatarIKGoal i_AvatarIKGoal, float i_Time, Engine::Ease i_Ease);
    void DisableIK(int i_LayerIndex, Engine::AvatarIKGoal i_AvatarIKGoal, float i_Time, Engine::Ease i_Ease,
                   eTypeTransform i_TypeTransform);

    Engine::Animator* Animator() const { return m_Animator.Get(); }
    const std::vector<IkData>& IKDatas() const { return m_IKDatas; }

    void Reflect(Engine::Reflector& io_Reflector);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    // The first entry of a goal (not a hint) for the layer and type; -1 when there is none.
    int findEntry(int i_LayerIndex, Engine::AvatarIKGoal i_AvatarIKGoal,
                  eTypeTransform i_TypeTransform) const;
    void fadeTo(int i_Entry, float i_Value, float i_Time, Engine::Ease i_Ease);
    void onAnimatorIK(int i_LayerIndex);

    Engine::Ref<Engine::Animator> m_Animator; // the object's own when left empty
    std::vector<IkData> m_IKDatas;
    // The animator the IK pass was subscribed on (the field may change while enabled).
    Engine::Ref<Engine::Animator> m_PassSource;
};
LUMO_ENUM_NAMES(AnimatorIK::eTypeIK, Basic, Hint)
LUMO_ENUM_NAMES(AnimatorIK::eTypeTransform, Position, Rotation)

} // namespace Lumo::Game::Animators
