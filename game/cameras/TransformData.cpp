/*
 * Captures a rig pose from live transforms and reflects its fields; a captured pose has an empty
 * Name, since the constructor fills only angles and offset.
 */
#include "game/cameras/TransformData.h"

#include "engine/assets/Reflector.h"
#include "engine/core/Transform.h"

namespace Lumo::Game::Cameras
{

TransformData::TransformData(const Engine::Transform& i_Rotator, const Engine::Transform& i_Hand)
    : RootRotation(i_Rotator.LocalEulerAngles()), HandPosition(i_Hand.LocalPosition())
{
}

void TransformData::Reflect(Engine::Reflector& io_Reflector)
{
    io_Reflector.Field("RootRotation", RootRotation);
    io_Reflector.Field("HandPosition", HandPosition);
    io_Reflector.Field("Name", Name);
}

} // namespace Lumo::Game::Cameras
