/*
 * Draws a scene camera by camera into the framebuffer bound when Render is called, then lays the
 * interface over the result. Gather walks the scene's components once per frame into lists of
 * cameras, meshes and effects; RenderCamera culls, sorts and draws from those lists, so the scene
 * must stay unchanged until Render returns. A camera's lighting is stored in m_Lighting before its
 * draws, because the lit shader and the ground shadow pass take it from there. SceneRenderer
 * itself forwards to Impl, which holds the GL objects and so needs a current GL context.
 */
#include "engine/render/gl/SceneRenderer.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/render/Bounds.h"
#include "engine/render/Camera.h"
#include "engine/render/EffectDrawList.h"
#include "engine/render/EffectSource.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/gl/GlEffectPass.h"
#include "engine/render/gl/GlGroundShadowPass.h"
#include "engine/render/gl/GlInstanceBuffer.h"
#include "engine/render/gl/GlInterfacePass.h"
#include "engine/render/gl/GlMeshCache.h"
#include "engine/render/gl/GlProgram.h"
#include "engine/render/gl/GlRenderable.h"
#include "engine/render/gl/GlShaders.h"
#include "engine/render/gl/GlTextureCache.h"
#include "engine/render/gl/ViewFrustum.h"
#include "engine/ui/DrawList.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <ctime>
#include <glm/geometric.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <glm/matrix.hpp>
#include <string_view>
#include <tuple>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>

namespace Lumo::Engine
{

namespace
{

// On a software rasteriser, the mesh draws after which the work so far is handed to its threads.
constexpr int DrawsPerHandOver = 12;

// A software rasteriser shades vertices and sorts triangles into tiles on the calling thread and
// starts filling pixels on its own threads only when the commands are flushed. Flushing every few
// draws lets them fill the first part of a frame while the rest is still being set up (a sixth
// off the busiest level's frame on two cores); a tiling GPU would instead pay for every flush.
bool IsSoftwareRasteriser()
{
    // glGetString may answer null, for instance without a current context, and building a
    // string_view from a null pointer is undefined.
    const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    const std::string_view renderer = name != nullptr ? name : "";
    return renderer.find("llvmpipe") != std::string_view::npos ||
           renderer.find("softpipe") != std::string_view::npos ||
           renderer.find("SwiftShader") != std::string_view::npos;
}

// In framebuffer pixels with the origin at the bottom left, as glViewport and glScissor expect.
struct PixelRect
{
    GLint X = 0;
    GLint Y = 0;
    GLsizei Width = 0;
    GLsizei Height = 0;
};

// Rounds the two edges of each axis instead of an origin and a size, so cameras that share an edge
// leave neither a gap nor an overlap. On a framebuffer 1281 wide, a left half ends at
// lround(640.5) = 641 and a right half runs from 641 to 1281, 640 pixels wide.
PixelRect CameraPixels(const Camera& i_Camera, glm::ivec2 i_Framebuffer)
{
    const ViewportRect rect = i_Camera.Rect();
    const glm::vec2 size(i_Framebuffer);
    const auto edge = [](float i_Fraction, float i_Size)
    { return static_cast<GLint>(std::lround(std::clamp(i_Fraction, 0.0f, 1.0f) * i_Size)); };
    const GLint x0 = edge(rect.X, size.x);
    const GLint y0 = edge(rect.Y, size.y);
    const GLint x1 = edge(rect.X + rect.Width, size.x);
    const GLint y1 = edge(rect.Y + rect.Height, size.y);
    // A rectangle wholly outside the framebuffer has both edges clamped to the same value and gets
    // size zero, which RenderCamera takes as nothing to draw.
    return {x0, y0, std::max(x1 - x0, 0), std::max(y1 - y0, 0)};
}

// A layer is a bit number in the camera's culling mask: layer 3 tests the bit worth 8. The range
// check comes first because shifting a 32-bit value by a negative amount or by 32 and more is
// undefined; an object with such a layer is seen by no camera.
bool SeesLayer(const Camera& i_Camera, const GameObject& i_Object)
{
    const int layer = i_Object.Layer();
    return layer >= 0 && layer < 32 && (i_Camera.CullingMask() & (1u << static_cast<unsigned>(layer))) != 0;
}

} // namespace

// Keeps what outlives a frame, such as programs, caches and passes, beside the lists that are
// refilled while drawing. Those lists point into one another: a DrawItem's Source and the shadow
// candidates are addresses inside m_Renderables, so that vector must not grow once Gather has
// finished.
class SceneRenderer::Impl
{
public:
    // Compiles the shaders and asks for the renderer's name, so a GL context must be current. The
    // variants must be listed in the order of their bits: 0 plain, 1 textured, 2 vertex fog, 3
    // both.
    explicit Impl(std::filesystem::path i_AssetsRoot)
        : m_Textures(std::move(i_AssetsRoot)),
          m_Variants{
              LitVariant("lit meshes", ""), LitVariant("textured lit meshes", "#define TEXTURED\n"),
              LitVariant("vertex-fogged lit meshes", "#define VERTEX_FOG\n"),
              LitVariant("vertex-fogged textured lit meshes", "#define TEXTURED\n#define VERTEX_FOG\n")},
          m_HandsOverInPieces(IsSoftwareRasteriser())
    {
    }

