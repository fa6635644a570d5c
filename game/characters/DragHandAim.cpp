/*
 * Turns drag input into a hand angle with an animator blend, and that angle into world aim points.
 * When the input passes InputByMousePosition, ByPointer works the angle out afresh from the
 * pointer's x; otherwise ByDrag adds each drag to the previous angle. HandYaws then splits the
 * angle into one yaw per hand, and HandTarget turns a yaw into a point. Nothing is stored here, so
 * the caller has to keep the angle and pass it back in.
 */
#include "game/characters/DragHandAim.h"

#include "engine/core/Transform.h"
#include "engine/math/MathUtils.h"
#include "engine/math/Rotation.h"

#include <cmath>

namespace Lumo::Game::Characters
{

using Data::eDragType;
using Engine::Math::InverseLerp;
using Engine::Math::Lerp;

namespace
{
// The share of the full angle a drag component gives, signed by i_Negative.
float DragPart(const float i_Kof, const float i_Drag, const float i_MaxAngle, const bool i_Negative)
{
    // The size comes from the absolute drag and the sign from the caller, which lets ByDrag flip
    // one axis alone. With i_Kof 0.5 and a full angle of 40, a drag of 0.25 gives 20 degrees.
    const float part = InverseLerp(0.0f, i_Kof, std::abs(i_Drag)) * i_MaxAngle;
    return i_Negative ? -part : part;
}
} // namespace

bool DragHandAim::InputByMousePosition(const Data::InputData& i_Input)
{
    const eDragType type = i_Input.DragData.DragType;
    return i_Input.InputType() == Data::eInputType::Drag &&
           (type == eDragType::Position || type == eDragType::Cross || type == eDragType::CrossStopParallel);
}

DragHandAim::Result DragHandAim::ByDrag(const Data::ButtonInputDragData& i_Data, const float i_Angle,
                                        const glm::vec2 i_Drag)
{
    if (i_Data.DragType == eDragType::Add)
    {
        const Data::DragAddData& add = i_Data.Add;
        float delta = DragPart(add.Kof, i_Drag.x, add.MaxHandAngle, i_Drag.x < 0.0f);
        if (add.IsUpDownWork)
            delta += DragPart(add.Kof, i_Drag.y, add.MaxHandAngle, i_Drag.y < 0.0f);
        const float angle = Engine::Math::Clamp(i_Angle + delta, add.MinHandAngle(), add.MaxHandAngle);
        // The blend is measured against the limit on the angle's own side, so unequal limits both
        // reach 0. With a maximum of 40, an angle of 10 gives 0.75.
        const float limit = angle > 0.0f ? add.MaxHandAngle : add.MinHandAngle();
        return {angle, InverseLerp(limit, 0.0f, angle)};
    }
    // Every other type turns both hands together; the drag goes the other way round here.
    const Data::DragBothHandsData& both = i_Data.BothHands;
    float delta = DragPart(both.Kof, i_Drag.x, both.MaxHandAngle, i_Drag.x > 0.0f);
    if (both.IsUpDownWork)
        delta += DragPart(both.Kof, i_Drag.y, both.MaxHandAngle, i_Drag.y < 0.0f);
    // The limits are symmetric here and the blend stays at its midpoint whatever the angle.
    return {Engine::Math::Clamp(i_Angle + delta, -both.MaxHandAngle, both.MaxHandAngle), 0.5f};
}

std::optional<DragHandAim::Result> DragHandAim::ByPointer(const Data::ButtonInputDragData& i_Data,
                                                          const float i_PointerX)
{
    const float x = i_PointerX;
    switch (i_Data.DragType)
    {
    case eDragType::Position:
    {
        const Data::DragPositionData& position = i_Data.Position;
        // Folds the left half onto the right, so x 0.2 and x 0.8 give the same angle.
        const float mirrored = x >= 0.5f ? x : 1.0f - x;
        const float t = InverseLerp(position.PositionMin, position.PositionMax, mirrored);
        return Result{Lerp(position.MinHandAngle, position.MaxHandAngle, t), 1.0f - t};
    }
    case eDragType::Cross:
    {
        const Data::DragCrossData& cross = i_Data.Cross;
        if (x < 0.5f)
        {
            // The settings describe the right half, so both bounds are mirrored. With a middle of
            // 0.6 and a maximum of 0.9, x 0.25 lies halfway between 0.4 and 0.1, giving half the
            // angle and a blend of 0.5.
            const float t = InverseLerp(1.0f - cross.PositionMiddle, 1.0f - cross.PositionMax, x);
            return Result{t * cross.MaxHandAngle01, 1.0f - t};
        }
        const float t = InverseLerp(cross.PositionMiddle, cross.PositionMax, x);
        // A negative angle turns each hand toward the other's side, crossing them, while the blend
        // holds at 1.
        return Result{-t * cross.MaxHandAngle02, 1.0f};
    }
    case eDragType::CrossStopParallel:
    {
        const Data::DragCrossStopParallerData& cross = i_Data.CrossStopParaller;
        if (x < 0.5f)
        {
            const float t = InverseLerp(1.0f - cross.PositionMiddle, 1.0f - cross.PositionMax, x);
            return Result{Lerp(cross.MinHandAngle, cross.MaxHandAngle, t), 1.0f - t};
        }
        return Result{cross.MinHandAngle, 1.0f};
    }
    case eDragType::Add:
    case eDragType::BothHands:
        break;
    }
    return std::nullopt;
}

glm::vec2 DragHandAim::HandYaws(const eDragType i_DragType, const float i_Angle)
{
    // The hands share a direction here: angle 10 yields 11.4 and 8.6. For the other types they
    // mirror each other, 10 and -10.
    if (i_DragType == eDragType::BothHands)
        return {i_Angle + k_BothHandsSpread, i_Angle - k_BothHandsSpread};
    return {i_Angle, -i_Angle};
}

glm::vec3 DragHandAim::HandTarget(const Engine::Transform& i_Player, const float i_Yaw)
{
    const glm::vec3 origin = i_Player.Position();
    // The height lies along the rotation axis, so the yaw leaves it unchanged; the origin is added
    // after turning to keep the pivot at the player.
    const glm::vec3 ahead = i_Player.Forward() * k_AimDistance + glm::vec3(0.0f, k_AimPositionY, 0.0f);
    return origin + Engine::Math::AngleAxis(i_Yaw, glm::vec3(0.0f, 1.0f, 0.0f)) * ahead;
}

} // namespace Lumo::Game::Characters
