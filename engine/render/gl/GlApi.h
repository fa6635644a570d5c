#pragma once
// The OpenGL the renderer is written against: OpenGL 3.3 core through libepoxy on the desktop,
// OpenGL ES 3.0 (the browser's WebGL2) through Emscripten's headers in the browser build. The
// shaders are the same sources in both; only the lines put before them differ.

#ifdef __EMSCRIPTEN__
#include <GLES3/gl3.h>
#else
#include <epoxy/gl.h>
#endif

namespace Lumo::Engine
{

#ifdef __EMSCRIPTEN__
// GLSL ES 3.00 has no default precision for floats in fragment shaders; high everywhere matches
// what the desktop computes.
inline constexpr const char* k_GlslHeader = "#version 300 es\n"
                                            "precision highp float;\n"
                                            "precision highp int;\n"
                                            "precision highp sampler2D;\n";
#else
inline constexpr const char* k_GlslHeader = "#version 330 core\n";
#endif

} // namespace Lumo::Engine
