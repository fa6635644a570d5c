#pragma once
// A linked vertex + fragment shader pair. Compile and link failures are logged with the driver's
// log text and the program's name, and leave the program invalid (drawing with it is skipped).

#include "engine/render/gl/GlObject.h"

#include <string>
#include <string_view>

namespace Lumo::Engine
{

class GlProgram
{
public:
    // i_Defines (lines of "#define NAME") go after the version line of both shaders.
    GlProgram(std::string_view i_Name, const char* i_VertexSource, const char* i_FragmentSource,
              const char* i_Defines = "");

    bool IsValid() const { return static_cast<bool>(m_Program); }
    GLuint Name() const { return m_Program.Name(); }
    // -1 (which OpenGL ignores) for a uniform the program does not have.
    GLint Uniform(const char* i_Name) const;

private:
    GlProgramName m_Program;
};

} // namespace Lumo::Engine
