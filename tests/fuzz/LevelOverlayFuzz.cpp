// Fuzz target of an outside level file (`--level-file`): each input is the level's text, loaded
// through the overlay of the repository's assets as the game loads it, then checked for being
// playable. Whatever the text, nothing may crash, leak or trip the sanitizers.

#include "app/harness/LevelFileOverlay.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/core/Log.h"
#include "game/GameTypes.h"
#include "game/managers/LevelPlayability.h"
#include "tests/RepositoryAssets.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string_view>

namespace
{
using namespace Lumo;

// The level file that each input overwrites, and the overlay built over it. Folder stays null
// until initialization succeeds.
struct Overlay
{
    std::filesystem::path LevelFile;
    std::unique_ptr<App::Sim::LevelFileOverlay> Folder;
};

// First called during initialization, before EndOverlay is registered. Exit work runs in reverse
// order, so EndOverlay still finds this object alive.
Overlay& TheOverlay()
{
    static Overlay s_Overlay;
    return s_Overlay;
}

void EndOverlay()
{
    std::error_code error;
    // Removes the whole temporary folder, not just Input.json; the error code keeps a failed
    // removal from throwing during exit.
    std::filesystem::remove_all(TheOverlay().LevelFile.parent_path(), error);
    TheOverlay().Folder.reset();
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    Engine::Log::SetEnabled(false);
    Game::RegisterGameTypes();
    std::string pattern = (std::filesystem::temp_directory_path() / "lumo-fuzz-level-XXXXXX").string();
    // mkdtemp replaces the X characters inside the string itself, so from here on pattern holds
    // the path of the real folder.
    if (mkdtemp(pattern.data()) == nullptr)
    {
        std::fprintf(stderr, "fuzz_level_overlay: cannot create a folder from %s\n", pattern.c_str());
        std::abort();
    }
    Overlay& overlay = TheOverlay();
    overlay.LevelFile = std::filesystem::path(pattern) / "Input.json";
    // Puts a file in place before the overlay is created from its path; each input later replaces
    // this content.
    std::ofstream(overlay.LevelFile) << "{}";
    std::string problem;
    std::optional<App::Sim::LevelFileOverlay> created =
        App::Sim::LevelFileOverlay::Create(Testing::RepositoryAssets(), overlay.LevelFile, problem);
    // Stopping here lets every later input use Folder without a null check.
    if (!created)
    {
        std::fprintf(stderr, "fuzz_level_overlay: %s\n", problem.c_str());
        std::abort();
    }
    overlay.Folder = std::make_unique<App::Sim::LevelFileOverlay>(std::move(*created));
    std::atexit(EndOverlay);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* i_Data, std::size_t i_Size)
{
    const std::string_view text(reinterpret_cast<const char*>(i_Data), i_Size);
    Overlay& overlay = TheOverlay();
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // load. Truncation matters when inputs shrink: 10 bytes written after 50 leave a file of 10.
    std::ofstream(overlay.LevelFile, std::ios::binary | std::ios::trunc) << text;
    // The overlay is shared by all inputs, but the database is made anew for each one.
    Engine::AssetDatabase assets(overlay.Folder->Folder());
    assets.SetLogsProblems(false);
    Engine::AssetDatabase::SetMain(&assets);
    // Text that yields no template, or a template without a root, skips the playability check.
    if (const std::shared_ptr<Engine::Template> level = assets.LoadTemplate(overlay.Folder->LevelAssetPath());
        level != nullptr && level->Root() != nullptr)
        static_cast<void>(Game::Managers::LevelPlayabilityProblems(*level->Root()));
    // The main database points at a local object, so it is cleared before that object is
    // destroyed.
    Engine::AssetDatabase::SetMain(nullptr);
    return 0;
}
