#include "app/sim/SimRun.h"
#include "tests/RepositoryAssets.h"

#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace Lumo::App::Sim::Tests
{
namespace
{

// The shipped example: with every ad type on, the level that ends is followed by a paced
// interstitial after its countdown, and the script closes it by pressing its close button.
TEST(AdPanelsRunTest, AScriptClosesTheInterstitialWithItsButton)
{
    const std::filesystem::path& root = Lumo::Testing::RepositoryRoot();
    SimOptions options;
    options.AssetsFolder = Lumo::Testing::RepositoryAssets();
    options.Script = root / "tools/sim-scripts/close-interstitial.json";
    options.RemoteConfig = (root / "tools/remote-configs/ads-everywhere.json").string();
    options.Seconds = 14.0;
    std::vector<std::string> ads;
    const SimRunResult run = RunSim(options,
                                    [&ads](const SimTraceLine& i_Line)
                                    {
                                        if (i_Line.Kind == SimTraceKind::Ad)
                                            ads.push_back(i_Line.Name + " " + i_Line.Detail);
                                    });
    ASSERT_TRUE(run.Succeeded) << run.Problem;
    const auto at = [&](const std::string& i_Line) { return std::find(ads.begin(), ads.end(), i_Line); };
    ASSERT_NE(at("shown interstitial"), ads.end());
    ASSERT_NE(at("close interstitial"), ads.end());
    EXPECT_LT(at("shown interstitial"), at("close interstitial"));
    EXPECT_NE(at("banner shown"), ads.end());
}

} // namespace
} // namespace Lumo::App::Sim::Tests
