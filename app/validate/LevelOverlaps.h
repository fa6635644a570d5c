#pragma once
// Finds the objects of a level that overlap where the level places them: an enemy inside a barrel,
// a gem inside a wall, two people on one spot. The placed objects are those the level's groups hold
// (and those placed directly under its root); each one's room is the box around its solid colliders
// (a pick-up's or a coin box's own trigger when it has no solid one), in the world as the level
// places it. The ground, the path and the trigger volumes take no room. `lumo validate` calls it for
// every level it loads.

#include <string>
#include <vector>

namespace Lumo::Engine
{
class GameObject;
}

namespace Lumo::App::Sim
{

struct LevelOverlap
{
    std::string FirstPath; // object path from the level's root, as "Enemies/Enemy 3"
    std::string SecondPath;
    std::string
        FirstJsonPath; // where the object is written in the level file, as "$.children[4].children[2]"
    std::string SecondJsonPath;
    float Depth = 0.0f; // the smallest extent of the shared box, in world units
};

// Objects whose rooms share more than this much along every axis overlap.
inline constexpr float k_OverlapTolerance = 0.05f;

std::vector<LevelOverlap> FindLevelOverlaps(const Engine::GameObject& i_LevelRoot);
// One sentence for the validation report.
std::string DescribeOverlap(const LevelOverlap& i_Overlap);

} // namespace Lumo::App::Sim
