/*
 * Compiles two shader stages from text, links them and keeps the program only if each step
 * succeeded. CompileShader reports a failure by returning 0, and the constructor then skips
 * linking, which leaves m_Program empty. ShaderLog and ProgramLog fetch the driver's message for
 * the error lines.
 */
#include "engine/render/gl/GlProgram.h"

#include "engine/core/Log.h"

#include <array>
#include <string>

namespace Lumo::Engine
{

namespace
{

std::string ShaderLog(GLuint i_Shader)
{
    GLint length = 0;
    glGetShaderiv(i_Shader, GL_INFO_LOG_LENGTH, &length);
    // At least one character, so the buffer is valid even when the driver reports no log.
    // Returning through c_str() cuts the text at its terminator, which the reported length
    // includes.
    std::string text(static_cast<std::size_t>(std::max(length, 1)), '\0');
    glGetShaderInfoLog(i_Shader, length, nullptr, text.data());
    return text.c_str();
}

std::string ProgramLog(GLuint i_Program)
{
    GLint length = 0;
    glGetProgramiv(i_Program, GL_INFO_LOG_LENGTH, &length);
    std::string text(static_cast<std::size_t>(std::max(length, 1)), '\0');
    glGetProgramInfoLog(i_Program, length, nullptr, text.data());
    return text.c_str();
}

// Zero when the shader does not compile (the log names it and carries the driver's text).
GLuint CompileShader(std::string_view i_Program, GLenum i_Stage, const char* i_Source, const char* i_Defines)
{
    const GLuint shader = glCreateShader(i_Stage);
    // The header goes first because GLSL wants #version ahead of everything but comments and white
    // space. Null lengths mean that each part ends at its own terminator.
    const std::array<const char*, 3> parts{k_GlslHeader, i_Defines, i_Source};
    glShaderSource(shader, static_cast<GLsizei>(parts.size()), parts.data(), nullptr);
    glCompileShader(shader);
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (compiled != GL_TRUE)
    {
        Log::Error("Shader program {}: the {} shader does not compile: {}", i_Program,
                   i_Stage == GL_VERTEX_SHADER ? "vertex" : "fragment", ShaderLog(shader));
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

} // namespace

GlProgram::GlProgram(std::string_view i_Name, const char* i_VertexSource, const char* i_FragmentSource,
                     const char* i_Defines)
{
    // Both stages are compiled before either is checked, so one run logs the errors of both.
    const GLuint vertex = CompileShader(i_Name, GL_VERTEX_SHADER, i_VertexSource, i_Defines);
    const GLuint fragment = CompileShader(i_Name, GL_FRAGMENT_SHADER, i_FragmentSource, i_Defines);
    if (vertex != 0 && fragment != 0)
    {
        // A local owner: when linking fails, the program is deleted at the end of this block,
        // after its log has been read.
        GlProgramName program(glCreateProgram());
        glAttachShader(program.Name(), vertex);
        glAttachShader(program.Name(), fragment);
        glLinkProgram(program.Name());
        GLint linked = GL_FALSE;
        glGetProgramiv(program.Name(), GL_LINK_STATUS, &linked);
        if (linked == GL_TRUE)
            m_Program = std::move(program);
        else
            Log::Error("Shader program {} does not link: {}", i_Name, ProgramLog(program.Name()));
    }
    // Deleting attached shaders only flags them; the program keeps what it linked.
    if (vertex != 0)
        glDeleteShader(vertex);
    if (fragment != 0)
        glDeleteShader(fragment);
}

GLint GlProgram::Uniform(const char* i_Name) const
{
    return IsValid() ? glGetUniformLocation(m_Program.Name(), i_Name) : -1;
}

} // namespace Lumo::Engine
