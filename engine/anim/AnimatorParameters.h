#pragma once
// The values of an animator's parameters, in the order of its controller's declarations, and the
// tests transitions make on them. Triggers stay set until a transition that tests them fires.

#include "engine/anim/CompiledController.h"

#include <vector>

namespace Lumo::Engine
{

class AnimatorParameters
{
public:
    // Every value back to its declared default; triggers clear.
    void Reset(const std::vector<AnimatorParameter>& i_Declarations);

    std::size_t Count() const { return m_Values.size(); }
    AnimatorParameterType Type(int i_Index) const { return At(i_Index).Type; }
    float Float(int i_Index) const { return At(i_Index).Float; }
    int Int(int i_Index) const { return At(i_Index).Int; }
    bool Bool(int i_Index) const { return At(i_Index).Bool; } // also a trigger's state
    void SetFloat(int i_Index, float i_Value) { At(i_Index).Float = i_Value; }
    void SetInt(int i_Index, int i_Value) { At(i_Index).Int = i_Value; }
    void SetBool(int i_Index, bool i_Value) { At(i_Index).Bool = i_Value; }

    bool AllHold(const std::vector<CompiledController::Condition>& i_Conditions) const;
    // Clears the triggers the conditions test: the transition that used them has fired.
    void ConsumeTriggers(const std::vector<CompiledController::Condition>& i_Conditions);

private:
    struct Value
    {
        AnimatorParameterType Type = AnimatorParameterType::Float;
        float Float = 0.0f;
        int Int = 0;
        bool Bool = false;
    };

    bool Holds(const CompiledController::Condition& i_Condition) const;
    const Value& At(int i_Index) const { return m_Values[static_cast<std::size_t>(i_Index)]; }
    Value& At(int i_Index) { return m_Values[static_cast<std::size_t>(i_Index)]; }

    std::vector<Value> m_Values;
};

} // namespace Lumo::Engine
