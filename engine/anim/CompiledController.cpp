/*
 * Turns a designer's controller description into the index-based form that animators play, in one
 * pass that carries on after a fault so that a single run gathers many problems. Compile builds a
 * short-lived ControllerCompiler, whose Run fills a new CompiledController through m_Out.
 * Parameters go first, then layer by layer the states and after them the transitions, because
 * later steps look names up in the half-built result. Parameters, states and transitions are
 * stored even when faulty, so their positions match the source. The result is handed out only if
 * the run added no problem.
 */
#include "engine/anim/CompiledController.h"

#include "engine/anim/ClipLibrary.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>

namespace Lumo::Engine
{

namespace
{

// Tells whether a condition mode can test a parameter of this type. A trigger can be tested for
// being set but not for being clear, and equality is left to ints: Equals on a float parameter
// answers false. The equality modes break out of the switch to the int test at the end.
bool ModeFits(AnimatorConditionMode i_Mode, AnimatorParameterType i_Type)
{
    switch (i_Mode)
    {
    case AnimatorConditionMode::If:
        return i_Type == AnimatorParameterType::Bool || i_Type == AnimatorParameterType::Trigger;
    case AnimatorConditionMode::IfNot:
        return i_Type == AnimatorParameterType::Bool;
    case AnimatorConditionMode::Greater:
    case AnimatorConditionMode::Less:
        return i_Type == AnimatorParameterType::Float || i_Type == AnimatorParameterType::Int;
    case AnimatorConditionMode::Equals:
    case AnimatorConditionMode::NotEquals:
        break;
    }
    return i_Type == AnimatorParameterType::Int;
}

std::string_view ModeName(AnimatorConditionMode i_Mode)
{
    switch (i_Mode)
    {
    case AnimatorConditionMode::If:
        return "If";
    case AnimatorConditionMode::IfNot:
        return "IfNot";
    case AnimatorConditionMode::Greater:
        return "Greater";
    case AnimatorConditionMode::Less:
        return "Less";
    case AnimatorConditionMode::Equals:
        return "Equals";
    case AnimatorConditionMode::NotEquals:
        break;
    }
    return "NotEquals";
}

// Linear search by exact, case-sensitive name for any item type with a Name field; answers the
// first match, or -1.
template <typename T> int IndexByName(const std::vector<T>& i_Items, std::string_view i_Name)
{
    const auto found = std::find_if(i_Items.begin(), i_Items.end(),
                                    [i_Name](const T& i_Item) { return i_Item.Name == i_Name; });
    return found == i_Items.end() ? -1 : static_cast<int>(found - i_Items.begin());
}

// Index of the first earlier item with the same name, or -1.
template <typename T> int EarlierDuplicate(const std::vector<T>& i_Items, std::size_t i_Index)
{
    // Looks only before i_Index, so the first holder of a name is never reported. Three items with
    // the same name at 0, 1 and 2 give two reports, both pointing at 0.
    for (std::size_t i = 0; i < i_Index; ++i)
        if (i_Items[i].Name == i_Items[i_Index].Name)
            return static_cast<int>(i);
    return -1;
}

} // namespace

// Walks the controller description, building the compiled form and collecting every problem.
class ControllerCompiler
{
public:
    // Keeps references and a view, not copies, so the arguments must outlive the compiler.
    ControllerCompiler(const AnimatorController& i_Source, const ClipLibrary& i_Clips,
                       std::string_view i_Name, std::vector<AssetProblem>& o_Errors)
        : m_Source(i_Source), m_Clips(i_Clips), m_SourceName(i_Name), m_Errors(o_Errors)
    {
    }

