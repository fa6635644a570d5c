#pragma once
// Looks a device resolution up in the designers' list of named resolutions, in either
// orientation; the first entry that fits wins. For the design tools and screenshots: the running
// game never needs it.

#include "framework/core/ResolutionsData.h"

#include <cstdint>

namespace Lumo::Engine
{
class Scene;
}

namespace Lumo::Game::UI
{

// The first entry sized i_Width x i_Height or i_Height x i_Width; null when none is.
const OrvaneSDKSlim::ResolutionData* GetResolutionData(const OrvaneSDKSlim::ResolutionsData& i_Data,
                                                       std::int32_t i_Width, std::int32_t i_Height);
// The same for the main camera's pixel size; null without a main camera.
const OrvaneSDKSlim::ResolutionData* GetResolutionData(const OrvaneSDKSlim::ResolutionsData& i_Data,
                                                       const Engine::Scene& i_Scene);

} // namespace Lumo::Game::UI
