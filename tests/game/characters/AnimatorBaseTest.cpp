/*
 * Plays move, scale and rotate animations on new objects and checks their state after a fixed
 * number of frames. Objects are made inactive, given their settings and then activated, because
 * activation is what resets an animation and, if asked, plays it. From there the tests follow its
 * control calls, its tween id, its loops and how it reacts to a game reset.
 */
#include "engine/tween/TweenPhase.h"
#include "framework/core/GameManagerBase.h"
#include "framework/core/TweenIdsBase.h"
#include "game/characters/animators/AnimatorMover.h"
#include "game/characters/animators/AnimatorRotator.h"
#include "game/characters/animators/AnimatorScaler.h"
#include "tests/game/characters/CharacterTestScene.h"

#include <glm/geometric.hpp>

namespace Lumo::Game::Testing
{
namespace
{

using OrvaneSDKSlim::AnimatorBase;
using OrvaneSDKSlim::AnimatorMover;
using OrvaneSDKSlim::AnimatorRotator;
using OrvaneSDKSlim::AnimatorScaler;
using OrvaneSDKSlim::GameManagerV1::GameManagerBase;

// Self-playing animations on fresh objects; frames last 0.02 s, animations 0.1 s.
class AnimatorBaseTest : public CharacterTestScene
{
protected:
    // Ties tween updates to the engine's frames, so Frames() moves the animations forward.
    AnimatorBaseTest() { Engine::InstallTweenPhase(m_Engine); }

