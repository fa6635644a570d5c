#pragma once
// Plays an animator controller on a character's bones. Game code drives it through named
// parameters (float, int, bool, trigger) and layer weights, and hears back through two events:
// the clips' animation events, and an IK pass per layer that asks for limb goals.
//
// The animation system advances every enabled Animator once per frame, in the animation phase
// (after tweens, before the late per-frame calls): each layer's state machine steps, the layers'
// poses are composed (each layer overrides the ones below on the bones of its mask, by its
// weight), the pose is written to the bones, the IK passes run, and then the step's animation
// events are delivered. Bones no clip of the controller animates are never written.
//
// Unknown parameter, layer or state names are reported once each and otherwise ignored.

#include "engine/anim/AnimatorParameters.h"
#include "engine/anim/Avatar.h"
#include "engine/anim/BonePose.h"
#include "engine/anim/CompiledController.h"
#include "engine/anim/LayerPlayer.h"
#include "engine/anim/Skeleton.h"
#include "engine/anim/TwoBoneIK.h"
#include "engine/assets/AssetRef.h"
#include "engine/assets/EnumNames.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"

#include <array>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace Lumo::Engine
{

enum class AnimatorUpdateMode
{
    ScaledTime,  // game time: slow motion slows the animation, a time scale of 0 stops it
    UnscaledTime // real time, for menus and previews that play on while the game is paused
};
LUMO_ENUM_NAMES(AnimatorUpdateMode, ScaledTime, UnscaledTime)

class Reflector;

class Animator final : public Component
{
public:
    // Each animation event of the step, by name, once per pass of its clip. Events come from the
    // states playing in layers whose weight is above 0 (both sides of a cross-fade).
    Event<std::string_view> AnimationEventListeners;
    // Once per step for each layer with an IK pass, with the layer's index. Goals set by the
    // handlers (SetIKPosition and the rest) are solved right after; each pass starts with none.
    Event<int> IKPassListeners;

    ~Animator() override;

    // Fields in files: m_Controller (an animator controller asset), m_Avatar (an avatar asset),
    // m_UpdateMode (ScaledTime or UnscaledTime).
    void Reflect(Reflector& io_Reflector);

    // A new controller starts over: parameters at their defaults, every layer in its default state.
    void SetController(std::shared_ptr<const CompiledController> i_Controller);
    const CompiledController* Controller() const { return m_Controller.Get(); }
    void SetAvatar(std::shared_ptr<const Avatar> i_Avatar);
    const Avatar* GetAvatar() const { return m_Avatar.Get(); }
    // Finds the bones below this object (after a skin swap). Parameters, weights and the playing
    // states stay, so that a character keeps its motion through the swap. A new controller or
    // avatar binds by itself at the next step; bind poses are the bones' local poses then.
    void Rebind();
    const Skeleton& GetSkeleton() const { return m_Skeleton; }

    AnimatorUpdateMode UpdateMode() const { return m_UpdateMode; }
    void SetUpdateMode(AnimatorUpdateMode i_Mode) { m_UpdateMode = i_Mode; }

    void SetFloat(std::string_view i_Name, float i_Value);
    void SetInteger(std::string_view i_Name, int i_Value);
    void SetBool(std::string_view i_Name, bool i_Value);
    void SetTrigger(std::string_view i_Name);
    void ResetTrigger(std::string_view i_Name);
    float GetFloat(std::string_view i_Name) const;
    int GetInteger(std::string_view i_Name) const;
    bool GetBool(std::string_view i_Name) const; // also whether a trigger is waiting
    bool HasParameter(std::string_view i_Name) const;

    int LayerCount() const { return static_cast<int>(m_Layers.size()); }
    int GetLayerIndex(std::string_view i_Name) const; // -1 when there is none
    float GetLayerWeight(int i_Layer) const;
    void SetLayerWeight(int i_Layer, float i_Weight); // clamped to 0..1

    std::string_view GetCurrentStateName(int i_Layer) const; // the destination during a cross-fade
    float GetCurrentStateTime(int i_Layer) const;            // normalized, counting past 1
    bool IsInTransition(int i_Layer) const;
    float GetTransitionProgress(int i_Layer) const; // 0..1, 1 when no cross-fade runs
    void Play(std::string_view i_State, int i_Layer = 0, float i_NormalizedTime = 0.0f);
    void CrossFade(std::string_view i_State, float i_Duration, int i_Layer = 0,
                   float i_NormalizedTime = 0.0f);

    // Limb goals for the IK pass that is running; positions and rotations are in world space.
    void SetIKPosition(AvatarIKGoal i_Goal, glm::vec3 i_Position);
    void SetIKPositionWeight(AvatarIKGoal i_Goal, float i_Weight);
    void SetIKRotation(AvatarIKGoal i_Goal, glm::quat i_Rotation);
    void SetIKRotationWeight(AvatarIKGoal i_Goal, float i_Weight);
    void SetIKHintPosition(AvatarIKHint i_Hint, glm::vec3 i_Position);
    void SetIKHintPositionWeight(AvatarIKHint i_Hint, float i_Weight);

    // One step of i_DeltaTime seconds; the animation system calls it every frame.
    void Advance(float i_DeltaTime);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Limb
    {
        int Upper = -1; // skeleton bone indexes
        int Lower = -1;
        int End = -1;
        glm::vec3 LocalBend{0.0f, 0.0f, 1.0f}; // bend direction in the upper bone's frame
        TwoBoneIKGoal Goal;
    };

    void StartController();
    void Bind();
    void BindMasks();
    void BindLimbs();
    int Parameter(std::string_view i_Name, AnimatorParameterType i_Type, std::string_view i_Use) const;
    const LayerPlayer* LayerAt(int i_Layer) const;
    int StateOf(std::string_view i_State, int i_Layer) const;
    void WarnOnce(const std::string& i_Key, std::string_view i_Message) const;
    void ComposePose();
    void ApplyPose() const;
    bool RunIKPasses();
    void SolveLimbs();
    void DeliverEvents();

    // Controllers and avatars are never changed once built; the references are the asset kind
    // files name them by.
    AssetRef<CompiledController> m_Controller;
    AssetRef<Avatar> m_Avatar;
    AnimatorUpdateMode m_UpdateMode = AnimatorUpdateMode::ScaledTime;
    AnimatorParameters m_Parameters;
    std::vector<LayerPlayer> m_Layers;

    Skeleton m_Skeleton;
    bool m_BindingDirty = true;
    std::vector<int> m_BoneNodes;                // per controller bone, its skeleton bone or -1
    std::vector<BonePose> m_BindPose;            // per controller bone
    std::vector<std::vector<bool>> m_LayerMasks; // per layer, per controller bone; empty: every bone
    std::array<Limb, AvatarLimbCount> m_Limbs;

    std::vector<BonePose> m_Pose; // working poses, one entry per controller bone
    std::vector<BonePose> m_LayerPose;
    std::vector<BonePose> m_ScratchA;
    std::vector<BonePose> m_ScratchB;
    std::vector<std::string_view> m_PendingEvents; // names inside the controller's clips

    mutable std::set<std::string, std::less<>> m_Warned;
};

} // namespace Lumo::Engine