    void Render(const Scene& i_Scene, glm::ivec2 i_FramebufferSize, const UiDrawList* i_Interface);

    RenderStats m_Stats;
    RenderPassTimes m_Times;
    RenderPassTimes m_CpuTimes;
    bool m_TimePasses = false;
    GlTextureCache m_Textures;
    GlMeshCache m_Meshes;

private:
    // CollectPieces combines these bits into an index of m_Variants: a textured piece whose fog
    // can be worked out per vertex gets 1 | 2 = 3.
    static constexpr std::size_t TexturedBit = 1;
    static constexpr std::size_t VertexFogBit = 2;

    // One compiled form of the lit shader and where its uniforms live.
    struct LitVariant
    {
        LitVariant(std::string_view i_Name, const char* i_Defines)
            : Program(i_Name, GlShaders::LitVertex, GlShaders::LitFragment, i_Defines),
              ViewProjection(Program.Uniform("u_ViewProjection")),
              DepthPlane(Program.Uniform("u_DepthPlane")), UvTransform(Program.Uniform("u_UvTransform")),
              Color(Program.Uniform("u_Color")), ToLight(Program.Uniform("u_ToLight")),
              LightColor(Program.Uniform("u_LightColor")), Ambient(Program.Uniform("u_Ambient")),
              TwoSided(Program.Uniform("u_TwoSided")), FogColor(Program.Uniform("u_FogColor")),
              Fog(Program.Uniform("u_Fog"))
        {
            // A program that failed to build is left alone here, and DrawItems skips the pieces
            // that ask for it.
            if (!Program.IsValid())
                return;
            glUseProgram(Program.Name());
            // Uniform values stay with their program, so naming the texture unit once is enough.
            // Unit 0 must agree with the glActiveTexture call in DrawItems.
            glUniform1i(Program.Uniform("u_Texture"), 0);
            glUseProgram(0);
        }

        // Must be declared before the locations: members are initialised in order of declaration,
        // and each location is looked up in the finished program.
        GlProgram Program;
        GLint ViewProjection;
        GLint DepthPlane;
        GLint UvTransform;
        GLint Color;
        GLint ToLight;
        GLint LightColor;
        GLint Ambient;
        GLint TwoSided;
        GLint FogColor;
        GLint Fog;
    };
    // What every lit draw of one camera shares.
    struct CameraLighting
    {
        // SetCameraLighting overwrites all of these per camera; UseVariant copies them into a
        // program and DrawGroundShadows hands them to the shadow pass.
        glm::mat4 ViewProjection{1.0f};
        glm::vec3 ToLight{0.0f, 1.0f, 0.0f};
        glm::vec3 LightColor{0.0f};
        glm::vec3 Ambient{0.0f};
        GlFogParameters Fog;
    };
    // One visible mesh of the current camera. The pointers own nothing and hold only for the
    // frame, since materials belong to the scene and GPU meshes to the mesh cache.
    struct DrawItem
    {
        std::size_t Variant = 0;
        GLuint Texture = 0; // zero when untextured
        const Material* Surface = nullptr;
        const GlMesh* Gpu = nullptr;
        const GlRenderable* Source = nullptr;
        // Measured in a straight line from the eye to the centre of the bounds, not along the view
        // direction as the fog depths are.
        float Distance = 0.0f;
        float SurfaceDistance = 0.0f; // of the nearest opaque piece in the same material
    };

    // Tells whether two pieces can share one instanced call. Source and the distances are left out
    // because pieces in a run may differ in them: the model matrix comes from the instance buffer.
    // State added to DrawItem that affects drawing has to be compared here too, or a run would be
    // drawn entirely with its first piece's value.
    static bool SameState(const DrawItem& i_A, const DrawItem& i_B)
    {
        return i_A.Variant == i_B.Variant && i_A.Texture == i_B.Texture && i_A.Surface == i_B.Surface &&
               i_A.Gpu == i_B.Gpu;
    }

    void Gather(const Scene& i_Scene);
    void RenderCamera(const Camera& i_Camera, glm::ivec2 i_FramebufferSize, GLuint i_Target);
    // One camera's passes, in order: the pieces it sees (culled, fog variant chosen, grounds
    // offered to the shadow pass), its viewport cleared, the lighting its lit draws share, the
    // pieces ordered, opaque, ground shadows, glass, then effects.
    void CollectPieces(const Camera& i_Camera, const ViewFrustum& i_Frustum, glm::vec3 i_Eye,
                       glm::vec3 i_Forward);
    void ClearCameraTarget(const Camera& i_Camera, const PixelRect& i_Pixels, GLuint i_Target);
    GlFogParameters CameraFog(Color i_Background, glm::vec3 i_Eye, glm::vec3 i_Forward) const;
    bool IsLit() const;
    glm::vec3 LightDirection() const;
    void SetCameraLighting(const glm::mat4& i_ViewProjection, const GlFogParameters& i_Fog);
    void OrderPieces();
    void DrawOpaquePieces();
    void DrawTransparentPieces();
    void DrawCameraEffects(const Camera& i_Camera, const glm::mat4& i_ViewProjection,
                           const GlFogParameters& i_Fog);
    // Over the opaque pieces drawn: the shadows of the casters on the camera's ground pieces.
    void DrawGroundShadows(const Camera& i_Camera, const ViewFrustum& i_Frustum, glm::vec3 i_Eye,
                           glm::vec3 i_Forward, glm::vec3 i_Light);
    void DrawItems(const std::vector<DrawItem>& i_Items);
    // Counts a mesh draw of so many triangles; on a software rasteriser, hands the work so far
    // over every few draws.
    void DrewMesh(std::uint32_t i_Triangles);
    void UseVariant(const LitVariant& i_Variant);
    // With pass timing on: waits for the GPU and adds the time since the previous lap to the pass.
    void Lap(double RenderPassTimes::*i_Pass);
    void StartLaps();

