#pragma once
// The level's path: the ordered points the player runs through without stopping. The order of the
// list is the run order; it is rebuilt at design time from the points below the path's node (in
// scene order) and stored with the level, never rebuilt at run time. Zones are the points that
// have enemies or targets assigned; progress displays count the cleared ones.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <vector>

namespace Lumo::Engine
{
class Reflector;
}

namespace Lumo::Game::Objects
{

class PathPoint;

class Path : public Engine::Component
{
public:
    int PathPointCount() const { return static_cast<int>(m_PathPoints.size()); }
    // Null for an index outside 0..count-1 and for a point that was removed.
    PathPoint* GetPathPoint(int i_Index) const;
    // Points with at least one assigned enemy or target.
    int ZoneCount() const;
    // Zones whose assigned enemies and targets are all dead.
    int ZoneCountCompleted() const;

    // Design time: the list becomes every point below the path's node, in scene order.
    void RebuildPathPoints();

    void Reflect(Engine::Reflector& io_Reflector);

private:
    std::vector<Engine::Ref<PathPoint>> m_PathPoints;
};

} // namespace Lumo::Game::Objects
