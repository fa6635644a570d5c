#pragma once
// How a sender splits an amount over flying icons and how each icon flies from the sender to a
// counter: sliding out along an offset (linear) or bursting out around the sender (burst), then
// growing or shrinking to the counter's size on the way in. The coin sender of the older coin
// interface flies its coins with the same two records.

#include "engine/assets/EaseNames.h"
#include "engine/assets/Reflector.h"
#include "engine/render/effects/FloatCurve.h"
#include "framework/core/CollectableAnimationEnums.h"
#include "framework/ui/buttons/TweenData.h"

#include <cstdint>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace OrvaneSDKSlim
{

// The fields both flight kinds share: how many icons carry the amount and their spacing in time.
struct CollectableSendBaseData
{
    bool IsSpecificAmount = true;        // SendAmount icons; otherwise the count follows the amount
    std::int32_t SendAmount = 10;        // icons per send with IsSpecificAmount
    std::int32_t ItemCost = 10;          // collectables per icon without it
    std::int32_t MaxAmount = 15;         // most icons without it
    float DelayBetween = 0.05f;          // seconds after icon i, times DelayCurve(i / count)
    Lumo::Engine::FloatCurve DelayCurve; // over [0, 1]; no keys: 1 everywhere

    void Reflect(Lumo::Engine::Reflector& io_Reflector)
    {
        io_Reflector.Field("IsSpecificAmount", IsSpecificAmount);
        io_Reflector.Field("SendAmount", SendAmount);
        io_Reflector.Field("ItemCost", ItemCost);
        io_Reflector.Field("MaxAmount", MaxAmount);
        io_Reflector.Field("DelayBetween", DelayBetween);
        io_Reflector.Field("DelayCurve", DelayCurve);
    }
};

// The linear flight: grow while sliding out by an offset, settle, then fly into the target.
struct LinearFlightData
{
    float InitialSizeDeltaAmount = 110.0f;  // side the icon grows to first
    float InitialSizeDeltaDuration = 0.15f; // seconds of growth and slide-out
    Lumo::Engine::Ease InitialSizeDeltaEase = Lumo::Engine::Ease::OutBack;
    glm::vec3 InitialMoveOffset{0.0f, 80.0f, 0.0f}; // slide-out (x and y)
    Lumo::Engine::Ease InitialMoveEase = Lumo::Engine::Ease::OutQuad;
    float FinalSizeDeltaAmount = 90.0f;  // side before flying in
    float FinalSizeDeltaDuration = 0.1f; // seconds
    Lumo::Engine::Ease FinalSizeDeltaEase = Lumo::Engine::Ease::Linear;
    Animation::TweenData FinalAnimData{0.0f, 0.5f, Lumo::Engine::Ease::InSine, 0}; // the flight in

    void Reflect(Lumo::Engine::Reflector& io_Reflector)
    {
        io_Reflector.Field("InitialSizeDeltaAmount", InitialSizeDeltaAmount);
        io_Reflector.Field("InitialSizeDeltaDuration", InitialSizeDeltaDuration);
        io_Reflector.Field("InitialSizeDeltaEase", InitialSizeDeltaEase);
        io_Reflector.Field("InitialMoveOffset", InitialMoveOffset);
        io_Reflector.Field("InitialMoveEase", InitialMoveEase);
        io_Reflector.Field("FinalSizeDeltaAmount", FinalSizeDeltaAmount);
        io_Reflector.Field("FinalSizeDeltaDuration", FinalSizeDeltaDuration);
        io_Reflector.Field("FinalSizeDeltaEase", FinalSizeDeltaEase);
        io_Reflector.Field("FinalAnimData", FinalAnimData);
    }
};

// Where a burst throws an icon: a ring around the source, optionally limited to an arc.
struct BurstShapeData
{
    float BurstRadius = 150.0f;   // outer radius of the ring
    glm::vec2 BurstOffset{0.0f};  // added to every throw
    float RadiusThickness = 0.5f; // 0..1: share of the radius the ring covers inwards
    bool IsLimitAngle = false;    // throw only between the two angles
    float AngleLimitMin = 0.0f;   // degrees
    float AngleLimitMax = 360.0f; // degrees

    void Reflect(Lumo::Engine::Reflector& io_Reflector)
    {
        io_Reflector.Field("BurstRadius", BurstRadius);
        io_Reflector.Field("BurstOffset", BurstOffset);
        io_Reflector.Field("RadiusThickness", RadiusThickness);
        io_Reflector.Field("IsLimitAngle", IsLimitAngle);
        io_Reflector.Field("AngleLimitMin", AngleLimitMin);
        io_Reflector.Field("AngleLimitMax", AngleLimitMax);
    }
};

// The burst flight: thrown out onto a ring around the source, settle, then fly into the target.
struct BurstFlightData : BurstShapeData
{
    float BurstDuration = 0.3f;          // seconds of the throw
    float BurstSizeDeltaAmount = 110.0f; // side during the throw
    Lumo::Engine::Ease BurstMoveEase = Lumo::Engine::Ease::OutCubic;
    Lumo::Engine::Ease BurstSizeDeltaEase = Lumo::Engine::Ease::OutBack;
    float WaitSizeDeltaAmount = 90.0f; // side while it waits
    Lumo::Engine::Ease WaitSizeDeltaEase = Lumo::Engine::Ease::Linear;
    float WaitSizeDeltaDuration = 0.1f;                                            // seconds
    Animation::TweenData FinalAnimData{0.0f, 0.5f, Lumo::Engine::Ease::InSine, 0}; // the flight in

    void Reflect(Lumo::Engine::Reflector& io_Reflector)
    {
        BurstShapeData::Reflect(io_Reflector);
        io_Reflector.Field("BurstDuration", BurstDuration);
        io_Reflector.Field("BurstSizeDeltaAmount", BurstSizeDeltaAmount);
        io_Reflector.Field("BurstMoveEase", BurstMoveEase);
        io_Reflector.Field("BurstSizeDeltaEase", BurstSizeDeltaEase);
        io_Reflector.Field("WaitSizeDeltaAmount", WaitSizeDeltaAmount);
        io_Reflector.Field("WaitSizeDeltaEase", WaitSizeDeltaEase);
        io_Reflector.Field("WaitSizeDeltaDuration", WaitSizeDeltaDuration);
        io_Reflector.Field("FinalAnimData", FinalAnimData);
    }
};

struct LinearAnimData : CollectableSendBaseData, LinearFlightData
{
    void Reflect(Lumo::Engine::Reflector& io_Reflector)
    {
        CollectableSendBaseData::Reflect(io_Reflector);
        LinearFlightData::Reflect(io_Reflector);
    }
};

struct BurstAnimData : CollectableSendBaseData, BurstFlightData
{
    void Reflect(Lumo::Engine::Reflector& io_Reflector)
    {
        CollectableSendBaseData::Reflect(io_Reflector);
        BurstFlightData::Reflect(io_Reflector);
    }
};

struct SendAnimData
{
    eSendAnimMode AnimMode = eSendAnimMode::Linear;
    LinearAnimData LinearAnimMode;
    BurstAnimData BurstAnimMode;

    // The base fields of the selected mode.
    const CollectableSendBaseData& Base() const
    {
        return AnimMode == eSendAnimMode::Burst ? static_cast<const CollectableSendBaseData&>(BurstAnimMode)
                                                : static_cast<const CollectableSendBaseData&>(LinearAnimMode);
    }

    void Reflect(Lumo::Engine::Reflector& io_Reflector)
    {
        io_Reflector.Field("AnimMode", AnimMode);
        io_Reflector.Field("LinearAnimMode", LinearAnimMode);
        io_Reflector.Field("BurstAnimMode", BurstAnimMode);
    }
};

} // namespace OrvaneSDKSlim
