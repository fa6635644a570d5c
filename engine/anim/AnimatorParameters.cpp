/*
 * Keeps the current parameter values and evaluates transition conditions against them. Reset
 * builds one value per declaration, in the same order, so a condition's parameter index leads
 * straight to its value without a bounds check. Testing never changes a value; triggers are
 * cleared in a separate step.
 */
#include "engine/anim/AnimatorParameters.h"

#include <algorithm>

namespace Lumo::Engine
{

void AnimatorParameters::Reset(const std::vector<AnimatorParameter>& i_Declarations)
{
    m_Values.clear();
    for (const AnimatorParameter& declaration : i_Declarations)
    {
        // A trigger starts clear even if its declaration has DefaultBool set.
        const bool isTrigger = declaration.Type == AnimatorParameterType::Trigger;
        m_Values.push_back({declaration.Type, declaration.DefaultFloat, declaration.DefaultInt,
                            !isTrigger && declaration.DefaultBool});
    }
}

bool AnimatorParameters::Holds(const CompiledController::Condition& i_Condition) const
{
    const Value& value = At(i_Condition.Parameter);
    // Lets Greater and Less share one comparison: an Int of 3 becomes 3.0 and is above a threshold
    // of 2.5.
    const float number =
        value.Type == AnimatorParameterType::Int ? static_cast<float>(value.Int) : value.Float;
    switch (i_Condition.Mode)
    {
    case AnimatorConditionMode::If:
        return value.Bool;
    case AnimatorConditionMode::IfNot:
        return !value.Bool;
    case AnimatorConditionMode::Greater:
        return number > i_Condition.Threshold;
    case AnimatorConditionMode::Less:
        return number < i_Condition.Threshold;
    case AnimatorConditionMode::Equals:
        // The cast drops the fraction, so a threshold of 2.7 matches the int 2.
        return value.Int == static_cast<int>(i_Condition.Threshold);
    case AnimatorConditionMode::NotEquals:
        break;
    }
    return value.Int != static_cast<int>(i_Condition.Threshold);
}

bool AnimatorParameters::AllHold(const std::vector<CompiledController::Condition>& i_Conditions) const
{
    // An empty list holds.
    return std::all_of(i_Conditions.begin(), i_Conditions.end(),
                       [this](const CompiledController::Condition& i_Condition)
                       { return Holds(i_Condition); });
}

void AnimatorParameters::ConsumeTriggers(const std::vector<CompiledController::Condition>& i_Conditions)
{
    for (const CompiledController::Condition& condition : i_Conditions)
        if (At(condition.Parameter).Type == AnimatorParameterType::Trigger)
            At(condition.Parameter).Bool = false;
}

} // namespace Lumo::Engine
