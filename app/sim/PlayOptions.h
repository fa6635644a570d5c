#pragma once
// The command line of `lumo play`: the level to start at, the window's size, where the player's
// data lives, and whether to report start-up timing. The run itself is PlayRun.

#include <cstdint>
#include <filesystem>
#include <glm/vec2.hpp>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace Lumo::App::Sim
{

struct PlayOptions
{
    std::filesystem::path AssetsFolder = "assets";
    std::optional<std::int32_t> Level;
    // The window's size in screen coordinates.
    glm::ivec2 Size{540, 960};
    // Where the preferences store lives; the player's own data folder when empty.
    std::optional<std::filesystem::path> DataFolder;
    bool Verbose = false;
};

// The options, or the one-sentence problem with the command line.
std::variant<PlayOptions, std::string> ParsePlayArguments(std::span<const std::string_view> i_Arguments);

} // namespace Lumo::App::Sim