    std::array<LitVariant, 4> m_Variants; // indexed by the bits above
    GlGroundShadowPass m_GroundShadows;
    // Asked once at construction, as the renderer behind a context does not change.
    bool m_HandsOverInPieces;
    int m_DrawsSinceHandOver = 0;
    CameraLighting m_Lighting;
    // Set before DrawItems runs, since UseVariant passes it to the shader.
    bool m_TwoSided = false;
    // Shared by the opaque, shadow and transparent draws, so its contents hold for one pass only
    // and DrawItems fills it anew.
    GlInstanceBuffer m_Instances;
    GlEffectPass m_EffectPass;
    GlInterfacePass m_InterfacePass;
    // Stands in for a missing material. Being a single object, it also lets such pieces sort
    // together and share instanced calls.
    Material m_DefaultMaterial{"Default"};

    // Per frame, kept to reuse their storage.
    std::vector<const Camera*> m_Cameras;
    std::vector<GlRenderable> m_Renderables;
    std::vector<const GlRenderable*> m_ShadowCandidates;
    std::vector<const EffectSource*> m_EffectSources;
    std::vector<const GameObject*> m_EffectObjects;
    std::vector<DrawItem> m_Opaque;
    std::vector<DrawItem> m_Transparent;
    // Scratch for OrderPieces: the distance of the nearest opaque piece in each material.
    std::unordered_map<const Material*, float> m_SurfaceNearest;
    // What each kind of component is to the renderer, worked out once per type: a cast across
    // the class tree costs string comparisons every time, and a busy scene has thousands.
    enum TypeRole : std::uint8_t
    {
        OtherRole = 0,
        LightRole = 1,
        SettingsRole = 2,
        EffectRole = 4,
    };
    // Not cleared between frames, because a type's roles cannot change; it gains one entry per
    // component type met.
    std::unordered_map<std::type_index, std::uint8_t> m_TypeRoles;
    EffectDrawList m_Effects;
    // Points into the scene and is found again by each Gather; null when no enabled light exists.
    const Light* m_Light = nullptr;
    RenderEnvironment m_Environment;
    std::chrono::steady_clock::time_point m_LapStart;
    std::clock_t m_LapCpuStart = 0;
};

// Zeroes both sets of times even with timing off, so a frame drawn without timing reports zeros
// and not an older frame's figures.
void SceneRenderer::Impl::StartLaps()
{
    m_Times = {};
    m_CpuTimes = {};
    if (!m_TimePasses)
        return;
    // Finishes work left from before this frame, which would otherwise be counted in the first
    // lap.
    glFinish();
    m_LapStart = std::chrono::steady_clock::now();
    m_LapCpuStart = std::clock();
}

// Adds to the pass instead of assigning, since several cameras go through the same passes in a
// frame. All the time since the last lap goes to the named pass, so a step without a lap of its
// own is counted with the next one.
void SceneRenderer::Impl::Lap(double RenderPassTimes::*i_Pass)
{
    if (!m_TimePasses)
        return;
    // GL only queues commands, so without this wait the clock would measure their submission and
    // not the drawing.
    glFinish();
    const auto now = std::chrono::steady_clock::now();
    const std::clock_t cpuNow = std::clock();
    m_Times.*i_Pass += std::chrono::duration<double, std::milli>(now - m_LapStart).count();
    // std::clock counts processor time for the whole process, so where a driver draws on several
    // threads this figure can exceed the elapsed time.
    m_CpuTimes.*i_Pass += static_cast<double>(cpuNow - m_LapCpuStart) * 1000.0 / CLOCKS_PER_SEC;
    m_LapStart = now;
    m_LapCpuStart = cpuNow;
}

// Sorts the enabled components into the frame's lists in a single walk. Cameras and mesh renderers
// are matched by exact type, which is cheap; the remaining types go through the cached roles.
void SceneRenderer::Impl::Gather(const Scene& i_Scene)
{
    m_Cameras.clear();
    m_Renderables.clear();
    m_EffectSources.clear();
    m_EffectObjects.clear();
    m_Light = nullptr;
    const RenderSettings* settings = nullptr;
    for (Component* component : i_Scene.FindObjectsOfType<Component>())
    {
        if (!component->IsEnabled())
            continue;
        const std::type_info& type = typeid(*component);
        if (type == typeid(Camera))
        {
            m_Cameras.push_back(static_cast<const Camera*>(component));
        }
        else if (type == typeid(MeshRenderer))
        {
            const auto* renderer = static_cast<const MeshRenderer*>(component);
            const MeshFilter* filter = renderer->GetComponent<MeshFilter>();
            const std::shared_ptr<const Mesh> mesh = filter != nullptr ? filter->SharedMesh() : nullptr;
            const GlMesh* gpu = m_Meshes.Get(mesh);
            // No GPU mesh, no piece. The code below dereferences mesh, so it relies on Get giving
            // null for a renderer without one.
            if (gpu == nullptr)
                continue;
            const std::shared_ptr<Material> material = renderer->SharedMaterial();
            const glm::mat4& model = renderer->GetTransform().LocalToWorldMatrix();
            // Only raw pointers to the renderer and its material are kept, so the scene has to
            // hold both until the frame is drawn.
            m_Renderables.push_back({renderer, gpu, material != nullptr ? material.get() : &m_DefaultMaterial,
                                     model, mesh->GetBounds().Transformed(model),
                                     static_cast<std::uint32_t>(mesh->TriangleCount())});
        }
        else
        {
            // try_emplace inserts only when the type is new, so the casts run once per type. A
            // type without any role is remembered as well, as zero, and is not cast again.
            const auto [at, added] = m_TypeRoles.try_emplace(std::type_index(type), OtherRole);
            if (added)
                at->second = static_cast<std::uint8_t>(
                    (dynamic_cast<const Light*>(component) != nullptr ? LightRole : 0) |
                    (dynamic_cast<const RenderSettings*>(component) != nullptr ? SettingsRole : 0) |
                    (dynamic_cast<const EffectSource*>(component) != nullptr ? EffectRole : 0));
            const std::uint8_t role = at->second;
            // The first enabled light and settings in the scene's order, as Light::Main and
            // RenderSettings::Current find them.
            if ((role & LightRole) != 0 && m_Light == nullptr)
                m_Light = static_cast<const Light*>(component);
            // The roles are separate bits tested one by one, so a component with several of them
            // is registered for each.
            if ((role & SettingsRole) != 0 && settings == nullptr)
                settings = static_cast<const RenderSettings*>(component);
            if ((role & EffectRole) != 0)
            {
                // The two lists grow together: DrawCameraEffects uses the same index in both to
                // find the object whose layer decides about a source.
                m_EffectSources.push_back(dynamic_cast<const EffectSource*>(component));
                m_EffectObjects.push_back(&component->GetGameObject());
            }
        }
    }
    // Cameras with a lower depth draw first and later ones go over them; the stable sort leaves
    // equal depths in scene order.
    std::stable_sort(m_Cameras.begin(), m_Cameras.end(),
                     [](const Camera* i_A, const Camera* i_B) { return i_A->Depth() < i_B->Depth(); });
    // Without settings the defaults are assigned, so nothing from a previous scene lingers.
    m_Environment = settings != nullptr ? settings->Environment() : RenderEnvironment{};
}

void SceneRenderer::Impl::Render(const Scene& i_Scene, glm::ivec2 i_FramebufferSize,
                                 const UiDrawList* i_Interface)
{
    m_Stats = {};
    StartLaps();
    GLint target = 0;
    // Remembers the caller's framebuffer before any pass runs; each camera binds it again before
    // clearing.
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &target);
    Gather(i_Scene);
    Lap(&RenderPassTimes::Gather);
    for (const Camera* camera : m_Cameras)
        RenderCamera(*camera, i_FramebufferSize, static_cast<GLuint>(target));
    if (i_Interface != nullptr)
        m_InterfacePass.Draw(*i_Interface, i_FramebufferSize, m_Textures, m_Stats);
    Lap(&RenderPassTimes::Interface);

