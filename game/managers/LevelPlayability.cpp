/*
 * Inspects a level's object tree and collects readable reasons why it could not be played.
 * LevelPlayabilityProblems() is the entry point: it checks the root and the player itself, then
 * gives the first path found to CheckPath() and CheckEnemiesReachable(), which append to the same
 * list. Nothing in the tree is changed.
 */
#include "game/managers/LevelPlayability.h"

#include "engine/core/GameObject.h"
#include "game/characters/CharacterBase.h"
#include "game/characters/CharacterPlayer.h"
#include "game/managers/LevelObject.h"
#include "game/objects/Path.h"
#include "game/objects/PathPoint.h"

#include <algorithm>
#include <fmt/format.h>

namespace Lumo::Game::Managers
{

namespace
{
using Characters::CharacterBase;

// Reports at most one problem. Empty slots are skipped, so a path with three slots that are all
// null counts as having no points, while five real points without a control point give the second
// message.
void CheckPath(const Objects::Path& i_Path, std::vector<std::string>& io_Problems)
{
    int points = 0;
    int controlPoints = 0;
    for (int index = 0; index < i_Path.PathPointCount(); ++index)
    {
        const Objects::PathPoint* const point = i_Path.GetPathPoint(index);
        if (point == nullptr)
            continue;
        ++points;
        controlPoints += point->IsControlPoint ? 1 : 0;
    }
    if (points == 0)
        io_Problems.push_back("its path has no points for the player to run through");
    else if (controlPoints == 0)
        io_Problems.push_back("its path has no control point for a continue to restart from");
}

// Enemies that no path point lists are never woken by the run, so the level could never be won.
void CheckEnemiesReachable(const Engine::GameObject& i_Root, const Objects::Path* i_Path,
                           std::vector<std::string>& io_Problems)
{
    // Stays empty when there is no path, in which case every enemy in the level is reported.
    std::vector<const CharacterBase*> assigned;
    for (int index = 0; i_Path != nullptr && index < i_Path->PathPointCount(); ++index)
        if (const Objects::PathPoint* const point = i_Path->GetPathPoint(index))
            for (const Engine::Ref<CharacterBase>& enemy : point->Enemies())
                if (enemy)
                    assigned.push_back(enemy.Get());
    // Compares by object identity, so an enemy is covered only if a point refers to that very
    // component. Characters of other types are passed over.
    for (const CharacterBase* const character : i_Root.GetComponentsInChildren<CharacterBase>(true))
        if (character->TypeCharacter() == CharacterBase::eTypeCharacter::Enemy &&
            std::find(assigned.begin(), assigned.end(), character) == assigned.end())
            io_Problems.push_back(fmt::format("the enemy '{}' belongs to no path point, so nothing wakes it",
                                              character->GetGameObject().Name()));
}
} // namespace

std::vector<std::string> LevelPlayabilityProblems(const Engine::GameObject& i_LevelRoot)
{
    std::vector<std::string> problems;
    // Without a LevelObject the remaining checks are skipped, and this is the only problem
    // returned.
    if (i_LevelRoot.GetComponent<LevelObject>() == nullptr)
        return {"its root object holds no LevelObject"};
    if (i_LevelRoot.GetComponentsInChildren<Characters::CharacterPlayer>(true).empty())
        problems.push_back("it has no player character");
    const std::vector<Objects::Path*> paths = i_LevelRoot.GetComponentsInChildren<Objects::Path>(true);
    if (paths.empty())
        problems.push_back("it has no path");
    else
        CheckPath(*paths.front(), problems);
    // Only the first path counts: an enemy listed solely by a second path is still reported. A
    // missing path does not end the check, so the enemies are named as well.
    CheckEnemiesReachable(i_LevelRoot, paths.empty() ? nullptr : paths.front(), problems);
    return problems;
}

} // namespace Lumo::Game::Managers
