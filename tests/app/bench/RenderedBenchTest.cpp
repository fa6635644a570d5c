#include "app/bench/RenderedBench.h"

#include "engine/platform/desktop/GlWindow.h"
#include "engine/render/Screen.h"
#include "tests/RepositoryAssets.h"
#include "tests/engine/platform/KeptGlDriver.h"

#include <gtest/gtest.h>
#include <string>
#include <string_view>

namespace Lumo::App::Sim::Tests
{
namespace
{

// The bench plays and draws the first level; each played frame is drawn once, and what it drew
// is counted.
TEST(RenderedBenchTest, DrawsEveryPlayedFrameAndRestoresTheScreen)
{
    // The driver must outlive the bench's window for the leak check.
    if (std::string problem; !Engine::Tests::KeepGlDriverLoaded(problem))
        GTEST_SKIP() << "no off-screen OpenGL here: " << problem;

    BenchOptions options;
    options.AssetsFolder = Lumo::Testing::RepositoryAssets();
    options.Level = 1;
    options.Frames = 40;
    options.Rebuilds = 1;
    options.RenderSize = glm::ivec2(180, 320);
    const glm::ivec2 screenBefore(Engine::Screen::Width(), Engine::Screen::Height());

    const BenchRunResult result = RunRenderedBench(options);
    ASSERT_TRUE(result.Succeeded) << result.Problem;
    EXPECT_EQ(glm::ivec2(Engine::Screen::Width(), Engine::Screen::Height()), screenBefore);
    const BenchReport& report = result.Report;
    EXPECT_EQ(report.Frames, 40);
    ASSERT_TRUE(report.Drawing);
    const BenchDrawReport& drawing = *report.Drawing;
    EXPECT_EQ(drawing.Size, glm::ivec2(180, 320));
    EXPECT_GT(drawing.Microseconds.Median, 0.0);
    EXPECT_LE(drawing.Microseconds.Median, drawing.Microseconds.Max);
    // The street, its buildings, the player and the enemies are on screen, under the sun.
    EXPECT_GT(drawing.DrawCalls.Median, 10.0);
    EXPECT_GT(drawing.Triangles.Median, 1000.0);
    EXPECT_GT(drawing.ShadowCasters.Median, 0.0);

    options.RenderSize.reset();
    const BenchRunResult plain = RunRenderedBench(options);
    ASSERT_TRUE(plain.Succeeded) << plain.Problem;
    EXPECT_FALSE(plain.Report.Drawing);
}

} // namespace
} // namespace Lumo::App::Sim::Tests
