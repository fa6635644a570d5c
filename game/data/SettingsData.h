#pragma once
// Settings of the game's screens and feedback (haptics, claim animation, level end, revive,
// tutorial, shop, slot machine). Each record grows with the screen that reads it.

#include "engine/assets/Reflector.h"

#include <cstdint>

namespace Lumo::Game::Data
{

struct HapticSettingsData
{
    void Reflect([[maybe_unused]] Engine::Reflector& io_Reflector) {}
};

struct ClaimAnimationV4Data
{
    void Reflect([[maybe_unused]] Engine::Reflector& io_Reflector) {}
};

struct LevelCompleteSimpleData
{
    void Reflect([[maybe_unused]] Engine::Reflector& io_Reflector) {}
};

struct ReviveData
{
    void Reflect([[maybe_unused]] Engine::Reflector& io_Reflector) {}
};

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

struct ShopData
{
    void Reflect([[maybe_unused]] Engine::Reflector& io_Reflector) {}
};

struct SlotMachineData
{
    void Reflect([[maybe_unused]] Engine::Reflector& io_Reflector) {}
};

struct SettingsData
{
    HapticSettingsData Haptic;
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
