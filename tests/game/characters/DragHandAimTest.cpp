/*
 * Checks the arithmetic that turns a drag or a pointer position into a hand angle and an aim
 * direction, and an angle into the points the hands aim at. DragData supplies one fixed set of
 * limits, so the numbers in the case tables can be worked out by hand. ByDrag starts from the
 * present angle and adds to it, while ByPointer needs only the pointer's horizontal place. The
 * last test alone needs an engine, for the player's transform.
 */
#include "game/characters/DragHandAim.h"

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

namespace Lumo::Game::Characters
{
namespace
{

using Data::eDragType;

Data::ButtonInputDragData DragData(const eDragType i_Type)
{
    Data::ButtonInputDragData data;
    data.DragType = i_Type;
    // With these values a drag of 0.5 is worth the full 100 degrees, and the angle is kept between
    // 10 and 100; the -80 replaces the 10 as lower limit once crossing is switched on.
    data.Add = {0.5f, true, 100.0f, false, -80.0f, 10.0f};
    data.Position = {0.9f, 0.6f, 90.0f, 5.0f};
    data.Cross = {0.9f, 0.6f, 120.0f, 40.0f};
    data.CrossStopParaller = {0.9f, 0.6f, 90.0f, 5.0f};
    data.BothHands = {0.5f, false, 80.0f};
    return data;
}

struct DragCase
{
    const char* Name;
    eDragType Type;
    float Angle;
    glm::vec2 Drag;
    float ExpectedAngle;
    float ExpectedAimDir;
};

class DragRuleTest : public ::testing::TestWithParam<DragCase>
{
};

TEST_P(DragRuleTest, ADragTurnsTheHandsWithinTheirLimits)
{
    const DragCase& c = GetParam();
    const DragHandAim::Result result = DragHandAim::ByDrag(DragData(c.Type), c.Angle, c.Drag);
    EXPECT_NEAR(result.Angle, c.ExpectedAngle, 1e-4f);
    EXPECT_NEAR(result.AimDir, c.ExpectedAimDir, 1e-4f);
}

// AddHalfAndQuarter works out as (0.25 + 0.125) / 0.5 * 100 = 75, which added to 20 gives 95, with
// an aim direction of 1 - 95 / 100 = 0.05. For both hands, 0.25 / 0.5 * 80 = 40 is subtracted
// instead, and the aim direction stays 0.5.
INSTANTIATE_TEST_SUITE_P(
    Cases, DragRuleTest,
    ::testing::Values(
        // A zero drag clamps into the range: with a minimum of 10 the angle becomes 10, not 0.
        DragCase{"AddZeroDragClampsToTheMinimum", eDragType::Add, 0.0f, {0.0f, 0.0f}, 10.0f, 0.9f},
        // Half the drag of the full angle adds half of it, x and y together.
        DragCase{"AddHalfAndQuarter", eDragType::Add, 20.0f, {0.25f, 0.125f}, 95.0f, 0.05f},
        DragCase{"AddBeyondTheMaximum", eDragType::Add, 90.0f, {2.0f, 0.0f}, 100.0f, 0.0f},
        DragCase{"AddLeftwardsStopsAtTheMinimum", eDragType::Add, 40.0f, {-0.5f, 0.0f}, 10.0f, 0.9f},
        // Both hands: a rightward drag turns them the other way, up/down ignored when switched off.
        DragCase{"BothHandsRightwards", eDragType::BothHands, 0.0f, {0.25f, 0.4f}, -40.0f, 0.5f},
        DragCase{"BothHandsClamped", eDragType::BothHands, 70.0f, {-0.5f, 0.0f}, 80.0f, 0.5f},
        DragCase{"OtherTypesUseBothHands", eDragType::Cross, 0.0f, {-0.125f, 0.0f}, 20.0f, 0.5f}),
    [](const auto& i_Info) { return std::string(i_Info.param.Name); });

TEST(DragHandAimTest, ACrossingAddDragReachesItsCrossingMinimum)
{
    Data::ButtonInputDragData data = DragData(eDragType::Add);
    data.Add.m_IsCanCross = true;
    // The drag is worth -1 / 0.5 * 100 = -200 degrees, far past the limit, so the result rests on
    // the clamp to -80.
    const DragHandAim::Result result = DragHandAim::ByDrag(data, 0.0f, {-1.0f, 0.0f});
    EXPECT_FLOAT_EQ(result.Angle, -80.0f);
    EXPECT_FLOAT_EQ(result.AimDir, 0.0f);
}

struct PointerCase
{
    const char* Name;
    eDragType Type;
    float X;
    float ExpectedAngle;
    float ExpectedAimDir;
};

class PointerRuleTest : public ::testing::TestWithParam<PointerCase>
{
};

TEST_P(PointerRuleTest, ThePointersPlaceGivesTheAngle)
{
    const PointerCase& c = GetParam();
    const std::optional<DragHandAim::Result> result = DragHandAim::ByPointer(DragData(c.Type), c.X);
    ASSERT_TRUE(result.has_value());
    EXPECT_NEAR(result->Angle, c.ExpectedAngle, 1e-3f);
    EXPECT_NEAR(result->AimDir, c.ExpectedAimDir, 1e-3f);
}

// The angle changes while the pointer goes from 0.6 to 0.9, a place on the left being mirrored:
// 0.2 becomes 0.8, which is 2/3 of the way, so Position gives 5 + 85 * 2/3. Cross reaches 120 on
// the left but -40 on the right: 0.25 becomes 0.75, half of the way, hence 60.
INSTANTIATE_TEST_SUITE_P(
    Cases, PointerRuleTest,
    ::testing::Values(
        // Symmetric about the centre: 0.2 and 0.8 give the same angle.
        PointerCase{"PositionLeft", eDragType::Position, 0.2f, 5.0f + 85.0f * 2.0f / 3.0f, 1.0f / 3.0f},
        PointerCase{"PositionRight", eDragType::Position, 0.8f, 5.0f + 85.0f * 2.0f / 3.0f, 1.0f / 3.0f},
        PointerCase{"PositionInside", eDragType::Position, 0.55f, 5.0f, 1.0f},
        PointerCase{"CrossLeft", eDragType::Cross, 0.25f, 60.0f, 0.5f},
        // Exactly at the centre the right-half rule applies.
        PointerCase{"CrossCentre", eDragType::Cross, 0.5f, 0.0f, 1.0f},
        PointerCase{"CrossRight", eDragType::Cross, 0.9f, -40.0f, 1.0f},
        PointerCase{"StopParallelLeft", eDragType::CrossStopParallel, 0.1f, 90.0f, 0.0f},
        PointerCase{"StopParallelRight", eDragType::CrossStopParallel, 0.9f, 5.0f, 1.0f}),
    [](const auto& i_Info) { return std::string(i_Info.param.Name); });

TEST(DragHandAimTest, OnlyThePointerTypesAimFromThePointer)
{
    for (const eDragType type : {eDragType::Add, eDragType::BothHands})
        EXPECT_FALSE(DragHandAim::ByPointer(DragData(type), 0.3f).has_value());

    Data::InputData input;
    // Both the drag type and the input type count: with Crosshair, even the three pointer types
    // answer false.
    for (const auto& [type, byPointer] :
         {std::pair{eDragType::Add, false}, std::pair{eDragType::Position, true},
          std::pair{eDragType::Cross, true}, std::pair{eDragType::CrossStopParallel, true},
          std::pair{eDragType::BothHands, false}})
    {
        input.DragData.DragType = type;
        input.m_InputType = Data::eInputType::Drag;
        EXPECT_EQ(DragHandAim::InputByMousePosition(input), byPointer);
        input.m_InputType = Data::eInputType::Crosshair;
        EXPECT_FALSE(DragHandAim::InputByMousePosition(input));
    }
}

// The hands aim 10 units ahead and 0.9 up, turned apart by the angle (spread by 1.4 degrees when
// both turn together); a positive yaw turns toward the character's right.
TEST(DragHandAimTest, HandTargetsTurnAboutThePlayer)
{
    EXPECT_EQ(DragHandAim::HandYaws(eDragType::Add, 30.0f), glm::vec2(30.0f, -30.0f));
    EXPECT_EQ(DragHandAim::HandYaws(eDragType::BothHands, 30.0f), glm::vec2(31.4f, 28.6f));

    Engine::Engine engine;
    Engine::Transform& player = engine.GetScene().CreateGameObject("Player").GetTransform();
    player.SetPosition({1.0f, 0.0f, 2.0f});
    // Yaw 0 adds the 10 units to z and yaw 90 adds them to x, in both cases from the player's own
    // position.
    EXPECT_NEAR(glm::distance(DragHandAim::HandTarget(player, 0.0f), glm::vec3(1.0f, 0.9f, 12.0f)), 0.0f,
                1e-4f);
    EXPECT_NEAR(glm::distance(DragHandAim::HandTarget(player, 90.0f), glm::vec3(11.0f, 0.9f, 2.0f)), 0.0f,
                1e-4f);
}

} // namespace
} // namespace Lumo::Game::Characters
