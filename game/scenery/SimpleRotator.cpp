#include "game/scenery/SimpleRotator.h"

#include "engine/assets/Reflector.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace Lumo::Game::Scenery
{

void SimpleRotator::Update()
{
    Turn(eUpdateType::Update);
}

void SimpleRotator::FixedUpdate()
{
    Turn(eUpdateType::FixedUpdate);
}

void SimpleRotator::LateUpdate()
{
    Turn(eUpdateType::LateUpdate);
}

void SimpleRotator::Turn(const eUpdateType i_Pass)
{
    // Inside a physics step DeltaTime answers the step length, so one formula serves every pass.
    if (i_Pass == UpdateType)
        GetTransform().Rotate(RotationVector * Speed * Engine::Time::DeltaTime());
}

void SimpleRotator::Reflect(Engine::Reflector& io_Reflector)
{
    io_Reflector.Field("UpdateType", UpdateType);
    io_Reflector.Field("Speed", Speed);
    io_Reflector.Field("RotationVector", RotationVector);
}

} // namespace Lumo::Game::Scenery
