#pragma once
// The command line of `lumo shot`: which level, which moment, what to play up to it and where the
// picture goes. The run itself is ShotRun.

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

struct ShotOptions
{
    // A moment at which the first level has been built and runs.
    static constexpr double DefaultMoment = 1.5;

    std::filesystem::path AssetsFolder = "assets";
    std::optional<std::int32_t> Level;
    // Play this level template (from outside the assets folder) as every level.
    std::optional<std::filesystem::path> LevelFile;
    // Seconds of the run's clock (frames times the frame time, as `sim --seconds`).
    double At = DefaultMoment;
    std::optional<std::filesystem::path> Script;
    glm::ivec2 Size{540, 960};
    std::filesystem::path Out;
    float FrameTime = 1.0f / 60.0f;
    std::string Bot; // plays on the way when set
    // A rewarded video counts as loaded (a development override of the ads configuration).
    bool DummyAds = false;
    // The preferences store to play on (progress, coins, skins); a fresh temporary folder when empty.
    std::optional<std::filesystem::path> DataFolder;
    // A menu screen to picture, by its registered class name: the welcome screen keeps the level
    // waiting; any other screen is opened over the running level at the moment.
    std::string Screen;

    // The frames that bring the run to At (rounded up).
    std::int64_t FrameCount() const;
};

// The bots that can play a run.
std::span<const std::string_view> AvailableBots();

// The options, or the one-sentence problem with the command line.
std::variant<ShotOptions, std::string> ParseShotArguments(std::span<const std::string_view> i_Arguments);

} // namespace Lumo::App::Sim
