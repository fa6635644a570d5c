#pragma once
// Registers the camera rig's component types for templates and scenes.

namespace Lumo::Game::Cameras
{

void RegisterGameCameraTypes();

} // namespace Lumo::Game::Cameras
