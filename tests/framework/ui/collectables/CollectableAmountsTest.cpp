/*
 * Pins down the arithmetic behind flying collectables: how many icons an amount becomes, what each
 * is worth, how long to wait between them and how the number is written. The functions are called
 * directly with plain values, without a scene. The icon count is worked out first and then passed
 * to ShareOf, once for each index, as the helper below does.
 */
#include "framework/ui/collectables/CollectableAmounts.h"

#include <gtest/gtest.h>
#include <vector>

namespace OrvaneSDKSlim::Tests
{
namespace
{

using namespace CollectableAmounts;

// Returns the worth of each icon in order of departure. A count of 0 gives an empty list, not a
// list with one zero.
std::vector<std::int32_t> shares(std::int32_t i_Amount, const CollectableSendBaseData& i_Data)
{
    const std::int32_t count = SendIconCount(i_Amount, i_Data);
    std::vector<std::int32_t> result;
    for (std::int32_t i = 0; i < count; ++i)
        result.push_back(ShareOf(i_Amount, count, i));
    return result;
}

CollectableSendBaseData specific(std::int32_t i_SendAmount)
{
    CollectableSendBaseData data;
    data.IsSpecificAmount = true;
    data.SendAmount = i_SendAmount;
    return data;
}

// Here the icon count comes from the amount: the amount divided by the item cost, rounded down and
// capped at the maximum.
CollectableSendBaseData derived(std::int32_t i_ItemCost, std::int32_t i_MaxAmount)
{
    CollectableSendBaseData data;
    data.IsSpecificAmount = false;
    data.ItemCost = i_ItemCost;
    data.MaxAmount = i_MaxAmount;
    return data;
}

TEST(CollectableAmountsTest, AnAmountIsSplitOverIconsWithTheRemainderOnTheLast)
{
    // 7 / 3 gives 2 each, and the last icon takes 2 + 1 = 3. 90 / 4 gives 22 each, and the last
    // takes 22 + 2 = 24. The shares thus add up to the amount, even when 2 / 3 rounds down to 0
    // and the last icon carries everything.
    EXPECT_EQ(shares(7, specific(3)), (std::vector<std::int32_t>{2, 2, 3}));
    EXPECT_EQ(shares(90, specific(4)), (std::vector<std::int32_t>{22, 22, 22, 24}));
    EXPECT_EQ(shares(2, specific(3)), (std::vector<std::int32_t>{0, 0, 2})) << "fewer coins than icons";
    EXPECT_TRUE(shares(7, specific(0)).empty()) << "no icon, so nothing ever completes";

    // 1000 / 10 would be 100 icons, capped at 15. Each is worth 1000 / 15 = 66, which leaves 10
    // over, so the last is worth 76.
    const std::vector<std::int32_t> thousand = shares(1000, derived(10, 15));
    ASSERT_EQ(thousand.size(), 15u);
    EXPECT_EQ(thousand.front(), 66);
    EXPECT_EQ(thousand[13], 66);
    EXPECT_EQ(thousand.back(), 76);

    EXPECT_EQ(SendIconCount(7, derived(10, 15)), 0) << "the sender flies one icon of the whole amount";
    // A count of 0 is a valid argument and returns the whole amount instead of dividing by it.
    EXPECT_EQ(ShareOf(7, 0, 0), 7);
    EXPECT_EQ(SendIconCount(50, derived(0, 15)), 0) << "an item cost of 0 counts as 0";
    EXPECT_EQ(SendIconCount(40, derived(10, 15)), 4);
}

TEST(CollectableAmountsTest, ReceiveBurstsPlayAtLeastOneIconAndAtMostTheMaximum)
{
    struct Case
    {
        std::int32_t Amount, ItemCost, MaxAmount, Icons;
    };
    // Same division and cap as for sending, but never below 1: 5 / 10 rounds down to 0 and still
    // plays one icon, as does an item cost of 0.
    for (const Case& c : {Case{0, 10, 15, 1}, Case{5, 10, 15, 1}, Case{30, 10, 15, 3}, Case{1000, 10, 15, 15},
                          Case{30, 0, 15, 1}})
    {
        SCOPED_TRACE(c.Amount);
        EXPECT_EQ(ReceiveIconCount(c.Amount, c.ItemCost, c.MaxAmount), c.Icons);
    }
}

TEST(CollectableAmountsTest, BigNumbersAreAbbreviated)
{
    struct Case
    {
        std::int32_t Value;
        const char* Shown;
    };
    // Values below 10000, negative ones included, stay plain. Larger ones keep at most four
    // significant digits, rounded and without trailing zeros: 12345 is 12.345 and becomes 12.35k,
    // 123456 becomes 123.5k, and 99999 rounds up to 100k.
    for (const Case& c :
         {Case{0, "0"}, Case{-20000, "-20000"}, Case{9999, "9999"}, Case{10000, "10k"}, Case{12340, "12.34k"},
          Case{12345, "12.35k"}, Case{99999, "100k"}, Case{150000, "150k"}, Case{123456, "123.5k"},
          Case{1000000, "1M"}, Case{2500000, "2.5M"}, Case{12345678, "12.35M"}, Case{123456789, "123.5M"}})
    {
        SCOPED_TRACE(c.Value);
        EXPECT_EQ(HideBigNumber(c.Value), c.Shown);
    }
}

TEST(CollectableAmountsTest, CountsFillTheTextsOwnFormat)
{
    EXPECT_EQ(Format("+{0}", "25"), "+25");
    EXPECT_EQ(Format("{0}/{0}", "3"), "3/3");
    EXPECT_EQ(Format("none", "3"), "none");

    // The object remembers the first text it is given, because the caller's text is overwritten
    // with the result and loses its placeholder. Later calls may pass "x90" or "x0" and still fill
    // "x{0}".
    CountFormat format;
    EXPECT_EQ(format.Text("x{0}", 90, true, false), "x90");
    EXPECT_EQ(format.Text("x90", 0, true, false), "x0") << "the first text stays the format";
    EXPECT_EQ(format.Text("x0", 12340, true, true), "x12.34k");
    EXPECT_EQ(CountFormat{}.Text("x{0}", 12340, false, true), "12340")
        << "without a format: the plain number";
}

TEST(CollectableAmountsTest, ThePauseAfterEachIconFollowsTheCurve)
{
    const Lumo::Engine::FloatCurve rising = Lumo::Engine::FloatCurve::Linear(0.0f, 1.0f);
    EXPECT_FLOAT_EQ(DelayAfter(0, 4, 0.2f, rising), 0.0f);
    // The curve is read at index / count: 2 / 4 gives 0.5, times the pause of 0.2 s makes 0.1 s.
    // Index 0 therefore has no pause on a curve that starts at 0.
    EXPECT_FLOAT_EQ(DelayAfter(2, 4, 0.2f, rising), 0.1f);
    EXPECT_FLOAT_EQ(DelayAfter(3, 4, 0.2f, Lumo::Engine::FloatCurve{}), 0.2f) << "no keys: 1 everywhere";
}

} // namespace
} // namespace OrvaneSDKSlim::Tests
