#pragma once
// Settings of the older coin sender (HUD.EarnObject of the root configuration): per sender type,
// how many coins fly and which of the collectable flights they take, and the haptics of landings.
// A missing sender type falls back to Default, which the constructor provides.

#include "engine/assets/Reflector.h"
#include "engine/render/effects/FloatCurve.h"
#include "framework/audio/HapticTypes.h"
#include "framework/core/CollectableSendAnimData.h"
#include "framework/core/SerializedDictionary.h"

#include <cstdint>

namespace OrvaneSDKSlim
{

enum class eCoinSenderType
{
    Default = 0,
    LevelComplete_Claim = 1,
    LevelComplete_NoThanks = 2,
    Override = 3
};
LUMO_ENUM_NAMES(eCoinSenderType, Default, LevelComplete_Claim, LevelComplete_NoThanks, Override)

enum class eEarnObjectSpawnMode
{
    Linear = 0,
    Burst = 1
};
LUMO_ENUM_NAMES(eEarnObjectSpawnMode, Linear, Burst)

// What both coin flights share: exactly CoinsNumber coins, spaced in time.
struct EarnObjectBaseData
{
    std::int32_t CoinsNumber = 10;                   // coins flown per send
    float DelayBetweenCoins = 0.05f;                 // seconds after coin i, times the curve at i / count
    Lumo::Engine::FloatCurve DelayBetweenCoinsCurve; // over [0, 1]; no keys: 1 everywhere

    void Reflect(Lumo::Engine::Reflector& io_Reflector)
    {
        io_Reflector.Field("CoinsNumber", CoinsNumber);
        io_Reflector.Field("DelayBetweenCoins", DelayBetweenCoins);
        io_Reflector.Field("DelayBetweenCoinsCurve", DelayBetweenCoinsCurve);
    }
};

struct EarnObjectLinearData : EarnObjectBaseData, LinearFlightData
{
    void Reflect(Lumo::Engine::Reflector& io_Reflector)
    {
        EarnObjectBaseData::Reflect(io_Reflector);
        LinearFlightData::Reflect(io_Reflector);
    }
};

struct EarnObjectBurstData : EarnObjectBaseData, BurstFlightData
{
    void Reflect(Lumo::Engine::Reflector& io_Reflector)
    {
        EarnObjectBaseData::Reflect(io_Reflector);
        BurstFlightData::Reflect(io_Reflector);
    }
};

struct EarnObjectUIAnimData
{
    eEarnObjectSpawnMode SpawnMode = eEarnObjectSpawnMode::Linear;
    EarnObjectLinearData LinearMode;
    EarnObjectBurstData BurstMode;

    const EarnObjectBaseData& Base() const
    {
        return SpawnMode == eEarnObjectSpawnMode::Burst ? static_cast<const EarnObjectBaseData&>(BurstMode)
                                                        : static_cast<const EarnObjectBaseData&>(LinearMode);
    }

    void Reflect(Lumo::Engine::Reflector& io_Reflector)
    {
        io_Reflector.Field("SpawnMode", SpawnMode);
        io_Reflector.Field("LinearMode", LinearMode);
        io_Reflector.Field("BurstMode", BurstMode);
    }
};

struct EarnObjectData
{
    EarnObjectData()
    {
        EarnObjectUIAnimData.Set(eCoinSenderType::Default, ::OrvaneSDKSlim::EarnObjectUIAnimData{});
    }

    SerializedDictionary<eCoinSenderType, ::OrvaneSDKSlim::EarnObjectUIAnimData> EarnObjectUIAnimData;
    bool IsPlayHapticsOnReceive = true;
    HapticTypes ReceivedHaptics = HapticTypes::Selection;           // each landing but the last
    HapticTypes EarningCompleteHaptics = HapticTypes::MediumImpact; // the last landing
    float HapticsCooldown = 0.3f;                                   // seconds

    // The entry of the type, else Default, else the built-in values.
    const ::OrvaneSDKSlim::EarnObjectUIAnimData& AnimData(eCoinSenderType i_Type) const
    {
        static const ::OrvaneSDKSlim::EarnObjectUIAnimData s_BuiltIn{};
        if (const auto* const found = EarnObjectUIAnimData.Find(i_Type))
            return *found;
        if (const auto* const fallback = EarnObjectUIAnimData.Find(eCoinSenderType::Default))
            return *fallback;
        return s_BuiltIn;
    }

    void Reflect(Lumo::Engine::Reflector& io_Reflector)
    {
        io_Reflector.Field("EarnObjectUIAnimData", EarnObjectUIAnimData);
        io_Reflector.Field("IsPlayHapticsOnReceive", IsPlayHapticsOnReceive);
        io_Reflector.Field("ReceivedHaptics", ReceivedHaptics);
        io_Reflector.Field("EarningCompleteHaptics", EarningCompleteHaptics);
        io_Reflector.Field("HapticsCooldown", HapticsCooldown);
    }
};

} // namespace OrvaneSDKSlim
