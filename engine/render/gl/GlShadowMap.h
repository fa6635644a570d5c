#pragma once
// The depth texture a directional light's shadow is drawn into, with a framebuffer to draw it
// through. Sampled with hardware depth comparison and bilinear filtering, so each lookup is
// already a 2x2 percentage-closer filter. Sixteen bits of depth are plenty for the few dozen
// units a fitted map spans, and half the memory a look-up walks through.

#include "engine/render/gl/GlObject.h"

namespace Lumo::Engine
{

class GlShadowMap
{
public:
    explicit GlShadowMap(int i_Resolution);

    int Resolution() const { return m_Resolution; }
    GLuint Texture() const { return m_Depth.Name(); }
    // Binds the map's framebuffer and viewport and clears its depth.
    void BeginDrawing() const;

private:
    int m_Resolution;
    GlTexture m_Depth;
    GlFramebuffer m_Framebuffer;
};

} // namespace Lumo::Engine
