/*
 * Tests the tweens that move, turn and scale a Transform, in world space and relative to its
 * parent. The fixture builds a parent with one child, and the tests animate the child through the
 * Tween functions, advance the shared manager with Step and compare the result with hand-computed
 * poses. Most curves are set to linear where a pose is checked part way, since progress then
 * equals elapsed time over duration.
 */
#include "engine/tween/TransformTweens.h"

#include "TweenTestSupport.h"
#include "engine/core/Scene.h"
#include "engine/math/Rotation.h"

namespace Lumo::Engine::Tests
{
namespace
{

// Compares by component, so a failure shows which axis is off. The tolerance absorbs rounding from
// the trigonometry and the parent conversion.
void ExpectNear(glm::vec3 i_Actual, glm::vec3 i_Expected)
{
    EXPECT_NEAR(i_Actual.x, i_Expected.x, 1e-4f);
    EXPECT_NEAR(i_Actual.y, i_Expected.y, 1e-4f);
    EXPECT_NEAR(i_Actual.z, i_Expected.z, 1e-4f);
}

class TransformTweensTest : public TweenFixture
{
protected:
    // Members initialize in declaration order and each one below uses an earlier one, so this
    // order has to stay. The references point at objects the scene owns and dangle once those are
    // destroyed.
    Scene m_Scene;
    GameObject& m_Parent = m_Scene.CreateGameObject("Parent");
    GameObject& m_Object = m_Scene.CreateGameObject("Mover", &m_Parent.GetTransform());
    Transform& m_Transform = m_Object.GetTransform();
};

TEST_F(TransformTweensTest, WorldAndLocalMovesMeetTheirTargetsInTheirOwnSpace)
{
    // With the parent at x = 10, the world target (10, 0, 4) is (0, 0, 4) for the child. A tween
    // that mixed up the two spaces would miss one of the checks below.
    m_Parent.GetTransform().SetLocalPosition({10, 0, 0});
    TweenPosition(m_Transform, {10, 0, 4}, 1.0f, m_Tweens).SetEase(Ease::Linear);
    Step(0.5f);
    ExpectNear(m_Transform.Position(), {10, 0, 2});
    Step(0.5f);
    ExpectNear(m_Transform.LocalPosition(), {0, 0, 4});

    // A relative end is added to the start: (0, 0, 4) + (0, 2, 0) gives (0, 2, 4).
    TweenLocalPosition(m_Transform, {0, 2, 0}, 1.0f, m_Tweens).SetRelative().SetEase(Ease::Linear);
    Step(1.0f);
    ExpectNear(m_Transform.LocalPosition(), {0, 2, 4});
    ExpectNear(m_Transform.Position(), {10, 2, 4});
}

TEST_F(TransformTweensTest, AJumpRisesToItsHeightBetweenLandingsAndEndsOnTheTarget)
{
    m_Transform.SetPosition({0, 1, 0});
    // A hop follows a parabola over the straight path. At a quarter of the way the lift is 4 * 2 *
    // 0.25 * 0.75 = 1.5, so y is 1 + 1.5 = 2.5; half way it is the full 2.
    TweenJump(m_Transform, {4, 1, 0}, 2.0f, 1, 1.0f, m_Tweens).SetEase(Ease::Linear);
    Step(0.25f);
    ExpectNear(m_Transform.Position(), {1, 2.5f, 0});
    Step(0.25f);
    ExpectNear(m_Transform.Position(), {2, 3, 0});
    Step(0.5f);
    ExpectNear(m_Transform.Position(), {4, 1, 0});

    // Two hops share the second, so each takes 0.5 s: 0.25 s is the top of the first, and at 0.5 s
    // the object is back at ground height half way along.
    TweenJump(m_Transform, {0, 1, 0}, 2.0f, 2, 1.0f, m_Tweens).SetEase(Ease::Linear);
    Step(0.25f);
    ExpectNear(m_Transform.Position(), {3, 3, 0}); // top of the first of two hops
    Step(0.25f);
    ExpectNear(m_Transform.Position(), {2, 1, 0}); // touching down between them
}

// From yaw 350 to 10 the short way is 20 degrees through 0. With Euler angles the path is a
// choice: 270 can be reached as -90 or by turning the full 270.
TEST_F(TransformTweensTest, RotationsTakeTheShortWayUnlessAFullPathIsAsked)
{
    m_Transform.SetRotation(Math::Euler(0, 350, 0));
    TweenRotation(m_Transform, Math::Euler(0, 10, 0), 1.0f, m_Tweens).SetEase(Ease::Linear);
    Step(0.5f);
    ExpectNear(m_Transform.Forward(), {0, 0, 1}); // through 0, not through 180
    Step(0.5f);
    EXPECT_LT(Math::Angle(m_Transform.Rotation(), Math::Euler(0, 10, 0)), 0.01f);

    m_Transform.SetLocalEulerAngles({0, 0, 0});
    TweenLocalEulerAngles(m_Transform, {0, 270, 0}, 3.0f, EulerPath::Shortest, m_Tweens)
        .SetEase(Ease::Linear);
    // The shortest path to 270 is -90, and a third of that is -30.
    Step(1.0f);
    ExpectNear(m_Transform.Forward(), Math::Euler(0, -30, 0) * Math::Forward);
    // The tween has 2 s left and would go on writing the same rotation as the next one.
    m_Tweens.KillAll();

    m_Transform.SetLocalEulerAngles({0, 0, 0});
    TweenLocalEulerAngles(m_Transform, {0, 270, 0}, 3.0f, EulerPath::Full, m_Tweens).SetEase(Ease::Linear);
    Step(1.0f);
    ExpectNear(m_Transform.Forward(), {1, 0, 0}); // a third of the way the long way round: yaw 90
    Step(2.0f);
    ExpectNear(m_Transform.Forward(), {-1, 0, 0});
}

TEST_F(TransformTweensTest, RelativeLocalRotationAndTurnsAboutWorldOrLocalAxes)
{
    m_Transform.SetRotation(Math::Euler(0, 90, 0)); // facing +x
    // The object faces +x, so its local z axis is the world x axis. A turn about it leaves the
    // forward direction alone and only tips the up direction.
    TweenRotateBy(m_Transform, {0, 0, 90}, 1.0f, RotationSpace::Local, m_Tweens);
    Step(1.0f);
    ExpectNear(m_Transform.Forward(), {1, 0, 0}); // rolled about its own forward
    ExpectNear(m_Transform.Up(), Math::AngleAxis(90, {1, 0, 0}) * Math::Up);

    m_Transform.SetRotation(Math::Euler(0, 90, 0));
    // The same angles about the world z axis swing the forward direction itself, which tells the
    // two spaces apart.
    TweenRotateBy(m_Transform, {0, 0, 90}, 1.0f, RotationSpace::World, m_Tweens);
    Step(1.0f);
    ExpectNear(m_Transform.Forward(), Math::AngleAxis(90, {0, 0, 1}) * glm::vec3(1, 0, 0));

    // Exactly half a turn is ambiguous for "shortest"; a turn by 180 always goes the asked way.
    m_Transform.SetRotation(Math::Identity());
    TweenRotateBy(m_Transform, {0, 180, 0}, 1.0f, RotationSpace::World, m_Tweens).SetEase(Ease::Linear);
    Step(0.5f);
    // Half of the 180 degree turn is yaw 90, facing +x; going the other way round would face -x
    // here.
    ExpectNear(m_Transform.Forward(), {1, 0, 0});
    Step(0.5f);
    ExpectNear(m_Transform.Forward(), {0, 0, -1});

    m_Transform.SetLocalRotation(Math::Identity());
    // Relative and incremental together add 90 degrees per loop, so two loops end at yaw 180,
    // facing -z.
    TweenLocalRotation(m_Transform, Math::Euler(0, 90, 0), 1.0f, m_Tweens)
        .SetRelative()
        .SetLoops(2, LoopMode::Incremental);
    Step(2.0f);
    ExpectNear(m_Transform.Forward(), {0, 0, -1});
}

TEST_F(TransformTweensTest, ScaleTweensAndAPunchThatReturnsExactlyToTheStart)
{
    TweenLocalScale(m_Transform, 3.0f, 1.0f, m_Tweens).SetEase(Ease::Linear);
    Step(0.5f);
    ExpectNear(m_Transform.LocalScale(), {2, 2, 2});
    // Finishes the scale tween, so that it cannot overwrite the reset below.
    Step(0.5f);

    m_Transform.SetLocalScale({1, 1, 1});
    TweenPunchLocalScale(m_Transform, {0.5f, 0.5f, 0.5f}, 1.0f, 2, 0.0f, m_Tweens);
    float largest = 1.0f;
    float smallest = 1.0f;
    // 32 steps of 1/32 s add up to exactly 1 s in floats, so the punch ends on the last step. The
    // fine steps also catch the swing near its peak, which the check above 1.3 needs.
    for (int i = 0; i < 32; ++i)
    {
        Step(1.0f / 32.0f);
        largest = std::max(largest, m_Transform.LocalScale().x);
        smallest = std::min(smallest, m_Transform.LocalScale().x);
    }
    EXPECT_GT(largest, 1.3f);
    EXPECT_GE(smallest, 1.0f) << "no elasticity: never below the start";
    // Compared exactly: a leftover rounding error would pile up over repeated punches.
    EXPECT_EQ(m_Transform.LocalScale(), glm::vec3(1.0f));
}

TEST_F(TransformTweensTest, KillingATargetsScaleTweensLeavesItsOtherTweens)
{
    const Tween scale = TweenLocalScale(m_Transform, 2.0f, 1.0f, m_Tweens);
    const Tween move = TweenLocalPosition(m_Transform, {1, 0, 0}, 1.0f, m_Tweens);
    // The property narrows the kill to one kind of tween on the target, and the return value
    // counts the tweens it ended. The position tween survives, so the target still counts as
    // tweening.
    EXPECT_EQ(m_Tweens.KillTarget(m_Transform.Handle(), TweenProperty::LocalScale), 1u);
    EXPECT_FALSE(scale.IsActive());
    EXPECT_TRUE(move.IsActive());
    EXPECT_TRUE(m_Tweens.IsTweening(m_Transform.Handle()));
}

// One tween is in progress on the transform, and a sequence holds another that has not begun.
// Destroying the object must end both without a write and without running completion. The
// fixture's references dangle afterwards, so nothing below reads them.
TEST_F(TransformTweensTest, ATransformDestroyedMidTweenIsNeverTouchedAgain)
{
    int completions = 0;
    const Tween tween =
        TweenPosition(m_Transform, {5, 0, 0}, 1.0f, m_Tweens).OnComplete([&completions] { ++completions; });
    Sequence sequence = m_Tweens.CreateSequence();
    sequence.AppendInterval(0.5f).Append(TweenLocalScale(m_Transform, 2.0f, 1.0f, m_Tweens));
    Step(0.25f);
    m_Scene.DestroyImmediate(m_Parent); // takes the child with it
    // The clock reaches 0.75 s, past the interval's end at 0.5, so the sequence arrives at its
    // scale tween and finds the target gone.
    Step(0.5f);
    EXPECT_FALSE(tween.IsActive());
    EXPECT_FALSE(sequence.IsActive());
    EXPECT_EQ(completions, 0);
}

} // namespace
} // namespace Lumo::Engine::Tests
