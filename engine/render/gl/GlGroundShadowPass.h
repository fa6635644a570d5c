#pragma once
// The sun's shadows, flattened onto the ground. After a camera's opaque pieces, every caster whose
// shadow can reach into the view is drawn once more, projected along the light onto the plane of
// the ground it stands on, multiplying what is there by the share of light the sun does not give
// flat ground. Ground pieces are flat, broad opaque receivers (road, pavements, plazas, bridge
// steps); a shadow ends at the edges of its ground and of the pieces beside it at the same height.
// Only faces turned to the sun are drawn, and the stencil lets each pixel be darkened once.

#include "engine/render/Bounds.h"
#include "engine/render/gl/GlProgram.h"
#include "engine/render/gl/GlRenderable.h"

#include <cstdint>
#include <functional>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <optional>
#include <span>
#include <vector>

namespace Lumo::Engine
{

class GlInstanceBuffer;
class ViewFrustum;

class GlGroundShadowPass
{
public:
    // How far from the camera (along the view) shadows are drawn: past 30 units the fog has
    // already washed most of a shadow out.
    static constexpr float ShadowDistance = 30.0f;

    // What the camera's frame gives the pass.
    struct View
    {
        const ViewFrustum* Frustum = nullptr;
        glm::mat4 ViewProjection{1.0f};
        glm::vec3 Eye{0.0f};
        glm::vec3 Forward{0.0f, 0.0f, 1.0f};
        glm::vec4 DepthPlane{0.0f};         // world position to depth along the view
        glm::vec2 FogRamp{0.0f};            // depth to fog amount: scale, offset; both zero without fog
        glm::vec3 Light{0.0f, -1.0f, 0.0f}; // the way sunlight travels, of unit length
        glm::vec3 Ambient{0.0f};
        glm::vec3 Sun{0.0f}; // the light's colour times its intensity
    };

    GlGroundShadowPass();

    // Each camera starts with no ground.
    void ClearGrounds() { m_Grounds.clear(); }
    // A visible opaque piece that takes shadows, nearest at i_Nearest along the view: ground if
    // it is flat and broad enough and near enough for shadows.
    void OfferGround(const Bounds& i_WorldBounds, float i_Nearest);

    // Draws the shadows of those candidates (opaque casters the camera sees) that cast onto the
    // grounds offered; i_DrewMesh is told of every draw call with its triangles. Returns how many
    // cast.
    std::uint32_t Draw(const View& i_View, std::span<const GlRenderable* const> i_Candidates,
                       GlInstanceBuffer& io_Instances, const std::function<void(std::uint32_t)>& i_DrewMesh);

private:
    // Where a caster's shadow lies: the top of its ground, and the extent in x and z of the
    // ground pieces at that height that the shadow can reach.
    struct Ground
    {
        float Top = 0.0f;
        glm::vec2 Low{0.0f};
        glm::vec2 High{0.0f};
    };
    struct Placed
    {
        const GlRenderable* Source = nullptr;
        Ground On;
    };

    // Whether anything the caster shades could lie inside the view nearer than the shadow
    // distance: its box swept along the light down to the lowest ground.
    static bool CanReachView(const Bounds& i_Caster, const View& i_View, float i_GroundFloor);
    // The highest ground piece under the middle of the caster's box that it stands on or above,
    // joined with the pieces beside it at the same height that its shadow reaches.
    std::optional<Ground> GroundBeneath(const Bounds& i_Caster, glm::vec3 i_Light) const;

    GlProgram m_Program;
    GLint m_ViewProjection;
    GLint m_DepthPlane;
    GLint m_Shade;
    GLint m_Fog;
    GLint m_ShadowFade;
    std::vector<Bounds> m_Grounds; // the ground pieces in the camera's view, near enough for shadows
    std::vector<Placed> m_Casters;
};

} // namespace Lumo::Engine
