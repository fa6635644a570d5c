/*
 * Advances the playing states' normalized clocks, lets at most one transition fire per step, and
 * samples a local pose from those clocks. Advance is the part that changes state: it moves the
 * clocks, ends a finished fade, then hands over to TryTransitions, which ends in the same
 * CrossFade that outside callers use. Sample only reads, so it shows the times left by the latest
 * Advance. Both work out blend weights afresh from the parameters, so a parameter changed between
 * them alters the pose without moving a clock.
 */
#include "engine/anim/LayerPlayer.h"

#include <algorithm>
#include <cmath>

namespace Lumo::Engine
{

namespace
{

// Writes only the bones the clip has curves for. A curve without rotation or position keys leaves
// that part as the caller filled it, so io_Pose must hold a valid pose beforehand.
void ApplyMotion(const CompiledController::Motion& i_Motion, double i_NormalizedTime,
                 std::span<BonePose> io_Pose)
{
    const AnimationClip& clip = *i_Motion.Clip;
    const float time = clip.TimeAt(i_NormalizedTime);
    const std::vector<AnimationClip::Curve>& curves = clip.Curves();
    for (std::size_t i = 0; i < curves.size(); ++i)
    {
        BonePose& bone = io_Pose[static_cast<std::size_t>(i_Motion.CurveBones[i])];
        if (!curves[i].Rotations.empty())
            bone.Rotation = clip.SampleRotation(curves[i], time);
        if (!curves[i].Positions.empty())
            bone.Position = clip.SamplePosition(curves[i], time);
    }
}

void Copy(std::span<const BonePose> i_From, std::span<BonePose> o_To)
{
    std::copy(i_From.begin(), i_From.end(), o_To.begin());
}

} // namespace

// Keeps a pointer to the layer, which must outlive the player.
LayerPlayer::LayerPlayer(const CompiledController::Layer& i_Layer)
    : m_Layer(&i_Layer), m_Weight(i_Layer.Weight)
{
    m_Current.State = i_Layer.DefaultState;
}

const CompiledController::State& LayerPlayer::StateAt(int i_State) const
{
    return m_Layer->States[static_cast<std::size_t>(i_State)];
}

float LayerPlayer::TransitionProgress() const
{
    return m_Fading ? std::clamp(m_FadeElapsed / m_FadeDuration, 0.0f, 1.0f) : 1.0f;
}

LayerPlayer::MotionWeights LayerPlayer::WeightsOf(const CompiledController::State& i_State,
                                                  const AnimatorParameters& i_Parameters) const
{
    const std::vector<CompiledController::Motion>& motions = i_State.Motions;
    const int last = static_cast<int>(motions.size()) - 1;
    if (i_State.BlendParameter < 0 || last == 0)
        return {{{0, 1.0f}}, 1};
    const float value = i_Parameters.Float(i_State.BlendParameter);
    if (value <= motions.front().Threshold)
        return {{{0, 1.0f}}, 1};
    if (value >= motions.back().Threshold)
        return {{{last, 1.0f}}, 1};
    // The value lies strictly between the outer thresholds here, so the search stops in range and
    // low < value <= high keeps the divisor above zero. With thresholds 0, 2, 6 and value 3, upper
    // is 2 and t is 0.25: motion 1 weighs 0.75, motion 2 weighs 0.25.
    int upper = 1;
    while (motions[static_cast<std::size_t>(upper)].Threshold < value)
        ++upper;
    const float low = motions[static_cast<std::size_t>(upper - 1)].Threshold;
    const float high = motions[static_cast<std::size_t>(upper)].Threshold;
    const float t = (value - low) / (high - low);
    return {{{upper - 1, 1.0f - t}, {upper, t}}, 2};
}

void LayerPlayer::AdvancePlayback(Playback& io_Playback, float i_DeltaTime,
                                  const AnimatorParameters& i_Parameters, bool i_CollectEvents,
                                  std::vector<std::string_view>& o_Events) const
{
    const CompiledController::State& state = StateAt(io_Playback.State);
    const MotionWeights weights = WeightsOf(state, i_Parameters);
    // A blend advances at the weighted length of its clips, so that they stay in step.
    double length = 0.0;
    for (int i = 0; i < weights.Count; ++i)
        length += weights.Items[i].Weight *
                  state.Motions[static_cast<std::size_t>(weights.Items[i].Motion)].Clip->Length();
    io_Playback.PreviousTime = io_Playback.Time;
    // Entered is handed on before it is cleared, so just the first step after entry includes its
    // own start time.
    io_Playback.StepIncludedStart = io_Playback.Entered;
    io_Playback.Entered = false;
    io_Playback.Time += static_cast<double>(i_DeltaTime) * state.Speed / length;
    if (!i_CollectEvents)
        return;
    // A value exactly on an inner threshold gives the lower neighbour weight 0, and that clip
    // reports no events.
    for (int i = 0; i < weights.Count; ++i)
        if (weights.Items[i].Weight > 0.0f)
            state.Motions[static_cast<std::size_t>(weights.Items[i].Motion)].Clip->CollectEvents(
                io_Playback.PreviousTime, io_Playback.Time, io_Playback.StepIncludedStart, o_Events);
}

void LayerPlayer::Advance(float i_DeltaTime, AnimatorParameters& io_Parameters, bool i_CollectEvents,
                          std::vector<std::string_view>& o_Events)
{
    if (m_Fading)
    {
        AdvancePlayback(m_Source, i_DeltaTime, io_Parameters, i_CollectEvents, o_Events);
        m_FadeElapsed += i_DeltaTime;
    }
    AdvancePlayback(m_Current, i_DeltaTime, io_Parameters, i_CollectEvents, o_Events);
    // A fade that ends in this step frees the layer to try transitions in the same step.
    if (m_Fading && m_FadeElapsed >= m_FadeDuration)
        m_Fading = false;
    if (!m_Fading)
        TryTransitions(io_Parameters);
}

bool LayerPlayer::ExitTimeMet(const CompiledController::Transition& i_Transition) const
{
    if (!i_Transition.HasExitTime)
        return true;
    const double exit = i_Transition.ExitTime;
    // Without looping, or with an exit of 1 or more, the test stays true once reached, so a
    // condition may come true later.
    if (!StateAt(m_Current.State).Loops || exit >= 1.0)
        return m_Current.Time >= exit;
    // Once per loop: the latest pass point k + exit not after now must lie in this step.
    const double pass = std::floor(m_Current.Time - exit);
    if (pass < 0.0)
        return false;
    const double at = pass + exit;
    // With exit 0.9, a step from 1.85 to 1.95 gives pass 1 and at 1.9, which is met; the next step
    // to 2.05 finds 1.9 again, now behind its start. If the conditions fail in the passing step,
    // the transition waits for the next loop.
    return at > m_Current.PreviousTime || (m_Current.StepIncludedStart && at == m_Current.PreviousTime);
}

void LayerPlayer::TryTransitions(AnimatorParameters& io_Parameters)
{
    const auto tryFire = [&](int i_Index, bool i_FromAnyState)
    {
        const CompiledController::Transition& transition =
            m_Layer->Transitions[static_cast<std::size_t>(i_Index)];
        if (i_FromAnyState && transition.To == m_Current.State && !transition.CanTransitionToSelf)
            return false;
        if (!ExitTimeMet(transition) || !io_Parameters.AllHold(transition.Conditions))
            return false;
        // Reached only when the transition fires, so a rejected one uses up no trigger.
        io_Parameters.ConsumeTriggers(transition.Conditions);
        CrossFade(transition.To, transition.Duration, transition.Offset);
        return true;
    };
    for (const int index : m_Layer->AnyStateTransitions)
        if (tryFire(index, true))
            return;
    const CompiledController::State& state = StateAt(m_Current.State);
    for (const int index : state.Transitions)
        if (tryFire(index, false))
            return;
}

void LayerPlayer::Play(int i_State, float i_NormalizedTime)
{
    CrossFade(i_State, 0.0f, i_NormalizedTime);
}

void LayerPlayer::CrossFade(int i_State, float i_Duration, float i_NormalizedTime)
{
    // m_Fading is set only with a positive duration, which TransitionProgress relies on when it
    // divides.
    m_Fading = i_Duration > 0.0f;
    if (m_Fading)
    {
        // Must precede the overwrite of m_Current. The state left keeps its clock and goes on
        // playing; a source from an earlier fade is dropped.
        m_Source = m_Current;
        m_FadeElapsed = 0.0f;
        m_FadeDuration = i_Duration;
    }
    m_Current = Playback{i_State, i_NormalizedTime, i_NormalizedTime, true, false};
}

void LayerPlayer::SampleState(const Playback& i_Playback, const AnimatorParameters& i_Parameters,
                              std::span<const BonePose> i_Under, std::span<BonePose> o_Pose,
                              std::span<BonePose> io_Scratch) const
{
    const CompiledController::State& state = StateAt(i_Playback.State);
    const MotionWeights weights = WeightsOf(state, i_Parameters);
    Copy(i_Under, o_Pose);
    ApplyMotion(state.Motions[static_cast<std::size_t>(weights.Items[0].Motion)], i_Playback.Time, o_Pose);
    if (weights.Count < 2)
        return;
    // i_Under is read again after o_Pose was written, so the two must not overlap. Starting both
    // motions from it lets a bone moved by just one clip blend against the pose below.
    Copy(i_Under, io_Scratch);
    ApplyMotion(state.Motions[static_cast<std::size_t>(weights.Items[1].Motion)], i_Playback.Time,
                io_Scratch);
    BlendPose(o_Pose, io_Scratch, weights.Items[1].Weight);
}

void LayerPlayer::Sample(const AnimatorParameters& i_Parameters, std::span<const BonePose> i_Under,
                         std::span<BonePose> o_Pose, std::span<BonePose> io_ScratchA,
                         std::span<BonePose> io_ScratchB) const
{
    if (!m_Fading)
    {
        SampleState(m_Current, i_Parameters, i_Under, o_Pose, io_ScratchB);
        return;
    }
    SampleState(m_Source, i_Parameters, i_Under, o_Pose, io_ScratchB);
    // io_ScratchB is free again after the first call, but io_ScratchA must be separate memory, as
    // it holds this result while B is overwritten.
    SampleState(m_Current, i_Parameters, i_Under, io_ScratchA, io_ScratchB);
    BlendPose(o_Pose, io_ScratchA, TransitionProgress());
}

} // namespace Lumo::Engine