    std::shared_ptr<const CompiledController> Run()
    {
        // The caller's list may already hold problems from elsewhere, so success is judged by
        // growth, not by emptiness: 3 before and 3 after is a success, 3 before and 5 after
        // answers null.
        const std::size_t errorsBefore = m_Errors.size();
        auto compiled = std::make_shared<CompiledController>();
        // m_Out borrows the object that the local shared pointer owns; the compile steps write
        // through it while the object is still mutable.
        m_Out = compiled.get();
        m_Out->m_Name = m_Source.Name;
        // Must run before the layers, whose blends and conditions resolve names with
        // ParameterIndex on the result.
        CompileParameters();
        if (m_Source.Layers.empty())
            Error("Layers", "a controller needs at least one layer");
        for (std::size_t i = 0; i < m_Source.Layers.size(); ++i)
            CompileLayer(i);
        if (m_Errors.size() != errorsBefore)
            return nullptr;
        return compiled;
    }

private:
    // Records a problem and returns, so the caller decides whether to go on. Paths are passed
    // without the root: "Layers[0].Name" is stored as "$.Layers[0].Name".
    template <typename... Args>
    void Error(std::string_view i_Path, fmt::format_string<Args...> i_Format, Args&&... i_Args)
    {
        m_Errors.push_back({std::string(m_SourceName), fmt::format("$.{}", i_Path),
                            fmt::format(i_Format, std::forward<Args>(i_Args)...)});
    }

    void CompileParameters()
    {
        const std::vector<AnimatorParameter>& parameters = m_Source.Parameters;
        for (std::size_t i = 0; i < parameters.size(); ++i)
        {
            const std::string path = fmt::format("Parameters[{}].Name", i);
            if (parameters[i].Name.empty())
                Error(path, "a parameter needs a name");
            else if (const int earlier = EarlierDuplicate(parameters, i); earlier >= 0)
                Error(path, "parameter '{}' is declared twice (also Parameters[{}])", parameters[i].Name,
                      earlier);
        }
        // Copied whole and in order, even after errors. An index from ParameterIndex is therefore
        // also valid in m_Source.Parameters, which CompileBlend and CompileCondition rely on to
        // read the type.
        m_Out->m_Parameters = parameters;
    }

    // Finds the bone or appends it with both flags clear. Bones are never removed or reordered, so
    // indexes already stored in motions stay right. If one clip animates Hips and Spine and the
    // next Spine and Head, their curves map to 0, 1 and 1, 2.
    int BoneIndex(const std::string& i_Name)
    {
        const int found = IndexByName(m_Out->m_Bones, i_Name);
        if (found >= 0)
            return found;
        m_Out->m_Bones.push_back({i_Name, false, false});
        return static_cast<int>(m_Out->m_Bones.size()) - 1;
    }

    // A motion of a state: the clip resolved, its curves mapped to the shared bone table.
    bool AddMotion(const std::string& i_Path, const std::string& i_Clip, float i_Threshold,
                   CompiledController::State& io_State)
    {
        std::shared_ptr<const AnimationClip> clip = m_Clips.Find(i_Clip);
        if (!clip)
        {
            Error(i_Path, "clip '{}' cannot be found", i_Clip);
            return false;
        }
        CompiledController::Motion motion;
        motion.Threshold = i_Threshold;
        for (const AnimationClip::Curve& curve : clip->Curves())
        {
            const int bone = BoneIndex(curve.Bone);
            // The flags gather over all clips of the controller: once one clip has rotation keys
            // for a bone, a later clip without them does not clear the flag.
            m_Out->m_Bones[static_cast<std::size_t>(bone)].AnimatesRotation |= !curve.Rotations.empty();
            m_Out->m_Bones[static_cast<std::size_t>(bone)].AnimatesPosition |= !curve.Positions.empty();
            // One entry per curve, in the clip's curve order, so CurveBones can be read side by
            // side with Curves().
            motion.CurveBones.push_back(bone);
        }
        // Moved only now, because the loop above still reads the curves through this pointer.
        motion.Clip = std::move(clip);
        io_State.Motions.push_back(std::move(motion));
        return true;
    }

