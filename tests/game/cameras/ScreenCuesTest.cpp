#include "game/cameras/ScreenCues.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/effects/ScreenEdgeTint.h"

#include <gtest/gtest.h>

namespace Lumo::Game::Testing
{
namespace
{

using Cameras::PlayerHitFlash;
using Cameras::SlowMotionCue;

// The slow-motion cue is nothing at normal speed and full from its scale down, eased in between, so
// a ramping time scale eases it in and out.
TEST(ScreenCuesTest, TheSlowMotionCueFollowsTheTimeScale)
{
    struct Case
    {
        float TimeScale;
        float Strength;
    };
    const Case cases[] = {{1.0f, 0.0f}, {1.5f, 0.0f}, {0.625f, 0.5f}, {0.25f, 1.0f}, {0.0f, 1.0f}};
    for (const Case& c : cases)
        EXPECT_NEAR(SlowMotionCue::StrengthAt(c.TimeScale, 0.25f), c.Strength, 1e-5f) << c.TimeScale;
    EXPECT_LT(SlowMotionCue::StrengthAt(0.9f, 0.25f), (1.0f - 0.9f) / 0.75f) << "eased in, not linear";

    Engine::Engine engine;
    Engine::GameObject& object = engine.GetScene().CreateGameObject("Cue");
    auto& tint = object.AddComponent<Engine::ScreenEdgeTint>();
    auto& cue = object.AddComponent<SlowMotionCue>();
    cue.Tint = &tint;
    Engine::Time::SetTimeScale(0.25f);
    engine.RunFrames(1, 0.02f);
    EXPECT_FLOAT_EQ(tint.Strength(), 1.0f);
    Engine::Time::SetTimeScale(1.0f);
    engine.RunFrames(1, 0.02f);
    EXPECT_FLOAT_EQ(tint.Strength(), 0.0f);
}

// A hit flashes the edges at full strength and fades to nothing on real time.
TEST(ScreenCuesTest, TheHitFlashFadesOnRealTime)
{
    Engine::Engine engine;
    Engine::GameObject& object = engine.GetScene().CreateGameObject("Flash");
    auto& tint = object.AddComponent<Engine::ScreenEdgeTint>();
    auto& flash = object.AddComponent<PlayerHitFlash>();
    flash.Tint = &tint;
    flash.FadeSeconds = 0.4f;
    engine.RunFrames(1, 0.02f);
    flash.Flash();
    EXPECT_FLOAT_EQ(tint.Strength(), 1.0f);
    Engine::Time::SetTimeScale(0.25f); // slow motion does not stretch it
    engine.RunFrames(10, 0.02f);
    EXPECT_GT(tint.Strength(), 0.0f);
    EXPECT_LT(tint.Strength(), 0.5f);
    engine.RunFrames(10, 0.02f);
    EXPECT_FLOAT_EQ(tint.Strength(), 0.0f);
    Engine::Time::SetTimeScale(1.0f);
}

} // namespace
} // namespace Lumo::Game::Testing
