#pragma once
// A mesh renderer as the OpenGL passes see it in one frame: its mesh on the GPU, its material,
// where it stands and the box it fills in the world.

#include "engine/render/Bounds.h"

#include <cstdint>
#include <glm/mat4x4.hpp>

namespace Lumo::Engine
{

class Material;
class MeshRenderer;
struct GlMesh;

struct GlRenderable
{
    const MeshRenderer* Renderer = nullptr;
    const GlMesh* Gpu = nullptr;
    const Material* Surface = nullptr;
    glm::mat4 Model{1.0f};
    Bounds WorldBounds;
    std::uint32_t Triangles = 0;
};

} // namespace Lumo::Engine