    // Puts back state the passes may have left changed. The depth mask matters beyond this class,
    // because glClear leaves depth untouched while it is off.
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glDisable(GL_SCISSOR_TEST);
    glUseProgram(0);
    // Both caches are tidied only after the last draw, as the draw items hold mesh pointers and
    // texture names taken from them.
    m_Meshes.Sweep();
    m_Textures.EndFrame();
}

// Hands the shadow pass its casters and the camera's view; the grounds were already offered by
// CollectPieces. It needs m_Lighting to be set for this camera.
void SceneRenderer::Impl::DrawGroundShadows(const Camera& i_Camera, const ViewFrustum& i_Frustum,
                                            const glm::vec3 i_Eye, const glm::vec3 i_Forward,
                                            const glm::vec3 i_Light)
{
    m_ShadowCandidates.clear();
    // Goes through all of the frame's renderables and not just the visible pieces, since a caster
    // outside the view can still throw its shadow into it.
    for (const GlRenderable& item : m_Renderables)
        if (item.Renderer->CastsShadows() && !item.Surface->IsTransparent() &&
            SeesLayer(i_Camera, item.Renderer->GetGameObject()))
            m_ShadowCandidates.push_back(&item);
    GlGroundShadowPass::View view;
    view.Frustum = &i_Frustum;
    view.ViewProjection = m_Lighting.ViewProjection;
    view.Eye = i_Eye;
    view.Forward = i_Forward;
    view.DepthPlane = m_Lighting.Fog.DepthPlane;
    view.FogRamp = m_Lighting.Fog.Ramp;
    view.Light = i_Light;
    view.Ambient = m_Lighting.Ambient;
    view.Sun = m_Lighting.LightColor;
    m_Stats.ShadowCasters +=
        m_GroundShadows.Draw(view, m_ShadowCandidates, m_Instances,
                             [this](const std::uint32_t i_Triangles) { DrewMesh(i_Triangles); });
}

