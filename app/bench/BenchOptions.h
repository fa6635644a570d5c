#pragma once
// The command line of `lumo bench`: which level to play (a level number, a range of them or a level file),
// for how many played frames, with which bot and seed, how many level rebuilds to time, whether every played
// frame is also drawn off-screen, and the output.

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

struct BenchOptions
{
    static constexpr std::int64_t DefaultFrames = 600;
    static constexpr std::int32_t DefaultRebuilds = 5;

    std::filesystem::path AssetsFolder = "assets";
    std::optional<std::int32_t> Level;
    std::optional<std::filesystem::path> LevelFile;
    // Every level of a range, one bench each, for a table of their rebuilds.
    struct LevelRange
    {
        std::int32_t First = 1;
        std::int32_t Last = 1;
    };
    std::optional<LevelRange> Levels;
    std::int64_t Frames = DefaultFrames; // played frames measured
    std::string Bot = "aim";
    std::uint32_t Seed = 1;
    std::int32_t Rebuilds = DefaultRebuilds; // level rebuilds timed, at least
    std::optional<glm::ivec2> RenderSize;    // draw every played frame off-screen at this size
    bool Json = false;
    // A rewarded video counts as loaded (a development override of the ads configuration).
    bool DummyAds = false;
};

// The options, or the one-sentence problem with the command line.
std::variant<BenchOptions, std::string> ParseBenchArguments(std::span<const std::string_view> i_Arguments);

} // namespace Lumo::App::Sim
