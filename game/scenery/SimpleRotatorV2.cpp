/*
 * Adds a small rotation scaled by the frame's length, so the frame rate does not change the speed:
 * with the defaults, a 0.02 second frame turns 1.8 degrees about Y.
 */
#include "game/scenery/SimpleRotatorV2.h"

#include "engine/assets/Reflector.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace Lumo::Game::Scenery
{

void SimpleRotatorV2::Update()
{
    GetTransform().Rotate(RotationVector * Speed * Engine::Time::DeltaTime());
}

void SimpleRotatorV2::Reflect(Engine::Reflector& io_Reflector)
{
    io_Reflector.Field("Speed", Speed);
    io_Reflector.Field("RotationVector", RotationVector);
}

} // namespace Lumo::Game::Scenery