// Runs one camera from culling to effects. Lighting must be set before the first draw, and glass
// must come after the ground shadows so that it blends over ground already darkened.
void SceneRenderer::Impl::RenderCamera(const Camera& i_Camera, glm::ivec2 i_FramebufferSize, GLuint i_Target)
{
    const PixelRect pixels = CameraPixels(i_Camera, i_FramebufferSize);
    // A minimised window or an empty camera rectangle leaves nothing to draw, not even a clear.
    if (pixels.Width <= 0 || pixels.Height <= 0)
        return;
    const glm::mat4 viewProjection = i_Camera.ViewProjectionMatrix();
    const ViewFrustum frustum(viewProjection);
    const glm::vec3 eye = i_Camera.GetTransform().Position();
    const glm::vec3 forward = i_Camera.GetTransform().Forward();

    CollectPieces(i_Camera, frustum, eye, forward);
    Lap(&RenderPassTimes::Gather);

    ClearCameraTarget(i_Camera, pixels, i_Target);
    const GlFogParameters fog = CameraFog(i_Camera.BackgroundColor(), eye, forward);
    if (!m_Opaque.empty() || !m_Transparent.empty())
    {
        SetCameraLighting(viewProjection, fog);
        OrderPieces();
        DrawOpaquePieces();
        Lap(&RenderPassTimes::Opaque);
        // IsLit has to be tested first: it is what guarantees that m_Light is not null.
        if (IsLit() && m_Light->CastsShadows())
            DrawGroundShadows(i_Camera, frustum, eye, forward, LightDirection());
        Lap(&RenderPassTimes::Shadow);
        DrawTransparentPieces();
    }
    // Outside the condition, so that a camera without pieces has its clear counted here and not
    // among its effects.
    Lap(&RenderPassTimes::Transparent);

    DrawCameraEffects(i_Camera, viewProjection, fog);
    Lap(&RenderPassTimes::Effects);
}

void SceneRenderer::Impl::CollectPieces(const Camera& i_Camera, const ViewFrustum& i_Frustum,
                                        const glm::vec3 i_Eye, const glm::vec3 i_Forward)
{
    m_Opaque.clear();
    m_Transparent.clear();
    m_GroundShadows.ClearGrounds();
    const RenderEnvironment& environment = m_Environment;
    // Strict on both sides: a piece that merely touches an end of the ramp does not cross it.
    const auto crosses = [](float i_Near, float i_Far, float i_At) { return i_Near < i_At && i_At < i_Far; };
    for (const GlRenderable& item : m_Renderables)
    {
        if (!SeesLayer(i_Camera, item.Renderer->GetGameObject()) || !i_Frustum.Intersects(item.WorldBounds))
            continue;
        const Material& surface = *item.Surface;
        // An image that cannot be read is answered with the white texel, not zero, so such a piece
        // still takes the textured variant; zero here means the material names no texture.
        const GLuint texture = surface.HasTexture() ? m_Textures.Image(surface.TexturePath()) : 0;
        DrawItem draw{texture != 0 ? TexturedBit : 0,
                      texture,
                      item.Surface,
                      item.Gpu,
                      &item,
                      glm::length(item.WorldBounds.Center - i_Eye)};
        // The depth range of the bounding box along the view direction. With extents (1, 2, 3) and
        // forward (0, 0, -1) the reach is 3, so a centre 20 ahead gives 17 to 23. The absolute
        // value makes the reach the same whichever way the camera looks.
        const float middle = glm::dot(item.WorldBounds.Center - i_Eye, i_Forward);
        const float reach = glm::dot(item.WorldBounds.Extents, glm::abs(i_Forward));
        const float nearest = middle - reach;
        const float farthest = middle + reach;
        // Where no end of the fog's ramp lies inside the piece's depth range, its fog is linear over
        // the whole piece and the pixels need not work it out.
        if (!environment.Fog || (!crosses(nearest, farthest, environment.FogStart) &&
                                 !crosses(nearest, farthest, environment.FogEnd)))
            draw.Variant |= VertexFogBit;
        // Shadows fall on the ground, among the opaque receivers: glass lets the sun through.
        if (item.Renderer->ReceivesShadows() && !surface.IsTransparent())
            m_GroundShadows.OfferGround(item.WorldBounds, nearest);
        (surface.IsTransparent() ? m_Transparent : m_Opaque).push_back(draw);
    }
    // Added up over the cameras, so a mesh seen by two of them counts twice.
    m_Stats.MeshRenderers += static_cast<std::uint32_t>(m_Opaque.size() + m_Transparent.size());
}