    // A mover from the origin to y = 2, added to an inactive object so the settings are in place
    // before it is enabled.
    AnimatorMover& Mover(const std::string& i_Name, const bool i_PlayWhenEnabled)
    {
        // Spawned away from the origin, so a later height of 0 proves that the animation was reset
        // and did not merely start there.
        Engine::GameObject& object = Spawn(i_Name, {5.0f, 5.0f, 5.0f});
        object.SetActive(false);
        AnimatorMover& mover = object.AddComponent<AnimatorMover>();
        mover.To = {0.0f, 2.0f, 0.0f};
        mover.Duration = 0.1f;
        mover.PlayWhenEnabled = i_PlayWhenEnabled;
        return mover;
    }
    static float Height(const AnimatorBase& i_Animation)
    {
        return i_Animation.GetTransform().LocalPosition().y;
    }
};

TEST_F(AnimatorBaseTest, EnablingResetsAndPlaysWhenAskedTo)
{
    AnimatorMover& playing = Mover("Playing", true);
    AnimatorMover& waiting = Mover("Waiting", false);
    playing.GetGameObject().SetActive(true);
    waiting.GetGameObject().SetActive(true);
    EXPECT_EQ(playing.GetTransform().LocalPosition(), glm::vec3(0.0f)) << "reset to the start";
    EXPECT_TRUE(playing.IsPlaying());
    EXPECT_FALSE(waiting.IsPlaying());
    // 0.06 s of the 0.1 s duration, so the height lies strictly between the ends. The next three
    // frames take it past the end.
    Frames(3);
    EXPECT_GT(Height(playing), 0.5f);
    EXPECT_LT(Height(playing), 2.0f);
    Frames(3);
    EXPECT_FLOAT_EQ(Height(playing), 2.0f);
    // The waiting mover left its spawn height of 5, so the reset happens on enabling even when
    // nothing is played.
    EXPECT_FLOAT_EQ(Height(waiting), 0.0f);
}

// Stopping completes the tween first: the animation jumps to its end state.
TEST_F(AnimatorBaseTest, StopJumpsToTheEndAndRestartPlaysFromTheStart)
{
    AnimatorMover& mover = Mover("Mover", true);
    mover.GetGameObject().SetActive(true);
    Frames(1);
    mover.StopAnimation();
    EXPECT_FALSE(mover.IsPlaying());
    EXPECT_FLOAT_EQ(Height(mover), 2.0f);

    mover.RestartAnimation();
    EXPECT_FLOAT_EQ(Height(mover), 0.0f);
    EXPECT_TRUE(mover.IsPlaying());
    Frames(2);
    // Pausing at 0.04 s leaves 0.06 s to run. The three frames that follow would finish the
    // movement if the pause did not hold.
    mover.PauseAnimation();
    const float paused = Height(mover);
    Frames(3);
    EXPECT_FLOAT_EQ(Height(mover), paused);
    mover.ContinueAnimation();
    Frames(6);
    EXPECT_FLOAT_EQ(Height(mover), 2.0f);
}

// A game reset puts an animation back to its start unless its id is one a reset leaves running.
TEST_F(AnimatorBaseTest, AGameResetSparesOnlyKeptIds)
{
    // Spared means the animation keeps playing from its current height; otherwise the reset stops
    // it and returns it to 0.
    struct Case
    {
        bool UseTweenID;
        int TweenID;
        bool Spared;
    };
    // The last row has an id that is normally kept but UseTweenID off, so the id does not count
    // and the mover is reset.
    const Case cases[] = {{true, OrvaneSDKSlim::TweenIdsBase::NoKillOnReset, true},
                          {true, OrvaneSDKSlim::TweenIdsBase::RateUsRays, true},
                          {true, OrvaneSDKSlim::TweenIdsBase::Default, false},
                          {false, OrvaneSDKSlim::TweenIdsBase::NoKillOnReset, false}};
    for (const Case& c : cases)
    {
        AnimatorMover& mover = Mover("Mover", true);
        mover.UseTweenID = c.UseTweenID;
        mover.TweenID = c.TweenID;
        mover.GetGameObject().SetActive(true);
        Frames(2);
        // Two frames have passed, so this height is above 0 and a spared mover can be told from a
        // reset one.
        const float before = Height(mover);
        GameManagerBase::OnGameReset();
        EXPECT_EQ(mover.IsPlaying(), c.Spared) << c.UseTweenID << " " << c.TweenID;
        EXPECT_FLOAT_EQ(Height(mover), c.Spared ? before : 0.0f) << c.UseTweenID << " " << c.TweenID;
        mover.GetGameObject().SetActive(false);
    }
}

// An explicit Id is used as the final id even with UseTweenID off. With neither set, the final id
// is k_NoId and the tween stays untagged.
TEST_F(AnimatorBaseTest, TheTweenCarriesTheFinalIdUnlessThereIsNone)
{
    AnimatorMover& tagged = Mover("Tagged", true);
    tagged.Id = 77;
    tagged.GetGameObject().SetActive(true);
    EXPECT_EQ(tagged.FinalID(), 77);
    EXPECT_TRUE(Engine::Tweens().IsTweeningId(77));
    EXPECT_EQ(tagged.Tween.Id(), 77);

    AnimatorMover& plain = Mover("Plain", true);
    plain.GetGameObject().SetActive(true);
    EXPECT_EQ(plain.FinalID(), AnimatorBase::k_NoId);
    EXPECT_FALSE(plain.Tween.HasId());

    // Changing the flag shows in FinalID() at once, without playing the animation again.
    plain.UseTweenID = true;
    EXPECT_EQ(plain.FinalID(), -80) << "the default tween id";
}

// A pop: out to the size and back, two loops of a yoyo; a pulse: endless.
TEST_F(AnimatorBaseTest, AScalerPopsOutAndBack)
{
    Engine::GameObject& object = Spawn("Icon");
    object.SetActive(false);
    AnimatorScaler& pop = object.AddComponent<AnimatorScaler>();
    pop.To = glm::vec3(1.5f);
    pop.Duration = 0.1f;
    pop.LoopCount = 2;
    pop.LoopType = AnimatorBase::eLoopType::Yoyo;
    pop.Ease = Engine::Ease::OutQuad;
    object.SetActive(true);
    // PlayWhenEnabled was not set, so the pop has to be started by hand.
    pop.StartAnimation();
    // Five frames make up the first 0.1 s loop, which ends at full size. Six more pass the end of
    // the second loop at 0.2 s, with the scale back at 1.
    Frames(5);
    EXPECT_NEAR(object.GetTransform().LocalScale().x, 1.5f, 1e-4f);
    Frames(6);
    EXPECT_FLOAT_EQ(object.GetTransform().LocalScale().x, 1.0f);
    EXPECT_FALSE(pop.Tween.IsActive());

    pop.LoopCount = -1;
    pop.StartAnimation();
    // 0.8 s is eight loops, well past the point where the two-loop pop ended.
    Frames(40);
    EXPECT_TRUE(pop.Tween.IsActive()) << "endless";
}

// A rotator spins the full way: from 0 to 360 degrees is one turn, passing through 180.
TEST_F(AnimatorBaseTest, ARotatorSpinsTheFullAngle)
{
    Engine::GameObject& object = Spawn("Arrow");
    object.SetActive(false);
    AnimatorRotator& spin = object.AddComponent<AnimatorRotator>();
    spin.To = {0.0f, 0.0f, 360.0f};
    spin.Duration = 0.1f;
    spin.PlayWhenEnabled = true;
    object.SetActive(true);
    Frames(3);
    // The Y part of the turned up vector is the cosine of the angle, so below -0.5 means between
    // 120 and 240 degrees. A rotation along the shortest path would never get there, since 0 and
    // 360 are the same orientation.
    const glm::vec3 up = object.GetTransform().TransformDirection({0.0f, 1.0f, 0.0f});
    EXPECT_LT(up.y, -0.5f) << "half way round";
    Frames(3);
    EXPECT_NEAR(object.GetTransform().TransformDirection({0.0f, 1.0f, 0.0f}).y, 1.0f, 1e-4f);
}

TEST_F(AnimatorBaseTest, ARandomStartTimeIsDrawnOnCreation)
{
    Engine::GameObject& object = Spawn("Random");
    object.SetActive(false);
    AnimatorMover& mover = object.AddComponent<AnimatorMover>();
    mover.RandomStartTime = true;
    // Outside the 0 to 1 range on purpose, so the checks fail if no random value replaces it when
    // the object is activated.
    mover.StartTime = 5.0f;
    object.SetActive(true);
    EXPECT_GE(mover.StartTime, 0.0f);
    EXPECT_LE(mover.StartTime, 1.0f);
}

} // namespace
} // namespace Lumo::Game::Testing
