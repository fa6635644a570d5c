#pragma once
// Settings of every kind of character: shared ones, the player's run and slow motion, and the
// enemies'. Further fields join each record with the character that reads them.

#include "engine/assets/Reflector.h"
#include "game/characters/CharacterBasicData.h"
#include "game/objects/ChanceValue.h"
#include "game/objects/RangeValue.h"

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

// When a dying enemy bursts into severed pieces instead of falling whole.
struct ExplodePiecesData
{
    bool IsWork = false;
    Objects::ChanceValue Chance; // of a burst on any death
    bool BarrelAlways = true;    // barrel blasts always burst

    void Reflect(Engine::Reflector& io_Reflector)
    {
        io_Reflector.Field("IsWork", IsWork);
        io_Reflector.Field("Chance", Chance);
        io_Reflector.Field("BarrelAlways", BarrelAlways);
    }
};

struct CharacterEnemyData
{
    ExplodePiecesData ExplodePieces;

    void Reflect(Engine::Reflector& io_Reflector) { io_Reflector.Field("ExplodePieces", ExplodePieces); }
};

struct CharacterAxeData
{
    Objects::RangeValue m_Velocity{3.0f, 4.0f}; // run speed, drawn once per enemy

    void Reflect(Engine::Reflector& io_Reflector) { io_Reflector.Field("m_Velocity", m_Velocity); }
};

struct CharacterGunData
{
    // From which bullet on (counting from 1) a gun enemy's shots home in on their target.
    struct AutoAimData
    {
        std::int32_t BulletId = 2;

        void Reflect(Engine::Reflector& io_Reflector) { io_Reflector.Field("BulletId", BulletId); }
    };

    float BulletVelocity = 12.0f;
    AutoAimData AutoAim;
    Objects::RangeValue m_DistanceToAttack{6.0f, 9.0f};  // drawn once per enemy
    Objects::RangeValue m_FirstDelayToShoot{0.8f, 1.4f}; // drawn once per enemy
    std::int32_t m_FireRate = 40;                        // shots per minute

    void Reflect(Engine::Reflector& io_Reflector)
    {
        io_Reflector.Field("BulletVelocity", BulletVelocity);
        io_Reflector.Field("AutoAim", AutoAim);
        io_Reflector.Field("m_DistanceToAttack", m_DistanceToAttack);
        io_Reflector.Field("m_FirstDelayToShoot", m_FirstDelayToShoot);
        io_Reflector.Field("m_FireRate", m_FireRate);
    }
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
