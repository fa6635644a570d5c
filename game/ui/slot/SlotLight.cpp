/*
 * Blinks an image through one endless routine, started on enable. The routine alternates a random
 * hold with a fade, and hold() scales the first of these by TimeScale. It ends when the image is
 * gone.
 */
#include "game/ui/slot/SlotLight.h"

#include "engine/assets/Reflector.h"
#include "engine/core/Random.h"
#include "engine/tween/ColorTweens.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "game/ui/slot/SlotRandom.h"

namespace Lumo::Game::UI
{

namespace
{

void setAlpha(Engine::Image& io_Image, const float i_Alpha)
{
    Engine::Color color = io_Image.GetColor();
    color.a = i_Alpha;
    io_Image.SetColor(color);
}

} // namespace

void SlotLight::RangeData::Reflect(Engine::Reflector& io_Reflector)
{
    io_Reflector.Field("m_Min", m_Min);
    io_Reflector.Field("m_Max", m_Max);
}

void SlotLight::Reflect(Engine::Reflector& io_Reflector)
{
    io_Reflector.Field("TimeScale", TimeScale);
    io_Reflector.Field("m_Image", m_Image);
    io_Reflector.Field("m_DelayToShow", m_DelayToShow);
    io_Reflector.Field("m_TimeShow", m_TimeShow);
    io_Reflector.Field("m_TimeFade", m_TimeFade);
}

void SlotLight::OnEnable()
{
    StartRoutine(blink());
}

// The default range of 0.2 to 0.6 seconds becomes 0.6 to 1.8 at TimeScale 3. Fades are not scaled.
float SlotLight::hold(const RangeData& i_Range) const
{
    // A look only, so the game's stream does not move.
    return Engine::Random::PresentationRange(i_Range.m_Min, i_Range.m_Max) * TimeScale;
}

Engine::Routine SlotLight::blink()
{
    if (m_Image.Get() == nullptr)
        co_return;
    // A random first state keeps several bulbs from all starting alike.
    bool on = SlotRandomValue() <= 0.5f;
    setAlpha(*m_Image.Get(), on ? 1.0f : 0.0f);
    for (;;)
    {
        co_await Engine::WaitForSeconds(hold(on ? m_TimeShow : m_DelayToShow));
        // Looked up again because the image may have gone during the hold.
        Engine::Image* const image = m_Image.Get();
        if (image == nullptr)
            co_return;
        on = !on;
        Engine::TweenAlpha(*image, on ? 1.0f : 0.0f, m_TimeFade)
            .SetEase(Engine::Ease::Linear)
            .SetTarget(*image);
        // Waits out the fade, so the next hold is counted from the full on or off look.
        co_await Engine::WaitForSeconds(m_TimeFade);
    }
}

} // namespace Lumo::Game::UI
