#pragma once
// The names data files use for the blend modes of effects ("Alpha", "Additive"). Kept apart from
// the draw list so that the renderer's header stays free of the asset system's enum machinery.

#include "engine/assets/EnumNames.h"
#include "engine/render/EffectDrawList.h"

namespace Lumo::Engine
{

LUMO_ENUM_NAMES(EffectBlend, Alpha, Additive)

} // namespace Lumo::Engine
