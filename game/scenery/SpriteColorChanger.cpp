/*
 * Tweens a plain number from 0 to 1 and looks the colour up in the gradient at each value.
 * Resetting and starting run the base class's version first, then add the colour part. Reading and
 * writing both prefer the sprite, so with both references set the image is left alone.
 */
#include "game/scenery/SpriteColorChanger.h"

#include "engine/assets/Reflector.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"

namespace Lumo::Game::Scenery
{

void SpriteColorChanger::Awake()
{
    // Done before the base Awake, so the image is already known if that call resets or starts the
    // animation.
    if (m_Image.IsNull())
        m_Image = GetComponent<Engine::Image>();
    AnimatorBase::Awake();
}

void SpriteColorChanger::ResetValues()
{
    AnimatorBase::ResetValues();
    ApplyColor(m_Gradient.Evaluate(0.0f));
}

void SpriteColorChanger::StartAnimation()
{
    AnimatorBase::StartAnimation();
    // The getter is a constant 0, so a start begins at the gradient's first colour whatever is
    // showing now.
    Configure(Engine::Tweens().To([] { return 0.0f; },
                                  [this](const float i_Time) { ApplyColor(m_Gradient.Evaluate(i_Time)); },
                                  1.0f, Duration));
}

Engine::Color SpriteColorChanger::CurrentColor() const
{
    if (const Engine::MeshRenderer* const sprite = m_SpriteRenderer.Get())
    {
        // Reads the shared material, so a mere query does not ask for the sprite's own one.
        const auto material = sprite->SharedMaterial();
        return material != nullptr ? material->GetColor() : Engine::Color::White();
    }
    if (const Engine::Image* const image = m_Image.Get())
        return image->GetColor();
    return Engine::Color::White();
}

void SpriteColorChanger::ApplyColor(const Engine::Color i_Color)
{
    if (Engine::MeshRenderer* const sprite = m_SpriteRenderer.Get())
        sprite->Material()->SetColor(i_Color);
    else if (Engine::Image* const image = m_Image.Get())
        image->SetColor(i_Color);
}

void SpriteColorChanger::Reflect(Engine::Reflector& io_Reflector)
{
    AnimatorBase::Reflect(io_Reflector);
    io_Reflector.Field("m_SpriteRenderer", m_SpriteRenderer);
    io_Reflector.Field("m_Image", m_Image);
    io_Reflector.Field("m_Gradient", m_Gradient);
}

} // namespace Lumo::Game::Scenery
