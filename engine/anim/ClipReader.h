#pragma once
// Reads an animation clip from our clip text format:
//
//   # an axe swing that strikes at 0.45 s
//   length 1.2                     seconds; optional, at least the last key or event
//   loop false                     optional, false by default
//   bone RightUpperArm             the curves of one bone follow
//     rotation 0.0  -80 0 10       time, then Euler angles in degrees (x, y, z)
//     position 0.0  0 1.4 0        time, then a local position
//   event 0.45 HitCreated          time and name of an animation event
//
// Keys of one bone must be in increasing time order. Errors name the file and line.

#include "engine/anim/AnimTextReader.h"
#include "engine/anim/AnimationClip.h"

#include <optional>
#include <string>
#include <string_view>

namespace Lumo::Engine
{

class ClipReader
{
public:
    static std::optional<AnimationClip> Parse(std::string_view i_Text, std::string_view i_Source,
                                              AnimTextError& o_Error);
};

} // namespace Lumo::Engine
