/*
 * Wraps a bare OpenGL name in a move-only owner whose delete call is chosen at compile time. The
 * GlDelete functions give each kind of object the same signature, the aliases bind them to
 * GlObject, and the MakeGl functions generate a name and return its owner. Name 0 stands for
 * "nothing owned" throughout. Deletion happens in destructors, so owners must go while the OpenGL
 * context is still current.
 */
#pragma once
// Owns one OpenGL object name and deletes it with its kind's delete call, so buffers, textures,
// vertex arrays and framebuffers are released exactly once, with the renderer that made them.

#include "engine/render/gl/GlApi.h"

#include <utility>

namespace Lumo::Engine
{

template <void (*Delete)(GLuint)> class GlObject
{
public:
    GlObject() = default;
    explicit GlObject(GLuint i_Name) : m_Name(i_Name) {}
    ~GlObject() { Reset(); }
    // Two owners of one name would delete it twice, and by then the name might belong to a newer
    // object.
    GlObject(const GlObject&) = delete;
    GlObject& operator=(const GlObject&) = delete;
    // The source is left with 0, so its destructor deletes nothing.
    GlObject(GlObject&& io_Other) noexcept : m_Name(std::exchange(io_Other.m_Name, 0)) {}
    GlObject& operator=(GlObject&& io_Other) noexcept
    {
        // Without this test a self-move would delete the object and keep 0.
        if (this != &io_Other)
        {
            Reset();
            m_Name = std::exchange(io_Other.m_Name, 0);
        }
        return *this;
    }

    GLuint Name() const { return m_Name; }
    explicit operator bool() const { return m_Name != 0; }
    void Reset()
    {
        if (m_Name != 0)
            Delete(m_Name);
        m_Name = 0;
    }

private:
    GLuint m_Name = 0;
};

namespace GlDelete
{
// OpenGL deletes most kinds through a count and a pointer, which does not fit the template
// parameter; these adapters do.
inline void Buffer(GLuint i_Name)
{
    glDeleteBuffers(1, &i_Name);
}
inline void Texture(GLuint i_Name)
{
    glDeleteTextures(1, &i_Name);
}
inline void VertexArray(GLuint i_Name)
{
    glDeleteVertexArrays(1, &i_Name);
}
inline void Framebuffer(GLuint i_Name)
{
    glDeleteFramebuffers(1, &i_Name);
}
inline void Program(GLuint i_Name)
{
    glDeleteProgram(i_Name);
}
inline void Sampler(GLuint i_Name)
{
    glDeleteSamplers(1, &i_Name);
}
} // namespace GlDelete

using GlBuffer = GlObject<&GlDelete::Buffer>;
using GlTexture = GlObject<&GlDelete::Texture>;
using GlVertexArray = GlObject<&GlDelete::VertexArray>;
using GlFramebuffer = GlObject<&GlDelete::Framebuffer>;
using GlProgramName = GlObject<&GlDelete::Program>;
using GlSampler = GlObject<&GlDelete::Sampler>;

inline GlBuffer MakeGlBuffer()
{
    GLuint name = 0;
    glGenBuffers(1, &name);
    return GlBuffer(name);
}
inline GlTexture MakeGlTexture()
{
    GLuint name = 0;
    glGenTextures(1, &name);
    return GlTexture(name);
}
inline GlVertexArray MakeGlVertexArray()
{
    GLuint name = 0;
    glGenVertexArrays(1, &name);
    return GlVertexArray(name);
}
inline GlSampler MakeGlSampler()
{
    GLuint name = 0;
    glGenSamplers(1, &name);
    return GlSampler(name);
}
inline GlFramebuffer MakeGlFramebuffer()
{
    GLuint name = 0;
    glGenFramebuffers(1, &name);
    return GlFramebuffer(name);
}

} // namespace Lumo::Engine
