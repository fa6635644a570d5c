#pragma once
// Reads an avatar from our avatar text format:
//
//   bone Hips          Body/Hips                     name, then path below the animator's object
//   bone LeftUpperArm  Body/Hips/Spine/LeftUpperArm
//   limb LeftHand      LeftUpperArm LeftLowerArm LeftHand     goal, then upper, lower and end bone
//
// Limb goals are LeftFoot, RightFoot, LeftHand and RightHand; limb bones must be declared bones.
// Errors name the file and line.

#include "engine/anim/AnimTextReader.h"
#include "engine/anim/Avatar.h"

#include <optional>
#include <string>
#include <string_view>

namespace Lumo::Engine
{

class AvatarReader
{
public:
    static std::optional<Avatar> Parse(std::string_view i_Text, std::string_view i_Source, std::string i_Name,
                                       AnimTextError& o_Error);
};

} // namespace Lumo::Engine
