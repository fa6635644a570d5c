/*
 * Edits the mesh's texture coordinates directly: one scaling in Start, then the same shift for
 * every vertex each frame, so the cost grows with the vertex count.
 */
#include "game/scenery/UVPanner.h"

#include "engine/assets/Reflector.h"
#include "engine/core/Time.h"
#include "engine/render/MeshFilter.h"

namespace Lumo::Game::Scenery
{

void UVPanner::Start()
{
    if (MeshFilter.IsNull())
        MeshFilter = GetComponent<Engine::MeshFilter>();
    Engine::MeshFilter* const filter = MeshFilter.Get();
    if (filter == nullptr)
        return;
    // Multiplies in place, so it must run once: a second pass with a scale of 2 would give 4.
    for (glm::vec2& uv : filter->Mesh()->EditUvs())
        uv *= UVScale;
}

void UVPanner::Update()
{
    Engine::MeshFilter* const filter = MeshFilter.Get();
    if (filter == nullptr)
        return;
    // With the defaults, a 0.02 second frame shifts u by 0.02. Coordinates are not wrapped, so
    // scrolling relies on a repeating texture.
    const glm::vec2 step = UVPanDirection * AnimationSpeed * Engine::Time::DeltaTime();
    for (glm::vec2& uv : filter->Mesh()->EditUvs())
        uv += step;
}

void UVPanner::Reflect(Engine::Reflector& io_Reflector)
{
    io_Reflector.Field("AnimationSpeed", AnimationSpeed);
    io_Reflector.Field("UVPanDirection", UVPanDirection);
    io_Reflector.Field("UVScale", UVScale);
    io_Reflector.Field("MeshFilter", MeshFilter);
}

} // namespace Lumo::Game::Scenery
