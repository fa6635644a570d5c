#pragma once
// Settings of the game's screens and feedback (haptics, claim animation, level end, revive,
// tutorial, shop, slot machine). Each record grows with the screen that reads it.

#include "engine/assets/EaseNames.h"
#include "engine/assets/EnumNames.h"
#include "engine/assets/Reflector.h"
#include "game/data/HapticSpawnData.h"
#include "game/data/SlotMachineData.h"

#include <cstdint>

namespace Lumo::Game::Data
{

// The reward flight of coin icons: grow, hop up, shrink, then fly into the counter.
struct ClaimAnimationV4Data
{
    std::int32_t SpawnCount = 10; // icons spawned for one reward
    float ScaleStart = 1.2f;      // uniform scale the icon grows to first
    float TimeScaleStart = 0.15f; // seconds of that growth
    Engine::Ease EaseScaleStart = Engine::Ease::OutBack;
    float MoveUp = 80.0f;    // upward hop, in the parent's units
    float MoveUpTime = 0.2f; // seconds of the hop
    Engine::Ease EaseMoveUp = Engine::Ease::OutQuad;
    float ScaleMin = 0.8f;     // uniform scale before flying
    float TimeScaleMin = 0.1f; // seconds of the shrink
    Engine::Ease EaseScaleMin = Engine::Ease::Linear;
    float DelaySpawn = 0.05f;       // seconds between two spawned icons
    float VelocityToEarn = 1500.0f; // flight speed, parent units per second
    float DelayAfterEarn = 0.3f;    // seconds after the last icon has landed

    void Reflect(Engine::Reflector& io_Reflector)
    {
        io_Reflector.Field("SpawnCount", SpawnCount);
        io_Reflector.Field("ScaleStart", ScaleStart);
        io_Reflector.Field("TimeScaleStart", TimeScaleStart);
        io_Reflector.Field("EaseScaleStart", EaseScaleStart);
        io_Reflector.Field("MoveUp", MoveUp);
        io_Reflector.Field("MoveUpTime", MoveUpTime);
        io_Reflector.Field("EaseMoveUp", EaseMoveUp);
        io_Reflector.Field("ScaleMin", ScaleMin);
        io_Reflector.Field("TimeScaleMin", TimeScaleMin);
        io_Reflector.Field("EaseScaleMin", EaseScaleMin);
        io_Reflector.Field("DelaySpawn", DelaySpawn);
        io_Reflector.Field("VelocityToEarn", VelocityToEarn);
        io_Reflector.Field("DelayAfterEarn", DelayAfterEarn);
    }
};

// The coin reward of a won level.
struct LevelCompleteSimpleData
{
    std::int32_t m_SimpleCoin = 150; // reward of an ordinary level
    std::int32_t m_BossCoin = 500;   // reward of a boss level

    // The reward of the level being played: the boss reward when the spawned level is a boss level.
    std::int32_t CoinCount() const;

    void Reflect(Engine::Reflector& io_Reflector)
    {
        io_Reflector.Field("m_SimpleCoin", m_SimpleCoin);
        io_Reflector.Field("m_BossCoin", m_BossCoin);
    }
};

// The revive offered when the player dies with a continue left.
struct ReviveData
{
    enum class eReviveType
    {
        RV = 0,   // paid with a rewarded video
        Coins = 1 // paid with coins
    };

    eReviveType ReviveType = eReviveType::Coins;
    float Time = 5.0f;              // seconds the offer stands
    float TimeToShowButtons = 1.0f; // seconds before the buttons appear
    std::int32_t ReviveCost = 200;  // coins

    void Reflect(Engine::Reflector& io_Reflector)
    {
        io_Reflector.Field("ReviveType", ReviveType);
        io_Reflector.Field("Time", Time);
        io_Reflector.Field("TimeToShowButtons", TimeToShowButtons);
        io_Reflector.Field("ReviveCost", ReviveCost);
    }
};
LUMO_ENUM_NAMES(ReviveData::eReviveType, RV, Coins)

struct TutorialData
{
    std::int32_t Level = 1;    // the hint shows on levels up to and including this one
    float TimeShowDrag = 3.0f; // seconds
    float TimeShowAim = 3.0f;  // seconds

    void Reflect(Engine::Reflector& io_Reflector)
    {
        io_Reflector.Field("Level", Level);
        io_Reflector.Field("TimeShowDrag", TimeShowDrag);
        io_Reflector.Field("TimeShowAim", TimeShowAim);
    }
};

// How a skin not owned is tried once in the shop.
struct TryOnceData
{
    enum class eType
    {
        RV = 0,   // a try is paid with a rewarded video
        Coins = 1 // a try is paid with coins
    };

    eType Type = eType::RV;
    float Cost = 0.3f; // the try price as a fraction of the skin's price

    // The nearest whole ten to Cost x price, in single precision, a half going to the even ten.
    std::int32_t TryPrice(std::int32_t i_Price) const;

    void Reflect(Engine::Reflector& io_Reflector)
    {
        io_Reflector.Field("Type", Type);
        io_Reflector.Field("Cost", Cost);
    }
};
LUMO_ENUM_NAMES(TryOnceData::eType, RV, Coins)

struct ShopData
{
    TryOnceData TryOnce;

    void Reflect(Engine::Reflector& io_Reflector) { io_Reflector.Field("TryOnce", TryOnce); }
};

struct SettingsData
{
    HapticSpawnData Haptic;
    ClaimAnimationV4Data ClaimAnimationV4;
    LevelCompleteSimpleData LevelCompleteSimple;
    ReviveData Revive;
    TutorialData Tutorial;
    ShopData Shop;
    SlotMachineData SlotMachine;

    void Reflect(Engine::Reflector& io_Reflector)
    {
        io_Reflector.Field("Haptic", Haptic);
        io_Reflector.Field("ClaimAnimationV4", ClaimAnimationV4);
        io_Reflector.Field("LevelCompleteSimple", LevelCompleteSimple);
        io_Reflector.Field("Revive", Revive);
        io_Reflector.Field("Tutorial", Tutorial);
        io_Reflector.Field("Shop", Shop);
        io_Reflector.Field("SlotMachine", SlotMachine);
    }
};

} // namespace Lumo::Game::Data
