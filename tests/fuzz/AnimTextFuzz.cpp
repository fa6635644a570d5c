// Fuzz target of the animation text formats: each input is read as a clip, an avatar and a
// controller (and a controller that parses is compiled). Whatever the text, nothing may crash, leak
// or trip the sanitizers; a syntax error is the expected answer.

#include "engine/anim/AvatarReader.h"
#include "engine/anim/ClipLibrary.h"
#include "engine/anim/ClipReader.h"
#include "engine/anim/CompiledController.h"
#include "engine/anim/ControllerReader.h"
#include "engine/core/Log.h"

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    Lumo::Engine::Log::SetEnabled(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* i_Data, std::size_t i_Size)
{
    using namespace Lumo::Engine;
    const std::string_view text(reinterpret_cast<const char*>(i_Data), i_Size);
    AnimTextError error;
    // A controller may name the clip read from the same input, so that compiling gets past look-ups.
    ClipLibrary clips;
    if (std::optional<AnimationClip> clip = ClipReader::Parse(text, "input.clip", error))
        clips.Add("input.clip", std::make_shared<const AnimationClip>(std::move(*clip)));
    static_cast<void>(AvatarReader::Parse(text, "input.avatar", "input", error));
    if (const std::optional<AnimatorController> controller =
            ControllerReader::Parse(text, "input.controller", "input", error))
    {
        std::vector<AssetProblem> problems;
        static_cast<void>(CompiledController::Compile(*controller, clips, "input.controller", problems));
    }
    return 0;
}
