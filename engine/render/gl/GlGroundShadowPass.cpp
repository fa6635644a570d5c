#include "engine/render/gl/GlGroundShadowPass.h"

#include "engine/render/gl/GlInstanceBuffer.h"
#include "engine/render/gl/GlMeshCache.h"
#include "engine/render/gl/GlShaders.h"
#include "engine/render/gl/ViewFrustum.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/type_ptr.hpp>

namespace Lumo::Engine
{

namespace
{

// The last part of the shadow distance over which shadows fade out instead of ending in a line.
constexpr float ShadowFadeLength = 6.0f;
// Receivers no taller than this and at least this broad each way are ground: road, pavement,
// plaza and bridge pieces, but not the small flat parts of a figure.
constexpr float GroundThickness = 0.5f;
constexpr float GroundBreadth = 0.75f;
// A caster stands on a ground whose top is at most this far above its lowest point.
constexpr float GroundContact = 0.05f;
// Shadows lie this far above their ground, so that the ground's own pixels never cover them.
constexpr float ShadowLift = 0.02f;
// A caster reaching less high above its ground (a lane marking, the ground itself) casts nothing.
constexpr float LowestCaster = 0.1f;
// A sun lower than this (the sine of its height) casts no shadows: they would stretch without end.
constexpr float LowestShadowingSun = 0.05f;

// Projects world points along the light onto the level plane at i_Height.
glm::mat4 Flattening(const glm::vec3 i_Light, const float i_Height)
{
    const float dx = -i_Light.x / i_Light.y;
    const float dz = -i_Light.z / i_Light.y;
    glm::mat4 flatten(1.0f);
    flatten[1] = glm::vec4(dx, 0.0f, dz, 0.0f);
    flatten[3] = glm::vec4(-dx * i_Height, i_Height, -dz * i_Height, 1.0f);
    return flatten;
}

bool OverlapInPlan(const glm::vec3 i_LowA, const glm::vec3 i_HighA, const glm::vec3 i_LowB,
                   const glm::vec3 i_HighB)
{
    return i_LowA.x <= i_HighB.x && i_LowB.x <= i_HighA.x && i_LowA.z <= i_HighB.z && i_LowB.z <= i_HighA.z;
}

// Flat ground facing up keeps, in shadow, its ambient share of the light.
glm::vec3 ShadeOfGround(const glm::vec3 i_Ambient, const glm::vec3 i_Sun, const glm::vec3 i_Light)
{
    const glm::vec3 lightOnGround = i_Ambient + i_Sun * std::max(-i_Light.y, 0.0f);
    const auto share = [](const float i_Kept, const float i_All)
    { return i_All > 0.0f ? i_Kept / i_All : 1.0f; };
    return {share(i_Ambient.x, lightOnGround.x), share(i_Ambient.y, lightOnGround.y),
            share(i_Ambient.z, lightOnGround.z)};
}

} // namespace

GlGroundShadowPass::GlGroundShadowPass()
    : m_Program("ground shadows", GlShaders::GroundShadowVertex, GlShaders::GroundShadowFragment),
      m_ViewProjection(m_Program.Uniform("u_ViewProjection")),
      m_DepthPlane(m_Program.Uniform("u_DepthPlane")), m_Shade(m_Program.Uniform("u_Shade")),
      m_Fog(m_Program.Uniform("u_Fog")), m_ShadowFade(m_Program.Uniform("u_ShadowFade"))
{
}

void GlGroundShadowPass::OfferGround(const Bounds& i_WorldBounds, const float i_Nearest)
{
    const glm::vec3 size = 2.0f * i_WorldBounds.Extents;
    if (i_Nearest < ShadowDistance && size.y <= GroundThickness && std::min(size.x, size.z) >= GroundBreadth)
        m_Grounds.push_back(i_WorldBounds);
}

bool GlGroundShadowPass::CanReachView(const Bounds& i_Caster, const View& i_View, const float i_GroundFloor)
{
    const float drop = std::max(i_Caster.Max().y - i_GroundFloor, 0.0f);
    const glm::vec3 sweep = i_View.Light * (drop / -i_View.Light.y);
    const Bounds swept = Bounds::FromMinMax(glm::min(i_Caster.Min(), i_Caster.Min() + sweep),
                                            glm::max(i_Caster.Max(), i_Caster.Max() + sweep));
    const float nearest = glm::dot(swept.Center - i_View.Eye, i_View.Forward) -
                          glm::dot(swept.Extents, glm::abs(i_View.Forward));
    return nearest < ShadowDistance && i_View.Frustum->Intersects(swept);
}

std::optional<GlGroundShadowPass::Ground> GlGroundShadowPass::GroundBeneath(const Bounds& i_Caster,
                                                                            const glm::vec3 i_Light) const
{
    const glm::vec3 low = i_Caster.Min();
    const glm::vec3 high = i_Caster.Max();
    const glm::vec3 centre = i_Caster.Center;
    std::optional<float> top;
    for (const Bounds& ground : m_Grounds)
        if (ground.Max().y <= low.y + GroundContact &&
            OverlapInPlan(centre, centre, ground.Min(), ground.Max()) && (!top || ground.Max().y > *top))
            top = ground.Max().y;
    if (!top)
        return std::nullopt;
    // The plan of the caster's box swept down along the light onto that ground.
    const glm::vec3 sweep = i_Light * (std::max(high.y - *top, 0.0f) / -i_Light.y);
    const glm::vec3 sweptLow = glm::min(low, low + sweep);
    const glm::vec3 sweptHigh = glm::max(high, high + sweep);
    Ground found{*top, glm::vec2(INFINITY), glm::vec2(-INFINITY)};
    for (const Bounds& ground : m_Grounds)
        if (std::abs(ground.Max().y - *top) <= GroundContact &&
            OverlapInPlan(sweptLow, sweptHigh, ground.Min(), ground.Max()))
        {
            found.Low = glm::min(found.Low, glm::vec2(ground.Min().x, ground.Min().z));
            found.High = glm::max(found.High, glm::vec2(ground.Max().x, ground.Max().z));
        }
    return found;
}

std::uint32_t GlGroundShadowPass::Draw(const View& i_View,
                                       const std::span<const GlRenderable* const> i_Candidates,
                                       GlInstanceBuffer& io_Instances,
                                       const std::function<void(std::uint32_t)>& i_DrewMesh)
{
    if (!m_Program.IsValid() || m_Grounds.empty() || i_View.Light.y > -LowestShadowingSun)
        return 0;
    float groundFloor = INFINITY;
    for (const Bounds& ground : m_Grounds)
        groundFloor = std::min(groundFloor, ground.Max().y);
    m_Casters.clear();
    for (const GlRenderable* caster : i_Candidates)
    {
        if (!CanReachView(caster->WorldBounds, i_View, groundFloor))
            continue;
        const std::optional<Ground> ground = GroundBeneath(caster->WorldBounds, i_View.Light);
        if (ground && caster->WorldBounds.Max().y - ground->Top >= LowestCaster)
            m_Casters.push_back({caster, *ground});
    }
    if (m_Casters.empty())
        return 0;
    // Casters sharing a mesh go in one call whatever their materials: only their outline counts.
    std::sort(m_Casters.begin(), m_Casters.end(),
              [](const Placed& i_A, const Placed& i_B) { return i_A.Source->Gpu < i_B.Source->Gpu; });
    io_Instances.Clear();
    for (const Placed& caster : m_Casters)
        io_Instances.AddWithRectangle(Flattening(i_View.Light, caster.On.Top + ShadowLift) *
                                          caster.Source->Model,
                                      caster.On.Low, caster.On.High);
    io_Instances.Upload();

    glUseProgram(m_Program.Name());
    glUniformMatrix4fv(m_ViewProjection, 1, GL_FALSE, glm::value_ptr(i_View.ViewProjection));
    glUniform4fv(m_DepthPlane, 1, glm::value_ptr(i_View.DepthPlane));
    const glm::vec3 shade = ShadeOfGround(i_View.Ambient, i_View.Sun, i_View.Light);
    glUniform3fv(m_Shade, 1, glm::value_ptr(shade));
    glUniform2fv(m_Fog, 1, glm::value_ptr(i_View.FogRamp));
    glUniform2f(m_ShadowFade, -1.0f / ShadowFadeLength, ShadowDistance / ShadowFadeLength);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_DST_COLOR, GL_ZERO, GL_ZERO, GL_ONE);
    // A pixel is shaded by the first shadow face to reach it; the stencil turns the rest away.
    glDepthMask(GL_FALSE);
    glEnable(GL_STENCIL_TEST);
    glStencilFunc(GL_EQUAL, 0, 0xFF);
    glStencilOp(GL_KEEP, GL_KEEP, GL_INCR);
    // A face turned to the sun keeps its winding when flattened along the light and seen from
    // above, a face turned away loses it: each closed shape's outline is covered by its lit faces.
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    for (std::size_t first = 0; first < m_Casters.size();)
    {
        const GlMesh* mesh = m_Casters[first].Source->Gpu;
        std::size_t end = first + 1;
        std::uint32_t triangles = m_Casters[first].Source->Triangles;
        while (end < m_Casters.size() && m_Casters[end].Source->Gpu == mesh)
            triangles += m_Casters[end++].Source->Triangles;
        glBindVertexArray(mesh->ShapeVertexArray.Name());
        io_Instances.BindFrom(first);
        glDrawElementsInstanced(GL_TRIANGLES, mesh->IndexCount, GL_UNSIGNED_INT, nullptr,
                                static_cast<GLsizei>(end - first));
        i_DrewMesh(triangles);
        first = end;
    }
    glBindVertexArray(0);
    glDisable(GL_STENCIL_TEST);
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    return static_cast<std::uint32_t>(m_Casters.size());
}

} // namespace Lumo::Engine