    // Resolves the blend parameter and adds the motions in order. A parameter fault does not stop
    // the motions from being checked, so missing clips show up in the same run.
    void CompileBlend(const std::string& i_Path, const AnimatorState& i_State,
                      CompiledController::State& io_State)
    {
        io_State.BlendParameter = m_Out->ParameterIndex(i_State.BlendParameter);
        if (io_State.BlendParameter < 0)
            Error(i_Path + ".BlendParameter", "no parameter named '{}'", i_State.BlendParameter);
        else if (m_Source.Parameters[static_cast<std::size_t>(io_State.BlendParameter)].Type !=
                 AnimatorParameterType::Float)
            Error(i_Path + ".BlendParameter", "blend parameter '{}' must be a float", i_State.BlendParameter);
        if (i_State.BlendMotions.empty())
            Error(i_Path + ".BlendMotions", "a blend state needs at least one motion");
        for (std::size_t i = 0; i < i_State.BlendMotions.size(); ++i)
        {
            const AnimatorBlendMotion& motion = i_State.BlendMotions[i];
            const std::string path = fmt::format("{}.BlendMotions[{}]", i_Path, i);
            // Thresholds must rise strictly, so equal neighbours are refused too: 0, 0.5, 0.5
            // reports the third motion.
            if (i > 0 && motion.Threshold <= i_State.BlendMotions[i - 1].Threshold)
                Error(path + ".Threshold", "thresholds must increase: {} does not come after {}",
                      motion.Threshold, i_State.BlendMotions[i - 1].Threshold);
            AddMotion(path + ".Clip", motion.Clip, motion.Threshold, io_State);
        }
    }

    void CompileState(const std::string& i_Path, const AnimatorState& i_State,
                      CompiledController::Layer& io_Layer)
    {
        CompiledController::State state;
        state.Name = i_State.Name;
        state.Speed = i_State.Speed;
        if (i_State.Name.empty())
            Error(i_Path + ".Name", "a state needs a name");
        else if (i_State.Name == AnimatorTransition::AnyState)
            Error(i_Path + ".Name", "'{}' is reserved for transitions from any state",
                  AnimatorTransition::AnyState);
        // The finite test is needed beside the sign test, since NaN and positive infinity are not
        // below zero. Zero itself is allowed.
        if (!std::isfinite(i_State.Speed) || i_State.Speed < 0.0f)
            Error(i_Path + ".Speed", "speed must be zero or more, found {}", i_State.Speed);
        // Either blend field makes this a blend, so a half-written one goes to CompileBlend, which
        // names the part that is lacking.
        const bool blends = !i_State.BlendParameter.empty() || !i_State.BlendMotions.empty();
        if (blends && !i_State.Clip.empty())
            Error(i_Path, "a state plays either a clip or a blend, not both");
        else if (blends)
            CompileBlend(i_Path, i_State, state);
        else if (i_State.Clip.empty())
            Error(i_Path + ".Clip", "state '{}' needs a clip or a blend", i_State.Name);
        else
            AddMotion(i_Path + ".Clip", i_State.Clip, 0.0f, state);
        // Motions is empty when no clip could be resolved, and front() would then be invalid. The
        // first motion decides whether the state loops, and each motion that disagrees with it
        // adds a problem.
        if (!state.Motions.empty())
        {
            state.Loops = state.Motions.front().Clip->IsLooping();
            for (const CompiledController::Motion& motion : state.Motions)
                if (motion.Clip->IsLooping() != state.Loops)
                    Error(i_Path + ".BlendMotions", "the clips of a blend must all loop or all play once");
        }
        // Stored even when faulty, so that transitions naming this state still resolve and state
        // indexes match the source.
        io_Layer.States.push_back(std::move(state));
    }

    void CompileCondition(const std::string& i_Path, const AnimatorCondition& i_Condition,
                          CompiledController::Transition& io_Transition)
    {
        const int parameter = m_Out->ParameterIndex(i_Condition.Parameter);
        // Without a parameter there is no type to check the mode against, so the remaining checks
        // are skipped.
        if (parameter < 0)
        {
            Error(i_Path + ".Parameter", "no parameter named '{}'", i_Condition.Parameter);
            return;
        }
        const AnimatorParameterType type = m_Source.Parameters[static_cast<std::size_t>(parameter)].Type;
        if (!ModeFits(i_Condition.Mode, type))
            Error(i_Path + ".Mode", "{} cannot test {} parameter '{}'", ModeName(i_Condition.Mode),
                  ParameterTypeName(type), i_Condition.Parameter);
        const bool equality = i_Condition.Mode == AnimatorConditionMode::Equals ||
                              i_Condition.Mode == AnimatorConditionMode::NotEquals;
        // Equality compares with an int, so its threshold must be whole and within int range;
        // 2.0e9 lies below the 32-bit limit of 2147483647. 3 passes, while 2.5 and 3.0e9 are
        // refused. Greater and Less accept 2.5 even on an int parameter.
        const bool whole = std::trunc(i_Condition.Threshold) == i_Condition.Threshold &&
                           std::abs(i_Condition.Threshold) < 2.0e9f;
        if (!std::isfinite(i_Condition.Threshold) || (equality && !whole))
            Error(i_Path + ".Threshold", "expected a {}number, found {}", equality ? "whole " : "",
                  i_Condition.Threshold);
        io_Transition.Conditions.push_back({i_Condition.Mode, parameter, i_Condition.Threshold});
    }

