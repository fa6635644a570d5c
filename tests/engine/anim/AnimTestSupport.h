#pragma once
// Builders shared by the animation tests: clips and controllers from our text formats (so that
// each test reads like the data designers write), and the signed yaw of a bone.

#include "engine/anim/ClipLibrary.h"
#include "engine/anim/ClipReader.h"
#include "engine/anim/CompiledController.h"
#include "engine/anim/ControllerReader.h"
#include "engine/core/Transform.h"
#include "engine/math/Rotation.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Lumo::Engine::Tests
{

inline std::shared_ptr<const AnimationClip> ClipFromText(std::string_view i_Text)
{
    AnimTextError error;
    std::optional<AnimationClip> clip = ClipReader::Parse(i_Text, "test.clip", error);
    EXPECT_TRUE(clip.has_value()) << error.ToString();
    return clip ? std::make_shared<const AnimationClip>(std::move(*clip)) : nullptr;
}

inline std::shared_ptr<const CompiledController> ControllerFromText(std::string_view i_Text,
                                                                    const ClipLibrary& i_Clips)
{
    AnimTextError error;
    std::optional<AnimatorController> controller =
        ControllerReader::Parse(i_Text, "test.controller", "test", error);
    EXPECT_TRUE(controller.has_value()) << error.ToString();
    if (!controller)
        return nullptr;
    std::vector<AssetProblem> problems;
    std::shared_ptr<const CompiledController> compiled =
        CompiledController::Compile(*controller, i_Clips, "test.controller", problems);
    for (const AssetProblem& problem : problems)
        ADD_FAILURE() << problem.ToString();
    return compiled;
}

// Yaw of a transform's local rotation in degrees, signed (a turn of +z toward +x is positive).
inline float LocalYaw(const Transform& i_Transform)
{
    return Math::SignedAngle(Math::Forward, i_Transform.LocalRotation() * Math::Forward, Math::Up);
}

} // namespace Lumo::Engine::Tests
