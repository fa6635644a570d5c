/*
 * Exercises the callback sets that carry an ad's events to the game, and the error value that goes
 * with them. A reset rebuilds a set from the global listeners followed by those of one request,
 * while injecting merges another set in or replaces with it. The tests log or count each call, so
 * order and duplicates both show.
 */
#include "framework/ads/AdCallbackSets.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace OrvaneSDKSlim::Tests
{
namespace
{

TEST(AdCallbackSetsTest, AResetTakesTheGlobalListenersThenTheRequestsAndKeepsThePlacementForNone)
{
    std::vector<std::string> heard;
    RewardVideoEvents global;
    // The address of the log serves as the listener's key.
    global.CloseEvent.Add(&heard, [&](const std::string& i_Placement, bool i_Success)
                          { heard.push_back("global " + i_Placement + (i_Success ? " +" : " -")); });
    RewardVideoEvents request;
    request.ResetCallbacks(
        global, [&](const std::string&) { heard.emplace_back("success"); }, {},
        [&](const std::string& i_Placement, bool) { heard.push_back("request " + i_Placement); }, {},
        "RV_Revive");
    request.OnSuccess();
    request.OnClosed(true);
    EXPECT_EQ(heard, (std::vector<std::string>{"success", "global RV_Revive +", "request RV_Revive"}));

    heard.clear();
    // No callbacks of its own and "None" as placement: only the global listener is left, and it
    // still hears RV_Revive from the reset before.
    request.ResetCallbacks(global, {}, {}, {}, {}, "None");
    request.OnSuccess();
    request.OnClosed(false);
    EXPECT_EQ(heard, (std::vector<std::string>{"global RV_Revive -"}))
        << "the previous request's callbacks are gone";
}

TEST(AdCallbackSetsTest, InjectingAppendsOrReplacesEachCallback)
{
    int opened = 0;
    int shown = 0;
    InterstitialEvents first;
    first.OpenEvent.Add(&opened, [&](const std::string&) { ++opened; });
    InterstitialEvents second;
    second.ShownEvent.Add(&shown, [&](const std::string&) { ++shown; });

    InterstitialEvents combined;
    combined.InjectCallBacks(first, true);
    combined.InjectCallBacks(second, true);
    combined.OnOpened();
    combined.OnShownSuccess();
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(shown, 1);

    // With false the set is replaced as a whole, including the callbacks that are empty in the
    // source.
    combined.InjectCallBacks(second, false);
    combined.OnOpened();
    combined.OnShownSuccess();
    EXPECT_EQ(opened, 1) << "replaced by the second set's empty open callback";
    EXPECT_EQ(shown, 2);
    // The one shown listener becomes two, so a single event lifts the count from 2 to 4.
    combined.InjectCallBacks(combined, true); // appending a set to itself doubles it
    combined.OnShownSuccess();
    EXPECT_EQ(shown, 4);
}

TEST(AdCallbackSetsTest, ErrorsParseTheirCodeAndPrintCodeAndDescription)
{
    // The whole text has to be a number that fits an int: "12abc" gives 0 and not 12, and
    // 99999999999 is too large and gives 0 as well.
    const struct
    {
        const char* Code;
        int Parsed;
    } cases[] = {{"204", 204}, {"-1", -1}, {"12abc", 0}, {"", 0}, {"99999999999", 0}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.Code);
        const IAdNetworkError error(std::string_view(c.Code), "unit");
        EXPECT_EQ(error.getCode(), c.Parsed);
        EXPECT_EQ(error.getErrorCode(), c.Parsed);
    }
    EXPECT_EQ(IAdNetworkError(100, "banner-unit").ToString(), "100 : banner-unit");
}

} // namespace
} // namespace OrvaneSDKSlim::Tests
