/*
 * Builds the tween sequences that carry an interface icon to a target or scatter it around a
 * counter. LinearFlight and BurstFlight have the same three legs: size and move together, a change
 * of size in place, then flyIn. ReceiveBurst has no target and starts all its tweens at time 0.
 * The first moves are relative to where the icon stands, so it must be placed, for instance with
 * PlaceOnSource, before its flight begins. No state is kept here; the caller owns the sequence it
 * gets.
 */
#include "framework/ui/collectables/CollectableFlights.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/tween/ColorTweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTweens.h"

#include <cmath>
#include <glm/gtc/constants.hpp>

namespace OrvaneSDKSlim::CollectableFlights
{

using Lumo::Engine::RectTransform;
using Lumo::Engine::Sequence;

namespace
{

glm::vec2 square(float i_Side)
{
    return {i_Side, i_Side};
}

// The last leg of both flights: to the target's size and world position together.
void flyIn(Sequence& io_Sequence, RectTransform& io_Icon, const Animation::TweenData& i_Final,
           const RectTransform& i_Target)
{
    // The target's size and position are read while the sequence is being built, so the icon lands
    // where the target was at that moment. Both tweens share one duration and ease, so size and
    // place arrive together.
    io_Sequence.Append(
        Lumo::Engine::TweenSizeDelta(io_Icon, i_Target.Size(), i_Final.Duration).SetEase(i_Final.Ease));
    io_Sequence.Join(Lumo::Engine::TweenPosition(io_Icon.GetTransform(), i_Target.GetTransform().Position(),
                                                 i_Final.Duration)
                         .SetEase(i_Final.Ease));
}

} // namespace

void PlaceOnSource(RectTransform& io_Icon, const RectTransform& i_Source)
{
    Lumo::Engine::Transform& icon = io_Icon.GetTransform();
    // World position is used because icon and source need not have the same parent.
    icon.SetPosition(i_Source.GetTransform().Position());
    io_Icon.SetSize(i_Source.Size());
    // A reused icon can still carry the rotation and scale of an earlier ReceiveBurst, so both are
    // reset. glm's quaternion takes w first, which makes this the identity.
    icon.SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    icon.SetLocalScale(glm::vec3(1.0f));
}

glm::vec2 BurstThrow(const BurstShapeData& i_Shape)
{
    // Angles are in degrees and run from the positive x axis towards positive y; without a limit
    // the full circle is open.
    const float degrees = i_Shape.IsLimitAngle
                              ? Lumo::Engine::Random::Range(i_Shape.AngleLimitMin, i_Shape.AngleLimitMax)
                              : Lumo::Engine::Random::Range(0.0f, 360.0f);
    // RadiusThickness is the part of the radius the ring covers, from the rim inwards: a radius of
    // 100 with 0.25 gives 75 to 100, 0 gives the rim alone and 1 the whole disc.
    const float radius = Lumo::Engine::Random::Range(i_Shape.BurstRadius * (1.0f - i_Shape.RadiusThickness),
                                                     i_Shape.BurstRadius);
    const float radians = glm::radians(degrees);
    // The offset moves the whole ring: radius 100 at 90 degrees with an offset of (0, 20) gives
    // about (0, 120).
    return radius * glm::vec2(std::cos(radians), std::sin(radians)) + i_Shape.BurstOffset;
}

Sequence LinearFlight(RectTransform& io_Icon, const LinearFlightData& i_Data, const RectTransform& i_Target)
{
    Sequence sequence = Lumo::Engine::Tweens().CreateSequence();
    sequence.SetTarget(io_Icon);
    sequence.Append(Lumo::Engine::TweenSizeDelta(io_Icon, square(i_Data.InitialSizeDeltaAmount),
                                                 i_Data.InitialSizeDeltaDuration)
                        .SetEase(i_Data.InitialSizeDeltaEase));
    // The move borrows the size tween's duration, so the first leg ends at one moment although
    // each tween has its own ease.
    sequence.Join(Lumo::Engine::TweenAnchoredPosition(io_Icon, glm::vec2(i_Data.InitialMoveOffset),
                                                      i_Data.InitialSizeDeltaDuration)
                      .SetRelative()
                      .SetEase(i_Data.InitialMoveEase));
    // No move is joined here, so the icon stays in place while its size changes.
    sequence.Append(Lumo::Engine::TweenSizeDelta(io_Icon, square(i_Data.FinalSizeDeltaAmount),
                                                 i_Data.FinalSizeDeltaDuration)
                        .SetEase(i_Data.FinalSizeDeltaEase));
    flyIn(sequence, io_Icon, i_Data.FinalAnimData, i_Target);
    return sequence;
}

Sequence BurstFlight(RectTransform& io_Icon, const BurstFlightData& i_Data, const RectTransform& i_Target)
{
    // Drawn once per call, so icons sent together scatter while each keeps a single direction.
    const glm::vec2 thrown = BurstThrow(i_Data);
    Sequence sequence = Lumo::Engine::Tweens().CreateSequence();
    sequence.SetTarget(io_Icon);
    sequence.Append(
        Lumo::Engine::TweenSizeDelta(io_Icon, square(i_Data.BurstSizeDeltaAmount), i_Data.BurstDuration)
            .SetEase(i_Data.BurstSizeDeltaEase));
    sequence.Join(Lumo::Engine::TweenAnchoredPosition(io_Icon, thrown, i_Data.BurstDuration)
                      .SetRelative()
                      .SetEase(i_Data.BurstMoveEase));
    // The icon rests at its thrown place during this leg, so WaitSizeDeltaDuration is also the
    // pause before it flies to the target.
    sequence.Append(Lumo::Engine::TweenSizeDelta(io_Icon, square(i_Data.WaitSizeDeltaAmount),
                                                 i_Data.WaitSizeDeltaDuration)
                        .SetEase(i_Data.WaitSizeDeltaEase));
    flyIn(sequence, io_Icon, i_Data.FinalAnimData, i_Target);
    return sequence;
}

Sequence ReceiveBurst(RectTransform& io_Icon, Lumo::Engine::Image* io_Image,
                      const ReceiveBurstAnimData& i_Data)
{
    const glm::vec2 thrown = BurstThrow(i_Data);
    Lumo::Engine::Transform& icon = io_Icon.GetTransform();
    Sequence sequence = Lumo::Engine::Tweens().CreateSequence();
    sequence.SetTarget(io_Icon);
    // Each tween is inserted at time 0, not appended or joined, so any optional one can be left
    // out without shifting the others. The z scale is kept as it is.
    if (i_Data.IsScale)
        sequence.Insert(0.0f, Lumo::Engine::TweenLocalScale(
                                  icon, glm::vec3(i_Data.FinalScale, i_Data.FinalScale, icon.LocalScale().z),
                                  i_Data.MoveDuration)
                                  .SetEase(i_Data.ScaleEase));
    if (i_Data.IsFade && io_Image != nullptr)
        sequence.Insert(0.0f, Lumo::Engine::TweenAlpha(*io_Image, i_Data.FinalFadeValue, i_Data.MoveDuration)
                                  .SetEase(i_Data.FadeEase));
    if (i_Data.IsRotate)
    {
        // The turn goes either way: a maximum of 30 gives an angle between -30 and 30 degrees.
        const float degrees = Lumo::Engine::Random::Range(-i_Data.RotateOffsetMax, i_Data.RotateOffsetMax);
        sequence.Insert(0.0f,
                        Lumo::Engine::TweenRotateBy(icon, glm::vec3(0.0f, 0.0f, degrees), i_Data.MoveDuration,
                                                    Lumo::Engine::RotationSpace::Local)
                            .SetEase(i_Data.RotateEase));
    }
    // The move depends on no option, so the sequence is never empty and lasts MoveDuration even
    // with scale, fade and rotation off.
    sequence.Insert(0.0f, Lumo::Engine::TweenAnchoredPosition(io_Icon, thrown, i_Data.MoveDuration)
                              .SetRelative()
                              .SetEase(i_Data.MoveEase));
    return sequence;
}

} // namespace OrvaneSDKSlim::CollectableFlights
