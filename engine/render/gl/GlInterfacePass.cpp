/*
 * Packs the visible quads of a draw list into one vertex buffer, then issues an indexed draw for
 * each batch that still has something to show. Draw goes over the batches twice: first it fills
 * m_Scratch with vertices and m_Runs with the place where each batch's quads landed, then it reads
 * the runs back by the same index. EnsureIndices keeps an index buffer whose pattern does not
 * depend on the quads, so it is uploaded only when it must grow. The constructor's vertex array
 * ties both buffers together and has to be bound before EnsureIndices runs.
 */
#include "engine/render/gl/GlInterfacePass.h"

#include "engine/render/gl/GlShaders.h"
#include "engine/render/gl/GlTextureCache.h"
#include "engine/render/gl/SceneRenderer.h"
#include "engine/ui/DrawList.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace Lumo::Engine
{

// m_ScreenSize is looked up in m_Program, so m_Program must stay declared before it: members are
// initialised in declaration order.
GlInterfacePass::GlInterfacePass()
    : m_Program("interface", GlShaders::InterfaceVertex, GlShaders::InterfaceFragment),
      m_ScreenSize(m_Program.Uniform("u_ScreenSize")), m_VertexArray(MakeGlVertexArray()),
      m_Vertices(MakeGlBuffer()), m_Indices(MakeGlBuffer()), m_Clamped(MakeGlSampler())
{
    glSamplerParameteri(m_Clamped.Name(), GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glSamplerParameteri(m_Clamped.Name(), GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glSamplerParameteri(m_Clamped.Name(), GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glSamplerParameteri(m_Clamped.Name(), GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // The vertex array records the element buffer and, per attribute, the array buffer bound when
    // its pointer is set, so both are bound first.
    glBindVertexArray(m_VertexArray.Name());
    glBindBuffer(GL_ARRAY_BUFFER, m_Vertices.Name());
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_Indices.Name());
    const auto attribute = [](unsigned i_Location, GLint i_Size, std::size_t i_Offset)
    {
        glEnableVertexAttribArray(i_Location);
        glVertexAttribPointer(i_Location, i_Size, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                              reinterpret_cast<const void*>(i_Offset));
    };
    attribute(GlShaders::PositionLocation, 2, offsetof(Vertex, Position));
    attribute(GlShaders::UvLocation, 2, offsetof(Vertex, Uv));
    attribute(GlShaders::ColorLocation, 4, offsetof(Vertex, Color));
    attribute(GlShaders::DesaturationLocation, 1, offsetof(Vertex, Desaturation));
    glBindVertexArray(0);
}

void GlInterfacePass::EnsureIndices(std::size_t i_QuadCount)
{
    if (i_QuadCount <= m_IndexQuads)
        return;
    // At least doubling keeps uploads rare: with room for 10 quads, a request for 11 makes room
    // for 20.
    m_IndexQuads = std::max(i_QuadCount, m_IndexQuads * 2);
    std::vector<std::uint32_t> indices;
    indices.reserve(m_IndexQuads * 6);
    for (std::uint32_t quad = 0; quad < m_IndexQuads; ++quad)
    {
        // Quad 3 starts at vertex 12 and gives 12, 13, 14 and 12, 14, 15.
        const std::uint32_t first = quad * 4;
        for (const std::uint32_t corner : {0u, 1u, 2u, 0u, 2u, 3u})
            indices.push_back(first + corner);
    }
    // The element buffer binding belongs to the vertex array, which is bound now.
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint32_t)),
                 indices.data(), GL_STATIC_DRAW);
}

void GlInterfacePass::Draw(const UiDrawList& i_List, glm::ivec2 i_FramebufferSize,
                           GlTextureCache& io_Textures, RenderStats& io_Stats)
{
    const auto quads = i_List.Quads();
    if (quads.empty() || !m_Program.IsValid())
        return;
    const glm::vec2 framebuffer(i_FramebufferSize);
    // The fallback also keeps the divisor of toPixels above zero.
    const glm::vec2 screen =
        i_List.ScreenSize().x > 0.0f && i_List.ScreenSize().y > 0.0f ? i_List.ScreenSize() : framebuffer;
    const auto batches = i_List.Batches();
    m_Scratch.clear();
    m_Scratch.reserve(quads.size() * 4);
    m_Runs.clear();
    for (const UiDrawBatch& batch : batches)
    {
        // Skipped quads shift the later ones, so batch.FirstQuad no longer fits the buffer. If the
        // first batch has 5 quads and 2 are transparent, its run is {0, 3} and the next starts at
        // 3.
        Run run{static_cast<std::uint32_t>(m_Scratch.size() / 4), 0};
        if (batch.FirstQuad + std::size_t{batch.QuadCount} <= quads.size())
            for (const UiQuad& quad : quads.subspan(batch.FirstQuad, batch.QuadCount))
            {
                if (quad.Tint.a <= 0.0f)
                    continue;
                for (const UiVertex& corner : quad.Corners)
                    m_Scratch.push_back({corner.Position,
                                         corner.Uv,
                                         {quad.Tint.r, quad.Tint.g, quad.Tint.b, quad.Tint.a},
                                         quad.Desaturation});
                ++run.QuadCount;
            }
        // Pushed even when empty, so that m_Runs[i] still belongs to batches[i].
        m_Runs.push_back(run);
    }
    if (m_Scratch.empty())
        return;

    glBindVertexArray(m_VertexArray.Name());
    EnsureIndices(m_Scratch.size() / 4);
    glBindBuffer(GL_ARRAY_BUFFER, m_Vertices.Name());
    const auto bytes = static_cast<GLsizeiptr>(m_Scratch.size() * sizeof(Vertex));
    // Fresh storage lets the driver avoid waiting for draws that still read the previous contents.
    glBufferData(GL_ARRAY_BUFFER, bytes, nullptr, GL_STREAM_DRAW);
    glBufferSubData(GL_ARRAY_BUFFER, 0, bytes, m_Scratch.data());

    glViewport(0, 0, i_FramebufferSize.x, i_FramebufferSize.y);
    glUseProgram(m_Program.Name());
    glUniform2f(m_ScreenSize, screen.x, screen.y);
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // Alpha has its own source factor: 0.5 drawn over an opaque 1 gives 0.5 + 0.5 = 1, where
    // GL_SRC_ALPHA would leave 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glEnable(GL_SCISSOR_TEST);
    glActiveTexture(GL_TEXTURE0);
    // A bound sampler overrides the texture's own settings, so images the cache made with
    // GL_REPEAT are clamped here without being changed.
    glBindSampler(0, m_Clamped.Name());

    const glm::vec2 toPixels = framebuffer / screen;
    const auto textures = i_List.Textures();
    const auto clips = i_List.Clips();
    for (std::size_t i = 0; i < batches.size(); ++i)
    {
        const UiDrawBatch& batch = batches[i];
        const Run run = m_Runs[i];
        if (run.QuadCount == 0 || batch.Clip >= clips.size())
            continue;
        const UiRect& clip = clips[batch.Clip];
        // Rounding outwards keeps partly covered pixels: at a scale of 1.5, a clip from 3 to 11
        // becomes 4.5 to 16.5 and then 4 to 17.
        const glm::vec2 low = glm::max(glm::floor(clip.Min() * toPixels), glm::vec2(0.0f));
        const glm::vec2 high = glm::min(glm::ceil(clip.Max() * toPixels), framebuffer);
        // A clip outside the framebuffer would give a negative size, which glScissor rejects.
        if (high.x <= low.x || high.y <= low.y)
            continue;
        glScissor(static_cast<GLint>(low.x), static_cast<GLint>(low.y), static_cast<GLsizei>(high.x - low.x),
                  static_cast<GLsizei>(high.y - low.y));

        GLuint texture = io_Textures.White();
        if (batch.Texture < textures.size())
        {
            const UiTexture& wanted = textures[batch.Texture];
            if (wanted.Kind == UiTextureKind::Image)
                texture = io_Textures.Image(wanted.Path);
            else if (wanted.Kind == UiTextureKind::Coverage && wanted.Bitmap != nullptr)
                texture = io_Textures.Coverage(*wanted.Bitmap);
            else if (wanted.Kind == UiTextureKind::Picture && wanted.Picture != nullptr)
                texture = io_Textures.Picture(*wanted.Picture);
        }
        // Bound after the look-up, because the cache binds textures itself while it uploads.
        glBindTexture(GL_TEXTURE_2D, texture);
        // A byte offset into the index buffer: a run starting at quad 3 begins at 3 * 6 * 4 = 72.
        const auto offset = static_cast<std::size_t>(run.FirstQuad) * 6 * sizeof(std::uint32_t);
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(run.QuadCount * 6), GL_UNSIGNED_INT,
                       reinterpret_cast<const void*>(offset));
        ++io_Stats.DrawCalls;
        io_Stats.Triangles += run.QuadCount * 2;
    }
    // A sampler left on unit 0 would override the textures of later passes, and a scissor test
    // left on would clip even their clears.
    glBindSampler(0, 0);
    glDisable(GL_SCISSOR_TEST);
    glBindVertexArray(0);
}

} // namespace Lumo::Engine
