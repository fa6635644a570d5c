#pragma once
// The local pose of the bones a controller animates, one entry per bone of its bone table, and the
// blend of two such poses. Layers, cross-fades and blend states all mix whole poses this way.

#include "engine/math/Rotation.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <span>

namespace Lumo::Engine
{

struct BonePose
{
    glm::vec3 Position{0.0f};
    glm::quat Rotation{1.0f, 0.0f, 0.0f, 0.0f};
};

// io_Bone becomes the blend from itself toward i_Toward by i_Weight (0 keeps it, 1 takes i_Toward).
inline void BlendBone(BonePose& io_Bone, const BonePose& i_Toward, float i_Weight)
{
    io_Bone.Position += (i_Toward.Position - io_Bone.Position) * i_Weight;
    io_Bone.Rotation = Math::Slerp(io_Bone.Rotation, i_Toward.Rotation, i_Weight);
}

inline void BlendPose(std::span<BonePose> io_Pose, std::span<const BonePose> i_Toward, float i_Weight)
{
    if (i_Weight <= 0.0f)
        return;
    if (i_Weight >= 1.0f)
    {
        for (std::size_t i = 0; i < io_Pose.size(); ++i)
            io_Pose[i] = i_Toward[i];
        return;
    }
    for (std::size_t i = 0; i < io_Pose.size(); ++i)
        BlendBone(io_Pose[i], i_Toward[i], i_Weight);
}

} // namespace Lumo::Engine
