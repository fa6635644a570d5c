#pragma once
// A colour laid over the camera's whole view, strongest at the screen's edges and fading toward its
// centre: a vignette, a slow-motion tint or a red flash when the player is hit. It writes its
// geometry into the effect list of the nearest camera up its hierarchy (so one camera can carry
// several), just beyond the near plane, so it needs no
// pass of its own and costs nothing while Strength is zero. Game code drives Strength (0..1); the
// colour's alpha is what the edge reaches at full strength, CentreShare the part of it left at the
// centre.

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/render/EffectSource.h"

namespace Lumo::Engine
{

class Reflector;

class ScreenEdgeTint final : public Component, public EffectSource
{
public:
    float Strength() const { return m_Strength; }
    void SetStrength(float i_Strength);

    const Color& TintColor() const { return m_Color; }
    float EdgeWidth() const { return m_EdgeWidth; }
    float CentreShare() const { return m_CentreShare; }

    void AppendEffects(const Camera& i_Camera, EffectDrawList& io_List) const override;
    void Reflect(Reflector& io_Reflector);

private:
    Color m_Color{1.0f, 0.0f, 0.0f, 0.5f};
    // How far in from the edges the tint fades, as a share of the screen's shorter side (0..0.5).
    float m_EdgeWidth = 0.2f;
    // The share of the edge's alpha left over the centre (0: edges only).
    float m_CentreShare = 0.0f;
    float m_Strength = 0.0f;
};

} // namespace Lumo::Engine
