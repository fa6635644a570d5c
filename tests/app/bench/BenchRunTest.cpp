/*
 * Plays levels through RunBench and checks the report or the problem that comes back. The fixture
 * points the options at the repository's assets and offers a temporary folder for level text, so a
 * test picks its level, frame count and rebuild count and then runs the bench. Successful runs are
 * judged by exact counts and by how the timings relate to each other, because the timings
 * themselves differ from machine to machine. Runs that must fail are judged by a telling part of
 * the problem text.
 */
#include "app/bench/BenchRun.h"

#include "engine/core/GameObject.h"
#include "framework/ui/buttons/ExtendedButton.h"
#include "tests/RepositoryAssets.h"
#include "tests/TemporaryFolder.h"

#include <filesystem>
#include <fstream>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <optional>

namespace Lumo::App::Sim::Tests
{
namespace
{

using Lumo::Testing::RepositoryAssets;
using ::testing::HasSubstr;

// The player wakes one gun enemy a few steps ahead: the aim bot wins within a second of game
// time, so a short run sees the level end and get rebuilt several times.
constexpr std::string_view DuelLevel = R"({
  "name": "Duel",
  "components": [{"type": "LevelObject", "fields": {"m_Path": "Path"}}],
  "children": [
    {"name": "Ground", "children": [{"template": "templates/scenery/GroundStreet.json", "name": "Street", "position": [0, 0, 15]}]},
    {"name": "Path", "components": [{"type": "Path", "fields": {"m_PathPoints": ["#p0", "#p1"]}}],
     "children": [
       {"name": "Point 0", "id": "p0", "components": [{"type": "PathPoint", "fields": {"IsControlPoint": true}}]},
       {"name": "Point 1", "id": "p1", "position": [0, 0, 3],
        "components": [{"type": "PathPoint", "fields": {"IsControlPoint": true, "m_Enemies": ["#e1"]}}]}]},
    {"template": "templates/characters/Player.json", "name": "Player", "position": [0, 0, -1]},
    {"template": "templates/characters/GunEnemy.json", "name": "Enemy 1", "id": "e1", "position": [0, 0, 8], "rotation": [0, 180, 0]},
    {"name": "Wake", "position": [0, 0, 0.5], "components": [
      {"type": "ActivateEnemyTrigger", "fields": {"m_Characters": ["#e1"]}},
      {"type": "BoxCollider", "fields": {"IsTrigger": true, "Size": [12, 3, 1], "Center": [0, 1.5, 0]}}]}
  ]
})";

// The level object and its path are present, so what the run is left to complain about is the
// player.
constexpr std::string_view LevelWithoutPlayer = R"({
  "name": "Empty",
  "components": [{"type": "LevelObject", "fields": {"m_Path": "Path"}}],
  "children": [{"name": "Path", "components": [{"type": "Path"}]}]
})";

// Googletest builds a new fixture for each test, so options set in one test do not reach the next.
class BenchRunTest : public ::testing::Test
{
protected:
    BenchRunTest() { m_Options.AssetsFolder = RepositoryAssets(); }

    // The stream is a temporary that closes at the end of its statement, so the text is on disk
    // before the path is returned and the bench opens it.
    std::filesystem::path WriteLevel(const std::string& i_Name, const std::string_view i_Text) const
    {
        const std::filesystem::path path = m_Folder.Path() / i_Name;
        std::ofstream(path, std::ios::binary) << i_Text;
        return path;
    }

    Lumo::Testing::TemporaryFolder m_Folder{"lumo-benchrun"};
    BenchOptions m_Options;
};

