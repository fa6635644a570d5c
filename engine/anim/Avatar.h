#pragma once
// The skeleton mapping a skin gives its character's animator: the bones that clips and masks name,
// each with its path below the animator's object, and the four limbs the IK pass can bend. A plain
// record, loaded from data and shared by every animator that wears the skin.

#include "engine/assets/EnumNames.h"

#include <cstddef>
#include <string>
#include <vector>

namespace Lumo::Engine
{

// Limb goals and hints keep these numbers in data (left foot 0 ... right hand 3).
enum class AvatarIKGoal
{
    LeftFoot = 0,
    RightFoot = 1,
    LeftHand = 2,
    RightHand = 3
};
LUMO_ENUM_NAMES(AvatarIKGoal, LeftFoot, RightFoot, LeftHand, RightHand)
// Each hint bends the limb of the goal with the same number (left knee 0 bends the left foot's leg).
enum class AvatarIKHint
{
    LeftKnee = 0,
    RightKnee = 1,
    LeftElbow = 2,
    RightElbow = 3
};
LUMO_ENUM_NAMES(AvatarIKHint, LeftKnee, RightKnee, LeftElbow, RightElbow)
inline constexpr std::size_t AvatarLimbCount = 4;

class Reflector;

struct AvatarBone
{
    std::string Name; // what clips, masks and limbs call the bone
    std::string Path; // below the animator's object, "Body/Hips/Spine"

    void Reflect(Reflector& io_Reflector);
};

// A limb by bone names: upper (thigh, upper arm), lower (shin, forearm) and end (foot, hand).
struct AvatarLimb
{
    std::string Upper;
    std::string Lower;
    std::string End;

    bool IsSet() const { return !Upper.empty() && !Lower.empty() && !End.empty(); }
    void Reflect(Reflector& io_Reflector);
};

struct Avatar
{
    std::string Name; // the asset's file name

    std::vector<AvatarBone> Bones;
    AvatarLimb LeftFoot;
    AvatarLimb RightFoot;
    AvatarLimb LeftHand;
    AvatarLimb RightHand;

    // Fields in files: Bones, LeftFoot, RightFoot, LeftHand, RightHand.
    void Reflect(Reflector& io_Reflector);
    const AvatarLimb& Limb(AvatarIKGoal i_Goal) const
    {
        switch (i_Goal)
        {
        case AvatarIKGoal::LeftFoot:
            return LeftFoot;
        case AvatarIKGoal::RightFoot:
            return RightFoot;
        case AvatarIKGoal::LeftHand:
            return LeftHand;
        case AvatarIKGoal::RightHand:
            break;
        }
        return RightHand;
    }
};

} // namespace Lumo::Engine
