/*
 * Uploads an effect list's vertices into one streaming buffer and draws its batches in list order.
 * The constructor records the vertex layout once in a vertex array; Draw then refills the buffer,
 * sets the uniforms shared by the whole list, and changes only texture and blending from batch to
 * batch.
 */
#include "engine/render/gl/GlEffectPass.h"

#include "engine/render/EffectDrawList.h"
#include "engine/render/gl/GlShaders.h"
#include "engine/render/gl/GlTextureCache.h"
#include "engine/render/gl/SceneRenderer.h"

#include <cstddef>
#include <glm/gtc/type_ptr.hpp>

namespace Lumo::Engine
{

// The uniform locations are read from the program, so it has to stay declared before them in the
// class.
GlEffectPass::GlEffectPass()
    : m_Program("effects", GlShaders::EffectVertex, GlShaders::EffectFragment),
      m_ViewProjection(m_Program.Uniform("u_ViewProjection")),
      m_DepthPlane(m_Program.Uniform("u_DepthPlane")), m_FogColor(m_Program.Uniform("u_FogColor")),
      m_Fog(m_Program.Uniform("u_Fog")), m_Additive(m_Program.Uniform("u_Additive")),
      m_VertexArray(MakeGlVertexArray()), m_Vertices(MakeGlBuffer())
{
    // The vertex array remembers this buffer as the source of each attribute, so Draw need not
    // describe the layout again.
    glBindVertexArray(m_VertexArray.Name());
    glBindBuffer(GL_ARRAY_BUFFER, m_Vertices.Name());
    const auto attribute = [](unsigned i_Location, GLint i_Size, std::size_t i_Offset)
    {
        glEnableVertexAttribArray(i_Location);
        glVertexAttribPointer(i_Location, i_Size, GL_FLOAT, GL_FALSE, sizeof(EffectVertex),
                              reinterpret_cast<const void*>(i_Offset));
    };
    attribute(GlShaders::PositionLocation, 3, offsetof(EffectVertex, Position));
    attribute(GlShaders::UvLocation, 2, offsetof(EffectVertex, Uv));
    attribute(GlShaders::ColorLocation, 4, offsetof(EffectVertex, Tint));
    glBindVertexArray(0);
}

void GlEffectPass::Draw(const EffectDrawList& i_List, const glm::mat4& i_ViewProjection,
                        const GlFogParameters& i_Fog, GlTextureCache& io_Textures, RenderStats& io_Stats)
{
    if (i_List.Empty() || !m_Program.IsValid())
        return;
    const auto vertices = i_List.Vertices();
    glBindVertexArray(m_VertexArray.Name());
    // Binding the vertex array does not restore this binding, and the uploads below write to
    // whichever buffer is bound here.
    glBindBuffer(GL_ARRAY_BUFFER, m_Vertices.Name());
    // Orphaning the old storage lets the driver keep drawing from it while this frame's goes in.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size_bytes()), nullptr, GL_STREAM_DRAW);
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(vertices.size_bytes()), vertices.data());

    glUseProgram(m_Program.Name());
    glUniformMatrix4fv(m_ViewProjection, 1, GL_FALSE, glm::value_ptr(i_ViewProjection));
    glUniform4fv(m_DepthPlane, 1, glm::value_ptr(i_Fog.DepthPlane));
    glUniform3fv(m_FogColor, 1, glm::value_ptr(i_Fog.Color));
    glUniform2fv(m_Fog, 1, glm::value_ptr(i_Fog.Ramp));
    glEnable(GL_BLEND);
    // Depth writes are off so that one translucent quad cannot hide another drawn after it.
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glActiveTexture(GL_TEXTURE0);
    for (const EffectBatch& batch : i_List.Batches())
    {
        // Skips a batch that reaches past the uploaded vertices: with 12 uploaded, a first vertex
        // of 6 and a count of 9 end at 15.
        if (batch.VertexCount == 0 || batch.FirstVertex + std::size_t{batch.VertexCount} > vertices.size())
            continue;
        // White also serves a coverage batch that has no bitmap.
        GLuint texture = io_Textures.White();
        if (batch.Texture == EffectTexture::SoftDisc)
            texture = io_Textures.SoftDisc();
        else if (batch.Texture == EffectTexture::Coverage && batch.Bitmap != nullptr)
            texture = io_Textures.Coverage(*batch.Bitmap);
        glBindTexture(GL_TEXTURE_2D, texture);
        const bool additive = batch.Blend == EffectBlend::Additive;
        // Both modes weight the source colour by its alpha; additive keeps the whole background. A
        // source of 0.8 at alpha 0.5 over 0.4 gives 0.6 blended and 0.8 added. The target's alpha
        // is combined the same way in both.
        glBlendFuncSeparate(GL_SRC_ALPHA, additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA, GL_ONE,
                            GL_ONE_MINUS_SRC_ALPHA);
        glUniform1f(m_Additive, additive ? 1.0f : 0.0f);
        glDrawArrays(GL_TRIANGLES, static_cast<GLint>(batch.FirstVertex),
                     static_cast<GLsizei>(batch.VertexCount));
        ++io_Stats.DrawCalls;
        io_Stats.Triangles += batch.VertexCount / 3;
    }
    glBindVertexArray(0);
}

} // namespace Lumo::Engine
