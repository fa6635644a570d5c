/*
 * Checks that a frame clock reports the seconds since the previous BeginFrame, or its nominal
 * frame time when there is no earlier frame to measure from.
 */
#include "engine/platform/desktop/FrameClock.h"

#include <chrono>
#include <gtest/gtest.h>

namespace Lumo::Engine::Tests
{
namespace
{

using namespace std::chrono_literals;

TEST(FrameClockTest, MeasuresFramesAndStartsAfreshAfterAPause)
{
    FrameClock clock(0.02f);
    const FrameClock::Clock::time_point start{};
    EXPECT_FLOAT_EQ(clock.BeginFrame(start + 5s), 0.02f);
    EXPECT_NEAR(clock.BeginFrame(start + 5s + 33ms), 0.033f, 1e-6f);
    EXPECT_NEAR(clock.BeginFrame(start + 5s + 40ms), 0.007f, 1e-6f);
    EXPECT_FLOAT_EQ(clock.BeginFrame(start + 5s + 40ms), 0.0f);
    // The next frame comes 54.96 s later, yet it must report the nominal 0.02.
    clock.Pause();
    EXPECT_FLOAT_EQ(clock.BeginFrame(start + 60s), 0.02f);
    EXPECT_NEAR(clock.BeginFrame(start + 60s + 10ms), 0.010f, 1e-6f);
}

} // namespace
} // namespace Lumo::Engine::Tests
