#pragma once
// Camera rig settings of the root configuration. The rig's poses and timings join it with the
// camera rig.

#include "engine/assets/Reflector.h"

namespace Lumo::Game::Data
{

struct CameraData
{
    void Reflect([[maybe_unused]] Engine::Reflector& io_Reflector) {}
};

} // namespace Lumo::Game::Data
