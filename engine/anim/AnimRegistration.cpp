/*
 * Loads animation clips, avatars and animator controllers from files and registers those loaders,
 * with the animation components, under the names the asset system looks up. Each loader picks a
 * format by the file's extension, parses the text or reads the record, and turns a parse error
 * into a failure on the load context, answering null. Controllers go one step further: the clips
 * their states name are loaded through the asset database first, because compiling needs them at
 * hand. The loaders share no state of their own; what they need arrives in the context.
 */
#include "engine/anim/AnimRegistration.h"

#include "engine/anim/AimIK.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AvatarReader.h"
#include "engine/anim/ClipLibrary.h"
#include "engine/anim/ClipReader.h"
#include "engine/anim/CompiledController.h"
#include "engine/anim/ControllerReader.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/assets/AssetKinds.h"
#include "engine/assets/AssetLoaders.h"
#include "engine/assets/ComponentRegistry.h"

#include <algorithm>
#include <filesystem>
#include <fmt/format.h>
#include <string_view>

namespace Lumo::Engine
{
namespace
{

// Keeps the dot and the case: "anim/clips/run.clip" gives ".clip", while "run.CLIP" gives ".CLIP"
// and matches none of the loaders' comparisons.
std::string Extension(const AssetLoadContext& i_Context)
{
    return std::filesystem::path(i_Context.AssetPath()).extension().string();
}

// Only the last extension is dropped, so "hero.v2.avatar" gives "hero.v2".
std::string Stem(const AssetLoadContext& i_Context)
{
    return std::filesystem::path(i_Context.AssetPath()).stem().string();
}

void Report(AssetLoadContext& io_Context, const AnimTextError& i_Error)
{
    io_Context.Fail(fmt::format("line {}", i_Error.Line), i_Error.Message);
}

// Whether a text file holds anything but blank lines and comments: an empty file is a mistake (a
// file saved before it was written), even where every line of the format is optional.
bool HasContent(std::string_view i_Text)
{
    std::size_t start = 0;
    while (start < i_Text.size())
    {
        // The last line may lack a newline; find() then gives npos, which min() turns into the end
        // of the text.
        const std::size_t end = std::min(i_Text.find('\n', start), i_Text.size());
        const std::string_view line = i_Text.substr(start, end - start);
        // Counting '\r' as blank keeps an empty line with Windows line endings from passing for
        // content.
        const std::size_t first = line.find_first_not_of(" \t\r");
        if (first != std::string_view::npos && line[first] != '#')
            return true;
        // May step one past the end of the text, which the loop condition catches before substr()
        // could throw.
        start = end + 1;
    }
    return false;
}

std::shared_ptr<AnimationClip> LoadClip(AssetLoadContext& io_Context)
{
    if (Extension(io_Context) != ".clip")
    {
        io_Context.Fail("$", "expected an animation clip: a .clip file");
        return nullptr;
    }
    const std::optional<std::string> text = io_Context.ReadText();
    if (!text)
        return nullptr;
    AnimTextError error;
    std::optional<AnimationClip> clip = ClipReader::Parse(*text, io_Context.AssetPath(), error);
    if (!clip)
    {
        Report(io_Context, error);
        return nullptr;
    }
    // Checked after parsing, so a malformed line is still reported with its line number; what
    // arrives here empty is a file that parsed without a single statement.
    if (!HasContent(*text))
    {
        io_Context.Fail("$", "expected a clip (its length, keys or events), but the file is empty");
        return nullptr;
    }
    return std::make_shared<AnimationClip>(std::move(*clip));
}

// An avatar without bones animates nothing: an empty file is a mistake, not an avatar.
std::shared_ptr<Avatar> RefuseEmpty(AssetLoadContext& io_Context, std::shared_ptr<Avatar> i_Avatar)
{
    if (!i_Avatar->Bones.empty())
        return i_Avatar;
    io_Context.Fail("$", "expected at least one bone: the avatar is empty");
    return nullptr;
}

std::shared_ptr<Avatar> LoadAvatar(AssetLoadContext& io_Context)
{
    const std::string extension = Extension(io_Context);
    if (extension == ".json")
    {
        auto avatar = std::make_shared<Avatar>();
        if (!io_Context.ReadRecord(*avatar))
            return nullptr;
        // Assigned after the record is read, so the file name wins over any name the record
        // carried: "hero.json" becomes "hero". The .avatar branch hands the same stem to its
        // parser.
        avatar->Name = Stem(io_Context);
        return RefuseEmpty(io_Context, std::move(avatar));
    }
    if (extension != ".avatar")
    {
        io_Context.Fail("$", "expected an avatar: an .avatar file, or a .json file of its fields");
        return nullptr;
    }
    const std::optional<std::string> text = io_Context.ReadText();
    if (!text)
        return nullptr;
    AnimTextError error;
    std::optional<Avatar> avatar =
        AvatarReader::Parse(*text, io_Context.AssetPath(), Stem(io_Context), error);
    if (!avatar)
    {
        Report(io_Context, error);
        return nullptr;
    }
    return RefuseEmpty(io_Context, std::make_shared<Avatar>(std::move(*avatar)));
}

// Gives the controller as written in the file, not yet playable; LoadController compiles it. An
// empty result means the load has to stop.
std::optional<AnimatorController> ReadController(AssetLoadContext& io_Context)
{
    const std::string extension = Extension(io_Context);
    if (extension == ".json")
    {
        AnimatorController controller;
        if (!io_Context.ReadRecord(controller))
            return std::nullopt;
        controller.Name = Stem(io_Context);
        return controller;
    }
    if (extension != ".controller")
    {
        io_Context.Fail("$",
                        "expected an animator controller: a .controller file, or a .json file of its fields");
        return std::nullopt;
    }
    const std::optional<std::string> text = io_Context.ReadText();
    if (!text)
        return std::nullopt;
    AnimTextError error;
    std::optional<AnimatorController> controller =
        ControllerReader::Parse(*text, io_Context.AssetPath(), Stem(io_Context), error);
    // No early return is needed: after a parse error the optional is empty and is itself the
    // failure answer.
    if (!controller)
        Report(io_Context, error);
    return controller;
}

std::shared_ptr<CompiledController> LoadController(AssetLoadContext& io_Context)
{
    const std::optional<AnimatorController> controller = ReadController(io_Context);
    if (!controller)
        return nullptr;
    // The clips it names, by asset path; one that cannot be loaded is reported by its own load,
    // and the compile below says which field named it.
    ClipLibrary clips;
    // A clip shared by several states is loaded and added once. One that failed to load is not in
    // the library, so the next state naming it asks the database again.
    const auto addClip = [&](const std::string& i_Path)
    {
        if (i_Path.empty() || clips.Find(i_Path))
            return;
        if (std::shared_ptr<AnimationClip> clip = io_Context.Database().Load<AnimationClip>(i_Path))
            clips.Add(i_Path, std::move(clip));
    };
    // A state can name a clip directly, through its blend motions, or both, so both are gathered;
    // the library has to be filled before Compile() reads it.
    for (const AnimatorLayer& layer : controller->Layers)
    {
        for (const AnimatorState& state : layer.States)
        {
            addClip(state.Clip);
            for (const AnimatorBlendMotion& motion : state.BlendMotions)
                addClip(motion.Clip);
        }
    }
    std::vector<AssetProblem> problems;
    std::shared_ptr<const CompiledController> compiled =
        CompiledController::Compile(*controller, clips, io_Context.AssetPath(), problems);
    // Every problem is passed on, so one load can report several faulty fields at once.
    for (const AssetProblem& problem : problems)
        io_Context.Fail(problem.JsonPath, problem.Message);
    // Compiled controllers have no mutable state; the asset system's references are untyped.
    return std::const_pointer_cast<CompiledController>(compiled);
}

} // namespace

void RegisterAnimationComponents()
{
    ComponentRegistry::Register<Animator>("Animator");
    ComponentRegistry::Register<AimIK>("AimIK");
    AssetLoaders::Register<AnimationClip>("clip", LoadClip);
    AssetLoaders::Register<Avatar>("avatar", LoadAvatar);
    // Registered under the compiled type, here and in AssetKinds below, since that is what
    // LoadController returns; the plain AnimatorController never becomes an asset.
    AssetLoaders::Register<CompiledController>("controller", LoadController);
    AssetKinds::Register<AnimationClip>("anim/clips/");
    AssetKinds::Register<Avatar>("anim/avatars/");
    AssetKinds::Register<CompiledController>("anim/controllers/");
}

} // namespace Lumo::Engine
