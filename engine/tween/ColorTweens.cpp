/*
 * Supplies the capture and apply steps that let the tween manager drive a ColorTarget. Each
 * factory hands the manager a track, the owner handle and the target; capture reads the start
 * value from the target, and apply writes the blended value back.
 */
#include "engine/tween/ColorTweens.h"

#include "engine/tween/ColorTarget.h"
#include "engine/tween/TweenRecord.h"

namespace Lumo::Engine
{

namespace
{
ColorTarget& Subject(const TweenRecord& i_Record)
{
    // The cast relies on the record's pointer having started as a ColorTarget*, which is what both
    // factories pass.
    return *static_cast<ColorTarget*>(i_Record.Subject);
}

glm::vec4 Blend(const TweenRecord& i_Record, float i_Cycles, float i_Eased)
{
    // Nothing is clamped, and whole cycles add up: from 0 to 0.2 with 1 cycle and 0.5 eased gives
    // 0.3.
    return i_Record.From + (i_Record.To - i_Record.From) * (i_Cycles + i_Eased);
}

void CaptureColor(TweenRecord& io_Record)
{
    io_Record.From = Subject(io_Record).GetColor().ToVec4();
    // A relative end becomes absolute here, so Blend needs no special case.
    if (io_Record.Relative)
        io_Record.To += io_Record.From;
}

void ApplyColor(TweenRecord& io_Record, float i_Cycles, float i_Eased)
{
    Subject(io_Record).SetColor(Color(Blend(io_Record, i_Cycles, i_Eased)));
}

void CaptureAlpha(TweenRecord& io_Record)
{
    // Alpha tweens use only the x lane.
    io_Record.From.x = Subject(io_Record).GetColor().a;
    if (io_Record.Relative)
        io_Record.To.x += io_Record.From.x;
}

void ApplyAlpha(TweenRecord& io_Record, float i_Cycles, float i_Eased)
{
    ColorTarget& target = Subject(io_Record);
    target.SetColor(target.GetColor().WithAlpha(Blend(io_Record, i_Cycles, i_Eased).x));
}

constexpr TweenTrack ColorTrack{TweenProperty::Color, CaptureColor, ApplyColor};
constexpr TweenTrack AlphaTrack{TweenProperty::Alpha, CaptureAlpha, ApplyAlpha};
} // namespace

Tween TweenColor(ColorTarget& io_Target, const Color& i_To, float i_Duration, TweenManager& io_Manager)
{
    return io_Manager.Create(ColorTrack, io_Target.ColorOwner(), &io_Target, i_To.ToVec4(), glm::vec4(0.0f),
                             i_Duration);
}

Tween TweenAlpha(ColorTarget& io_Target, float i_To, float i_Duration, TweenManager& io_Manager)
{
    return io_Manager.Create(AlphaTrack, io_Target.ColorOwner(), &io_Target,
                             glm::vec4(i_To, 0.0f, 0.0f, 0.0f), glm::vec4(0.0f), i_Duration);
}

} // namespace Lumo::Engine
