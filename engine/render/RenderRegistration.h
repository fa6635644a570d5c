#pragma once
// Makes the rendering types known to the asset system: the components files may name (MeshFilter,
// MeshRenderer, Camera, Light, RenderSettings) and the loader of mesh assets (.obj files, and .json
// files describing a PrimitiveShape). Material assets are JSON records and need no loader. The
// application and the tests call this once before loading assets; calling it again does nothing.

namespace Lumo::Engine
{

void RegisterRenderComponents();

} // namespace Lumo::Engine
