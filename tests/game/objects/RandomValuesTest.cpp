/*
 * Checks the small range and chance records by drawing from them, reading their text and editing
 * clones. The draw test seeds the engine's shared random state first, so its sequence does not
 * depend on what ran before. The text form serves twice: as a subject of its own, and as the way
 * the clone test sees both bounds of a range at once.
 */
#include "engine/core/Random.h"
#include "game/objects/ChanceValue.h"
#include "game/objects/RangeIntValue.h"
#include "game/objects/RangeValue.h"

#include <gtest/gtest.h>
#include <set>

namespace Lumo::Game::Testing
{
namespace
{

using Objects::ChanceValue;
using Objects::RangeIntValue;
using Objects::RangeValue;

// Both bounds come up and nothing outside them does; a single value or crossed bounds still answer
// a number between the bounds.
TEST(RangeIntValueTest, DrawsEveryWholeNumberOfTheRangeBoundsIncluded)
{
    Engine::Random::InitState(11);
    struct Case
    {
        RangeIntValue Range;
        std::set<std::int32_t> Expected;
    };
    const Case cases[] = {{RangeIntValue(2, 4), {2, 3, 4}},
                          {RangeIntValue(5), {5}},
                          {RangeIntValue(-1, 1), {-1, 0, 1}},
                          {RangeIntValue(4, 2), {2, 3, 4}},
                          {RangeIntValue(), {0}}};
    for (const Case& c : cases)
    {
        std::set<std::int32_t> seen;
        // Comparing the set of 300 draws checks both directions: a number that never comes up and
        // a number outside the bounds each make the sets differ. With three equally likely numbers
        // the chance of missing one is about 3 * (2/3)^300, practically zero.
        for (int draw = 0; draw < 300; ++draw)
            seen.insert(c.Range.Value());
        EXPECT_EQ(seen, c.Expected) << c.Range.ToString();
    }
}

TEST(RandomValuesTest, TextsNameTheBounds)
{
    struct Case
    {
        std::string Text;
        std::string Expected;
    };
    // The one-argument form sets both bounds, so -3 reads min = -3 max = -3. Whole floats print
    // without a decimal point.
    const Case cases[] = {
        {RangeValue(2.0f, 4.0f).ToString(), "RangeValue min = 2 max = 4"},
        {RangeValue(0.25f, 1.5f).ToString(), "RangeValue min = 0.25 max = 1.5"},
        {RangeValue(-3.0f).ToString(), "RangeValue min = -3 max = -3"},
        {RangeIntValue(2, 4).ToString(), "RangeIntValue min = 2 max = 4"},
        {RangeIntValue(-7).ToString(), "RangeIntValue min = -7 max = -7"},
        {RangeIntValue().ToString(), "RangeIntValue min = 0 max = 0"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.Text, c.Expected);
}

// A clone is a separate record: changing it leaves the original as it was.
TEST(RandomValuesTest, ClonesAreIndependentCopies)
{
    const RangeValue range(1.0f, 2.0f);
    RangeValue rangeCopy = range.Clone();
    rangeCopy.Max = 9.0f;
    EXPECT_EQ(range.ToString(), "RangeValue min = 1 max = 2");
    EXPECT_EQ(rangeCopy.ToString(), "RangeValue min = 1 max = 9");

    const RangeIntValue count(3, 5);
    RangeIntValue countCopy = count.Clone();
    countCopy.Min = 0;
    EXPECT_EQ(count.ToString(), "RangeIntValue min = 3 max = 5");
    EXPECT_EQ(countCopy.ToString(), "RangeIntValue min = 0 max = 5");

    const ChanceValue chance(0.25f);
    ChanceValue chanceCopy = chance.Clone();
    chanceCopy.Chance = 1.0f;
    EXPECT_FLOAT_EQ(chance.Chance, 0.25f);
    EXPECT_FLOAT_EQ(chanceCopy.Chance, 1.0f);
}

} // namespace
} // namespace Lumo::Game::Testing