    // Needs every state of the layer in place, since both ends are looked up by name in the
    // result. io_Layer must be the layer at i_LayerIndex.
    void CompileTransition(const std::string& i_Path, std::size_t i_Index,
                           const AnimatorTransition& i_Transition, CompiledController::Layer& io_Layer,
                           int i_LayerIndex)
    {
        CompiledController::Transition transition;
        const bool fromAny = i_Transition.From == AnimatorTransition::AnyState;
        // -1 stands both for any state and for a failed lookup, so the checks below ask fromAny
        // before treating it as an error.
        transition.From = fromAny ? -1 : m_Out->StateIndex(i_LayerIndex, i_Transition.From);
        transition.To = m_Out->StateIndex(i_LayerIndex, i_Transition.To);
        if (!fromAny && transition.From < 0)
            Error(i_Path + ".From", "no state named '{}' in layer '{}'", i_Transition.From, io_Layer.Name);
        if (transition.To < 0)
            Error(i_Path + ".To", "no state named '{}' in layer '{}'", i_Transition.To, io_Layer.Name);
        if (!std::isfinite(i_Transition.Duration) || i_Transition.Duration < 0.0f)
            Error(i_Path + ".Duration", "duration must be zero or more seconds, found {}",
                  i_Transition.Duration);
        // Values above 1 are accepted. The time is checked even when HasExitTime is off.
        if (!std::isfinite(i_Transition.ExitTime) || i_Transition.ExitTime < 0.0f)
            Error(i_Path + ".ExitTime", "exit time must be zero or more, found {}", i_Transition.ExitTime);
        if (!std::isfinite(i_Transition.Offset) || i_Transition.Offset < 0.0f)
            Error(i_Path + ".Offset", "offset must be zero or more, found {}", i_Transition.Offset);
        if (i_Transition.CanTransitionToSelf && !fromAny)
            Error(i_Path + ".CanTransitionToSelf", "only transitions from {} can restart their state",
                  AnimatorTransition::AnyState);
        if (i_Transition.HasExitTime && fromAny)
            Error(i_Path + ".HasExitTime", "a transition from {} cannot wait for an exit time",
                  AnimatorTransition::AnyState);
        // Something has to say when to leave. Since an AnyState transition may not use an exit
        // time, a condition is its only choice; others may have either or both.
        if (i_Transition.Conditions.empty() && fromAny)
            Error(i_Path + ".Conditions", "a transition from {} needs a condition",
                  AnimatorTransition::AnyState);
        else if (i_Transition.Conditions.empty() && !i_Transition.HasExitTime)
            Error(i_Path + ".Conditions", "a transition needs a condition or an exit time");
        for (std::size_t i = 0; i < i_Transition.Conditions.size(); ++i)
            CompileCondition(fmt::format("{}.Conditions[{}]", i_Path, i), i_Transition.Conditions[i],
                             transition);
        transition.HasExitTime = i_Transition.HasExitTime;
        transition.ExitTime = i_Transition.ExitTime;
        transition.Duration = i_Transition.Duration;
        transition.Offset = i_Transition.Offset;
        transition.CanTransitionToSelf = i_Transition.CanTransitionToSelf;
        // The lists hold positions in io_Layer.Transitions. i_Index fits because every call
        // appends exactly one transition, faulty or not. With Idle to Run, AnyState to Die and
        // Idle to Jump, Idle gets 0 and 2 and the any-state list gets 1, both in declared order.
        // An unresolved source joins no list, as -1 cannot index the states.
        if (fromAny)
            io_Layer.AnyStateTransitions.push_back(static_cast<int>(i_Index));
        else if (transition.From >= 0)
            io_Layer.States[static_cast<std::size_t>(transition.From)].Transitions.push_back(
                static_cast<int>(i_Index));
        io_Layer.Transitions.push_back(std::move(transition));
    }

