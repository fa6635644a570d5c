#pragma once
// Settings of every kind of character: shared ones, the player's run and slow motion, and the
// enemies'. Further fields join each record with the character that reads them.

#include "engine/assets/Reflector.h"
#include "game/characters/CharacterBasicData.h"

#include <cstdint>

namespace Lumo::Game::Data
{

// The player's slow motion while firing; the rates go to the time-scale manager.
struct SlowmoData
{
    bool IsWork = true;
    float Slow = 0.25f;            // time scale while firing
    float VelocityToSlow = 1.5f;   // rate of the ramp down
    float VelocityToNormal = 1.5f; // rate of the ramp back to 1

    void Reflect(Engine::Reflector& io_Reflector)
    {
        io_Reflector.Field("IsWork", IsWork);
        io_Reflector.Field("Slow", Slow);
        io_Reflector.Field("VelocityToSlow", VelocityToSlow);
        io_Reflector.Field("VelocityToNormal", VelocityToNormal);
    }
};

struct DelayToFirstRunData
{
    float m_GameCamera = 0.12f; // seconds before the first run

    float Delay() const { return m_GameCamera; }

    void Reflect(Engine::Reflector& io_Reflector) { io_Reflector.Field("m_GameCamera", m_GameCamera); }
};

struct CharacterPlayerData
{
    bool ShowLaserAim = true;
    SlowmoData Slowmo;
    float BulletVelocity = 40.0f;
    float Velocity = 8.0f;         // running speed, units per second
    std::int32_t m_FireRate = 300; // shots per minute
    DelayToFirstRunData m_DelayToFirstRunData;

    void Reflect(Engine::Reflector& io_Reflector)
    {
        io_Reflector.Field("ShowLaserAim", ShowLaserAim);
        io_Reflector.Field("Slowmo", Slowmo);
        io_Reflector.Field("BulletVelocity", BulletVelocity);
        io_Reflector.Field("Velocity", Velocity);
        io_Reflector.Field("m_FireRate", m_FireRate);
        io_Reflector.Field("m_DelayToFirstRunData", m_DelayToFirstRunData);
    }
};

struct CharacterEnemyData
{
    void Reflect([[maybe_unused]] Engine::Reflector& io_Reflector) {}
};

struct CharacterAxeData
{
    void Reflect([[maybe_unused]] Engine::Reflector& io_Reflector) {}
};

struct CharacterGunData
{
    void Reflect([[maybe_unused]] Engine::Reflector& io_Reflector) {}
};

struct CharactersData
{
    Characters::CharacterBasicData CharacterBasic;
    CharacterPlayerData CharacterPlayer;
    CharacterEnemyData EnemyBasic;
    CharacterAxeData CharacterAxe;
    CharacterGunData CharacterGun;

    void Reflect(Engine::Reflector& io_Reflector)
    {
        io_Reflector.Field("CharacterBasic", CharacterBasic);
        io_Reflector.Field("CharacterPlayer", CharacterPlayer);
        io_Reflector.Field("EnemyBasic", EnemyBasic);
        io_Reflector.Field("CharacterAxe", CharacterAxe);
        io_Reflector.Field("CharacterGun", CharacterGun);
    }
};

} // namespace Lumo::Game::Data
