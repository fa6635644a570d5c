/*
 * Checks the seeded generator through its global state: replay from a seed, the separation of
 * presentation draws from the game's stream, and the bounds of each kind of range. Each test that
 * depends on a sequence calls InitState first, since earlier draws would otherwise shift the
 * results.
 */
#include "engine/core/Random.h"

#include <gtest/gtest.h>
#include <set>
#include <vector>

namespace Lumo::Engine::Tests
{
namespace
{

TEST(RandomTest, SameSeedReplaysTheSameSequence)
{
    Random::InitState(42);
    std::vector<std::uint32_t> first;
    for (int i = 0; i < 16; ++i)
        first.push_back(Random::NextUInt());
    Random::InitState(42);
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(Random::NextUInt(), first[static_cast<std::size_t>(i)]);
    Random::InitState(43);
    EXPECT_NE(Random::NextUInt(), first.front());
}

// Presentation draws replay with the seed too, but never move the game's stream.
TEST(RandomTest, PresentationDrawsLeaveTheGameStreamWhereItWas)
{
    Random::InitState(42);
    const std::uint32_t untouched = Random::NextUInt();
    Random::InitState(42);
    std::vector<float> presentation;
    for (int i = 0; i < 16; ++i)
    {
        presentation.push_back(Random::PresentationRange(0.45f, 0.65f));
        ASSERT_GE(presentation.back(), 0.45f);
        ASSERT_LE(presentation.back(), 0.65f);
    }
    EXPECT_EQ(Random::NextUInt(), untouched);
    // More than one distinct value is required because a constant would pass the bounds and replay
    // checks.
    EXPECT_GT(std::set<float>(presentation.begin(), presentation.end()).size(), 1u);
    Random::InitState(42);
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(Random::PresentationRange(0.45f, 0.65f), presentation[static_cast<std::size_t>(i)]);
}

TEST(RandomTest, RangesStayInsideTheirBoundsAndReachTheirEnds)
{
    Random::InitState(7);
    std::set<int> exclusive;
    std::set<int> inclusive;
    // The fixed seed makes the outcome repeatable, and 20000 draws over five or six integers are
    // ample to reach both ends.
    for (int i = 0; i < 20000; ++i)
    {
        const float value = Random::Value();
        ASSERT_GE(value, 0.0f);
        ASSERT_LE(value, 1.0f);
        const float ranged = Random::Range(-2.0f, 3.0f);
        ASSERT_GE(ranged, -2.0f);
        ASSERT_LE(ranged, 3.0f);
        exclusive.insert(Random::Range(-2, 3));
        inclusive.insert(Random::RangeInclusive(-2, 3));
    }
    EXPECT_EQ(exclusive, (std::set<int>{-2, -1, 0, 1, 2})) << "int ranges leave out the maximum";
    EXPECT_EQ(inclusive, (std::set<int>{-2, -1, 0, 1, 2, 3}));
}

TEST(RandomTest, DegenerateRangesAnswerTheMinimum)
{
    struct Case
    {
        int Min, Max;
    };
    // An empty or reversed range answers its first argument, so {5, 4} gives 5 and {-1, -3} gives
    // -1.
    for (const Case c : {Case{5, 5}, Case{5, 4}, Case{-1, -3}})
        EXPECT_EQ(Random::Range(c.Min, c.Max), c.Min) << c.Min << ".." << c.Max;
    EXPECT_EQ(Random::RangeInclusive(4, 4), 4);
    EXPECT_FLOAT_EQ(Random::Range(2.5f, 2.5f), 2.5f);
    // The span here is 2^32 - 1, which does not fit in an int.
    EXPECT_EQ(Random::Range(std::numeric_limits<int>::min(), std::numeric_limits<int>::max()) <
                  std::numeric_limits<int>::max(),
              true)
        << "the widest range does not overflow";
}

} // namespace
} // namespace Lumo::Engine::Tests
