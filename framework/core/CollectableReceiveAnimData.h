#pragma once
// What a counter plays when its balance changes: a short burst of icons around it (scaling,
// fading and turning as they go), for increases and decreases alike, and whether its own icon pops.

#include "engine/assets/EaseNames.h"
#include "engine/assets/Reflector.h"
#include "engine/render/effects/FloatCurve.h"
#include "framework/core/CollectableAnimationEnums.h"
#include "framework/core/CollectableSendAnimData.h"

#include <cstdint>

namespace OrvaneSDKSlim
{

struct ReceiveBurstAnimData : BurstShapeData
{
    float MoveDuration = 0.35f; // seconds of the whole burst
    Lumo::Engine::Ease MoveEase = Lumo::Engine::Ease::OutCubic;
    bool IsRotate = true;          // turn by a random angle on the way
    float RotateOffsetMax = 90.0f; // degrees either way
    Lumo::Engine::Ease RotateEase = Lumo::Engine::Ease::Linear;
    bool IsScale = true; // scale x and y to FinalScale
    float FinalScale = 0.3f;
    Lumo::Engine::Ease ScaleEase = Lumo::Engine::Ease::InQuad;
    bool IsFade = true; // fade the image to FinalFadeValue
    float FinalFadeValue = 0.0f;
    Lumo::Engine::Ease FadeEase = Lumo::Engine::Ease::InQuad;

    void Reflect(Lumo::Engine::Reflector& io_Reflector)
    {
        BurstShapeData::Reflect(io_Reflector);
        io_Reflector.Field("MoveDuration", MoveDuration);
        io_Reflector.Field("MoveEase", MoveEase);
        io_Reflector.Field("IsRotate", IsRotate);
        io_Reflector.Field("RotateOffsetMax", RotateOffsetMax);
        io_Reflector.Field("RotateEase", RotateEase);
        io_Reflector.Field("IsScale", IsScale);
        io_Reflector.Field("FinalScale", FinalScale);
        io_Reflector.Field("ScaleEase", ScaleEase);
        io_Reflector.Field("IsFade", IsFade);
        io_Reflector.Field("FinalFadeValue", FinalFadeValue);
        io_Reflector.Field("FadeEase", FadeEase);
    }
};

struct ReceiveAnimData
{
    eReceiveAnimMode AnimMode = eReceiveAnimMode::Burst;
    eShowMode ShowMode = eShowMode::OnIncreaseAmount; // which changes play icons
    bool IsPunchIconScale = true;                     // pop the counter's icon on a change
    std::int32_t ItemCost = 10;                       // change per icon
    std::int32_t MaxAmount = 15;                      // most icons
    float DelayBetween = 0.02f;                       // seconds after icon i, times DelayCurve(i / count)
    Lumo::Engine::FloatCurve DelayCurve;              // over [0, 1]; no keys: 1 everywhere
    ReceiveBurstAnimData IncreaseAnimMode;
    ReceiveBurstAnimData DecreaseAnimMode;

    void Reflect(Lumo::Engine::Reflector& io_Reflector)
    {
        io_Reflector.Field("AnimMode", AnimMode);
        io_Reflector.Field("ShowMode", ShowMode);
        io_Reflector.Field("IsPunchIconScale", IsPunchIconScale);
        io_Reflector.Field("ItemCost", ItemCost);
        io_Reflector.Field("MaxAmount", MaxAmount);
        io_Reflector.Field("DelayBetween", DelayBetween);
        io_Reflector.Field("DelayCurve", DelayCurve);
        io_Reflector.Field("IncreaseAnimMode", IncreaseAnimMode);
        io_Reflector.Field("DecreaseAnimMode", DecreaseAnimMode);
    }
};

} // namespace OrvaneSDKSlim
