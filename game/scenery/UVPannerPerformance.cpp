/*
 * Builds up a texture offset from frame time and hands it to the material, if one is set.
 */
#include "game/scenery/UVPannerPerformance.h"

#include "engine/assets/Reflector.h"
#include "engine/core/Time.h"

namespace Lumo::Game::Scenery
{

void UVPannerPerformance::Update()
{
    // Written before the advance, so the first frame gets offset zero; the offset advances even
    // without a material.
    if (Material)
        Material->SetTextureOffset(m_Offset);
    m_Offset += AnimationDir * AnimationSpeed * Engine::Time::DeltaTime();
}

void UVPannerPerformance::Reflect(Engine::Reflector& io_Reflector)
{
    io_Reflector.Field("Material", Material);
    io_Reflector.Field("TextureName", TextureName);
    io_Reflector.Field("AnimationSpeed", AnimationSpeed);
    io_Reflector.Field("AnimationDir", AnimationDir);
}

} // namespace Lumo::Game::Scenery