TEST_F(BenchRunTest, MeasuresExactlyThePlayedFramesAcrossRestartsAndTimesTheRebuilds)
{
    m_Options.LevelFile = WriteLevel("Duel.json", DuelLevel);
    m_Options.Frames = 240;
    // This is a floor, not an exact count: two restarts during play leave four rebuilds to make
    // afterwards, while eight restarts would be reported as eight.
    m_Options.Rebuilds = 6;
    int taps = 0;
    // The listener list is shared by all extended buttons, so the address of the local counter
    // serves as the key under which this listener is added and later removed.
    OrvaneSDKSlim::ExtendedButton::ClickListeners.Add(&taps,
                                                      [&taps](const OrvaneSDKSlim::ExtendedButton& i_Button)
                                                      {
                                                          // Clicks on other buttons reach the same listener,
                                                          // and counting them would break the comparison with
                                                          // the restarts.
                                                          if (i_Button.GetGameObject().Name() == "TapToStart")
                                                              ++taps;
                                                      });
    const BenchRunResult result = RunBench(m_Options);
    // The listener refers to a local variable, so it has to go before the test can end. It is
    // removed ahead of the first ASSERT, which returns at once on failure and would leave the
    // listener behind.
    OrvaneSDKSlim::ExtendedButton::ClickListeners.RemoveAll(&taps);
    ASSERT_TRUE(result.Succeeded) << result.Problem;
    const BenchReport& report = result.Report;
    EXPECT_EQ(report.Level, m_Options.LevelFile->string());
    EXPECT_EQ(report.Frames, 240);
    EXPECT_GE(report.Restarts, 1) << "the bot should win the duel well within 240 frames";
    // The level and every restart during play were started with the welcome screen's tap.
    EXPECT_EQ(taps, report.Restarts + 1);
    EXPECT_GT(report.PhysicsSteps, 0u);

    // Every phase of a frame is part of it, so no phase can have a longer worst frame.
    const Spread& frame = report.Phases[static_cast<std::size_t>(BenchPhase::Frame)];
    EXPECT_GT(frame.Median, 0.0);
    EXPECT_LE(frame.Median, frame.P99);
    EXPECT_LE(frame.P99, frame.Max);
    // The bound stops one short of BenchPhaseCount, so the phase with the last index is not
    // compared.
    for (std::size_t i = 0; i + 1 < BenchPhaseCount; ++i)
        EXPECT_LE(report.Phases[i].Max, frame.Max) << BenchPhaseLabel(static_cast<BenchPhase>(i));
    EXPECT_GT(report.Phases[static_cast<std::size_t>(BenchPhase::Physics)].Max, 0.0);
    EXPECT_GT(report.FrameCpuMicroseconds.Max, 0.0);
    EXPECT_GT(report.Phases[static_cast<std::size_t>(BenchPhase::Animation)].Max, 0.0);

    // Restarts during play count as rebuilds; the rest were made after the played frames.
    EXPECT_EQ(report.Rebuilds, std::max(6, report.Restarts));
    EXPECT_GT(report.RebuildMilliseconds.Median, 0.0);
    EXPECT_LE(report.RebuildMilliseconds.Median, report.RebuildMilliseconds.Max);
    // The teardown frame, the frame that builds the level and the new level's first frame.
    EXPECT_GE(report.RebuildFrames, 3);
    EXPECT_GT(report.PeakResidentMegabytes, 1.0);
}

TEST_F(BenchRunTest, TheBusiestCaseLevelOfTheBenchPlays)
{
    m_Options.LevelFile = Lumo::Testing::RepositoryRoot() / "bench/levels/Busiest.json";
    m_Options.Frames = 30;
    m_Options.Rebuilds = 1;
    const BenchRunResult result = RunBench(m_Options);
    ASSERT_TRUE(result.Succeeded) << result.Problem;
    EXPECT_EQ(result.Report.Frames, 30);
    // Restarts count as rebuilds too, so exactly one also means that the level restarted at most
    // once in these 30 frames.
    EXPECT_EQ(result.Report.Rebuilds, 1);
}

TEST_F(BenchRunTest, ALevelThatCannotBePlayedIsReportedInOneSentence)
{
    // An empty optional means that the option is not given: the first two cases name a level file,
    // the third a level number with a folder that was never created.
    const struct
    {
        std::optional<std::filesystem::path> LevelFile;
        std::optional<std::int32_t> Level;
        std::filesystem::path Assets;
        std::string Problem;
    } cases[] = {
        {WriteLevel("Empty.json", LevelWithoutPlayer), {}, RepositoryAssets(), "has no player character"},
        {m_Folder.Path() / "Missing.json", {}, RepositoryAssets(), "Missing.json"},
        {{}, 1, m_Folder.Path() / "no-assets", "there is no assets folder"},
    };
    for (const auto& item : cases)
    {
        // The options object is shared by the cases, so all three inputs are set each time.
        // Otherwise the third case would still carry the level file of the second.
        m_Options.LevelFile = item.LevelFile;
        m_Options.Level = item.Level;
        m_Options.AssetsFolder = item.Assets;
        m_Options.Frames = 10;
        const BenchRunResult result = RunBench(m_Options);
        EXPECT_FALSE(result.Succeeded) << item.Problem;
        EXPECT_THAT(result.Problem, HasSubstr(item.Problem));
    }
}

} // namespace
} // namespace Lumo::App::Sim::Tests
