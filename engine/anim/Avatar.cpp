/*
 * Passes an avatar's bone list and its four limbs to a Reflector, each limb as three bone names.
 * The avatar's Name is not among the fields, since it comes from the asset's file name.
 */
#include "engine/anim/Avatar.h"

#include "engine/assets/Reflector.h"

namespace Lumo::Engine
{

void AvatarBone::Reflect(Reflector& io_Reflector)
{
    io_Reflector.Field("Name", Name);
    io_Reflector.Field("Path", Path);
}

void AvatarLimb::Reflect(Reflector& io_Reflector)
{
    io_Reflector.Field("Upper", Upper);
    io_Reflector.Field("Lower", Lower);
    io_Reflector.Field("End", End);
}

void Avatar::Reflect(Reflector& io_Reflector)
{
    io_Reflector.Field("Bones", Bones);
    io_Reflector.Field("LeftFoot", LeftFoot);
    io_Reflector.Field("RightFoot", RightFoot);
    io_Reflector.Field("LeftHand", LeftHand);
    io_Reflector.Field("RightHand", RightHand);
}

} // namespace Lumo::Engine
