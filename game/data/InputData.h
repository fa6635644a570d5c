#pragma once
// The game's touch and aiming settings: which input surface is active. The drag and crosshair
// settings join it with the input surfaces.

#include "engine/assets/EnumNames.h"
#include "engine/assets/Reflector.h"

namespace Lumo::Game::Data
{

enum class eInputType
{
    Drag = 0,
    Crosshair = 1
};
LUMO_ENUM_NAMES(eInputType, Drag, Crosshair)

struct InputData
{
    eInputType m_InputType = eInputType::Drag;

    eInputType InputType() const { return m_InputType; }

    void Reflect(Engine::Reflector& io_Reflector) { io_Reflector.Field("m_InputType", m_InputType); }
};

} // namespace Lumo::Game::Data
