#pragma once
// An animator controller as designers write it: parameters, and layers of clip states joined by
// transitions. Plain records, so that the data loaders can fill them field by field; an Animator
// plays a CompiledController, which checks this description once and resolves names to indexes.

#include "engine/assets/EnumNames.h"

#include <string>
#include <string_view>
#include <vector>

namespace Lumo::Engine
{

class Reflector;

enum class AnimatorParameterType
{
    Float,
    Int,
    Bool,
    Trigger // a bool that a transition using it clears again
};
LUMO_ENUM_NAMES(AnimatorParameterType, Float, Int, Bool, Trigger)

// The type as controller files and messages write it: "float", "int", "bool", "trigger".
std::string_view ParameterTypeName(AnimatorParameterType i_Type);

struct AnimatorParameter
{
    std::string Name;
    AnimatorParameterType Type = AnimatorParameterType::Float;
    float DefaultFloat = 0.0f;
    int DefaultInt = 0;
    bool DefaultBool = false;

    void Reflect(Reflector& io_Reflector);
};

enum class AnimatorConditionMode
{
    If,        // bool or trigger is set
    IfNot,     // bool is clear
    Greater,   // float or int above the threshold
    Less,      // float or int below the threshold
    Equals,    // int equal to the threshold
    NotEquals, // int different from the threshold
};
LUMO_ENUM_NAMES(AnimatorConditionMode, If, IfNot, Greater, Less, Equals, NotEquals)

struct AnimatorCondition
{
    AnimatorConditionMode Mode = AnimatorConditionMode::If;
    std::string Parameter;
    float Threshold = 0.0f;

    void Reflect(Reflector& io_Reflector);
};

struct AnimatorTransition
{
    // A transition from this name leaves whatever state the layer is in.
    static constexpr std::string_view AnyState = "AnyState";

    std::string From; // a state of the layer, or AnyState
    std::string To;
    std::vector<AnimatorCondition> Conditions; // all must hold
    bool HasExitTime = false;
    // Normalized time of the source state at which the transition may leave. Below 1 on a looping
    // state it is met once per loop, in the step that passes it; otherwise from the moment it is reached.
    float ExitTime = 1.0f;
    float Duration = 0.25f;           // seconds of cross-fade; 0 switches at once
    float Offset = 0.0f;              // normalized time the destination starts at
    bool CanTransitionToSelf = false; // only for AnyState transitions: may restart the current state

    void Reflect(Reflector& io_Reflector);
};

// A clip of a blend state with the value of the blend parameter at which it plays alone.
struct AnimatorBlendMotion
{
    std::string Clip;
    float Threshold = 0.0f;

    void Reflect(Reflector& io_Reflector);
};

struct AnimatorState
{
    std::string Name;
    std::string Clip; // the clip it plays, unless it blends
    float Speed = 1.0f;
    // A blend state mixes the two motions whose thresholds enclose this float parameter's value.
    std::string BlendParameter;
    std::vector<AnimatorBlendMotion> BlendMotions; // thresholds in increasing order

    void Reflect(Reflector& io_Reflector);
};

struct AnimatorLayer
{
    std::string Name;
    float Weight = 1.0f; // weight at start; game code fades it
    // Bones (with everything below them) that the layer overrides; empty: every bone.
    std::vector<std::string> Mask;
    bool IKPass = false;      // the layer raises an IK pass in which limb goals are set and solved
    std::string DefaultState; // empty: the first state
    std::vector<AnimatorState> States;
    std::vector<AnimatorTransition> Transitions; // tried in order; AnyState ones first

    void Reflect(Reflector& io_Reflector);
};

struct AnimatorController
{
    std::string Name; // the asset's file name
    std::vector<AnimatorParameter> Parameters;
    std::vector<AnimatorLayer> Layers;

    void Reflect(Reflector& io_Reflector);
};

} // namespace Lumo::Engine
