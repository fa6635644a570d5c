#pragma once
// Mixed into components that draw effects in the world (particle systems, lines, text placed in the
// scene). The renderer gathers the enabled ones on active objects of the scene each frame and asks
// each, per camera whose culling mask holds its object's layer, to append its camera-facing
// geometry; the transparent pass then draws the list.

namespace Lumo::Engine
{

class Camera;
class EffectDrawList;

class EffectSource
{
public:
    virtual ~EffectSource() = default;

    virtual void AppendEffects(const Camera& i_Camera, EffectDrawList& io_List) const = 0;

protected:
    EffectSource() = default;
    EffectSource(const EffectSource&) = default;
    EffectSource& operator=(const EffectSource&) = default;
};

} // namespace Lumo::Engine