void SceneRenderer::Impl::ClearCameraTarget(const Camera& i_Camera, const PixelRect& i_Pixels,
                                            const GLuint i_Target)
{
    glBindFramebuffer(GL_FRAMEBUFFER, i_Target);
    // The viewport does not limit glClear but the scissor does; without it, one camera's clear
    // would wipe the areas of the others. The scissor stays on until DrawCameraEffects ends.
    glViewport(i_Pixels.X, i_Pixels.Y, i_Pixels.Width, i_Pixels.Height);
    glScissor(i_Pixels.X, i_Pixels.Y, i_Pixels.Width, i_Pixels.Height);
    glEnable(GL_SCISSOR_TEST);
    const Color background = i_Camera.BackgroundColor();
    // glClear obeys the depth mask, so it must be on for the depth buffer to be cleared at all.
    glDepthMask(GL_TRUE);
    if (i_Camera.ClearFlags() == CameraClear::SolidColor)
    {
        // The picture is opaque whatever alpha the colour carries, so screenshots are too.
        glClearColor(background.r, background.g, background.b, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    }
    else if (i_Camera.ClearFlags() == CameraClear::DepthOnly)
    {
        // Keeps the colours of the cameras before it but forgets their depths, so this camera's
        // pieces land on top.
        glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    }
    else
    {
        // The stencil only marks pixels this camera's shadows have darkened.
        glClear(GL_STENCIL_BUFFER_BIT);
    }
}

// Packs fog as a plane and a line. The dot product of the plane with (p, 1) is the depth of p
// along the view direction, and depth * x + y of the ramp gives the fog. With start 10 and end 60
// the ramp is (0.02, -0.2): depth 10 gives 0, depth 35 gives 0.5 and depth 60 gives 1. Fog takes
// the camera's background colour, so distant pieces fade into it.
GlFogParameters SceneRenderer::Impl::CameraFog(const Color i_Background, const glm::vec3 i_Eye,
                                               const glm::vec3 i_Forward) const
{
    const float fogScale =
        m_Environment.Fog ? 1.0f / std::max(m_Environment.FogEnd - m_Environment.FogStart, 1e-4f) : 0.0f;
    return {{i_Background.r, i_Background.g, i_Background.b},
            glm::vec4(i_Forward, -glm::dot(i_Forward, i_Eye)),
            {fogScale, -m_Environment.FogStart * fogScale}};
}

bool SceneRenderer::Impl::IsLit() const
{
    return m_Light != nullptr && m_Light->Intensity() > 0.0f;
}

// The way the light travels, at unit length. Without a light it points straight down, so callers
// get a usable vector in either case.
glm::vec3 SceneRenderer::Impl::LightDirection() const
{
    return glm::normalize(m_Light != nullptr ? m_Light->Direction() : glm::vec3(0.0f, -1.0f, 0.0f));
}

// Fills m_Lighting for the camera about to be drawn. With no light, or one of no intensity, the
// light colour becomes black and only the ambient part remains.
void SceneRenderer::Impl::SetCameraLighting(const glm::mat4& i_ViewProjection, const GlFogParameters& i_Fog)
{
    const bool lit = IsLit();
    m_Lighting.ViewProjection = i_ViewProjection;
    // Negated, because the shader is given the direction towards the light.
    m_Lighting.ToLight = -LightDirection();
    const Color lightColor = lit ? m_Light->GetColor() : Color::Black();
    m_Lighting.LightColor =
        glm::vec3(lightColor.r, lightColor.g, lightColor.b) * (lit ? m_Light->Intensity() : 0.0f);
    const Color ambient = m_Environment.AmbientColor;
    m_Lighting.Ambient = {ambient.r, ambient.g, ambient.b};
    m_Lighting.Fog = i_Fog;
}

void SceneRenderer::Impl::OrderPieces()
{
    // Each material's pieces stay together, mesh by mesh, so that runs sharing all state are
    // drawn as one instanced call; but materials go from the one with the nearest piece to the
    // one with the farthest, and pieces near to far inside a run:
    // the depth test then spares most hidden pixels their shading, and a large ground whose
    // middle is far away is drawn after what stands on it.
    m_SurfaceNearest.clear();
    // A first pass finds each material's minimum, a second copies it to the pieces; one pass would
    // not do, as the nearest piece may come last.
    for (const DrawItem& item : m_Opaque)
    {
        const auto [at, added] = m_SurfaceNearest.try_emplace(item.Surface, item.Distance);
        if (!added)
            at->second = std::min(at->second, item.Distance);
    }
    for (DrawItem& item : m_Opaque)
        item.SurfaceDistance = m_SurfaceNearest[item.Surface];
    const auto order = [](const DrawItem& i_Item)
    {
        // Compared from left to right. If material A has pieces at 5 and 40 and B has one at 10,
        // both of A's come before B's. Surface follows its distance so that two materials equally
        // near do not interleave, and a piece's own distance comes last so that it cannot break up
        // a run.
        return std::make_tuple(i_Item.SurfaceDistance, i_Item.Surface, i_Item.Variant, i_Item.Texture,
                               i_Item.Gpu, i_Item.Distance);
    };
    std::sort(m_Opaque.begin(), m_Opaque.end(),
              [&order](const DrawItem& i_A, const DrawItem& i_B) { return order(i_A) < order(i_B); });
    // Glass: far to near, blended over what is behind, seen from both sides, hiding nothing.
    std::stable_sort(m_Transparent.begin(), m_Transparent.end(),
                     [](const DrawItem& i_A, const DrawItem& i_B) { return i_A.Distance > i_B.Distance; });
}

// Sets its whole state itself, because the previous camera's glass and effects may have left
// blending on and culling off.
void SceneRenderer::Impl::DrawOpaquePieces()
{
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_BLEND);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    m_TwoSided = false;
    DrawItems(m_Opaque);
}

