#include "game/ui/DynamicCanvasScaler.h"
#include "game/ui/ResolutionLookup.h"

#include <gtest/gtest.h>

namespace Lumo::Game::UI::Tests
{
namespace
{

struct MatchCase
{
    float Aspect;
    float MinAspect;
    float MaxAspect;
    float MaxAspectIpad;
    float Match;
};

// 0 at and below the narrow limit, 0.5 at the design ratio, 1 at and above the tablet limit,
// straight lines in between; equal narrow and design limits give 0 up to the design ratio.
TEST(DynamicCanvasScalerTest, MatchFollowsTheScreenShape)
{
    const MatchCase cases[] = {
        {0.40f, 0.45f, 0.5625f, 0.75f, 0.0f},     {0.45f, 0.45f, 0.5625f, 0.75f, 0.0f},
        {0.50625f, 0.45f, 0.5625f, 0.75f, 0.25f}, {0.5625f, 0.45f, 0.5625f, 0.75f, 0.5f},
        {0.65625f, 0.45f, 0.5625f, 0.75f, 0.75f}, {0.75f, 0.45f, 0.5625f, 0.75f, 1.0f},
        {1.8f, 0.45f, 0.5625f, 0.75f, 1.0f},      {0.3f, 0.5625f, 0.5625f, 0.75f, 0.0f},
        {0.5625f, 0.5625f, 0.5625f, 0.75f, 0.0f},
    };
    for (const MatchCase& c : cases)
        EXPECT_NEAR(DynamicCanvasScaler::MatchFor(c.Aspect, c.MinAspect, c.MaxAspect, c.MaxAspectIpad),
                    c.Match, 1e-5f)
            << c.Aspect << " in [" << c.MinAspect << ", " << c.MaxAspect << ", " << c.MaxAspectIpad << "]";
}

OrvaneSDKSlim::ResolutionsData Resolutions()
{
    OrvaneSDKSlim::ResolutionsData data;
    data.m_ResolutionDatas = {{"Full HD landscape", 1920, 1080, 480.0f},
                              {"Full HD", 1080, 1920, 420.0f},
                              {"iPad", 1536, 2048, 264.0f}};
    return data;
}

// Either orientation matches; the first matching entry in list order wins; no match is none.
TEST(ResolutionLookupTest, FindsTheFirstEntryInEitherOrientation)
{
    const OrvaneSDKSlim::ResolutionsData data = Resolutions();
    const OrvaneSDKSlim::ResolutionData* const fullHd = GetResolutionData(data, 1080, 1920);
    ASSERT_NE(fullHd, nullptr);
    EXPECT_EQ(fullHd->Name, "Full HD landscape");
    const OrvaneSDKSlim::ResolutionData* const ipad = GetResolutionData(data, 2048, 1536);
    ASSERT_NE(ipad, nullptr);
    EXPECT_EQ(ipad->ToString(), "iPad 1536, 2048, 264");
    EXPECT_EQ(GetResolutionData(data, 1080, 2340), nullptr);
    EXPECT_EQ(GetResolutionData(OrvaneSDKSlim::ResolutionsData{}, 1080, 1920), nullptr);
}

} // namespace
} // namespace Lumo::Game::UI::Tests
