#include "engine/platform/desktop/FramePacer.h"

#include <chrono>
#include <gtest/gtest.h>

namespace Lumo::Engine::Tests
{
namespace
{

using namespace std::chrono_literals;

TEST(FramePacerTest, WaitsOntoASteadyGridAndMovesTheGridAfterALateFrame)
{
    FramePacer pacer(50.0); // 20 ms
    ASSERT_EQ(pacer.Period(), std::chrono::milliseconds(20));
    const FramePacer::Clock::time_point start{};
    struct Step
    {
        std::chrono::milliseconds PresentedAt;
        std::chrono::milliseconds ExpectedWait;
    };
    const Step steps[] = {
        {0ms, 0ms},   // the first frame starts the grid: the next begins at 20
        {5ms, 15ms},  // early: wait to 20; the next begins at 40
        {26ms, 14ms}, // began at 20 and ran 6 ms: wait to 40; next at 60
        {75ms, 0ms},  // late for 60: no wait, and no short frames to catch up; next at 95
        {80ms, 15ms}, // wait to 95; next at 115
        {115ms, 0ms}, // exactly on time needs no wait either; next at 135
        {120ms, 15ms},
    };
    for (const Step& step : steps)
        EXPECT_EQ(pacer.WaitAfterFrame(start + step.PresentedAt), step.ExpectedWait)
            << "presented at " << step.PresentedAt.count() << " ms";
    pacer.Reset();
    EXPECT_EQ(pacer.WaitAfterFrame(start + 500ms), 0ms);
    EXPECT_EQ(pacer.WaitAfterFrame(start + 501ms), 19ms);
}

} // namespace
} // namespace Lumo::Engine::Tests
