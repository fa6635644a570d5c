/*
 * Checks when an explosion counts as a real push, that random draws stay inside their range, and
 * what a release does to a piece. The first two tests work on plain values; the release test needs
 * the scene, and reads the piece's state straight after the call without running a frame.
 */
#include "game/objects/ExplosionData.h"

#include "tests/game/characters/CharacterTestScene.h"

namespace Lumo::Game::Testing
{
namespace
{

using Objects::ExplosionData;
using Objects::RangeValue;

TEST(ExplosionDataTest, OnlyAPositiveRadiusAndForceAreARealPush)
{
    struct Case
    {
        RangeValue Force;
        float Radius;
        bool Right;
    };
    // Each later row spoils one value of the good first row, so a failure points at one condition.
    // A force of 0 to 2 is refused although it could draw a positive value: both bounds have to be
    // above zero.
    const Case cases[] = {{RangeValue(1.0f, 2.0f), 3.0f, true},
                          {RangeValue(1.0f, 2.0f), -1.0f, false},
                          {RangeValue(1.0f, 2.0f), 0.0f, false},
                          {RangeValue(0.0f, 2.0f), 3.0f, false},
                          {RangeValue(1.0f, 0.0f), 3.0f, false}};
    for (const Case& c : cases)
        EXPECT_EQ((ExplosionData{c.Force, c.Radius, 0.0f}.IsRightValues()), c.Right)
            << c.Force.ToString() << " " << c.Radius;
}

TEST(RangeValueTest, DrawsInsideItsBounds)
{
    const RangeValue range(2.0f, 4.0f);
    for (int i = 0; i < 200; ++i)
    {
        const float value = range.Value();
        EXPECT_GE(value, 2.0f);
        EXPECT_LE(value, 4.0f);
    }
    EXPECT_FLOAT_EQ(RangeValue(3.0f).Value(), 3.0f);
    EXPECT_EQ(range.ToString(), "RangeValue min = 2 max = 4");
}

class ExplosionReleaseTest : public CharacterTestScene
{
};

// Releasing wakes the piece, hands it to the simulation and parks it under the level root; only a
// positive radius pushes it.
TEST_F(ExplosionReleaseTest, PiecesAreReleasedAndPushedOnlyWithARadius)
{
    for (const float radius : {-1.0f, 0.0f, 4.0f})
    {
        Engine::GameObject& holder = Spawn("Holder");
        holder.SetActive(false);
        Engine::Rigidbody& piece = SpawnPiece("Piece", {1.0f, 0.0f, 0.0f}, &holder.GetTransform());
        const ExplosionData explosion{RangeValue(10.0f), radius, 0.0f};
        // The null entry checks that a lost piece in the list is stepped over.
        const std::vector<Engine::Ref<Engine::Rigidbody>> bodies = {&piece, nullptr};
        explosion.Explosion(bodies, glm::vec3(0.0f));

        EXPECT_TRUE(piece.GetGameObject().ActiveInHierarchy()) << radius;
        EXPECT_FALSE(piece.IsKinematic()) << radius;
        EXPECT_TRUE(IsInLevel(piece.GetGameObject())) << radius;
        // The piece sits at x = 1 and the blast at the origin, so a push has to drive it toward
        // positive x.
        if (radius > 0.0f)
            EXPECT_GT(piece.Velocity().x, 0.0f);
        else
            EXPECT_FLOAT_EQ(piece.Velocity().x, 0.0f) << radius;
    }
}

} // namespace
} // namespace Lumo::Game::Testing
