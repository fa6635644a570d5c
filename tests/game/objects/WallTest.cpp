/*
 * Checks how a wall reports its size, its height class, its cover position and the side a point
 * lies on. Size and cover come from two child nodes that the fixture can attach or leave out,
 * which exposes the fallback answers.
 */
#include "game/objects/Wall.h"

#include "tests/game/characters/CharacterTestScene.h"

namespace Lumo::Game::Testing
{
namespace
{

class TestWall : public Objects::Wall
{
public:
    void SetNodes(Engine::Transform* i_Size, Engine::Transform* i_Cover)
    {
        m_Size = i_Size;
        m_CoverPosition = i_Cover;
    }
};

class WallTest : public CharacterTestScene
{
protected:
    TestWall& SpawnWall(glm::vec3 i_Position, bool i_WithNodes)
    {
        Engine::GameObject& object = Spawn("Wall", i_Position);
        auto& wall = object.AddComponent<TestWall>();
        if (i_WithNodes)
        {
            Engine::GameObject& size = Spawn("Size", i_Position, &object.GetTransform());
            // Positions are given in world space, so a wall at z = 5 has its cover node at 4.2.
            // The size node's name matters, as the test finds it by name.
            Engine::GameObject& cover =
                Spawn("Cover", i_Position + glm::vec3(0.0f, 0.0f, -0.8f), &object.GetTransform());
            wall.SetNodes(&size.GetTransform(), &cover.GetTransform());
        }
        return wall;
    }
};

// Only a block taller than a little over one unit hides a standing character.
TEST_F(WallTest, TheSizeNodesScaleIsTheSizeAndDecidesIfTheWallIsHigh)
{
    TestWall& wall = SpawnWall({1.0f, 0.0f, 5.0f}, true);
    struct Case
    {
        glm::vec3 Size;
        bool High;
    };
    // Only the height decides: 1.01 is still low and 1.02 is high, while the narrower last block
    // is high too.
    const Case cases[] = {{{2.0f, 0.9f, 0.5f}, false},
                          {{2.0f, 1.01f, 0.5f}, false},
                          {{2.0f, 1.02f, 0.5f}, true},
                          {{1.0f, 1.8f, 0.5f}, true}};
    for (const Case& c : cases)
    {
        wall.SetSize(c.Size);
        EXPECT_EQ(wall.Size(), c.Size);
        EXPECT_EQ(wall.GetTransform().Find("Size")->LocalScale(), c.Size);
        EXPECT_EQ(wall.IsHigh(), c.High) << c.Size.y;
    }
    // Cover is a sibling of the scaled size node, so resizing does not move it.
    EXPECT_FLOAT_EQ(wall.CoverPositionZ(), 4.2f);
}

// Without its nodes the wall answers from itself: no size (so never high), its own z for cover.
TEST_F(WallTest, AWallWithoutItsNodesAnswersFromItself)
{
    TestWall& wall = SpawnWall({1.0f, 0.0f, 5.0f}, false);
    // With no size node to hold the scale, this call leaves nothing to read back.
    wall.SetSize({3.0f, 3.0f, 3.0f});
    EXPECT_EQ(wall.Size(), glm::vec3(0.0f));
    EXPECT_FALSE(wall.IsHigh());
    EXPECT_FLOAT_EQ(wall.CoverPositionZ(), 5.0f);
}

TEST_F(WallTest, APointIsOnTheRightWhenTheWallHasTheSmallerX)
{
    const TestWall& wall = SpawnWall({1.0f, 0.0f, 5.0f}, false);
    struct Case
    {
        float X;
        bool Right;
    };
    // The comparison is strict, so a point at the wall's own x of 1 is not on the right but 1.001
    // is. The distant y and z show that they play no part.
    for (const Case& c : {Case{2.0f, true}, Case{1.0f, false}, Case{0.5f, false}, Case{1.001f, true}})
        EXPECT_EQ(wall.IsRightPoint({c.X, 9.0f, -3.0f}), c.Right) << c.X;
}

} // namespace
} // namespace Lumo::Game::Testing
