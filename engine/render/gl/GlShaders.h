#pragma once
// The GLSL 3.30 sources of the renderer's programs: lit meshes, ground shadows, world effects and
// the interface, without their #version line (GlProgram puts it first, then any defines).
// Attribute locations are fixed here so vertex layouts need no look-ups. The lit fragment shader
// samples its texture only when TEXTURED is defined: a software rasteriser runs both sides of a
// branch, so a sample of the white texel would cost as much as a real one, and most of a street
// needs none. With VERTEX_FOG the fog is worked out per vertex and folded into what the pixel
// interpolates.

namespace Lumo::Engine::GlShaders
{

inline constexpr unsigned PositionLocation = 0;
inline constexpr unsigned NormalLocation = 1;
inline constexpr unsigned ColorLocation = 2;
inline constexpr unsigned UvLocation = 3;
inline constexpr unsigned DesaturationLocation = 4;
// Per instance: the model matrix (four columns) and the normal matrix (three columns).
inline constexpr unsigned InstanceModelLocation = 5;
inline constexpr unsigned InstanceNormalLocation = 9;

extern const char* const LitVertex;
extern const char* const LitFragment;
extern const char* const GroundShadowVertex;
extern const char* const GroundShadowFragment;
extern const char* const EffectVertex;
extern const char* const EffectFragment;
extern const char* const InterfaceVertex;
extern const char* const InterfaceFragment;

} // namespace Lumo::Engine::GlShaders
