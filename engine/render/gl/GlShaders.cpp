/*
 * Holds four vertex and fragment shader pairs as text: lit meshes, flattened shadows, effects and
 * the interface. The text has no version line, as GlProgram puts one in front, followed by the
 * defines that choose the TEXTURED and VERTEX_FOG variants of the lit pair. Attribute numbers must
 * agree with the location constants used to set up the vertex arrays, and the names passed between
 * stages must match within a pair.
 */
#include "engine/render/gl/GlShaders.h"

namespace Lumo::Engine::GlShaders
{

const char* const LitVertex = R"(layout(location = 0) in vec3 a_Position;
layout(location = 1) in vec3 a_Normal;
layout(location = 2) in vec4 a_Color;
layout(location = 3) in vec2 a_Uv;
layout(location = 5) in mat4 a_Model;
layout(location = 9) in mat3 a_NormalMatrix;

uniform mat4 u_ViewProjection;
uniform vec4 u_DepthPlane; // world position to distance along the view
uniform vec4 u_UvTransform;
uniform vec4 u_Color;
uniform vec3 u_ToLight;
uniform vec3 u_LightColor;
uniform vec3 u_Ambient;
uniform float u_TwoSided;

// The pixel's colour is texture * v_Color + v_Fog, each part present only where its variant
// needs it.
out vec4 v_Color;
#ifdef VERTEX_FOG
uniform vec3 u_FogColor;
uniform vec2 u_Fog;
#ifdef TEXTURED
out vec3 v_Fog;
#endif
#else
// Depth along the view is linear over a triangle, so unlike the distance to the eye it
// interpolates exactly however large the triangle.
out float v_Depth;
#endif
#ifdef TEXTURED
out vec2 v_Uv;
#endif

void main()
{
    vec4 world = a_Model * vec4(a_Position, 1.0);
    gl_Position = u_ViewProjection * world;
    float depth = dot(u_DepthPlane, world);
#ifndef VERTEX_FOG
    v_Depth = depth;
#endif
    // Lit per vertex: exact for flat-shaded low-poly faces. Glass is seen from both sides, so
    // either side faces the sun.
    vec3 normal = a_NormalMatrix * a_Normal;
    float normalLength = length(normal);
    float facing = normalLength > 1e-5 ? dot(normal / normalLength, u_ToLight) : 1.0;
    float direct = u_TwoSided > 0.5 ? abs(facing) : max(facing, 0.0);
    vec4 albedo = u_Color * a_Color;
    vec3 lit = albedo.rgb * (u_Ambient + u_LightColor * direct);
#ifdef VERTEX_FOG
    // Only for meshes lying wholly on one side of each end of the fog's ramp: there the amount is
    // linear in depth, so it interpolates as exactly as the depth would.
    float fog = clamp(depth * u_Fog.x + u_Fog.y, 0.0, 1.0);
#ifdef TEXTURED
    lit *= 1.0 - fog;
    v_Fog = u_FogColor * fog;
#else
    lit = mix(lit, u_FogColor, fog);
#endif
#endif
    v_Color = vec4(lit, albedo.a);
#ifdef TEXTURED
    // Mesh coordinates have v upwards; images are stored from their top row.
    vec2 uv = a_Uv * u_UvTransform.xy + u_UvTransform.zw;
    v_Uv = vec2(uv.x, 1.0 - uv.y);
#endif
}
)";

// Needs the same defines as the vertex stage, since they decide which inputs exist. Fog comes
// after the texture and leaves alpha alone. For a ramp from depth 10 to 30 the scale is 0.05 and
// the offset -0.5, so depth 20 gives 0.5.
const char* const LitFragment = R"(in vec4 v_Color;
#ifdef TEXTURED
in vec2 v_Uv;
uniform sampler2D u_Texture;
#endif
#ifdef VERTEX_FOG
#ifdef TEXTURED
in vec3 v_Fog;
#endif
#else
in float v_Depth;
uniform vec3 u_FogColor;
uniform vec2 u_Fog; // depth to fog amount: scale, offset (both zero without fog)
#endif

out vec4 o_Color;

void main()
{
    vec4 color = v_Color;
#ifdef TEXTURED
    color *= texture(u_Texture, v_Uv);
#endif
#ifdef VERTEX_FOG
#ifdef TEXTURED
    color.rgb += v_Fog;
#endif
#else
    color.rgb = mix(color.rgb, u_FogColor, clamp(v_Depth * u_Fog.x + u_Fog.y, 0.0, 1.0));
#endif
    o_Color = color;
}
)";

