/*
 * Walks the list in order and hands back a pointer to the matching entry; the scene overload only
 * supplies the main camera's size.
 */
#include "game/ui/ResolutionLookup.h"

#include "engine/render/Camera.h"

#include <cmath>

namespace Lumo::Game::UI
{

using OrvaneSDKSlim::ResolutionData;

// The result points into i_Data, so it must not outlive that list. An entry of 1080 x 1920 also
// answers 1920 x 1080.
const ResolutionData* GetResolutionData(const OrvaneSDKSlim::ResolutionsData& i_Data,
                                        const std::int32_t i_Width, const std::int32_t i_Height)
{
    for (const ResolutionData& entry : i_Data.m_ResolutionDatas)
    {
        const bool same = entry.Width == i_Width && entry.Height == i_Height;
        const bool turned = entry.Width == i_Height && entry.Height == i_Width;
        if (same || turned)
            return &entry;
    }
    return nullptr;
}

const ResolutionData* GetResolutionData(const OrvaneSDKSlim::ResolutionsData& i_Data,
                                        const Engine::Scene& i_Scene)
{
    const Engine::Camera* const camera = Engine::Camera::Main(i_Scene);
    if (camera == nullptr)
        return nullptr;
    // Sizes are compared exactly, so the pixels are rounded: cutting 1079.9 down to 1079 would
    // miss a 1080 entry.
    return GetResolutionData(i_Data, static_cast<std::int32_t>(std::lround(camera->PixelWidth())),
                             static_cast<std::int32_t>(std::lround(camera->PixelHeight())));
}

} // namespace Lumo::Game::UI
