#pragma once
// A timeline of tweens and callbacks played as one tween: Append places a tween after everything so
// far, Join runs it alongside the previous item, Insert puts it at a time; intervals and callbacks
// fill the gaps. The sequence owns what it holds. Build it completely before its first step (and
// before nesting it in another sequence): later additions are refused with an error.
//
// Callbacks run when play crosses their time, in timeline order; a nested tween reads its start
// value when the timeline first reaches it.

#include "engine/tween/Tween.h"

#include <cstdint>
#include <functional>

namespace Lumo::Engine
{

class Sequence : public Tween
{
public:
    Sequence() = default;

    Sequence& Append(Tween i_Tween);
    Sequence& Join(Tween i_Tween);
    Sequence& Insert(float i_Time, Tween i_Tween);
    Sequence& AppendInterval(float i_Seconds);
    Sequence& AppendCallback(std::function<void()> i_Callback);
    Sequence& InsertCallback(float i_Time, std::function<void()> i_Callback);

private:
    friend class TweenManager;
    Sequence(TweenManager* i_Manager, std::uint32_t i_Index, std::uint32_t i_Generation)
        : Tween(i_Manager, i_Index, i_Generation)
    {
    }
};

} // namespace Lumo::Engine
