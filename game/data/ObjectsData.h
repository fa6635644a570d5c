#pragma once
// Settings of the level objects: barrels and coin boxes.

#include "engine/assets/Reflector.h"

#include <cstdint>

namespace Lumo::Game::Data
{

struct BarrelData
{
    float ExplosionRadius = 4.0f; // blast radius of a barrel that sets none itself

    void Reflect(Engine::Reflector& io_Reflector) { io_Reflector.Field("ExplosionRadius", ExplosionRadius); }
};

struct CoinBoxData
{
    std::int32_t Count = 5;     // gems per box
    std::int32_t OneGrant = 30; // coins per gem

    void Reflect(Engine::Reflector& io_Reflector)
    {
        io_Reflector.Field("Count", Count);
        io_Reflector.Field("OneGrant", OneGrant);
    }
};

struct ObjectsData
{
    BarrelData Barrel;
    CoinBoxData CoinBox;

    void Reflect(Engine::Reflector& io_Reflector)
    {
        io_Reflector.Field("Barrel", Barrel);
        io_Reflector.Field("CoinBox", CoinBox);
    }
};

} // namespace Lumo::Game::Data
