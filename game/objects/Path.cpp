/*
 * Holds the run order as a list of references and answers index and progress queries from it. Both
 * zone counts are worked out from the points on every call, so they follow deaths and removals
 * without being told.
 */
#include "game/objects/Path.h"

#include "engine/assets/Reflector.h"
#include "engine/core/GameObject.h"
#include "game/objects/PathPoint.h"

#include <algorithm>

namespace Lumo::Game::Objects
{

PathPoint* Path::GetPathPoint(const int i_Index) const
{
    // The index is checked while still signed; a negative one cast to size_t would become huge.
    if (i_Index < 0 || i_Index >= PathPointCount())
        return nullptr;
    return m_PathPoints[static_cast<std::size_t>(i_Index)].Get();
}

int Path::ZoneCount() const
{
    return static_cast<int>(std::count_if(m_PathPoints.begin(), m_PathPoints.end(),
                                          [](const Engine::Ref<PathPoint>& i_Point)
                                          { return i_Point && i_Point->IsHaveEnemies(); }));
}

int Path::ZoneCountCompleted() const
{
    // Takes the ZoneCount test and adds that nobody is alive. With one empty point, one with a
    // living enemy and one with only dead ones, ZoneCount gives 2 and this gives 1.
    return static_cast<int>(std::count_if(m_PathPoints.begin(), m_PathPoints.end(),
                                          [](const Engine::Ref<PathPoint>& i_Point) {
                                              return i_Point && i_Point->IsHaveEnemies() &&
                                                     !i_Point->IsHaveEnemiesLive();
                                          }));
}

void Path::RebuildPathPoints()
{
    const std::vector<PathPoint*> found = GetGameObject().GetComponentsInChildren<PathPoint>(true);
    // Replaces the old list completely, including any order it had.
    m_PathPoints.assign(found.begin(), found.end());
}

void Path::Reflect(Engine::Reflector& io_Reflector)
{
    io_Reflector.Field("m_PathPoints", m_PathPoints);
}

} // namespace Lumo::Game::Objects
