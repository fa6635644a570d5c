/*
 * Builds an Avatar from text made of "bone" and "limb" entries. Parse steps the reader from entry
 * to entry and hands each to ReadBone or ReadLimb, which either add to the avatar or report
 * through the reader's Fail. Limbs refer to bones by name, so a bone must be declared before the
 * limb that uses it.
 */
#include "engine/anim/AvatarReader.h"

#include "engine/anim/AnimTextReader.h"

#include <algorithm>
#include <array>
#include <fmt/format.h>

namespace Lumo::Engine
{

namespace
{

// Returns a pointer into io_Avatar, so the caller fills the limb in place, or null for an unknown
// name. Names must match exactly, including case.
AvatarLimb* FindLimb(Avatar& io_Avatar, std::string_view i_Goal)
{
    const std::array<std::pair<std::string_view, AvatarLimb*>, AvatarLimbCount> limbs = {{
        {"LeftFoot", &io_Avatar.LeftFoot},
        {"RightFoot", &io_Avatar.RightFoot},
        {"LeftHand", &io_Avatar.LeftHand},
        {"RightHand", &io_Avatar.RightHand},
    }};
    const auto found = std::find_if(limbs.begin(), limbs.end(),
                                    [i_Goal](const auto& i_Limb) { return i_Limb.first == i_Goal; });
    return found == limbs.end() ? nullptr : found->second;
}

bool HasBone(const Avatar& i_Avatar, std::string_view i_Name)
{
    return std::any_of(i_Avatar.Bones.begin(), i_Avatar.Bones.end(),
                       [i_Name](const AvatarBone& i_Bone) { return i_Bone.Name == i_Name; });
}

void ReadBone(AnimTextReader& io_Reader, Avatar& io_Avatar)
{
    if (!io_Reader.ExpectArguments(2))
        return;
    // Names must be unique because limbs look bones up by name; paths are not compared.
    if (HasBone(io_Avatar, io_Reader.Argument(0)))
    {
        io_Reader.Fail(fmt::format("bone '{}' is declared twice", io_Reader.Argument(0)));
        return;
    }
    io_Avatar.Bones.push_back({std::string(io_Reader.Argument(0)), std::string(io_Reader.Argument(1))});
}

void ReadLimb(AnimTextReader& io_Reader, Avatar& io_Avatar)
{
    if (!io_Reader.ExpectArguments(4))
        return;
    AvatarLimb* limb = FindLimb(io_Avatar, io_Reader.Argument(0));
    if (limb == nullptr)
    {
        io_Reader.Fail(fmt::format("unknown limb '{}' (expected LeftFoot, RightFoot, LeftHand or RightHand)",
                                   io_Reader.Argument(0)));
        return;
    }
    // A limb counts as declared once all three of its bone names are filled in.
    if (limb->IsSet())
    {
        io_Reader.Fail(fmt::format("limb '{}' is declared twice", io_Reader.Argument(0)));
        return;
    }
    // Argument 0 is the limb's name, 1 to 3 are its upper, lower and end bones. All three are
    // checked before the limb is assigned, so a bad entry leaves it unset.
    for (std::size_t i = 1; i <= 3; ++i)
    {
        if (!HasBone(io_Avatar, io_Reader.Argument(i)))
        {
            io_Reader.Fail(fmt::format("limb '{}': '{}' is not a bone declared above", io_Reader.Argument(0),
                                       io_Reader.Argument(i)));
            return;
        }
    }
    *limb = {std::string(io_Reader.Argument(1)), std::string(io_Reader.Argument(2)),
             std::string(io_Reader.Argument(3))};
}

} // namespace

std::optional<Avatar> AvatarReader::Parse(std::string_view i_Text, std::string_view i_Source,
                                          std::string i_Name, AnimTextError& o_Error)
{
    AnimTextReader reader(i_Text, i_Source);
    Avatar avatar;
    avatar.Name = std::move(i_Name);
    while (reader.Next())
    {
        if (reader.Keyword() == "bone")
            ReadBone(reader, avatar);
        else if (reader.Keyword() == "limb")
            ReadLimb(reader, avatar);
        else
            reader.Fail(fmt::format("unknown keyword '{}' (expected bone or limb)", reader.Keyword()));
    }
    // o_Error is written only on failure, and the partly filled avatar is then dropped.
    if (reader.Failed())
    {
        o_Error = reader.Error();
        return std::nullopt;
    }
    return avatar;
}

} // namespace Lumo::Engine
