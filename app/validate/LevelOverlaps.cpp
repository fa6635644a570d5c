/*
 * Reduces each placed object of a level to one axis-aligned world box and compares the boxes
 * pairwise. FindLevelOverlaps walks the top two levels of the hierarchy and hands candidates to
 * addPlaced, which drops those that are switched off or take no room. roomOf merges the collider
 * boxes that worldBox computes, and overlapDepth decides whether two boxes share enough space to
 * report. Because the boxes are aligned to the world axes, a rotated object can claim more room
 * than its shape fills.
 */
#include "app/validate/LevelOverlaps.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "game/characters/CharacterBase.h"
#include "game/objects/ActivateEnemyTrigger.h"
#include "game/objects/Gem.h"
#include "game/objects/Path.h"
#include "game/objects/PathPoint.h"
#include "game/objects/TargetBase.h"
#include "game/objects/TrickTrigger.h"
#include "game/scenery/Ground.h"

#include <algorithm>
#include <array>
#include <fmt/format.h>
#include <glm/common.hpp>
#include <glm/mat4x4.hpp>
#include <limits>
#include <optional>

namespace Lumo::App::Sim
{

namespace
{
// Starts inverted, with Min at the largest float and Max at the lowest, so the first point added
// sets both. Every Add touches all three axes, which is why IsEmpty needs to look at x alone. A
// single point gives Min equal to Max and is not empty.
struct Box
{
    glm::vec3 Min{std::numeric_limits<float>::max()};
    glm::vec3 Max{std::numeric_limits<float>::lowest()};

