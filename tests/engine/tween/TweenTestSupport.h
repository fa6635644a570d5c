#pragma once
// Small helpers shared by the tween tests: a bare scene object to tie tweens to, and a fixture with
// its own manager and one float to tween.

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/tween/TweenManager.h"

#include <gtest/gtest.h>

namespace Lumo::Engine::Tests
{

class Probe final : public Object
{
public:
    float Value = 0.0f;
};

class TweenFixture : public ::testing::Test
{
protected:
    TweenFixture() { Log::SetEnabled(false); } // refusals log errors by design
    ~TweenFixture() override { Log::SetEnabled(true); }

    // A linear tween of m_Value, so expected values are plain fractions.
    Tween ValueTween(float i_End, float i_Duration)
    {
        return m_Tweens
            .To([this] { return m_Value; }, [this](float i_Value) { m_Value = i_Value; }, i_End, i_Duration)
            .SetEase(Ease::Linear);
    }
    void Step(float i_Seconds, int i_Frames = 1)
    {
        for (int i = 0; i < i_Frames; ++i)
            m_Tweens.Update(i_Seconds, i_Seconds);
    }

    TweenManager m_Tweens;
    float m_Value = 0.0f;
};

} // namespace Lumo::Engine::Tests
