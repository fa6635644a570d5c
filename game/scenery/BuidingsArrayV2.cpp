/*
 * Rebuilds the rows each time the level spawner reports a finished level. Init gathers the scene's
 * grounds and the current building, clears the old copies, merges the grounds into one rectangle
 * on x and z, and places four rows around it. spawnRow fills each row with a grid of copies
 * parented to this node, which is how the next Init finds them to remove.
 */
#include "game/scenery/BuidingsArrayV2.h"

#include "engine/assets/Instantiate.h"
#include "engine/assets/Reflector.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/math/MathUtils.h"
#include "engine/math/Rotation.h"
#include "game/data/GameConfig.h"
#include "game/managers/LevelSpawner.h"
#include "game/scenery/Building.h"
#include "game/scenery/Ground.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace Lumo::Game::Scenery
{

namespace
{

// Copies along one side of a row: the side's length over the spacing, at least one.
int CountAlong(const float i_Size, const float i_BetweenSize)
{
    // Written as a negated test so that NaN is caught along with zero and negative spacing, before
    // the division.
    if (!(i_BetweenSize > 0.0f))
        return 1;
    // Halves go to the even number: 25 over 10 gives 2, 35 over 10 gives 4. A side of 3 rounds to
    // 0 and is raised to 1.
    return std::max(1, static_cast<int>(Engine::Math::RoundHalfToEven(i_Size / i_BetweenSize)));
}

// The i-th of i_Count evenly spaced points from centre - size / 2 to centre + size / 2.
float GridCoordinate(const float i_Center, const float i_Size, const int i_Index, const int i_Count)
{
    // A lone copy sits in the middle; the formula below would divide by zero.
    if (i_Count == 1)
        return i_Center;
    // Both ends are filled, so the real step differs from the template's spacing: a size of 30 at
    // spacing 10 gives 3 copies at -15, 0 and 15 around centre 0.
    return i_Center - i_Size / 2.0f + i_Size * static_cast<float>(i_Index) / static_cast<float>(i_Count - 1);
}

} // namespace

void BuidingsArrayV2::levelSpawnCompletedCallback()
{
    Init();
}

void BuidingsArrayV2::Init()
{
    const std::vector<Ground*> grounds = GetGameObject().GetScene().FindObjectsOfType<Ground>();
    const Data::GameConfig* const config = Data::GameConfig::Instance();
    const Data::BuildingData::BuildingRef* const building =
        config != nullptr ? config->GraphicData.Building.GetCurrentBuilding() : nullptr;
    // A null building is still passed on, so the old copies are cleared even when there is nothing
    // new to lay out.
    Init(grounds, building != nullptr ? building->Prototype() : nullptr);
}

void BuidingsArrayV2::Init(const std::span<Ground* const> i_Grounds, const Building* const i_Building)
{
    Managers::LevelSpawner::RemoveAllChild(GetTransform());
    if (i_Building == nullptr)
        return;
    // Without ground the bounds would be infinite and the rows endless: lay nothing out instead.
    if (i_Grounds.empty())
    {
        Engine::Log::Warning("{}: the level has no Ground piece, so no buildings are laid out around it",
                             GetGameObject().Name());
        return;
    }

    // Each bound starts at the infinity that loses every comparison, so the first ground replaces
    // it.
    float maxX = -std::numeric_limits<float>::infinity();
    float minX = std::numeric_limits<float>::infinity();
    float maxZ = -std::numeric_limits<float>::infinity();
    float minZ = std::numeric_limits<float>::infinity();
    for (const Ground* const ground : i_Grounds)
    {
        maxX = std::max(maxX, ground->MaxCornerX());
        minX = std::min(minX, ground->MinCornerX());
        maxZ = std::max(maxZ, ground->MaxCornerZ());
        minZ = std::min(minZ, ground->MinCornerZ());
    }
    const float cx = (minX + maxX) / 2.0f;
    const float width = std::abs(minX - maxX);
    const float y = GetTransform().Position().y;
    const SideData& sideX = m_SpawnData.SideX;
    const SideData& sideZ = m_SpawnData.SideZ;

    // Reaches the outer edges of both side rows: ground 40 wide with size 10 and offset 2 gives 40
    // + 20 + 4 = 64.
    const float rowWidth = width + 2.0f * sideX.Size + 2.0f * sideX.Offset;
    // Half the depth is added so that the row's inner edge, not its centre, lies at the offset:
    // with maxZ 50, offset 2 and size 10 the centre is 57 and the row spans 52 to 62.
    spawnRow(*i_Building, {cx, y, maxZ + sideZ.Offset + sideZ.Size / 2.0f}, rowWidth, sideZ.Size);
    spawnRow(*i_Building, {cx, y, minZ - sideZ.Offset - sideZ.Size / 2.0f}, rowWidth, sideZ.Size);

    // The side rows stop short of the far and near rows so their corners do not overlap.
    const float z0 = minZ - sideZ.Offset + i_Building->BetweenSize + 7.0f;
    // For ground from 0 to 100, offset 2 and spacing 10, z0 is 15 and z1 is 85, a length of 70. On
    // short ground the length can turn negative, and CountAlong then gives one line of copies at
    // cz.
    const float z1 = maxZ + sideZ.Offset - i_Building->BetweenSize - 7.0f;
    const float cz = (z0 + z1) / 2.0f;
    spawnRow(*i_Building, {minX - sideX.Size / 2.0f - sideX.Offset, y, cz}, sideX.Size, z1 - z0);
    spawnRow(*i_Building, {maxX + sideX.Size / 2.0f + sideX.Offset, y, cz}, sideX.Size, z1 - z0);
}

void BuidingsArrayV2::spawnRow(const Building& i_Building, const glm::vec3 i_Center, const float i_SizeX,
                               const float i_SizeZ)
{
    const int countX = CountAlong(i_SizeX, i_Building.BetweenSize);
    const int countZ = CountAlong(i_SizeZ, i_Building.BetweenSize);
    // RandomPos is the full width of the spread: a value of 4 moves a copy by at most 2 either way
    // on each axis.
    const float halfJitter = i_Building.RandomPos / 2.0f;
    Engine::Scene& scene = GetGameObject().GetScene();
    for (int i = 0; i < countX; ++i)
    {
        for (int j = 0; j < countZ; ++j)
        {
            glm::vec3 position{GridCoordinate(i_Center.x, i_SizeX, i, countX),
                               GetTransform().Position().y + m_SpawnData.PositionY.Value(),
                               GridCoordinate(i_Center.z, i_SizeZ, j, countZ)};
            position.x += Engine::Random::Range(-halfJitter, halfJitter);
            position.z += Engine::Random::Range(-halfJitter, halfJitter);
            // Turns are whole degrees about the vertical axis. The other quaternion has w first,
            // so it means no rotation.
            const glm::quat rotation =
                i_Building.IsRandomRotation
                    ? Engine::Math::Euler(0.0f, static_cast<float>(Engine::Random::Range(0, 360)), 0.0f)
                    : glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
            Engine::Instantiate(i_Building.GetGameObject(), scene, position, rotation, &GetTransform());
        }
    }
}

void BuidingsArrayV2::SideData::Reflect(Engine::Reflector& io_Reflector)
{
    io_Reflector.Field("Offset", Offset);
    io_Reflector.Field("Size", Size);
}

void BuidingsArrayV2::SpawnData::Reflect(Engine::Reflector& io_Reflector)
{
    io_Reflector.Field("PositionY", PositionY);
    io_Reflector.Field("SideZ", SideZ);
    io_Reflector.Field("SideX", SideX);
}

void BuidingsArrayV2::Reflect(Engine::Reflector& io_Reflector)
{
    io_Reflector.Field("m_SpawnData", m_SpawnData);
}

} // namespace Lumo::Game::Scenery
