#include "engine/render/effects/ScreenEdgeTint.h"

#include "engine/assets/Reflector.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/EffectDrawList.h"

#include <algorithm>
#include <array>

namespace Lumo::Engine
{

namespace
{
// How far beyond the near plane the tint lies, as a multiple of the near distance: in front of
// everything the camera draws, yet never clipped.
constexpr float k_NearMultiple = 1.5f;
} // namespace

void ScreenEdgeTint::SetStrength(const float i_Strength)
{
    m_Strength = std::clamp(i_Strength, 0.0f, 1.0f);
}

void ScreenEdgeTint::AppendEffects(const Camera& i_Camera, EffectDrawList& io_List) const
{
    if (m_Strength <= 0.0f || m_Color.a <= 0.0f || !IsActiveAndEnabled())
        return;
    // Only over the view of its own camera: the nearest one up its hierarchy.
    if (GetGameObject().GetComponentInParent<Camera>() != &i_Camera)
        return;
    const float distance = i_Camera.NearClipPlane() * k_NearMultiple;
    const float aspect = std::max(i_Camera.Aspect(), 1e-3f);
    // The fade's width in viewport units, the same number of pixels across and down.
    const float edge = std::clamp(m_EdgeWidth, 0.0f, 0.5f);
    const float insetX = aspect >= 1.0f ? edge / aspect : edge;
    const float insetY = aspect >= 1.0f ? edge : edge * aspect;
    const auto corner = [&](const float i_X, const float i_Y, const float i_Alpha)
    {
        EffectVertex vertex;
        vertex.Position = i_Camera.ViewportToWorldPoint(glm::vec3(i_X, i_Y, distance));
        vertex.Tint = Color(m_Color.r, m_Color.g, m_Color.b, m_Color.a * m_Strength * i_Alpha);
        return vertex;
    };
    const float inner = std::clamp(m_CentreShare, 0.0f, 1.0f);
    // Outer and inner rims, corner by corner around the screen.
    const std::array<EffectVertex, 4> outer = {corner(0.0f, 0.0f, 1.0f), corner(1.0f, 0.0f, 1.0f),
                                               corner(1.0f, 1.0f, 1.0f), corner(0.0f, 1.0f, 1.0f)};
    const std::array<EffectVertex, 4> rim = {
        corner(insetX, insetY, inner), corner(1.0f - insetX, insetY, inner),
        corner(1.0f - insetX, 1.0f - insetY, inner), corner(insetX, 1.0f - insetY, inner)};
    for (std::size_t side = 0; side < 4; ++side)
    {
        const std::size_t next = (side + 1) % 4;
        io_List.AddQuad(outer[side], outer[next], rim[next], rim[side], EffectTexture::White,
                        EffectBlend::Alpha);
    }
    if (inner > 0.0f)
        io_List.AddQuad(rim[0], rim[1], rim[2], rim[3], EffectTexture::White, EffectBlend::Alpha);
}

void ScreenEdgeTint::Reflect(Reflector& io_Reflector)
{
    io_Reflector.Field("m_Color", m_Color);
    io_Reflector.Field("m_EdgeWidth", m_EdgeWidth);
    io_Reflector.Field("m_CentreShare", m_CentreShare);
}

} // namespace Lumo::Engine
