/*
 * Checks that running the engine's frame loop also advances the tweens of a manager joined to it
 * by InstallTweenPhase. One test starts a move from a component's Update and expects progress
 * within that same frame. The other changes the global time scale and compares a scaled tween with
 * one on the unscaled clock.
 */
#include "engine/tween/TweenPhase.h"

#include "TweenTestSupport.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/tween/TransformTweens.h"

namespace Lumo::Engine::Tests
{
namespace
{

// Starts a move from its per-frame call in the frame it is told to, as game components do.
class Starter final : public Component
{
public:
    TweenManager* Manager = nullptr;
    bool StartNow = false;
    Tween Started;

protected:
    void Update() override
    {
        if (!StartNow)
            return;
        StartNow = false;
        Started = TweenLocalPosition(GetTransform(), {1, 0, 0}, 1.0f, *Manager).SetEase(Ease::Linear);
    }
};

class TweenPhaseTest : public TweenFixture
{
protected:
    TweenPhaseTest() { InstallTweenPhase(m_Engine, m_Tweens); }
    // The time scale is global, so it goes back to 1 here even when a failed assertion ends a test
    // early.
    ~TweenPhaseTest() override { Time::SetTimeScale(1.0f); }

    Engine m_Engine;
    Starter& m_Starter = m_Engine.GetScene().CreateGameObject("Starter").AddComponent<Starter>();
};

TEST_F(TweenPhaseTest, ATweenStartedInAFramesUpdateTakesItsFirstStepInThatFrame)
{
    m_Starter.Manager = &m_Tweens;
    m_Engine.Frame(0.25f);
    m_Starter.StartNow = true;
    m_Engine.Frame(0.25f);
    // A quarter second of a one-second linear move to 1 gives 0.25. If tweens ran before Update, x
    // would still be 0.
    EXPECT_FLOAT_EQ(m_Starter.GetTransform().LocalPosition().x, 0.25f);
    m_Engine.RunFrames(3, 0.25f);
    EXPECT_EQ(m_Starter.GetTransform().LocalPosition().x, 1.0f);
    EXPECT_FALSE(m_Starter.Started.IsActive());
}

TEST_F(TweenPhaseTest, TheFrameLoopFeedsScaledAndRealTimeToTheirTweens)
{
    ValueTween(1.0f, 1.0f);
    float real = 0.0f;
    m_Tweens.To([&real] { return real; }, [&real](float i_Value) { real = i_Value; }, 1.0f, 1.0f)
        .SetEase(Ease::Linear)
        .SetClock(TweenClock::Unscaled);
    Time::SetTimeScale(0.0f);
    m_Engine.Frame(0.25f);
    EXPECT_EQ(m_Value, 0.0f);
    EXPECT_FLOAT_EQ(real, 0.25f);
    Time::SetTimeScale(0.5f);
    m_Engine.Frame(0.25f);
    // Half of 0.25 s adds 0.125 to the scaled tween, while the unscaled one gains the full 0.25.
    EXPECT_FLOAT_EQ(m_Value, 0.125f);
    EXPECT_FLOAT_EQ(real, 0.5f);
}

} // namespace
} // namespace Lumo::Engine::Tests