    bool IsEmpty() const { return Min.x > Max.x; }
    void Add(const glm::vec3 i_Point)
    {
        Min = glm::min(Min, i_Point);
        Max = glm::max(Max, i_Point);
    }
    void Add(const Box& i_Other)
    {
        // An empty box must be skipped: adding its inverted corners would stretch this one across
        // the whole float range.
        if (!i_Other.IsEmpty())
        {
            Add(i_Other.Min);
            Add(i_Other.Max);
        }
    }
};

struct Placed
{
    const Engine::GameObject* Object = nullptr;
    std::string Path;
    std::string JsonPath;
    Box Room;
};

// Objects that take no room at the start: what everything stands on, the run's path and volumes
// that only watch for what passes.
bool takesNoRoom(const Engine::GameObject& i_Object)
{
    return i_Object.GetComponent<Game::Scenery::Ground>() != nullptr ||
           i_Object.GetComponent<Game::Objects::Path>() != nullptr ||
           i_Object.GetComponent<Game::Objects::PathPoint>() != nullptr ||
           i_Object.GetComponent<Game::Objects::ActivateEnemyTrigger>() != nullptr ||
           i_Object.GetComponent<Game::Objects::TrickTrigger>() != nullptr;
}

// Whether the object and every parent up to (not including) the placed object are switched on.
bool isShownWithin(const Engine::GameObject& i_Object, const Engine::GameObject& i_Placed)
{
    for (const Engine::Transform* at = &i_Object.GetTransform(); at != nullptr; at = at->Parent())
    {
        const Engine::GameObject& object = at->GetGameObject();
        if (!object.ActiveSelf())
            return false;
        // Stops at the placed object; whether the group above it is switched on is checked by
        // FindLevelOverlaps.
        if (&object == &i_Placed)
            return true;
    }
    return true;
}

Box worldBox(const Engine::Collider& i_Collider)
{
    const Engine::ColliderGeometry geometry = i_Collider.Geometry();
    glm::vec3 half(0.5f);
    switch (geometry.Shape)
    {
    case Engine::ColliderShape::Box:
        half = geometry.Size * 0.5f;
        break;
    case Engine::ColliderShape::Sphere:
        half = glm::vec3(geometry.Radius);
        break;
    case Engine::ColliderShape::Capsule:
        half = glm::vec3(geometry.Radius);
        // The height includes the round ends, so it never counts for less than the radius: radius
        // 0.5 and height 2 along axis 1 give half extents (0.5, 1, 0.5), while height 0.6 still
        // gives 0.5.
        half[std::clamp(geometry.Axis, 0, 2)] = std::max(geometry.Radius, geometry.Height * 0.5f);
        break;
    case Engine::ColliderShape::ConvexHull:
    {
        Box local;
        for (const glm::vec3 point : geometry.Points)
            local.Add(point);
        if (local.IsEmpty())
            return {};
        half = (local.Max - local.Min) * 0.5f;
        break;
    }
    }
    const glm::mat4& toWorld = i_Collider.GetTransform().LocalToWorldMatrix();
    const glm::vec3 centre = i_Collider.Center();
    Box box;
    // Bits 0, 1 and 2 of the corner number pick the sign of x, y and z, so corner 5 is (+, -, +).
    // All eight corners are transformed because rotation can make any of them the outermost: a
    // unit cube turned 45 degrees about y reaches about 0.71 along x and z instead of 0.5.
    for (int corner = 0; corner < 8; ++corner)
    {
        const glm::vec3 sign((corner & 1) != 0 ? 1.0f : -1.0f, (corner & 2) != 0 ? 1.0f : -1.0f,
                             (corner & 4) != 0 ? 1.0f : -1.0f);
        box.Add(glm::vec3(toWorld * glm::vec4(centre + sign * half, 1.0f)));
    }
    return box;
}

Box roomOf(const Engine::GameObject& i_Placed)
{
    Box solid;
    for (const Engine::Collider* const collider : i_Placed.GetComponentsInChildren<Engine::Collider>(true))
        if (!collider->IsTrigger() && isShownWithin(collider->GetGameObject(), i_Placed))
            solid.Add(worldBox(*collider));
    if (!solid.IsEmpty())
        return solid;
    // Pick-ups and coin boxes are triggers only, and still take their room.
    if (i_Placed.GetComponent<Game::Objects::Gem>() == nullptr &&
        i_Placed.GetComponent<Game::Objects::TargetBase>() == nullptr)
        return {};
    // Takes the colliders on the object itself only; triggers on its children add no room.
    Box own;
    for (const Engine::Collider* const collider : i_Placed.GetComponents<Engine::Collider>())
        own.Add(worldBox(*collider));
    return own;
}

void addPlaced(const Engine::GameObject& i_Object, std::string i_Path, std::string i_JsonPath,
               std::vector<Placed>& io_Placed)
{
    if (!i_Object.ActiveSelf() || takesNoRoom(i_Object))
        return;
    // Objects with an empty room are left out, so overlapDepth can rely on real boxes.
    Box room = roomOf(i_Object);
    if (!room.IsEmpty())
        io_Placed.push_back({&i_Object, std::move(i_Path), std::move(i_JsonPath), room});
}

std::optional<float> overlapDepth(const Box& i_A, const Box& i_B)
{
    // Per axis, the nearer upper end minus the farther lower end; negative means a gap. With x
    // ranges 0 to 1 and 0.9 to 2 the share is 0.1, and if y and z share 1 the depth is 0.1, above
    // the tolerance. Boxes that merely touch give 0 and are not reported.
    const glm::vec3 shared = glm::min(i_A.Max, i_B.Max) - glm::max(i_A.Min, i_B.Min);
    const float depth = std::min({shared.x, shared.y, shared.z});
    if (depth <= k_OverlapTolerance)
        return std::nullopt;
    return depth;
}
} // namespace

std::vector<LevelOverlap> FindLevelOverlaps(const Engine::GameObject& i_LevelRoot)
{
    // The level's own objects, or its groups (objects with nothing but a place) and what they hold.
    std::vector<Placed> placed;
    const std::vector<Engine::Transform*>& top = i_LevelRoot.GetTransform().Children();
    for (std::size_t i = 0; i < top.size(); ++i)
    {
        const Engine::GameObject& object = top[i]->GetGameObject();
        // The index counts switched-off objects too, so the path still matches the position among
        // the root's children.
        const std::string jsonPath = fmt::format("$.children[{}]", i);
        if (!object.ActiveSelf())
            continue;
        // More than one component makes it an object in its own right, judged as a whole with its
        // children. Otherwise it is a group, and each child is judged separately.
        if (object.Components().size() > 1)
        {
            addPlaced(object, object.Name(), jsonPath, placed);
            continue;
        }
        const std::vector<Engine::Transform*>& held = top[i]->Children();
        for (std::size_t j = 0; j < held.size(); ++j)
            addPlaced(held[j]->GetGameObject(), object.Name() + "/" + held[j]->GetGameObject().Name(),
                      fmt::format("{}.children[{}]", jsonPath, j), placed);
    }
    std::vector<LevelOverlap> overlaps;
    // Starting b after a compares each pair once and no object with itself: 4 objects make 6
    // comparisons.
    for (std::size_t a = 0; a < placed.size(); ++a)
        for (std::size_t b = a + 1; b < placed.size(); ++b)
            if (const std::optional<float> depth = overlapDepth(placed[a].Room, placed[b].Room))
                overlaps.push_back(
                    {placed[a].Path, placed[b].Path, placed[a].JsonPath, placed[b].JsonPath, *depth});
    return overlaps;
}

std::string DescribeOverlap(const LevelOverlap& i_Overlap)
{
    return fmt::format("'{}' ({}) and '{}' ({}) overlap where the level places them, by {:.2f} m",
                       i_Overlap.FirstPath, i_Overlap.FirstJsonPath, i_Overlap.SecondPath,
                       i_Overlap.SecondJsonPath, i_Overlap.Depth);
}

} // namespace Lumo::App::Sim
