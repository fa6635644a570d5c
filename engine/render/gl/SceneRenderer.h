#pragma once
// Draws a scene with OpenGL 3.3 core (OpenGL ES 3.0 in the browser, see GlApi.h): every enabled camera of the
// scene in increasing depth, each over its pixel rectangle of the framebuffer (opaque meshes grouped by
// material and mesh, nearest material first; the directional light, ambient, fog by depth; the sun's shadows
// on the ground; then transparent meshes far to near, then the effects), and the interface on top. Needs a
// current context whose functions are resolved; GPU resources (meshes by revision, textures by asset path or
// bitmap serial) are cached across frames and released with the renderer, which must therefore die before its
// context.

#include <cstdint>
#include <filesystem>
#include <glm/vec2.hpp>
#include <memory>
#include <vector>

namespace Lumo::Engine
{

class Scene;
class UiDrawList;

struct RenderStats
{
    std::uint32_t DrawCalls = 0;       // every draw of the frame, shadow depth and interface included
    std::uint32_t Triangles = 0;       // over those draws
    std::uint32_t MeshRenderers = 0;   // visible ones, after culling
    std::uint32_t ShadowCasters = 0;   // whose shadows were drawn
    std::uint32_t MaterialChanges = 0; // colour, texture or tiling set anew between mesh draws
    std::uint32_t MeshChanges = 0;     // vertex arrays bound between mesh draws
};

// Where the last frame's time went, in milliseconds, over every camera.
struct RenderPassTimes
{
    double Gather = 0.0; // walking the scene and culling, on the CPU
    double Shadow = 0.0;
    double Opaque = 0.0; // the clear included
    double Transparent = 0.0;
    double Effects = 0.0;
    double Interface = 0.0;
};

class SceneRenderer
{
public:
    // Textures named by asset path are read (PNG) below this folder.
    explicit SceneRenderer(std::filesystem::path i_AssetsRoot);
    ~SceneRenderer();
    SceneRenderer(const SceneRenderer&) = delete;
    SceneRenderer& operator=(const SceneRenderer&) = delete;

    // Draws into the framebuffer bound now, of this size in pixels. The interface list may be null.
    void Render(const Scene& i_Scene, glm::ivec2 i_FramebufferSize, const UiDrawList* i_Interface);

    // Returns once the driver has drawn everything asked of it so far, not just taken the calls:
    // what a frame timer waits for.
    static void WaitUntilDrawn();

    // The bound framebuffer's pixels as RGBA, 8 bits a channel, rows from the top.
    std::vector<std::uint8_t> ReadPixels(glm::ivec2 i_Size) const;

    const RenderStats& LastFrameStats() const;

    // Off by default: timing waits for the GPU to finish after every pass, which stalls the
    // pipeline, so it is for benchmarks that want to see where a frame goes.
    void SetPassTiming(bool i_On);
    // Wall time, and the CPU time of every thread of the process (a software rasteriser's
    // threads included), which a busy machine disturbs much less.
    const RenderPassTimes& LastPassTimes() const;
    const RenderPassTimes& LastPassCpuTimes() const;

    // Meshes and image files held on the GPU now (dead meshes are dropped at the end of a frame).
    std::size_t CachedMeshCount() const;
    std::size_t CachedImageCount() const;

private:
    class Impl;
    std::unique_ptr<Impl> m_Impl;
};

} // namespace Lumo::Engine
