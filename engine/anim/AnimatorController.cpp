/*
 * Lists the fields of the controller asset's nested records under fixed names for a Reflector, and
 * supplies type names for messages. The records form a tree: the controller holds parameters and
 * layers, a layer holds states and transitions, and these hold blend motions and conditions.
 * Nothing is validated here; each method only hands its fields over.
 */
#include "engine/anim/AnimatorController.h"

#include "engine/assets/Reflector.h"

namespace Lumo::Engine
{

// Trigger leaves the switch to share the final return, so every path returns a value. With no
// default case, compilers that check enum switches can point out a newly added type.
std::string_view ParameterTypeName(AnimatorParameterType i_Type)
{
    switch (i_Type)
    {
    case AnimatorParameterType::Float:
        return "float";
    case AnimatorParameterType::Int:
        return "int";
    case AnimatorParameterType::Bool:
        return "bool";
    case AnimatorParameterType::Trigger:
        break;
    }
    return "trigger";
}

// All three defaults are listed whatever Type says, so the record has the same fields for each
// kind of parameter.
void AnimatorParameter::Reflect(Reflector& io_Reflector)
{
    io_Reflector.Field("Name", Name);
    io_Reflector.Field("Type", Type);
    io_Reflector.Field("DefaultFloat", DefaultFloat);
    io_Reflector.Field("DefaultInt", DefaultInt);
    io_Reflector.Field("DefaultBool", DefaultBool);
}

void AnimatorCondition::Reflect(Reflector& io_Reflector)
{
    io_Reflector.Field("Mode", Mode);
    io_Reflector.Field("Parameter", Parameter);
    io_Reflector.Field("Threshold", Threshold);
}

void AnimatorTransition::Reflect(Reflector& io_Reflector)
{
    io_Reflector.Field("From", From);
    io_Reflector.Field("To", To);
    io_Reflector.Field("Conditions", Conditions);
    io_Reflector.Field("HasExitTime", HasExitTime);
    io_Reflector.Field("ExitTime", ExitTime);
    io_Reflector.Field("Duration", Duration);
    io_Reflector.Field("Offset", Offset);
    io_Reflector.Field("CanTransitionToSelf", CanTransitionToSelf);
}

void AnimatorBlendMotion::Reflect(Reflector& io_Reflector)
{
    io_Reflector.Field("Clip", Clip);
    io_Reflector.Field("Threshold", Threshold);
}

// Clip and the blend fields are both listed unconditionally; which of them a state plays is not
// decided here.
void AnimatorState::Reflect(Reflector& io_Reflector)
{
    io_Reflector.Field("Name", Name);
    io_Reflector.Field("Clip", Clip);
    io_Reflector.Field("Speed", Speed);
    io_Reflector.Field("BlendParameter", BlendParameter);
    io_Reflector.Field("BlendMotions", BlendMotions);
}

void AnimatorLayer::Reflect(Reflector& io_Reflector)
{
    io_Reflector.Field("Name", Name);
    io_Reflector.Field("Weight", Weight);
    io_Reflector.Field("Mask", Mask);
    io_Reflector.Field("IKPass", IKPass);
    io_Reflector.Field("DefaultState", DefaultState);
    io_Reflector.Field("States", States);
    io_Reflector.Field("Transitions", Transitions);
}

void AnimatorController::Reflect(Reflector& io_Reflector)
{
    io_Reflector.Field("Parameters", Parameters);
    io_Reflector.Field("Layers", Layers);
}

} // namespace Lumo::Engine
