/*
 * Checks how bench timings are reduced: SpreadOf turns samples into a median, p99 and maximum,
 * BenchPhaseMicroseconds folds the sections of a frame into rows, and BenchFrameRecorder does both
 * over several frames. The phase tests share a made-up profile whose section lengths are distinct
 * powers of two. A row's total therefore reads like a bit mask of the sections in it, and Bits
 * builds the expected mask.
 */
#include "app/bench/BenchPhases.h"

#include "app/bench/BenchStatistics.h"

#include <chrono>
#include <gtest/gtest.h>
#include <numeric>
#include <vector>

namespace Lumo::App::Sim::Tests
{
namespace
{
using Engine::FrameProfile;
using Engine::FrameSection;
using namespace std::chrono_literals;

// Nearest rank takes the sample at position ceil(p * n) in sorted order and never interpolates.
// For 100 samples p99 is the 99th, so a single outlier shows in the maximum alone; for the two
// samples 2 and 4 the median is the first, 2, not 3.
TEST(BenchStatisticsTest, SpreadsAreNearestRankTimesThatWereMeasured)
{
    std::vector<double> hundred(100);
    std::iota(hundred.begin(), hundred.end(), 1.0);
    std::vector<double> thousandReversed(1000);
    // Filling through reverse iterators puts 1000 first and 1 last, so a result that relied on the
    // input order would be wrong.
    std::iota(thousandReversed.rbegin(), thousandReversed.rend(), 1.0);
    const struct
    {
        const char* Name;
        std::vector<double> Samples;
        double Median, P99, Max;
    } cases[] = {
        {"none", {}, 0.0, 0.0, 0.0},
        {"one", {7.5}, 7.5, 7.5, 7.5},
        {"two: the lower middle", {4.0, 2.0}, 2.0, 4.0, 4.0},
        {"one outlier in a hundred stays out of p99",
         []
         {
             std::vector<double> samples(100, 1.0);
             samples[42] = 500.0;
             return samples;
         }(),
         1.0, 1.0, 500.0},
        {"1..100", hundred, 50.0, 99.0, 100.0},
        {"1000..1 unsorted", thousandReversed, 500.0, 990.0, 1000.0},
    };
    for (const auto& item : cases)
    {
        SCOPED_TRACE(item.Name);
        const Spread spread = SpreadOf(item.Samples);
        EXPECT_DOUBLE_EQ(spread.Median, item.Median);
        EXPECT_DOUBLE_EQ(spread.P99, item.P99);
        EXPECT_DOUBLE_EQ(spread.Max, item.Max);
    }
}

// Section i lasts 2^i microseconds, so every row's total tells which sections it took.
FrameProfile PowersOfTwoProfile(const FrameProfile::Clock::time_point i_Start)
{
    FrameProfile profile;
    // Section i runs from boundary i to boundary i + 1, so there is one more boundary than there
    // are sections.
    profile.Boundaries.front() = i_Start;
    for (std::size_t i = 0; i < FrameProfile::SectionCount; ++i)
        profile.Boundaries[i + 1] = profile.Boundaries[i] + std::chrono::microseconds(1 << i);
    return profile;
}

double Bits(std::initializer_list<FrameSection> i_Sections)
{
    // Relies on the enum values being the section indexes: values 1 and 2 give 2 + 4 = 6.
    double sum = 0.0;
    for (const FrameSection section : i_Sections)
        sum += static_cast<double>(1 << static_cast<int>(section));
    return sum;
}

TEST(BenchPhasesTest, EverySectionLandsInOneRowAndTheRowsAddUpToTheFrame)
{
    // The start lies away from the clock's epoch, so a point in time mistaken for a duration would
    // spoil the totals.
    const std::array<double, BenchPhaseCount> rows =
        BenchPhaseMicroseconds(PowersOfTwoProfile(FrameProfile::Clock::time_point{} + 1s));
    const auto row = [&rows](const BenchPhase i_Phase) { return rows[static_cast<std::size_t>(i_Phase)]; };
    EXPECT_DOUBLE_EQ(row(BenchPhase::Physics), Bits({FrameSection::Physics}));
    EXPECT_DOUBLE_EQ(row(BenchPhase::Logic), Bits({FrameSection::Starts, FrameSection::Updates}));
    EXPECT_DOUBLE_EQ(row(BenchPhase::RoutinesAndTweens),
                     Bits({FrameSection::Routines, FrameSection::Tweens}));
    EXPECT_DOUBLE_EQ(row(BenchPhase::Animation), Bits({FrameSection::Animation}));
    EXPECT_DOUBLE_EQ(row(BenchPhase::Late), Bits({FrameSection::LateUpdates}));
    EXPECT_DOUBLE_EQ(row(BenchPhase::Other), Bits({FrameSection::Input, FrameSection::PointerEvents,
                                                   FrameSection::Render, FrameSection::EndOfFrame}));
    // The powers of two add up to 2^n - 1; three sections would give 1 + 2 + 4 = 7.
    const double frame = (1 << FrameProfile::SectionCount) - 1;
    EXPECT_DOUBLE_EQ(row(BenchPhase::Frame), frame);
    // The last row is the whole frame and is left out of the sum. A section lost or counted twice
    // would change the total.
    EXPECT_DOUBLE_EQ(std::accumulate(rows.begin(), rows.end() - 1, 0.0), frame);
}

TEST(BenchPhasesTest, TheRecorderKeepsOneSampleOfEveryRowPerFrame)
{
    BenchFrameRecorder recorder;
    EXPECT_EQ(recorder.FrameCount(), 0u);
    EXPECT_DOUBLE_EQ(recorder.SpreadOf(BenchPhase::Frame).Max, 0.0);

    // Frames of 1x, 2x and 3x the powers-of-two profile: median 2x, maximum 3x, per row.
    for (const int scale : {3, 1, 2})
    {
        // The scales come as 3, 1, 2, so the median has to come from sorted samples: the frame
        // added second is the shortest one.
        FrameProfile profile = PowersOfTwoProfile(FrameProfile::Clock::time_point{} + 1s);
        // Stretching each distance from the first boundary multiplies all sections alike. The
        // first boundary stays fixed because the later ones are measured from it.
        for (std::size_t i = 1; i < profile.Boundaries.size(); ++i)
            profile.Boundaries[i] =
                profile.Boundaries.front() + (profile.Boundaries[i] - profile.Boundaries.front()) * scale;
        recorder.Add(profile);
    }
    EXPECT_EQ(recorder.FrameCount(), 3u);
    EXPECT_DOUBLE_EQ(recorder.SpreadOf(BenchPhase::Animation).Median, 2 * Bits({FrameSection::Animation}));
    EXPECT_DOUBLE_EQ(recorder.SpreadOf(BenchPhase::Animation).Max, 3 * Bits({FrameSection::Animation}));
    EXPECT_DOUBLE_EQ(recorder.SpreadOf(BenchPhase::Frame).Median,
                     2.0 * ((1 << FrameProfile::SectionCount) - 1));
}

} // namespace
} // namespace Lumo::App::Sim::Tests
