#pragma once
// A self-playing colour animation: runs a sprite (a camera-facing quad in the level) or, without
// one, an interface image through a gradient over Duration, with the shared animation settings
// (easing, loops, clock, id, start time). A reset shows the gradient's first colour.

#include "engine/core/Ref.h"
#include "engine/render/effects/ColorGradient.h"
#include "game/characters/animators/AnimatorBase.h"

namespace Lumo::Engine
{
class Image;
class MeshRenderer;
class Reflector;
} // namespace Lumo::Engine

namespace Lumo::Game::Scenery
{

class SpriteColorChanger : public OrvaneSDKSlim::AnimatorBase
{
public:
    void ResetValues() override;
    void StartAnimation() override;

    // The colour shown now: the sprite's, else the image's (white with neither).
    Engine::Color CurrentColor() const;

    void Reflect(Engine::Reflector& io_Reflector);

protected:
    void Awake() override;

    // Writes the colour to the sprite's own material, else to the image.
    void ApplyColor(Engine::Color i_Color);

    Engine::Ref<Engine::MeshRenderer> m_SpriteRenderer;
    Engine::Ref<Engine::Image> m_Image;
    Engine::ColorGradient m_Gradient;
};

} // namespace Lumo::Game::Scenery
