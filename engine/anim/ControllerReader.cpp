/*
 * Reads controller text line by line into an AnimatorController. ReadStatement routes each keyword
 * to a reader for parameters, block openings, or layer, state and transition settings, and these
 * fill the element added last. ControllerText remembers which block is open, so a setting cannot
 * land in a state or transition that a later line has closed. Names of clips, states and
 * parameters are stored as text without checking that they exist; CompiledController does that. If
 * the reader has recorded an error, Parse returns nothing.
 */
#include "engine/anim/ControllerReader.h"

#include "engine/anim/AnimTextReader.h"

#include <algorithm>
#include <array>
#include <fmt/format.h>
#include <utility>

namespace Lumo::Engine
{

namespace
{

// The block opened last. Opening a layer closes the previous state or transition, so a 'clip' line
// directly after 'layer' is refused. State and Transition are set only after such an element was
// added, which makes the back() calls in their readers valid.
enum class Block
{
    None,
    Layer,
    State,
    Transition
};

struct ControllerText
{
    AnimatorController Controller;
    Block Open = Block::None;

    // Needs at least one layer, as back() on an empty vector is undefined. Callers check for that
    // first or rely on an open state or transition, which implies a layer.
    AnimatorLayer& Layer() { return Controller.Layers.back(); }
};

// A parameter line may stand anywhere and leaves the open block open, so the settings after it
// still go to the same state or transition.
void ReadParameter(AnimTextReader& io_Reader, ControllerText& io_Text)
{
    if (!io_Reader.ExpectArguments(2, 3))
        return;
    static constexpr std::array<std::pair<std::string_view, AnimatorParameterType>, 4> s_Types = {{
        {"float", AnimatorParameterType::Float},
        {"int", AnimatorParameterType::Int},
        {"bool", AnimatorParameterType::Bool},
        {"trigger", AnimatorParameterType::Trigger},
    }};
    AnimatorParameter parameter;
    parameter.Name = io_Reader.Argument(0);
    const std::string_view type = io_Reader.Argument(1);
    const auto found = std::find_if(s_Types.begin(), s_Types.end(),
                                    [type](const auto& i_Type) { return i_Type.first == type; });
    if (found == s_Types.end())
    {
        io_Reader.Fail(fmt::format("parameter '{}': unknown type '{}' (expected float, int, bool or trigger)",
                                   parameter.Name, type));
        return;
    }
    parameter.Type = found->second;
    // The third argument is optional and its type follows the second: "Speed float 1.5" fills
    // DefaultFloat, while a trigger refuses any default.
    if (io_Reader.ArgumentCount() == 3)
    {
        switch (parameter.Type)
        {
        case AnimatorParameterType::Float:
            io_Reader.ReadFloat(2, parameter.DefaultFloat);
            break;
        case AnimatorParameterType::Int:
            io_Reader.ReadInt(2, parameter.DefaultInt);
            break;
        case AnimatorParameterType::Bool:
            io_Reader.ReadBool(2, parameter.DefaultBool);
            break;
        case AnimatorParameterType::Trigger:
            io_Reader.Fail(fmt::format("parameter '{}': a trigger has no default", parameter.Name));
            break;
        }
    }
    io_Text.Controller.Parameters.push_back(std::move(parameter));
}

// The result says whether the keyword belongs to this group, not whether the line was valid. It is
// true after an error too, so the line is not reported again as an unknown keyword.
bool ReadLayerStatement(AnimTextReader& io_Reader, ControllerText& io_Text)
{
    const std::string_view keyword = io_Reader.Keyword();
    if (keyword != "weight" && keyword != "mask" && keyword != "ikpass" && keyword != "default")
        return false;
    // Only a layer is required, not an open layer block: 'weight' below a state still sets the
    // layer that state is in.
    if (io_Text.Controller.Layers.empty())
    {
        io_Reader.Fail(fmt::format("'{}' needs a 'layer' line before it", keyword));
        return true;
    }
    AnimatorLayer& layer = io_Text.Layer();
    if (keyword == "weight")
    {
        if (io_Reader.ExpectArguments(1))
            io_Reader.ReadFloat(0, layer.Weight);
    }
    else if (keyword == "mask")
    {
        // Bones are appended, so several mask lines add up. The limit of 64 holds per line.
        if (io_Reader.ExpectArguments(1, 64))
            for (std::size_t i = 0; i < io_Reader.ArgumentCount(); ++i)
                layer.Mask.emplace_back(io_Reader.Argument(i));
    }
    else if (keyword == "ikpass")
    {
        if (io_Reader.ExpectArguments(0))
            layer.IKPass = true;
    }
    else if (io_Reader.ExpectArguments(1))
    {
        // Only 'default' is left here. The state may be declared further down, so its name is
        // looked up when the controller is compiled.
        layer.DefaultState = io_Reader.Argument(0);
    }
    return true;
}

// Answers like ReadLayerStatement but needs an open state. Having both a clip and a blend is
// accepted here and refused when the controller is compiled.
bool ReadStateStatement(AnimTextReader& io_Reader, ControllerText& io_Text)
{
    const std::string_view keyword = io_Reader.Keyword();
    if (keyword != "clip" && keyword != "speed" && keyword != "blend" && keyword != "motion")
        return false;
    if (io_Text.Open != Block::State)
    {
        io_Reader.Fail(fmt::format("'{}' belongs to a state: it needs a 'state' line above it", keyword));
        return true;
    }
    AnimatorState& state = io_Text.Layer().States.back();
    // With a wrong argument count the chain goes on, but no later keyword matches, so nothing is
    // stored.
    if (keyword == "clip" && io_Reader.ExpectArguments(1))
    {
        state.Clip = io_Reader.Argument(0);
    }
    else if (keyword == "speed" && io_Reader.ExpectArguments(1))
    {
        io_Reader.ReadFloat(0, state.Speed);
    }
    else if (keyword == "blend" && io_Reader.ExpectArguments(1))
    {
        state.BlendParameter = io_Reader.Argument(0);
    }
    else if (keyword == "motion" && io_Reader.ExpectArguments(2))
    {
        AnimatorBlendMotion motion;
        motion.Clip = io_Reader.Argument(0);
        // A motion is added only once its threshold was read. Each motion line adds another, in
        // text order, and the compiler expects rising thresholds.
        if (io_Reader.ReadFloat(1, motion.Threshold))
            state.BlendMotions.push_back(std::move(motion));
    }
    return true;
}

// Tells the three forms apart by argument count. "when Grounded" becomes If, "when not Grounded"
// becomes IfNot, and "when Speed > 0.1" becomes Greater with threshold 0.1. Whether the mode suits
// the parameter's type is checked on compiling.
void ReadCondition(AnimTextReader& io_Reader, AnimatorTransition& io_Transition)
{
    AnimatorCondition condition;
    const std::size_t count = io_Reader.ArgumentCount();
    if (count == 1)
    {
        condition.Mode = AnimatorConditionMode::If;
        condition.Parameter = io_Reader.Argument(0);
    }
    else if (count == 2 && io_Reader.Argument(0) == "not")
    {
        condition.Mode = AnimatorConditionMode::IfNot;
        condition.Parameter = io_Reader.Argument(1);
    }
    else if (count == 3)
    {
        static constexpr std::array<std::pair<std::string_view, AnimatorConditionMode>, 4> s_Operators = {{
            {">", AnimatorConditionMode::Greater},
            {"<", AnimatorConditionMode::Less},
            {"==", AnimatorConditionMode::Equals},
            {"!=", AnimatorConditionMode::NotEquals},
        }};
        const std::string_view op = io_Reader.Argument(1);
        const auto found = std::find_if(s_Operators.begin(), s_Operators.end(),
                                        [op](const auto& i_Op) { return i_Op.first == op; });
        if (found == s_Operators.end())
        {
            io_Reader.Fail(fmt::format("'when': unknown comparison '{}' (expected >, <, == or !=)", op));
            return;
        }
        condition.Mode = found->second;
        condition.Parameter = io_Reader.Argument(0);
        if (!io_Reader.ReadFloat(2, condition.Threshold))
            return;
    }
    else
    {
        io_Reader.Fail("'when' expects 'P', 'not P' or 'P <comparison> <value>'");
        return;
    }
    // Reached only by a fully read condition; the failing branches return before it. Repeated
    // 'when' lines collect in order.
    io_Transition.Conditions.push_back(std::move(condition));
}

bool ReadTransitionStatement(AnimTextReader& io_Reader, ControllerText& io_Text)
{
    const std::string_view keyword = io_Reader.Keyword();
    if (keyword != "when" && keyword != "exit" && keyword != "duration" && keyword != "offset" &&
        keyword != "self")
        return false;
    if (io_Text.Open != Block::Transition)
    {
        io_Reader.Fail(
            fmt::format("'{}' belongs to a transition: it needs a 'transition' line above it", keyword));
        return true;
    }
    AnimatorTransition& transition = io_Text.Layer().Transitions.back();
    if (keyword == "when")
    {
        ReadCondition(io_Reader, transition);
    }
    else if (keyword == "self")
    {
        if (io_Reader.ExpectArguments(0))
            transition.CanTransitionToSelf = true;
    }
    else if (io_Reader.ExpectArguments(1))
    {
        // One reference picks the field, so the three keywords share a single read. The last arm
        // is 'offset', as 'when' and 'self' were handled above.
        float& value = keyword == "exit"       ? transition.ExitTime
                       : keyword == "duration" ? transition.Duration
                                               : transition.Offset;
        io_Reader.ReadFloat(0, value);
        // Uses |= so that a 'duration' or 'offset' line after 'exit' does not clear the flag
        // again.
        transition.HasExitTime |= keyword == "exit";
    }
    return true;
}

// Adds the new element first and marks its block open afterwards. A refused line changes neither,
// so the previous block stays open.
void ReadBlockOpening(AnimTextReader& io_Reader, ControllerText& io_Text)
{
    const std::string_view keyword = io_Reader.Keyword();
    // Handled before the check for an existing layer, since this is the line that creates one.
    if (keyword == "layer")
    {
        if (!io_Reader.ExpectArguments(1))
            return;
        io_Text.Controller.Layers.emplace_back().Name = io_Reader.Argument(0);
        io_Text.Open = Block::Layer;
        return;
    }
    if (io_Text.Controller.Layers.empty())
    {
        io_Reader.Fail(fmt::format("'{}' needs a 'layer' line before it", keyword));
        return;
    }
    if (keyword == "state")
    {
        if (!io_Reader.ExpectArguments(1))
            return;
        io_Text.Layer().States.emplace_back().Name = io_Reader.Argument(0);
        io_Text.Open = Block::State;
        return;
    }
    // Only 'transition' gets this far. The arrow must be an argument of its own, as in "Idle ->
    // Run", which gives From "Idle" and To "Run".
    if (io_Reader.ArgumentCount() != 3 || io_Reader.Argument(1) != "->")
    {
        io_Reader.Fail("'transition' expects 'From -> To'");
        return;
    }
    AnimatorTransition& transition = io_Text.Layer().Transitions.emplace_back();
    transition.From = io_Reader.Argument(0);
    transition.To = io_Reader.Argument(2);
    io_Text.Open = Block::Transition;
}

void ReadStatement(AnimTextReader& io_Reader, ControllerText& io_Text)
{
    const std::string_view keyword = io_Reader.Keyword();
    if (keyword == "parameter")
        ReadParameter(io_Reader, io_Text);
    else if (keyword == "layer" || keyword == "state" || keyword == "transition")
        ReadBlockOpening(io_Reader, io_Text);
    else if (!ReadLayerStatement(io_Reader, io_Text) && !ReadStateStatement(io_Reader, io_Text) &&
             !ReadTransitionStatement(io_Reader, io_Text))
        io_Reader.Fail(fmt::format("unknown keyword '{}'", keyword));
}

} // namespace

std::optional<AnimatorController> ControllerReader::Parse(std::string_view i_Text, std::string_view i_Source,
                                                          std::string i_Name, AnimTextError& o_Error)
{
    AnimTextReader reader(i_Text, i_Source);
    ControllerText text;
    text.Controller.Name = std::move(i_Name);
    while (reader.Next())
        ReadStatement(reader, text);
    if (reader.Failed())
    {
        o_Error = reader.Error();
        return std::nullopt;
    }
    // The move is written out because a member of a local object is not moved implicitly on
    // return; without it the whole controller would be copied.
    return std::move(text.Controller);
}

} // namespace Lumo::Engine
