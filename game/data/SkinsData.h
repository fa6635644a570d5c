#pragma once
// The player and gun skin catalogues of the root configuration. Their entries join them with the
// skin catalogue.

#include "engine/assets/Reflector.h"

namespace Lumo::Game::Data
{

struct SkinsPlayerData
{
    void Reflect([[maybe_unused]] Engine::Reflector& io_Reflector) {}
};

struct SkinsGunData
{
    void Reflect([[maybe_unused]] Engine::Reflector& io_Reflector) {}
};

struct SkinsData
{
    SkinsPlayerData SkinsPlayer;
    SkinsGunData SkinsGun;

    void Reflect(Engine::Reflector& io_Reflector)
    {
        io_Reflector.Field("SkinsPlayer", SkinsPlayer);
        io_Reflector.Field("SkinsGun", SkinsGun);
    }
};

} // namespace Lumo::Game::Data
