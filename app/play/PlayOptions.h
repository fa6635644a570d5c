#pragma once
// The command line of `lumo play`: the level to start at, the window's size, where the player's
// data lives, the seed, dummy ads, and whether to report start-up timing. The run itself is PlayRun.

#include "framework/ads/local/LocalAdNetworkSettings.h"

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
    // The random generator's seed; a new one from the clock for every run when empty.
    std::optional<std::uint32_t> Seed;
    // A rewarded video counts as loaded (a development override of the ads configuration).
    bool DummyAds = false;
    // --ad-latency, --ad-no-fill, --ad-error, --ad-seed: the local ad network for the run.
    OrvaneSDKSlim::LocalAdNetworkChanges AdNetwork;
    // The remote configuration document the run fetches at its start (an address or a file).
    std::string RemoteConfig;
};

// The options, or the one-sentence problem with the command line.
std::variant<PlayOptions, std::string> ParsePlayArguments(std::span<const std::string_view> i_Arguments);

// The seed given, or one folded from the clock's ticks (so generated worlds differ from run to run).
std::uint32_t PlaySeed(std::optional<std::uint32_t> i_Given, std::uint64_t i_ClockTicks);

} // namespace Lumo::App::Sim