void SceneRenderer::Impl::DrawTransparentPieces()
{
    glEnable(GL_BLEND);
    // Colour is mixed by the source's alpha, but alpha itself uses a factor of one, so an opaque
    // target stays opaque: 0.25 + 1 * 0.75 = 1. With a plain blend it would fall to 0.8125.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // Glass is tested against depth without writing it, so it cannot hide glass or effects drawn
    // later. The mask is turned on again below.
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    m_TwoSided = true;
    DrawItems(m_Transparent);
    glDepthMask(GL_TRUE);
}

// Rebuilds the effect list for each camera, since the sources are given the camera and may be on
// layers it does not see. Runs even when the camera has no mesh pieces.
void SceneRenderer::Impl::DrawCameraEffects(const Camera& i_Camera, const glm::mat4& i_ViewProjection,
                                            const GlFogParameters& i_Fog)
{
    m_Effects.Clear();
    for (std::size_t i = 0; i < m_EffectSources.size(); ++i)
        if (SeesLayer(i_Camera, *m_EffectObjects[i]))
            m_EffectSources[i]->AppendEffects(i_Camera, m_Effects);
    // Depth testing is otherwise turned on in DrawOpaquePieces, which is skipped for a camera
    // without pieces.
    glEnable(GL_DEPTH_TEST);
    m_EffectPass.Draw(m_Effects, i_ViewProjection, i_Fog, m_Textures, m_Stats);
    glDepthMask(GL_TRUE);
    // Ends the limit set by ClearCameraTarget, so the interface can cover the whole framebuffer.
    glDisable(GL_SCISSOR_TEST);
}

// Makes the program current and uploads what a camera's draws have in common. Each variant is a
// program with its own uniforms, so this is needed after every switch. Colour and texture
// transform depend on the material and are set by DrawItems.
void SceneRenderer::Impl::UseVariant(const LitVariant& i_Variant)
{
    const CameraLighting& lighting = m_Lighting;
    glUseProgram(i_Variant.Program.Name());
    glUniformMatrix4fv(i_Variant.ViewProjection, 1, GL_FALSE, glm::value_ptr(lighting.ViewProjection));
    glUniform4fv(i_Variant.DepthPlane, 1, glm::value_ptr(lighting.Fog.DepthPlane));
    glUniform3fv(i_Variant.ToLight, 1, glm::value_ptr(lighting.ToLight));
    glUniform3fv(i_Variant.LightColor, 1, glm::value_ptr(lighting.LightColor));
    glUniform3fv(i_Variant.Ambient, 1, glm::value_ptr(lighting.Ambient));
    glUniform1f(i_Variant.TwoSided, m_TwoSided ? 1.0f : 0.0f);
    glUniform3fv(i_Variant.FogColor, 1, glm::value_ptr(lighting.Fog.Color));
    glUniform2fv(i_Variant.Fog, 1, glm::value_ptr(lighting.Fog.Ramp));
}

void SceneRenderer::Impl::DrewMesh(const std::uint32_t i_Triangles)
{
    ++m_Stats.DrawCalls;
    m_Stats.Triangles += i_Triangles;
    // The count is not reset per pass or frame, so flushes come every twelve draws across those
    // borders. The shadow pass's draws count as well.
    if (m_HandsOverInPieces && ++m_DrawsSinceHandOver >= DrawsPerHandOver)
    {
        glFlush();
        m_DrawsSinceHandOver = 0;
    }
}