    void CompileLayer(std::size_t i_Index)
    {
        const AnimatorLayer& source = m_Source.Layers[i_Index];
        const std::string path = fmt::format("Layers[{}]", i_Index);
        // Added before it is filled, because StateIndex finds the layer through the result. The
        // reference below stays valid as no other layer is appended during this call.
        m_Out->m_Layers.emplace_back();
        CompiledController::Layer& layer = m_Out->m_Layers.back();
        layer.Name = source.Name;
        layer.Weight = source.Weight;
        layer.Mask = source.Mask;
        layer.IKPass = source.IKPass;
        if (source.Name.empty())
            Error(path + ".Name", "a layer needs a name");
        else if (const int earlier = EarlierDuplicate(m_Source.Layers, i_Index); earlier >= 0)
            Error(path + ".Name", "layer '{}' is declared twice (also Layers[{}])", source.Name, earlier);
        // Written as a negated range so that NaN, which fails both comparisons, is refused as
        // well.
        if (!(source.Weight >= 0.0f && source.Weight <= 1.0f))
            Error(path + ".Weight", "weight must be between 0 and 1, found {}", source.Weight);
        if (source.States.empty())
            Error(path + ".States", "layer '{}' needs at least one state", source.Name);
        for (std::size_t i = 0; i < source.States.size(); ++i)
        {
            const std::string statePath = fmt::format("{}.States[{}]", path, i);
            // Nameless states are left out here; CompileState reports them as lacking a name.
            if (const int earlier = EarlierDuplicate(source.States, i);
                earlier >= 0 && !source.States[i].Name.empty())
                Error(statePath + ".Name", "state '{}' is declared twice (also States[{}])",
                      source.States[i].Name, earlier);
            CompileState(statePath, source.States[i], layer);
        }
        layer.DefaultState = source.DefaultState.empty() ? 0 : IndexByName(layer.States, source.DefaultState);
        if (layer.DefaultState < 0)
        {
            Error(path + ".DefaultState", "no state named '{}' in layer '{}'", source.DefaultState,
                  source.Name);
            // Keeps the index non-negative while the rest of the layer is checked; the problem
            // just added already makes Run answer null.
            layer.DefaultState = 0;
        }
        // Runs after the loop over states, so a transition may lead to a state declared later.
        for (std::size_t i = 0; i < source.Transitions.size(); ++i)
            CompileTransition(fmt::format("{}.Transitions[{}]", path, i), i, source.Transitions[i], layer,
                              static_cast<int>(i_Index));
        // Mask names stay as text and are checked only for being empty; one that no clip animates
        // is not a problem here.
        for (std::size_t i = 0; i < source.Mask.size(); ++i)
            if (source.Mask[i].empty())
                Error(fmt::format("{}.Mask[{}]", path, i), "a mask entry needs a bone name");
    }

    const AnimatorController& m_Source;
    const ClipLibrary& m_Clips;
    std::string_view m_SourceName;
    std::vector<AssetProblem>& m_Errors;
    // Null until Run sets it, so the compile steps may only be called from there.
    CompiledController* m_Out = nullptr;
};

// The compiler lives for this one call, so it holds no state between compilations.
std::shared_ptr<const CompiledController> CompiledController::Compile(const AnimatorController& i_Controller,
                                                                      const ClipLibrary& i_Clips,
                                                                      std::string_view i_Source,
                                                                      std::vector<AssetProblem>& o_Errors)
{
    return ControllerCompiler(i_Controller, i_Clips, i_Source, o_Errors).Run();
}

int CompiledController::ParameterIndex(std::string_view i_Name) const
{
    return IndexByName(m_Parameters, i_Name);
}

int CompiledController::LayerIndex(std::string_view i_Name) const
{
    return IndexByName(m_Layers, i_Name);
}

// An index out of range answers -1, so the result of a failed LayerIndex can be passed straight
// in.
int CompiledController::StateIndex(int i_Layer, std::string_view i_Name) const
{
    if (i_Layer < 0 || static_cast<std::size_t>(i_Layer) >= m_Layers.size())
        return -1;
    return IndexByName(m_Layers[static_cast<std::size_t>(i_Layer)].States, i_Name);
}

} // namespace Lumo::Engine
