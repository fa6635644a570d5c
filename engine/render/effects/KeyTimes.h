#pragma once
// What the curve and the gradient share: finding the two keys around a time, and checking that
// key times read from a file are usable (in [0, 1] and increasing).

#include "engine/assets/Reflector.h"

#include <cstddef>
#include <fmt/format.h>
#include <span>
#include <string_view>

namespace Lumo::Engine::KeyTimes
{

// The end values outside the keys, the blend of the two neighbours between them; i_Empty with no keys.
template <typename Key, typename Value, typename Get, typename Blend>
Value Interpolate(std::span<const Key> i_Keys, float i_Time, Value i_Empty, Get i_Get, Blend i_Blend)
{
    if (i_Keys.empty())
        return i_Empty;
    if (i_Time <= i_Keys.front().Time)
        return i_Get(i_Keys.front());
    for (std::size_t i = 1; i < i_Keys.size(); ++i)
    {
        const Key& next = i_Keys[i];
        if (i_Time < next.Time)
        {
            const Key& previous = i_Keys[i - 1];
            const float span = next.Time - previous.Time;
            const float t = span > 0.0f ? (i_Time - previous.Time) / span : 1.0f;
            return i_Blend(i_Get(previous), i_Get(next), t);
        }
    }
    return i_Get(i_Keys.back());
}

template <typename Key>
void Check(std::span<const Key> i_Keys, std::string_view i_Field, Reflector& io_Reflector)
{
    for (std::size_t i = 0; i < i_Keys.size(); ++i)
    {
        const float time = i_Keys[i].Time;
        if (!(time >= 0.0f && time <= 1.0f))
        {
            io_Reflector.Fail(fmt::format("expected {}[{}].Time within [0, 1], got {}", i_Field, i, time));
            return;
        }
        if (i > 0 && time < i_Keys[i - 1].Time)
        {
            io_Reflector.Fail(fmt::format("expected {} in increasing Time order ({}[{}].Time is {} after {})",
                                          i_Field, i_Field, i, time, i_Keys[i - 1].Time));
            return;
        }
    }
}

} // namespace Lumo::Engine::KeyTimes
