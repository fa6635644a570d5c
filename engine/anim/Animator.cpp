/*
 * Turns a controller, its parameters and a time step into bone transforms. Advance is the spine:
 * it binds if needed, steps the layers, builds m_Pose, writes it to the bones, then runs the IK
 * passes and delivers events. The arrays run in parallel: m_Pose, m_BindPose, m_BoneNodes and each
 * non-empty mask are indexed by controller bone, while the values in m_BoneNodes index m_Skeleton.
 * StartController sizes the poses but only flags the binding, so Bind has to run before a pose is
 * composed. Listeners may destroy the animator or swap its controller mid-step, so liveness is
 * checked again around each callback.
 */
#include "engine/anim/Animator.h"

#include "engine/anim/AnimationSystem.h"
#include "engine/assets/Reflector.h"
#include "engine/core/Log.h"
#include "engine/math/MathUtils.h"
#include "engine/math/Rotation.h"

#include <algorithm>
#include <fmt/format.h>
#include <fmt/ranges.h>
#include <glm/geometric.hpp>

namespace Lumo::Engine
{

namespace
{

// Callers pass a limb index rather than the enum, so the names must stand in the order of
// AvatarIKGoal's values and i_Goal must be below AvatarLimbCount.
std::string_view GoalName(std::size_t i_Goal)
{
    static constexpr std::array<std::string_view, AvatarLimbCount> s_Names = {"LeftFoot", "RightFoot",
                                                                              "LeftHand", "RightHand"};
    return s_Names[i_Goal];
}

bool IsFoot(std::size_t i_Goal)
{
    return i_Goal == static_cast<std::size_t>(AvatarIKGoal::LeftFoot) ||
           i_Goal == static_cast<std::size_t>(AvatarIKGoal::RightFoot);
}

} // namespace

// Unregisters here as well as in OnDisable, so that the registry keeps no pointer to a destroyed
// animator. Unregister therefore has to accept an animator that has already left.
Animator::~Animator()
{
    AnimationSystem::Unregister(*this);
}

// Only joins the registry: layers and parameters are not reset, so an animator that is enabled
// again goes on from where it stopped.
void Animator::OnEnable()
{
    AnimationSystem::Register(*this);
}

void Animator::OnDisable()
{
    AnimationSystem::Unregister(*this);
}

void Animator::Reflect(Reflector& io_Reflector)
{
    io_Reflector.Field("m_Controller", m_Controller);
    io_Reflector.Field("m_Avatar", m_Avatar);
    io_Reflector.Field("m_UpdateMode", m_UpdateMode);
    // StartController throws away the playing layers and the parameter values, so it must run only
    // when the reflector has put new values into the fields, not when it just reads them.
    if (io_Reflector.Writes())
        StartController();
}

// Restarts even when handed the controller already in use. Null is allowed: it leaves no layers,
// and Advance then returns at once. The cast only suits the reference's non-const pointer type;
// nothing here modifies the controller through it.
void Animator::SetController(std::shared_ptr<const CompiledController> i_Controller)
{
    m_Controller.Bind({}, std::const_pointer_cast<CompiledController>(std::move(i_Controller)));
    StartController();
}

// Playback goes on untouched. The bones and limbs of the new avatar are looked up at the next
// Advance, or earlier through Rebind.
void Animator::SetAvatar(std::shared_ptr<const Avatar> i_Avatar)
{
    m_Avatar.Bind({}, std::const_pointer_cast<Avatar>(std::move(i_Avatar)));
    m_BindingDirty = true;
}

void Animator::StartController()
{
    const CompiledController* controller = m_Controller.Get();
    m_Layers.clear();
    m_Parameters.Reset(controller != nullptr ? controller->Parameters() : std::vector<AnimatorParameter>{});
    const std::size_t bones = controller != nullptr ? controller->Bones().size() : 0;
    // The working poses depend only on the controller's bone count, so they are sized here and not
    // in Bind. Blending and copying rely on all of them having one entry per controller bone.
    m_Pose.assign(bones, {});
    m_LayerPose.assign(bones, {});
    m_ScratchA.assign(bones, {});
    m_ScratchB.assign(bones, {});
    if (controller != nullptr)
        for (const CompiledController::Layer& layer : controller->Layers())
            m_Layers.emplace_back(layer);
    // From here until Bind runs, m_BoneNodes, m_BindPose and m_LayerMasks still describe the
    // previous controller. Advance tests this flag before it uses them.
    m_BindingDirty = true;
}

void Animator::Rebind()
{
    Bind();
}

// The order matters: the skeleton is bound first because every later lookup resolves names in it,
// and BindMasks reads the m_BoneNodes filled here. Without a controller the per-bone arrays stay
// empty, but the skeleton and the limbs are still bound.
void Animator::Bind()
{
    m_BindingDirty = false;
    std::vector<std::string> missing;
    m_Skeleton.Bind(GetTransform(), m_Avatar.Get(), missing);
    m_BoneNodes.clear();
    m_BindPose.clear();
    if (m_Controller)
    {
        for (const CompiledController::Bone& bone : m_Controller->Bones())
        {
            const int node = m_Skeleton.Resolve(bone.Name);
            // Pushed even when it is -1, to stay in step with the controller's bones. With three
            // bones of which the second is missing, m_BoneNodes might hold 4, -1, 7 and m_BindPose
            // still gets three entries.
            m_BoneNodes.push_back(node);
            if (node < 0)
            {
                // The list was already handed to the skeleton's Bind and a name may be in it, so
                // this check keeps the warning from listing a bone twice.
                if (std::find(missing.begin(), missing.end(), bone.Name) == missing.end())
                    missing.push_back(bone.Name);
                m_BindPose.push_back({});
                continue;
            }
            const Skeleton::Bone& bound = m_Skeleton.At(static_cast<std::size_t>(node));
            m_BindPose.push_back({bound.BindPosition, bound.BindRotation});
        }
    }
    BindMasks();
    BindLimbs();
    if (!missing.empty())
        Log::Warning("Animator on '{}': no bone {} below it", GetGameObject().Name(),
                     fmt::join(missing, ", "));
}

// Expands each layer's list of mask bone names into one flag per controller bone, set when the
// bone's node passes IsChildOf for one of the named roots. With Hips above Spine above Head and a
// mask naming Spine, Head is included and Hips is not.
void Animator::BindMasks()
{
    m_LayerMasks.assign(m_Layers.size(), {});
    for (std::size_t layer = 0; layer < m_Layers.size(); ++layer)
    {
        const std::vector<std::string>& mask = m_Layers[layer].Definition().Mask;
        // The flags stay an empty vector, which ComposePose reads as "no mask, blend every bone".
        if (mask.empty())
            continue;
        std::vector<const Transform*> roots;
        for (const std::string& name : mask)
        {
            const int node = m_Skeleton.Resolve(name);
            if (node < 0)
                Log::Warning("Animator on '{}': mask bone '{}' of layer '{}' not found",
                             GetGameObject().Name(), name, m_Layers[layer].Definition().Name);
            else if (const Transform* root = m_Skeleton.At(static_cast<std::size_t>(node)).Node.Get())
                roots.push_back(root);
        }
        std::vector<bool>& included = m_LayerMasks[layer];
        // Filled with false even if none of the mask's names were found. Such a layer then moves
        // no bone, whereas an empty vector would make it move all of them.
        included.assign(m_BoneNodes.size(), false);
        for (std::size_t bone = 0; bone < m_BoneNodes.size(); ++bone)
        {
            const Transform* node =
                m_BoneNodes[bone] < 0 ? nullptr
                                      : m_Skeleton.At(static_cast<std::size_t>(m_BoneNodes[bone])).Node.Get();
            included[bone] = node != nullptr && std::any_of(roots.begin(), roots.end(),
                                                            [node](const Transform* i_Root)
                                                            { return node->IsChildOf(*i_Root); });
        }
    }
}

void Animator::BindLimbs()
{
    for (std::size_t goal = 0; goal < AvatarLimbCount; ++goal)
    {
        Limb& limb = m_Limbs[goal];
        // Cleared first, so a limb that fails any check below stays unset instead of keeping
        // indexes into the previous skeleton.
        limb.Upper = limb.Lower = limb.End = -1;
        if (!m_Avatar || !m_Avatar->Limb(static_cast<AvatarIKGoal>(goal)).IsSet())
            continue;
        const AvatarLimb& names = m_Avatar->Limb(static_cast<AvatarIKGoal>(goal));
        const int upper = m_Skeleton.Resolve(names.Upper);
        const int lower = m_Skeleton.Resolve(names.Lower);
        const int end = m_Skeleton.Resolve(names.End);
        if (upper < 0 || lower < 0 || end < 0)
            continue;
        const Transform* upperNode = m_Skeleton.At(static_cast<std::size_t>(upper)).Node.Get();
        const Transform* lowerNode = m_Skeleton.At(static_cast<std::size_t>(lower)).Node.Get();
        const Transform* endNode = m_Skeleton.At(static_cast<std::size_t>(end)).Node.Get();
        if (upperNode == nullptr || lowerNode == nullptr || endNode == nullptr)
            continue;
        // Stored only once all three bones are known, which lets SolveLimbs test Upper alone to
        // learn whether the limb is usable.
        limb.Upper = upper;
        limb.Lower = lower;
        limb.End = end;
        // Remember how the limb bends as bound, in the upper bone's frame, for when it is straight.
        const glm::vec3 root = upperNode->Position();
        const glm::vec3 axis = endNode->Position() - root;
        const glm::vec3 middle = lowerNode->Position() - root;
        // Takes from the middle joint its part along the root-to-end axis, leaving the sideways
        // offset. With the root at (0,2,0), the end at (0,0,0) and the middle at (0,1,0.1), the
        // factor is 2/4 = 0.5 and the bend is (0,0,0.1). A near-zero axis would divide by almost
        // nothing, so it yields a zero bend and the fallback below applies.
        glm::vec3 bend = glm::length(axis) > 1e-5f
                             ? middle - axis * (glm::dot(middle, axis) / glm::dot(axis, axis))
                             : glm::vec3(0.0f);
        // A straight limb has no usable bend direction, and normalizing a zero vector would give
        // NaN.
        if (glm::length(bend) < 1e-4f)
            bend = GetTransform().Forward() * (IsFoot(goal) ? 1.0f : -1.0f); // knees forward, elbows back
        limb.LocalBend = glm::inverse(upperNode->Rotation()) * glm::normalize(bend);
    }
}

// The key, not the message, decides what counts as a repeat. m_Warned is not cleared with a new
// controller, so a key reported once stays silent for the life of the animator.
void Animator::WarnOnce(const std::string& i_Key, std::string_view i_Message) const
{
    if (m_Warned.insert(i_Key).second)
        Log::Warning("Animator on '{}': {}", GetGameObject().Name(), i_Message);
}

// The gate for all typed setters and getters: it checks for a controller, then the name, then the
// type, and returns the parameter's index or -1 after a warning. i_Use goes into the messages and
// also affects the result below.
int Animator::Parameter(std::string_view i_Name, AnimatorParameterType i_Type, std::string_view i_Use) const
{
    if (!m_Controller)
    {
        WarnOnce("controller", fmt::format("no controller, so {} '{}' is ignored", i_Use, i_Name));
        return -1;
    }
    const int index = m_Controller->ParameterIndex(i_Name);
    if (index < 0)
    {
        WarnOnce(fmt::format("parameter {}", i_Name),
                 fmt::format("controller '{}' has no parameter '{}'", m_Controller->Name(), i_Name));
        return -1;
    }
    const AnimatorParameterType type = m_Parameters.Type(index);
    // Compared as text, so GetBool must keep passing exactly this word. SetBool on a trigger is
    // still refused.
    const bool readsTrigger = i_Use == "GetBool" && type == AnimatorParameterType::Trigger;
    if (type != i_Type && !readsTrigger)
    {
        // The use is part of the key, so SetFloat and GetFloat on the same int parameter are each
        // reported once.
        WarnOnce(fmt::format("type {} {}", i_Name, i_Use),
                 fmt::format("parameter '{}' is a {}, so {} does not apply", i_Name, ParameterTypeName(type),
                             i_Use));
        return -1;
    }
    return index;
}

void Animator::SetFloat(std::string_view i_Name, float i_Value)
{
    if (const int index = Parameter(i_Name, AnimatorParameterType::Float, "SetFloat"); index >= 0)
        m_Parameters.SetFloat(index, i_Value);
}

void Animator::SetInteger(std::string_view i_Name, int i_Value)
{
    if (const int index = Parameter(i_Name, AnimatorParameterType::Int, "SetInteger"); index >= 0)
        m_Parameters.SetInt(index, i_Value);
}

void Animator::SetBool(std::string_view i_Name, bool i_Value)
{
    if (const int index = Parameter(i_Name, AnimatorParameterType::Bool, "SetBool"); index >= 0)
        m_Parameters.SetBool(index, i_Value);
}

// A trigger is stored as a bool, so setting it twice before it is consumed counts once.
void Animator::SetTrigger(std::string_view i_Name)
{
    if (const int index = Parameter(i_Name, AnimatorParameterType::Trigger, "SetTrigger"); index >= 0)
        m_Parameters.SetBool(index, true);
}

void Animator::ResetTrigger(std::string_view i_Name)
{
    if (const int index = Parameter(i_Name, AnimatorParameterType::Trigger, "ResetTrigger"); index >= 0)
        m_Parameters.SetBool(index, false);
}

// An unusable name gives 0, which looks the same as a real 0; HasParameter tells whether the name
// exists.
float Animator::GetFloat(std::string_view i_Name) const
{
    const int index = Parameter(i_Name, AnimatorParameterType::Float, "GetFloat");
    return index >= 0 ? m_Parameters.Float(index) : 0.0f;
}

int Animator::GetInteger(std::string_view i_Name) const
{
    const int index = Parameter(i_Name, AnimatorParameterType::Int, "GetInteger");
    return index >= 0 ? m_Parameters.Int(index) : 0;
}

bool Animator::GetBool(std::string_view i_Name) const
{
    const int index = Parameter(i_Name, AnimatorParameterType::Bool, "GetBool");
    return index >= 0 && m_Parameters.Bool(index);
}

// Asks the controller directly instead of going through Parameter, so probing for a name logs
// nothing. The type is not checked.
bool Animator::HasParameter(std::string_view i_Name) const
{
    return m_Controller && m_Controller->ParameterIndex(i_Name) >= 0;
}

int Animator::GetLayerIndex(std::string_view i_Name) const
{
    return m_Controller ? m_Controller->LayerIndex(i_Name) : -1;
}

// The pointer leads into m_Layers and is good only until StartController rebuilds that vector.
const LayerPlayer* Animator::LayerAt(int i_Layer) const
{
    if (i_Layer >= 0 && static_cast<std::size_t>(i_Layer) < m_Layers.size())
        return &m_Layers[static_cast<std::size_t>(i_Layer)];
    WarnOnce(fmt::format("layer {}", i_Layer),
             fmt::format("no layer {} (it has {})", i_Layer, m_Layers.size()));
    return nullptr;
}

float Animator::GetLayerWeight(int i_Layer) const
{
    const LayerPlayer* layer = LayerAt(i_Layer);
    return layer != nullptr ? layer->Weight() : 0.0f;
}

void Animator::SetLayerWeight(int i_Layer, float i_Weight)
{
    // LayerAt serves as the range check and warning here; its result is const, so the write
    // indexes m_Layers again.
    if (LayerAt(i_Layer) != nullptr)
        m_Layers[static_cast<std::size_t>(i_Layer)].SetWeight(Math::Clamp01(i_Weight));
}

std::string_view Animator::GetCurrentStateName(int i_Layer) const
{
    const LayerPlayer* layer = LayerAt(i_Layer);
    if (layer == nullptr)
        return {};
    return layer->Definition().States[static_cast<std::size_t>(layer->CurrentState())].Name;
}

float Animator::GetCurrentStateTime(int i_Layer) const
{
    const LayerPlayer* layer = LayerAt(i_Layer);
    return layer != nullptr ? static_cast<float>(layer->CurrentTime()) : 0.0f;
}

bool Animator::IsInTransition(int i_Layer) const
{
    const LayerPlayer* layer = LayerAt(i_Layer);
    return layer != nullptr && layer->IsInTransition();
}

// An unknown layer reads as 1, like a finished fade, so code waiting for the end of a transition
// does not wait forever.
float Animator::GetTransitionProgress(int i_Layer) const
{
    const LayerPlayer* layer = LayerAt(i_Layer);
    return layer != nullptr ? layer->TransitionProgress() : 1.0f;
}

int Animator::StateOf(std::string_view i_State, int i_Layer) const
{
    // Also covers a null controller: m_Layers is filled only from a controller, so a valid layer
    // means m_Controller can be used below.
    if (LayerAt(i_Layer) == nullptr)
        return -1;
    const int state = m_Controller->StateIndex(i_Layer, i_State);
    if (state < 0)
        WarnOnce(fmt::format("state {} {}", i_Layer, i_State),
                 fmt::format("layer '{}' has no state '{}'",
                             m_Layers[static_cast<std::size_t>(i_Layer)].Definition().Name, i_State));
    return state;
}

void Animator::Play(std::string_view i_State, int i_Layer, float i_NormalizedTime)
{
    if (const int state = StateOf(i_State, i_Layer); state >= 0)
        m_Layers[static_cast<std::size_t>(i_Layer)].Play(state, std::max(0.0f, i_NormalizedTime));
}

void Animator::CrossFade(std::string_view i_State, float i_Duration, int i_Layer, float i_NormalizedTime)
{
    if (const int state = StateOf(i_State, i_Layer); state >= 0)
        m_Layers[static_cast<std::size_t>(i_Layer)].CrossFade(state, std::max(0.0f, i_Duration),
                                                              std::max(0.0f, i_NormalizedTime));
}

void Animator::SetIKPosition(AvatarIKGoal i_Goal, glm::vec3 i_Position)
{
    m_Limbs[static_cast<std::size_t>(i_Goal)].Goal.Position = i_Position;
}

// The weight is what switches a goal on. Weights are zeroed before each IK pass while positions
// and rotations stay, so a handler has to set the weight in every pass it wants solved.
void Animator::SetIKPositionWeight(AvatarIKGoal i_Goal, float i_Weight)
{
    m_Limbs[static_cast<std::size_t>(i_Goal)].Goal.PositionWeight = Math::Clamp01(i_Weight);
}

void Animator::SetIKRotation(AvatarIKGoal i_Goal, glm::quat i_Rotation)
{
    m_Limbs[static_cast<std::size_t>(i_Goal)].Goal.Rotation = glm::normalize(i_Rotation);
}

void Animator::SetIKRotationWeight(AvatarIKGoal i_Goal, float i_Weight)
{
    m_Limbs[static_cast<std::size_t>(i_Goal)].Goal.RotationWeight = Math::Clamp01(i_Weight);
}

// Hints share the limb array with goals, so the values of AvatarIKHint must line up with those of
// AvatarIKGoal.
void Animator::SetIKHintPosition(AvatarIKHint i_Hint, glm::vec3 i_Position)
{
    m_Limbs[static_cast<std::size_t>(i_Hint)].Goal.Hint = i_Position;
}

void Animator::SetIKHintPositionWeight(AvatarIKHint i_Hint, float i_Weight)
{
    m_Limbs[static_cast<std::size_t>(i_Hint)].Goal.HintWeight = Math::Clamp01(i_Weight);
}

void Animator::Advance(float i_DeltaTime)
{
    if (!m_Controller)
        return;
    if (m_BindingDirty)
        Bind();
    // Holds the clips (and so the event names) even if a handler swaps the controller.
    const std::shared_ptr<const CompiledController> controller = m_Controller.Shared();
    m_PendingEvents.clear();
    // Layers at weight 0 are stepped too, so their state machines keep up and are in the right
    // state when faded in; the flag only keeps their events out. A negative step counts as 0.
    for (LayerPlayer& layer : m_Layers)
        layer.Advance(std::max(0.0f, i_DeltaTime), m_Parameters, layer.Weight() > 0.0f, m_PendingEvents);
    // The pose has to be on the bones before the IK passes, because handlers and solver work from
    // the bones' current transforms.
    ComposePose();
    ApplyPose();
    // False means a handler destroyed this animator, so no member may be touched after it.
    if (RunIKPasses())
        DeliverEvents();
}

void Animator::ComposePose()
{
    // Starting from the bind pose each step keeps blends from piling up on the last frame's
    // result, and gives bones that no active layer moves a defined pose. Bind has made both arrays
    // the same size.
    std::copy(m_BindPose.begin(), m_BindPose.end(), m_Pose.begin());
    for (std::size_t i = 0; i < m_Layers.size(); ++i)
    {
        const float weight = m_Layers[i].Weight();
        if (weight <= 0.0f)
            continue;
        // m_Pose holds the blend of the layers below at this point, and m_LayerPose receives this
        // layer's own pose. Layers are blended in list order, so later ones take precedence.
        m_Layers[i].Sample(m_Parameters, m_Pose, m_LayerPose, m_ScratchA, m_ScratchB);
        const std::vector<bool>& mask = m_LayerMasks[i];
        if (mask.empty())
        {
            BlendPose(m_Pose, m_LayerPose, weight);
            continue;
        }
        for (std::size_t bone = 0; bone < m_Pose.size(); ++bone)
            if (mask[bone])
                BlendBone(m_Pose[bone], m_LayerPose[bone], weight);
    }
}

void Animator::ApplyPose() const
{
    const std::vector<CompiledController::Bone>& bones = m_Controller->Bones();
    for (std::size_t i = 0; i < bones.size(); ++i)
    {
        if (m_BoneNodes[i] < 0)
            continue;
        Transform* node = m_Skeleton.At(static_cast<std::size_t>(m_BoneNodes[i])).Node.Get();
        // The node may have been destroyed since the last Bind.
        if (node == nullptr)
            continue;
        // Writes only the channels that the clips animate, so a position set by other code
        // survives on a bone that is only rotated. The last branch takes for granted that a listed
        // bone animates at least one channel.
        if (bones[i].AnimatesPosition && bones[i].AnimatesRotation)
            node->SetLocalPositionAndRotation(m_Pose[i].Position, m_Pose[i].Rotation);
        else if (bones[i].AnimatesRotation)
            node->SetLocalRotation(m_Pose[i].Rotation);
        else
            node->SetLocalPosition(m_Pose[i].Position);
    }
}

// Returns false only if this animator was destroyed by a listener. Each pass is solved before the
// next begins, so later layers' handlers see the limbs as earlier passes left them.
bool Animator::RunIKPasses()
{
    const ObjectHandle self = Handle();
    // Comparing raw pointers is enough to detect a swap: Advance holds a shared reference, so the
    // old controller's address cannot be reused during the step.
    const CompiledController* controller = m_Controller.Get();
    for (std::size_t i = 0; i < m_Layers.size(); ++i)
    {
        if (!m_Layers[i].Definition().IKPass)
            continue;
        for (Limb& limb : m_Limbs)
            limb.Goal.PositionWeight = limb.Goal.RotationWeight = limb.Goal.HintWeight = 0.0f;
        IKPassListeners.Invoke(static_cast<int>(i));
        // Must come before the controller check, which reads a member.
        if (!Object::IsAlive(self))
            return false;
        if (m_Controller.Get() != controller)
            return true; // a handler replaced the controller; its layers start with the next step
        SolveLimbs();
    }
    return true;
}

void Animator::SolveLimbs()
{
    for (std::size_t goal = 0; goal < AvatarLimbCount; ++goal)
    {
        Limb& limb = m_Limbs[goal];
        // A hint weight alone starts no solve, since a hint only steers a limb that has a goal.
        if (limb.Goal.PositionWeight <= 0.0f && limb.Goal.RotationWeight <= 0.0f)
            continue;
        if (limb.Upper < 0)
        {
            WarnOnce(fmt::format("limb {}", goal),
                     fmt::format("IK goal {} has no limb in the avatar, so it is ignored", GoalName(goal)));
            continue;
        }
        Transform* upper = m_Skeleton.At(static_cast<std::size_t>(limb.Upper)).Node.Get();
        Transform* lower = m_Skeleton.At(static_cast<std::size_t>(limb.Lower)).Node.Get();
        Transform* end = m_Skeleton.At(static_cast<std::size_t>(limb.End)).Node.Get();
        if (upper == nullptr || lower == nullptr || end == nullptr)
            continue;
        // Turns the stored bend back into world space with the upper bone's present rotation. It
        // has to happen before Solve, which may rotate that bone.
        limb.Goal.FallbackBend = upper->Rotation() * limb.LocalBend;
        TwoBoneIK::Solve(*upper, *lower, *end, limb.Goal);
    }
}

void Animator::DeliverEvents()
{
    if (m_PendingEvents.empty())
        return;
    const ObjectHandle self = Handle();
    std::vector<std::string_view> events;
    // The loop runs over a local list, so it stays valid if a handler destroys the animator and
    // its members. The names themselves live in clips that Advance keeps alive.
    events.swap(m_PendingEvents);
    for (const std::string_view name : events)
    {
        // A handler may disable, deactivate or destroy this animator; nothing of it is touched then.
        if (!Object::IsAlive(self) || !IsActiveAndEnabled())
            return;
        AnimationEventListeners.Invoke(name);
    }
    // The last handler may have destroyed the animator, and the loop does not check again after
    // it.
    if (Object::IsAlive(self))
    {
        events.clear();
        m_PendingEvents.swap(events); // keeps the capacity for the next step
    }
}

} // namespace Lumo::Engine
