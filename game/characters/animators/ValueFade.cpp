/*
 * A coroutine that writes one interpolated value per frame, then the target itself; its parameters
 * are taken by value because it resumes after the caller's arguments are gone.
 */
#include "game/characters/animators/ValueFade.h"

#include "engine/core/Time.h"
#include "engine/math/MathUtils.h"

namespace Lumo::Game::Animators
{

Engine::Routine FadeValue(const std::function<bool(float&)> i_Get, const std::function<bool(float)> i_Set,
                          const float i_Value, const float i_Time)
{
    float start = 0.0f;
    if (!i_Get(start))
        co_return;
    // Counts the current frame: with a delta of 0.1 and a time of 0.5, the first write is already
    // a fifth of the way. A time of 0 skips the loop and its division.
    float t = Engine::Time::DeltaTime();
    while (t < i_Time)
    {
        if (!i_Set(Engine::Math::Lerp(start, i_Value, t / i_Time)))
            co_return;
        co_await Engine::NextFrame();
        t += Engine::Time::DeltaTime();
    }
    i_Set(i_Value);
}

} // namespace Lumo::Game::Animators
