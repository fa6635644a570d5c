/*
 * Checks what a bench run prints, mostly against one hand-filled report: the JSON object, the text
 * table, and the drawing and memory parts that appear once their fields are set. The JSON is
 * parsed back and compared by value, while the table is matched as text because its alignment
 * matters too. Further tests cover the rebuild figures of several levels and the reading of the
 * kernel's memory rollup, first from fixed text and then from the running process.
 */
#include "app/bench/BenchReport.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <sstream>

namespace Lumo::App::Sim::Tests
{
namespace
{
using ::testing::HasSubstr;

// The figures differ by row and column, so a swapped one is noticed: row i holds 10, 20 and 30
// times i + 1. The whole frame is the seventh row and gets 70, 140 and 210, distinct from the CPU
// figures of 60, 120 and 180.
BenchReport SampleReport()
{
    BenchReport report;
    // The quotes and the backslash must be escaped in JSON, and the raw literal keeps them
    // readable here.
    report.Level = R"(levels/"odd" name\Busiest.json)";
    report.Bot = "aim";
    report.Seed = 7;
    report.Frames = 600;
    report.Restarts = 2;
    report.PhysicsSteps = 512;
    for (std::size_t i = 0; i < BenchPhaseCount; ++i)
        report.Phases[i] = {10.0 * static_cast<double>(i + 1), 20.0 * static_cast<double>(i + 1),
                            30.0 * static_cast<double>(i + 1)};
    report.FrameCpuMicroseconds = {60.0, 120.0, 180.0};
    // Has more decimals than are printed, so that the rounding to 41.3 is tested.
    report.PeakResidentMegabytes = 41.26;
    report.Rebuilds = 5;
    report.RebuildMilliseconds = {3.5, 4.0, 4.75};
    report.RebuildFrames = 3;
    return report;
}

TEST(BenchReportTest, JsonIsOneObjectWithEveryFigure)
{
    const std::string text = FormatBenchJson(SampleReport());
    EXPECT_EQ(text.find('\n'), std::string::npos);
    // Parsing throws on malformed text, which would fail the test here.
    const nlohmann::json json = nlohmann::json::parse(text);
    EXPECT_EQ(json["level"], R"(levels/"odd" name\Busiest.json)");
    EXPECT_EQ(json["bot"], "aim");
    EXPECT_EQ(json["seed"], 7);
    EXPECT_EQ(json["frames"], 600);
    EXPECT_EQ(json["restarts"], 2);
    EXPECT_EQ(json["physicsSteps"], 512);
    // Two phases with the same key would collapse into one member and make the object smaller than
    // the phase count.
    ASSERT_EQ(json["phaseMicroseconds"].size(), BenchPhaseCount) << "phase keys must be distinct";
    for (std::size_t i = 0; i < BenchPhaseCount; ++i)
    {
        const nlohmann::json& phase =
            json["phaseMicroseconds"][std::string(BenchPhaseKey(static_cast<BenchPhase>(i)))];
        EXPECT_DOUBLE_EQ(phase["median"].get<double>(), 10.0 * static_cast<double>(i + 1));
        EXPECT_DOUBLE_EQ(phase["p99"].get<double>(), 20.0 * static_cast<double>(i + 1));
        EXPECT_DOUBLE_EQ(phase["max"].get<double>(), 30.0 * static_cast<double>(i + 1));
    }
    EXPECT_DOUBLE_EQ(json["frameCpuMicroseconds"]["median"].get<double>(), 60.0);
    EXPECT_DOUBLE_EQ(json["frameCpuMicroseconds"]["p99"].get<double>(), 120.0);
    EXPECT_DOUBLE_EQ(json["frameCpuMicroseconds"]["max"].get<double>(), 180.0);
    EXPECT_DOUBLE_EQ(json["peakResidentMegabytes"].get<double>(), 41.3);
    EXPECT_EQ(json["rebuild"]["count"], 5);
    EXPECT_DOUBLE_EQ(json["rebuild"]["medianMilliseconds"].get<double>(), 3.5);
    EXPECT_DOUBLE_EQ(json["rebuild"]["maxMilliseconds"].get<double>(), 4.75);
    EXPECT_EQ(json["rebuild"]["frames"], 3);
}

TEST(BenchReportTest, DrawnFramesAddTheirRowsAndTheFrameRateTheyAllow)
{
    BenchReport report = SampleReport();
    // A report without drawing figures must not mention them at all, so no other label or sample
    // value may contain "draw".
    EXPECT_FALSE(nlohmann::json::parse(FormatBenchJson(report)).contains("drawing"));
    EXPECT_THAT(FormatBenchText(report), ::testing::Not(HasSubstr("draw")));

    // After the size come the drawing time, its CPU time, draw calls, triangles and shadow
    // casters, each as median, p99 and maximum.
    report.Drawing =
        BenchDrawReport{{540, 960},         {9930.0, 12000.0, 15000.0},  {15000.0, 17000.0, 20000.0},
                        {80.0, 84.0, 90.0}, {14000.0, 15000.0, 16000.0}, {290.0, 300.0, 310.0}};
    const nlohmann::json json = nlohmann::json::parse(FormatBenchJson(report));
    const nlohmann::json& drawing = json["drawing"];
    EXPECT_EQ(drawing["width"], 540);
    EXPECT_EQ(drawing["height"], 960);
    EXPECT_DOUBLE_EQ(drawing["microseconds"]["median"].get<double>(), 9930.0);
    EXPECT_DOUBLE_EQ(drawing["cpuMicroseconds"]["max"].get<double>(), 20000.0);
    EXPECT_DOUBLE_EQ(drawing["drawCalls"]["p99"].get<double>(), 84.0);
    EXPECT_DOUBLE_EQ(drawing["triangles"]["median"].get<double>(), 14000.0);
    EXPECT_DOUBLE_EQ(drawing["shadowCasters"]["median"].get<double>(), 290.0);
    // The median frame (70 us) and the median drawing (9930 us) take 10 ms together.
    EXPECT_DOUBLE_EQ(drawing["framesPerSecond"].get<double>(), 100.0);
    EXPECT_EQ(json["peakResidentMegabytes"].get<double>(), 41.3) << "the figures after it stay readable";

    const std::string text = FormatBenchText(report);
    // The line breaks on both sides pin the whole line, so extra text or a shifted column would
    // fail.
    EXPECT_THAT(text, HasSubstr("\ndraw                 9930.0    12000.0    15000.0\n"));
    EXPECT_THAT(text, HasSubstr("\ndraw (cpu, all)     15000.0    17000.0    20000.0\n"));
    EXPECT_THAT(text,
                HasSubstr("drawn at 540x960: median 80 draw calls, 14000 triangles, 290 shadow casters; "
                          "100 frames per second"));
}

TEST(BenchReportTest, TextIsATableWithOneAlignedRowPerPhase)
{
    const std::string text = FormatBenchText(SampleReport());
    std::istringstream lines(text);
    std::string line;
    std::getline(lines, line);
    EXPECT_THAT(line, HasSubstr("600 played frames, restarts: 2, physics steps: 512"));
    std::getline(lines, line);
    // The line with the column names sets the width that each phase row must match.
    const std::size_t width = line.size();
    EXPECT_THAT(line, HasSubstr("median"));
    for (std::size_t i = 0; i < BenchPhaseCount; ++i)
    {
        std::getline(lines, line);
        // Searching backwards from position 0 can match at the start alone, so this tests that the
        // line begins with the label.
        EXPECT_EQ(line.rfind(BenchPhaseLabel(static_cast<BenchPhase>(i)), 0), 0u) << line;
        EXPECT_EQ(line.size(), width) << line;
    }
    EXPECT_THAT(text, HasSubstr("\nframe                  70.0      140.0      210.0\n"));
    EXPECT_THAT(text, HasSubstr("\nframe (cpu)            60.0      120.0      180.0\n"));
    EXPECT_THAT(text, HasSubstr("peak resident memory: 41.3 MB"));
    // Milliseconds are printed with two decimals, so 3.5 becomes 3.50, while the microseconds and
    // megabytes above have one.
    EXPECT_THAT(text, HasSubstr("level rebuild: median 3.50 ms, max 4.75 ms over 5 rebuilds"));
}

TEST(BenchReportTest, MemoryFiguresAppearWhenTheKernelGaveThem)
{
    BenchReport report = SampleReport();
    // Without memory figures both outputs leave the part out instead of printing zeros.
    EXPECT_FALSE(nlohmann::json::parse(FormatBenchJson(report)).contains("memoryMegabytes"));
    EXPECT_THAT(FormatBenchText(report), ::testing::Not(HasSubstr("proportional")));

    // The order is resident, proportional, private.
    report.Memory = ProcessMemory{130.0, 70.25, 62.5};
    const nlohmann::json json = nlohmann::json::parse(FormatBenchJson(report));
    EXPECT_DOUBLE_EQ(json["memoryMegabytes"]["resident"].get<double>(), 130.0);
    // 70.25 is exactly representable in binary and lies halfway between two results, so the
    // formatting rounds to the even digit and gives 70.2, not 70.3.
    EXPECT_DOUBLE_EQ(json["memoryMegabytes"]["proportional"].get<double>(), 70.2);
    EXPECT_DOUBLE_EQ(json["memoryMegabytes"]["private"].get<double>(), 62.5);
    EXPECT_EQ(json["rebuild"]["count"], 5) << "the figures after it stay readable";
    EXPECT_THAT(
        FormatBenchText(report),
        HasSubstr("memory at the end of play: resident 130.0 MB, proportional 70.2 MB, private 62.5 MB\n"));
}

TEST(BenchReportTest, RebuildTableNamesTheSlowestAndTheWorstLevel)
{
    // Each entry holds the level number, the median, p99 and maximum in milliseconds, and the
    // number of rebuilds.
    const std::vector<LevelRebuilds> levels = {
        {1, {1.25, 1.5, 2.0}, 5}, {2, {3.5, 3.9, 4.0}, 6}, {3, {1.0, 1.2, 6.5}, 5}};
    // The level number is padded to three characters, which keeps the rows of levels 1 to 999
    // aligned.
    EXPECT_EQ(FormatRebuildRow(levels[1]),
              "level   2: rebuild median 3.50 ms, max 4.00 ms over 6 rebuilds\n");
    // The medians 1.25, 3.5 and 1.0 sort to 1.0, 1.25, 3.5, so the middle one is 1.25. Level 3 has
    // the lowest median but the highest maximum, which shows that the slowest median and the worst
    // maximum are looked for separately.
    EXPECT_EQ(FormatRebuildSummary(levels), "3 levels: median of the medians 1.25 ms, slowest median 3.50 ms "
                                            "(level 2), worst max 6.50 ms (level 3)\n");
    // With no levels there is no median to take, so a plain sentence stands in for the figures.
    EXPECT_EQ(FormatRebuildSummary({}), "no level measured\n");
}

TEST(ProcessMemoryTest, RollupFiguresAreReadInMegabytesAndAnIncompleteFileGivesNone)
{
    // The values are in kB and divided by 1024: 20480 gives 20 MB and 10240 gives 10 MB. Private
    // memory is the clean and dirty parts together, 1024 + 4096 = 5120 kB, or 5 MB. The address
    // line at the top has no figure and must be passed over.
    const std::string_view rollup = "55c1da5d3000-7ffe881fa000 ---p 00000000 00:00 0   [rollup]\n"
                                    "Rss:               20480 kB\n"
                                    "Pss:               10240 kB\n"
                                    "Pss_Dirty:          2048 kB\n"
                                    "Shared_Clean:      10240 kB\n"
                                    "Private_Clean:      1024 kB\n"
                                    "Private_Dirty:      4096 kB\n";
    const std::optional<ProcessMemory> memory = ParseSmapsRollup(rollup);
    ASSERT_TRUE(memory);
    EXPECT_DOUBLE_EQ(memory->ResidentMegabytes, 20.0);
    EXPECT_DOUBLE_EQ(memory->ProportionalMegabytes, 10.0) << "Pss, not Pss_Dirty";
    EXPECT_DOUBLE_EQ(memory->PrivateMegabytes, 5.0);

    // The first text lacks Private_Dirty, the second has a word where a number belongs, and the
    // last is empty. Each gives no result at all rather than a partly filled one.
    for (const std::string_view broken :
         {std::string_view("Rss: 20480 kB\nPss: 10240 kB\nPrivate_Clean: 1 kB\n"),
          std::string_view("Rss: many kB\nPss: 1 kB\nPrivate_Clean: 1 kB\n"
                           "Private_Dirty: 1 kB\n"),
          std::string_view("")})
        EXPECT_FALSE(ParseSmapsRollup(broken)) << broken;

    // The live figures vary from run to run, so just their relations are checked: private pages
    // are part of the resident ones and cannot exceed them.
    const std::optional<ProcessMemory> own = ReadProcessMemory();
    ASSERT_TRUE(own) << "Linux offers the rollup";
    EXPECT_GT(own->ResidentMegabytes, 0.0);
    EXPECT_LE(own->PrivateMegabytes, own->ResidentMegabytes);
}

} // namespace
} // namespace Lumo::App::Sim::Tests
