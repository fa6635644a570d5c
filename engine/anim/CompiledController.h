#pragma once
// An animator controller checked once and turned into indexes: parameters, states, transitions
// and conditions refer to each other by position, every clip is resolved from the clip library,
// and the bones the clips animate are gathered into one table that each Animator maps to its
// skeleton when it binds. Immutable and shared by every animator that plays it.

#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimatorController.h"
#include "engine/assets/AssetProblem.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Lumo::Engine
{

class ClipLibrary;

class CompiledController
{
public:
    struct Motion
    {
        std::shared_ptr<const AnimationClip> Clip;
        float Threshold = 0.0f;
        std::vector<int> CurveBones; // per curve of the clip, its index in Bones()
    };
    struct State
    {
        std::string Name;
        float Speed = 1.0f;
        int BlendParameter = -1; // -1: a single motion
        bool Loops = false;
        std::vector<Motion> Motions;
        std::vector<int> Transitions; // indexes into the layer's transitions leaving this state
    };
    struct Condition
    {
        AnimatorConditionMode Mode = AnimatorConditionMode::If;
        int Parameter = 0;
        float Threshold = 0.0f;
    };
    struct Transition
    {
        int From = -1; // -1: any state
        int To = 0;
        std::vector<Condition> Conditions;
        bool HasExitTime = false;
        float ExitTime = 1.0f;
        float Duration = 0.0f;
        float Offset = 0.0f;
        bool CanTransitionToSelf = false;
    };
    struct Layer
    {
        std::string Name;
        float Weight = 1.0f;
        std::vector<std::string> Mask;
        bool IKPass = false;
        int DefaultState = 0;
        std::vector<State> States;
        std::vector<Transition> Transitions;
        std::vector<int> AnyStateTransitions;
    };
    struct Bone
    {
        std::string Name;
        bool AnimatesRotation = false;
        bool AnimatesPosition = false;
    };

    // Checks the controller against the library. On any problem answers null and appends every
    // problem, each naming the source file, the field ("$.Layers[0].States[1].Clip") and what was
    // expected.
    static std::shared_ptr<const CompiledController> Compile(const AnimatorController& i_Controller,
                                                             const ClipLibrary& i_Clips,
                                                             std::string_view i_Source,
                                                             std::vector<AssetProblem>& o_Problems);

    const std::string& Name() const { return m_Name; }
    const std::vector<AnimatorParameter>& Parameters() const { return m_Parameters; }
    int ParameterIndex(std::string_view i_Name) const;
    const std::vector<Layer>& Layers() const { return m_Layers; }
    int LayerIndex(std::string_view i_Name) const;
    int StateIndex(int i_Layer, std::string_view i_Name) const;
    const std::vector<Bone>& Bones() const { return m_Bones; }

private:
    friend class ControllerCompiler;

    std::string m_Name;
    std::vector<AnimatorParameter> m_Parameters;
    std::vector<Layer> m_Layers;
    std::vector<Bone> m_Bones;
};

} // namespace Lumo::Engine