// The rectangle arrives in the first two columns of the normal matrix's place, as AddWithRectangle
// stores it; the third is not read. It is passed flat because it is the same for the whole
// instance, while v_Ground is interpolated so that each pixel can be tested against it.
const char* const GroundShadowVertex = R"(layout(location = 0) in vec3 a_Position;
layout(location = 5) in mat4 a_Model;     // the caster's model, flattened onto its ground along the light
layout(location = 9) in vec2 a_GroundLow; // the ground's extent in x and z
layout(location = 10) in vec2 a_GroundHigh;
uniform mat4 u_ViewProjection;
uniform vec4 u_DepthPlane;
out float v_Depth;
out vec2 v_Ground;
flat out vec4 v_GroundArea;
void main()
{
    vec4 world = a_Model * vec4(a_Position, 1.0);
    gl_Position = u_ViewProjection * world;
    v_Depth = dot(u_DepthPlane, world);
    v_Ground = world.xz;
    v_GroundArea = vec4(a_GroundLow, a_GroundHigh);
}
)";

// Multiplies the ground by the share of its light that the sun does not give, so that a shaded
// pixel keeps only the ambient light; towards the shadow distance and into the fog the shade
// fades. Past the ground's edge the shadow's plane hangs in the air, so nothing is drawn there.
// (The stencil lets each pixel be shaded once, however many casters cover it.)
const char* const GroundShadowFragment = R"(in float v_Depth;
in vec2 v_Ground;
flat in vec4 v_GroundArea;
uniform vec3 u_Shade;
uniform vec2 u_Fog;        // depth to fog amount: scale, offset (both zero without fog)
uniform vec2 u_ShadowFade; // depth to shadow strength: scale, offset
out vec4 o_Color;
void main()
{
    if (any(lessThan(v_Ground, v_GroundArea.xy)) || any(greaterThan(v_Ground, v_GroundArea.zw)))
        discard;
    float strength = clamp(v_Depth * u_ShadowFade.x + u_ShadowFade.y, 0.0, 1.0) *
                     (1.0 - clamp(v_Depth * u_Fog.x + u_Fog.y, 0.0, 1.0));
    o_Color = vec4(mix(vec3(1.0), u_Shade, strength), 1.0);
}
)";

// Positions are already in world space, so no model matrix is applied and no instance attributes
// are read.
const char* const EffectVertex = R"(layout(location = 0) in vec3 a_Position;
layout(location = 2) in vec4 a_Color;
layout(location = 3) in vec2 a_Uv;
uniform mat4 u_ViewProjection;
uniform vec4 u_DepthPlane; // world position to distance along the view
out vec4 v_Color;
out vec2 v_Uv;
out float v_Depth; // linear over a triangle, so it interpolates exactly
void main()
{
    gl_Position = u_ViewProjection * vec4(a_Position, 1.0);
    v_Color = a_Color;
    v_Uv = a_Uv;
    v_Depth = dot(u_DepthPlane, vec4(a_Position, 1.0));
}
)";

// At fog 0.75 an additive 0.8 falls to 0.2; mixing it towards the fog colour instead would add
// that colour to what lies behind.
const char* const EffectFragment = R"(in vec4 v_Color;
in vec2 v_Uv;
in float v_Depth;
uniform sampler2D u_Texture;
uniform vec3 u_FogColor;
uniform vec2 u_Fog; // depth to fog amount: scale, offset (both zero without fog)
uniform float u_Additive;
out vec4 o_Color;
void main()
{
    vec4 c = v_Color * texture(u_Texture, v_Uv);
    float fog = clamp(v_Depth * u_Fog.x + u_Fog.y, 0.0, 1.0);
    // Added light fades away in fog; blended colour fades towards the fog colour.
    c.rgb = u_Additive > 0.5 ? c.rgb * (1.0 - fog) : mix(c.rgb, u_FogColor, fog);
    o_Color = c;
}
)";

// On a screen 1280 wide, x of 0, 640 and 1280 becomes -1, 0 and 1. y is not flipped, so 0 is the
// bottom edge, as it is for the scissor rectangles in GlInterfacePass.
const char* const InterfaceVertex = R"(layout(location = 0) in vec2 a_Position;
layout(location = 2) in vec4 a_Color;
layout(location = 3) in vec2 a_Uv;
layout(location = 4) in float a_Desaturation;
uniform vec2 u_ScreenSize;
out vec4 v_Color;
out vec2 v_Uv;
out float v_Desaturation;
void main()
{
    gl_Position = vec4(a_Position / u_ScreenSize * 2.0 - 1.0, 0.0, 1.0);
    v_Color = a_Color;
    v_Uv = a_Uv;
    v_Desaturation = a_Desaturation;
}
)";

// The weights add up to 1, so white stays white. Pure red has a grey of 0.299, and at desaturation
// 0.5 it becomes about 0.65, 0.15, 0.15. Alpha is kept.
const char* const InterfaceFragment = R"(in vec4 v_Color;
in vec2 v_Uv;
in float v_Desaturation;
uniform sampler2D u_Texture;
out vec4 o_Color;
void main()
{
    vec4 c = v_Color * texture(u_Texture, v_Uv);
    float grey = dot(c.rgb, vec3(0.299, 0.587, 0.114));
    o_Color = vec4(mix(c.rgb, vec3(grey), clamp(v_Desaturation, 0.0, 1.0)), c.a);
}
)";

} // namespace Lumo::Engine::GlShaders
