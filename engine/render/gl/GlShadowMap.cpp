/*
 * Builds a square, depth-only render target once and readies it for each round of shadow drawing.
 * The constructor attaches the texture to the framebuffer, and BeginDrawing selects and clears
 * that framebuffer. Neither puts back the caller's own framebuffer, so the caller has to bind its
 * target and viewport again afterwards.
 */
#include "engine/render/gl/GlShadowMap.h"

#include "engine/core/Log.h"

#include <array>

namespace Lumo::Engine
{

GlShadowMap::GlShadowMap(int i_Resolution) : m_Resolution(i_Resolution)
{
    m_Depth = MakeGlTexture();
    glBindTexture(GL_TEXTURE_2D, m_Depth.Name());
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT16, m_Resolution, m_Resolution, 0, GL_DEPTH_COMPONENT,
                 GL_UNSIGNED_SHORT, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);

    m_Framebuffer = MakeGlFramebuffer();
    glBindFramebuffer(GL_FRAMEBUFFER, m_Framebuffer.Name());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, m_Depth.Name(), 0);
    // With no colour attachment, colour drawing and reading have to be off, or the framebuffer can
    // count as incomplete.
    glDrawBuffer(GL_NONE);
    glReadBuffer(GL_NONE);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        Log::Error("The {}x{} shadow map framebuffer is incomplete; shadows will be missing", m_Resolution,
                   m_Resolution);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void GlShadowMap::BeginDrawing() const
{
    glBindFramebuffer(GL_FRAMEBUFFER, m_Framebuffer.Name());
    glViewport(0, 0, m_Resolution, m_Resolution);
    // glClear obeys the scissor box and the depth mask, so either one left over from an earlier
    // pass could keep old depths in the map.
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
}

} // namespace Lumo::Engine
