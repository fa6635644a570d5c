#pragma once
// The slot machine's settings (GameConfig SettingsData.SlotMachine): how reels stop, their speeds,
// the coin prize range, the free-pull cooldown, the win chance with its prize weights, and the price
// of one more pull. Read by the machine screen, its reels and the free-pull timer.

#include "engine/assets/EnumNames.h"
#include "engine/assets/Reflector.h"
#include "game/objects/ChanceValue.h"
#include "game/objects/RangeIntValue.h"

#include <cstdint>

namespace Lumo::Game::Data
{

// When each reel is told to stop, and the pause before the result.
struct StopDelayData
{
    float DelayStopSpin01 = 0.5f; // seconds before reel 0 is told to stop
    float DelayStopSpin02 = 0.5f; // seconds before reel 1 is told to stop
    float DelayStopSpin03 = 0.5f; // seconds before every later reel is told to stop
    float DelayAfterSpin = 0.15f; // seconds between the last lock and the result

    // The delay before reel i_Index is told to stop.
    float DelayStopSpin(const std::int32_t i_Index) const
    {
        return i_Index == 0 ? DelayStopSpin01 : i_Index == 1 ? DelayStopSpin02 : DelayStopSpin03;
    }
    void Reflect(Engine::Reflector& io_Reflector)
    {
        io_Reflector.Field("DelayStopSpin01", DelayStopSpin01);
        io_Reflector.Field("DelayStopSpin02", DelayStopSpin02);
        io_Reflector.Field("DelayStopSpin03", DelayStopSpin03);
        io_Reflector.Field("DelayAfterSpin", DelayAfterSpin);
    }
};

struct StopSlowData : StopDelayData
{
    float TimeStop = 0.8f;   // seconds of the deceleration
    float SpeedStop = 0.25f; // turns per second once decelerated

    void Reflect(Engine::Reflector& io_Reflector)
    {
        StopDelayData::Reflect(io_Reflector);
        io_Reflector.Field("TimeStop", TimeStop);
        io_Reflector.Field("SpeedStop", SpeedStop);
    }
};

struct StopHardData : StopDelayData
{
    float TimeStop = 0.2f; // shortest seconds of the bounce onto the centre line

    void Reflect(Engine::Reflector& io_Reflector)
    {
        StopDelayData::Reflect(io_Reflector);
        io_Reflector.Field("TimeStop", TimeStop);
    }
};

struct WinData
{
    Objects::ChanceValue Chance{0.35f}; // chance that a pull wins
    std::int32_t CoinChance = 8;        // weight of a coin prize among wins
    std::int32_t WeaponChance = 1;      // weight of a gun skin
    std::int32_t SkinChance = 1;        // weight of a player skin

    void Reflect(Engine::Reflector& io_Reflector)
    {
        io_Reflector.Field("Chance", Chance);
        io_Reflector.Field("CoinChance", CoinChance);
        io_Reflector.Field("WeaponChance", WeaponChance);
        io_Reflector.Field("SkinChance", SkinChance);
    }
};

struct OneMoreControllerData
{
    enum class eType : std::int32_t
    {
        RV = 0,
        Coins = 1
    };

    eType Type = eType::Coins;  // how one more pull is paid
    std::int32_t Coins = 100;   // price of the first coin pull after a free one
    float MultipleCoins = 3.0f; // price factor per coin pull already bought
    float TimeCoins = -1.0f;    // seconds the coin offer stands (negative: no countdown)
    float TimeRV = 5.0f;        // seconds the video offer stands (negative: no countdown)

    void Reflect(Engine::Reflector& io_Reflector)
    {
        io_Reflector.Field("Type", Type);
        io_Reflector.Field("Coins", Coins);
        io_Reflector.Field("MultipleCoins", MultipleCoins);
        io_Reflector.Field("TimeCoins", TimeCoins);
        io_Reflector.Field("TimeRV", TimeRV);
    }
};
LUMO_ENUM_NAMES(OneMoreControllerData::eType, RV, Coins)

struct SlotMachineData
{
    enum class eTypeStop : std::int32_t
    {
        Slow = 0,
        Hard = 1
    };

    eTypeStop TypeStop = eTypeStop::Slow; // how reels stop
    StopSlowData StopSlow;
    StopHardData StopHard;
    Objects::RangeIntValue m_CoinCount{100, 300}; // coins of the coin prize, before rounding to 50
    float DelayNoThanks = 1.5f;                   // seconds before the leave button shows
    float Speed01 = 0.25f;                        // turns per second of reel 0
    float Speed02 = 0.35f;                        // turns per second of reel 1
    float Speed03 = 0.45f;                        // turns per second of every later reel
    std::int32_t Cooldown = 300;                  // seconds between free pulls
    WinData Win;
    OneMoreControllerData OneMore;

    // The running speed of reel i_Index.
    float Speed(const std::int32_t i_Index) const
    {
        return i_Index == 0 ? Speed01 : i_Index == 1 ? Speed02 : Speed03;
    }
    // The stop timings of TypeStop.
    const StopDelayData& StopDelays() const
    {
        return TypeStop == eTypeStop::Hard ? static_cast<const StopDelayData&>(StopHard) : StopSlow;
    }

    void Reflect(Engine::Reflector& io_Reflector)
    {
        io_Reflector.Field("TypeStop", TypeStop);
        io_Reflector.Field("StopSlow", StopSlow);
        io_Reflector.Field("StopHard", StopHard);
        io_Reflector.Field("m_CoinCount", m_CoinCount);
        io_Reflector.Field("DelayNoThanks", DelayNoThanks);
        io_Reflector.Field("Speed01", Speed01);
        io_Reflector.Field("Speed02", Speed02);
        io_Reflector.Field("Speed03", Speed03);
        io_Reflector.Field("Cooldown", Cooldown);
        io_Reflector.Field("Win", Win);
        io_Reflector.Field("OneMore", OneMore);
    }
};
LUMO_ENUM_NAMES(SlotMachineData::eTypeStop, Slow, Hard)

} // namespace Lumo::Game::Data
