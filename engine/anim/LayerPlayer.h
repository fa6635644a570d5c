#pragma once
// Plays one layer of an animator: its state machine (the current state's normalized time, the
// transitions tried each step, the cross-fade from the state it left) and the local pose the
// layer contributes. The Animator owns one per layer and composes their poses.
//
// Each step advances the playing states, then, unless a cross-fade is running, tries the layer's
// transitions (those from any state first) and fires at most one. A cross-fade is not interrupted.

#include "engine/anim/AnimatorParameters.h"
#include "engine/anim/BonePose.h"
#include "engine/anim/CompiledController.h"

#include <span>
#include <string_view>
#include <vector>

namespace Lumo::Engine
{

class LayerPlayer
{
public:
    explicit LayerPlayer(const CompiledController::Layer& i_Layer);

    // Advances by seconds of animation time. With i_CollectEvents, appends the events of the
    // playing states' clips that the step passed.
    void Advance(float i_DeltaTime, AnimatorParameters& io_Parameters, bool i_CollectEvents,
                 std::vector<std::string_view>& o_Events);
    // Switches at once, or fades over seconds, into a state starting at a normalized time.
    void Play(int i_State, float i_NormalizedTime);
    void CrossFade(int i_State, float i_Duration, float i_NormalizedTime);

    // The layer's pose: i_Under is the pose below this layer (bones the layer's clips leave alone
    // keep it); o_Pose receives the result; the scratch poses are working space of the same size.
    void Sample(const AnimatorParameters& i_Parameters, std::span<const BonePose> i_Under,
                std::span<BonePose> o_Pose, std::span<BonePose> io_ScratchA,
                std::span<BonePose> io_ScratchB) const;

    const CompiledController::Layer& Definition() const { return *m_Layer; }
    int CurrentState() const { return m_Current.State; }
    double CurrentTime() const { return m_Current.Time; }
    bool IsInTransition() const { return m_Fading; }
    // How far the cross-fade into the current state has gone, 0..1 (1 when none is running).
    float TransitionProgress() const;

    float Weight() const { return m_Weight; }
    void SetWeight(float i_Weight) { m_Weight = i_Weight; }

private:
    struct Playback
    {
        int State = 0;
        double Time = 0.0;         // normalized, counting past 1
        double PreviousTime = 0.0; // before the latest step
        bool Entered = true;       // no step yet: the entry time itself still counts
        bool StepIncludedStart = false;
    };
    struct MotionWeight
    {
        int Motion = 0;
        float Weight = 0.0f;
    };
    struct MotionWeights
    {
        MotionWeight Items[2];
        int Count = 0;
    };

    const CompiledController::State& StateAt(int i_State) const;
    MotionWeights WeightsOf(const CompiledController::State& i_State,
                            const AnimatorParameters& i_Parameters) const;
    void AdvancePlayback(Playback& io_Playback, float i_DeltaTime, const AnimatorParameters& i_Parameters,
                         bool i_CollectEvents, std::vector<std::string_view>& o_Events) const;
    bool ExitTimeMet(const CompiledController::Transition& i_Transition) const;
    void TryTransitions(AnimatorParameters& io_Parameters);
    void SampleState(const Playback& i_Playback, const AnimatorParameters& i_Parameters,
                     std::span<const BonePose> i_Under, std::span<BonePose> o_Pose,
                     std::span<BonePose> io_Scratch) const;

    const CompiledController::Layer* m_Layer;
    Playback m_Current;
    Playback m_Source; // the state being faded out of, while m_Fading
    bool m_Fading = false;
    float m_FadeElapsed = 0.0f;
    float m_FadeDuration = 0.0f;
    float m_Weight;
};

} // namespace Lumo::Engine