// Draws a sorted list, joining neighbours with equal state into one instanced call. For states A A
// A B it issues two calls: three instances from matrix 0, then one from matrix 3. It never
// reorders, so glass stays far to near and only joins where equal pieces are already adjacent.
void SceneRenderer::Impl::DrawItems(const std::vector<DrawItem>& i_Items)
{
    if (i_Items.empty())
        return;
    m_Instances.Clear();
    // Matrix i belongs to item i, and BindFrom(first) depends on that; leaving an item out here
    // would shift the matrices of those after it.
    for (const DrawItem& item : i_Items)
        m_Instances.Add(item.Source->Model);
    m_Instances.Upload();

    // What is bound is tracked only within this call. Starting from nothing makes the first run
    // upload its uniforms again, which a new camera or a change of m_TwoSided requires.
    const LitVariant* variant = nullptr;
    const GlMesh* boundMesh = nullptr;
    const Material* boundSurface = nullptr;
    GLuint boundTexture = 0;
    glActiveTexture(GL_TEXTURE0);
    for (std::size_t first = 0; first < i_Items.size();)
    {
        const DrawItem& item = i_Items[first];
        std::size_t end = first + 1;
        std::uint32_t triangles = item.Source->Triangles;
        while (end < i_Items.size() && SameState(i_Items[end], item))
            triangles += i_Items[end++].Source->Triangles;
        const LitVariant& wanted = m_Variants[item.Variant];
        if (!wanted.Program.IsValid())
        {
            // Steps over the whole run but leaves its matrices in the buffer, so the index still
            // fits the later runs.
            first = end;
            continue;
        }
        if (&wanted != variant)
        {
            UseVariant(wanted);
            variant = &wanted;
            // Forces colour and texture transform to be uploaded again, because the program just
            // made current may hold another material's values.
            boundSurface = nullptr;
        }
        if (item.Surface != boundSurface || item.Texture != boundTexture)
        {
            const Material& surface = *item.Surface;
            const Color color = surface.GetColor();
            glUniform4f(variant->Color, color.r, color.g, color.b, color.a);
            const glm::vec2 scale = surface.TextureScale();
            const glm::vec2 offset = surface.TextureOffset();
            glUniform4f(variant->UvTransform, scale.x, scale.y, offset.x, offset.y);
            // Zero belongs to an untextured variant, so the previous texture may stay bound.
            if (item.Texture != boundTexture && item.Texture != 0)
                glBindTexture(GL_TEXTURE_2D, item.Texture);
            boundSurface = item.Surface;
            boundTexture = item.Texture;
            ++m_Stats.MaterialChanges;
        }
        if (item.Gpu != boundMesh)
        {
            glBindVertexArray(item.Gpu->VertexArray.Name());
            boundMesh = item.Gpu;
            ++m_Stats.MeshChanges;
        }
        // The first instance reads the matrix at this run's start, so it must be set for each run,
        // even when the mesh stays the same.
        m_Instances.BindFrom(first);
        glDrawElementsInstanced(GL_TRIANGLES, item.Gpu->IndexCount, GL_UNSIGNED_INT, nullptr,
                                static_cast<GLsizei>(end - first));
        DrewMesh(triangles);
        first = end;
    }
    // Leaves no vertex array bound, so later buffer bindings cannot alter a cached mesh's.
    glBindVertexArray(0);
}

SceneRenderer::SceneRenderer(std::filesystem::path i_AssetsRoot)
    : m_Impl(std::make_unique<Impl>(std::move(i_AssetsRoot)))
{
}

// Defined here because unique_ptr can destroy Impl only where its type is complete.
SceneRenderer::~SceneRenderer() = default;

void SceneRenderer::Render(const Scene& i_Scene, glm::ivec2 i_FramebufferSize, const UiDrawList* i_Interface)
{
    m_Impl->Render(i_Scene, i_FramebufferSize, i_Interface);
}

// Reads from the framebuffer bound for reading, starting at its lower left corner. A size with a
// zero or negative side gives an empty result without touching GL.
std::vector<std::uint8_t> SceneRenderer::ReadPixels(glm::ivec2 i_Size) const
{
    const auto width = static_cast<std::size_t>(std::max(i_Size.x, 0));
    const auto height = static_cast<std::size_t>(std::max(i_Size.y, 0));
    std::vector<std::uint8_t> bottomUp(width * height * 4);
    if (bottomUp.empty())
        return bottomUp;
    // Rows are expected without padding; under an alignment of 8, a row of 3 pixels would take 16
    // bytes instead of 12.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, i_Size.x, i_Size.y, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
    std::vector<std::uint8_t> topDown(bottomUp.size());
    const std::size_t row = width * 4;
    // GL delivers the bottom row first, so the rows are reversed: with a height of 3, output row 0
    // comes from row 2 and output row 2 from row 0.
    for (std::size_t y = 0; y < height; ++y)
        std::copy_n(bottomUp.begin() + static_cast<std::ptrdiff_t>((height - 1 - y) * row), row,
                    topDown.begin() + static_cast<std::ptrdiff_t>(y * row));
    return topDown;
}

void SceneRenderer::WaitUntilDrawn()
{
    glFinish();
}

// Refers to the live counters, which the next Render resets; copy them to compare frames.
const RenderStats& SceneRenderer::LastFrameStats() const
{
    return m_Impl->m_Stats;
}

// Meant to be changed between frames, as StartLaps sets the starting point. While on, the wait at
// each lap slows the frame as a whole.
void SceneRenderer::SetPassTiming(bool i_On)
{
    m_Impl->m_TimePasses = i_On;
}

const RenderPassTimes& SceneRenderer::LastPassTimes() const
{
    return m_Impl->m_Times;
}

const RenderPassTimes& SceneRenderer::LastPassCpuTimes() const
{
    return m_Impl->m_CpuTimes;
}

std::size_t SceneRenderer::CachedMeshCount() const
{
    return m_Impl->m_Meshes.Count();
}

// Includes paths that could not be read, since they keep an entry in the cache too.
std::size_t SceneRenderer::CachedImageCount() const
{
    return m_Impl->m_Textures.ImageCount();
}

} // namespace Lumo::Engine
