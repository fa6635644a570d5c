/*
 * Runs the build of a level as a coroutine that can be restarted at any time. Start() and each
 * game reset call Spawn(), which clears the node and starts spawnRoutine(); that waits, copies the
 * current template, adds the backdrop and tells the listeners. When a copy fails,
 * skipBrokenLevel() reports the cause found by ProblemWith(), moves the level number on and lets
 * the routine try again. Level number and template are read afresh from the game data on each
 * attempt, so the current level must be set before a reset is raised.
 */
#include "game/managers/LevelSpawner.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/Reflector.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "framework/core/Application.h"
#include "framework/core/GameManagerBase.h"
#include "framework/core/eExecutionOrderBase.h"
#include "game/characters/CharacterBase.h"
#include "game/data/GameConfig.h"
#include "game/data/LevelData.h"
#include "game/managers/LevelObject.h"

#include <fmt/format.h>
#include <vector>

namespace Lumo::Game::Managers
{

using OrvaneSDKSlim::GameManagerV1::GameManagerBase;

void LevelSpawner::TemplatesData::Reflect(Engine::Reflector& io_Reflector)
{
    io_Reflector.Field("StartBack", StartBack);
}

int LevelSpawner::ExecutionOrder() const
{
    return OrvaneSDKSlim::ToOrder(OrvaneSDKSlim::eExecutionOrderBase::LevelManager);
}

void LevelSpawner::Reflect(Engine::Reflector& io_Reflector)
{
    Singleton::Reflect(io_Reflector);
    io_Reflector.Field("m_Templates", m_Templates);
}

void LevelSpawner::OnAwakeEvent()
{
    Singleton::OnAwakeEvent();
    s_Root = &GetTransform();
}

void LevelSpawner::Start()
{
    Singleton::Start();
    // A duplicate spawner must neither build nor subscribe, or each reset would produce two
    // levels.
    if (IsDestroyedAsDuplicate())
        return;
    StopAllRoutines();
    Spawn();
    GameManagerBase::OnGameReset.Add(this, &LevelSpawner::gameRestartCallback);
}

void LevelSpawner::OnDestroy()
{
    Singleton::OnDestroy();
    GameManagerBase::OnGameReset.Remove(this, &LevelSpawner::gameRestartCallback);
}

void LevelSpawner::gameRestartCallback()
{
    StopAllRoutines();
    Spawn();
}

void LevelSpawner::RemoveAllChild(Engine::Transform& io_Node)
{
    Engine::Scene& scene = io_Node.GetGameObject().GetScene();
    if (OrvaneSDKSlim::Application::IsPlaying())
    {
        // Walks a copy of the child list, so the loop stays valid even if destroying a child
        // alters the original.
        for (Engine::Transform* const child : std::vector<Engine::Transform*>(io_Node.Children()))
            scene.Destroy(child->GetGameObject());
        return;
    }
    // Relies on DestroyImmediate detaching the child at once; the loop ends only because
    // ChildCount() shrinks each time.
    while (io_Node.ChildCount() > 0)
        scene.DestroyImmediate(io_Node.Child(0).GetGameObject());
}

// Outside play, or while the node is inactive, this only clears and builds nothing.
void LevelSpawner::Spawn()
{
    RemoveAllChild(GetTransform());
    if (OrvaneSDKSlim::Application::IsPlaying() && GetGameObject().ActiveInHierarchy())
    {
        // Only one build at a time: a rebuild asked for during the waiting frame replaces it.
        StopAllRoutines();
        StartRoutine(spawnRoutine());
    }
}

namespace
{
Characters::CharacterBase* FindMainPlayer(const Engine::Scene& i_Scene)
{
    for (Characters::CharacterBase* const character : i_Scene.FindObjectsOfType<Characters::CharacterBase>())
        if (character->IsMainPlayer())
            return character;
    return nullptr;
}

// Null covers both a missing config and a config with no level to offer; spawnRoutine() treats the
// two alike and keeps waiting.
const Engine::TemplateRef<Managers::LevelObject>* CurrentLevelTemplate()
{
    const Data::GameConfig* const config = Data::GameConfig::Instance();
    return config != nullptr ? config->LevelData.GetLevel() : nullptr;
}
} // namespace

namespace
{
const Engine::AssetProblem* ProblemOfFile(const std::vector<Engine::AssetProblem>& i_Problems,
                                          std::string_view i_File)
{
    for (const Engine::AssetProblem& problem : i_Problems)
        if (problem.File == i_File)
            return &problem;
    return nullptr;
}

// The first 'quoted' asset path in a problem's message ("the template 'a/b.json' could not be loaded").
std::string_view QuotedPath(std::string_view i_Message)
{
    // For "the template 'a/b.json' could not be loaded" open is 13 and close is 22, so the 8
    // characters from 14 are returned. With fewer than two quotes the result is empty. The view
    // points into the message and must not outlive it.
    const std::size_t open = i_Message.find('\'');
    const std::size_t close = open == std::string_view::npos ? open : i_Message.find('\'', open + 1);
    return close == std::string_view::npos ? std::string_view()
                                           : i_Message.substr(open + 1, close - open - 1);
}

// What the asset database says about the level's file, followed down the chain of assets it names
// to the file that is itself broken ("materials/a.json: $.color: expected ...").
std::string ProblemWith(const std::string& i_Path)
{
    const Engine::AssetDatabase* const assets = Engine::AssetDatabase::Main();
    if (assets == nullptr)
        return "it cannot be loaded";
    const std::vector<Engine::AssetProblem>& problems = assets->Problems();
    const Engine::AssetProblem* problem = ProblemOfFile(problems, i_Path);
    constexpr int deepestChain = 16;
    // If a level names a door and the door names a material, the walk stops at the material, whose
    // message quotes no file with a problem of its own. The limit of 16 ends chains that loop,
    // such as two files naming each other; the cause == problem test catches only a file that
    // names itself.
    for (int depth = 0; problem != nullptr && depth < deepestChain; ++depth)
    {
        const Engine::AssetProblem* const cause = ProblemOfFile(problems, QuotedPath(problem->Message));
        if (cause == nullptr || cause == problem)
            break;
        problem = cause;
    }
    if (problem != nullptr)
        return problem->ToString();
    // With no problem filed under the level itself, the first one that mentions its path anywhere
    // in the message is used.
    for (const Engine::AssetProblem& named : problems)
        if (named.Message.find(i_Path) != std::string::npos)
            return named.ToString();
    return "it cannot be loaded or copied";
}
} // namespace

bool LevelSpawner::skipBrokenLevel(const std::string& i_Path)
{
    // Composed before SetLevel() below, since it reads the current level number and must name the
    // broken one.
    const std::string sentence = fmt::format("level {} ('{}') cannot be built: {}.", Data::LevelData::Level(),
                                             i_Path, ProblemWith(i_Path));
    Engine::Log::Error("{}", sentence);
    BuildFailedListeners.Invoke(sentence);
    // The count goes up before the comparison, so failures 1 to 20 each move on and the 21st gives
    // up. The last level also ends the search, as nothing follows it. Listeners have been told of
    // the failure in either case.
    if (++m_BrokenLevelsInARow > MaximumSkippedLevels ||
        Data::LevelData::Level() >= Data::LevelData::LastLevel)
        return false;
    Data::LevelData::SetLevel(Data::LevelData::Level() + 1);
    return true;
}

Engine::Routine LevelSpawner::spawnRoutine()
{
    // Clears again to catch children added between Spawn() and the routine's first step.
    RemoveAllChild(GetTransform());
    // Destruction during play takes effect at the end of the frame. Building without this pause
    // would put two levels side by side, and FindMainPlayer() could return the old player.
    co_await Engine::NextFrame();

    Managers::LevelObject* built = nullptr;
    while (built == nullptr)
    {
        const Engine::TemplateRef<Managers::LevelObject>* level = CurrentLevelTemplate();
        // Waits without a limit, one frame at a time, for the game data to offer a level.
        while (level == nullptr)
        {
            co_await Engine::NextFrame();
            level = CurrentLevelTemplate();
        }
        // Placed at the origin without rotation (glm::quat takes w first) and under this node, so
        // the next clear removes it.
        built = Engine::Instantiate(
            *level, GetScene(),
            Engine::Placement(glm::vec3(0.0f), glm::quat(1.0f, 0.0f, 0.0f, 0.0f), &GetTransform()));
        // A broken template (or one that cannot be copied) does not heal by waiting; the next level may
        // load.
        if (built == nullptr && !skipBrokenLevel(level->Path()))
            co_return;
    }
    // Only a successful build ends the streak; the count carries over from one Spawn() to the
    // next.
    m_BrokenLevelsInARow = 0;
    m_LevelObject = built;

    // The backdrop is optional: without a main player or a StartBack template the level is still
    // announced.
    if (const Characters::CharacterBase* const player = FindMainPlayer(GetScene());
        player != nullptr && m_Templates.StartBack.Get() != nullptr)
    {
        const Engine::Transform& pose = player->GetTransform();
        Engine::Instantiate(*m_Templates.StartBack.Get(), GetScene(), pose.Position(), pose.Rotation(),
                            &GetTransform());
    }
    // Comes last so that listeners find LevelObject() set and the backdrop in place. It is not
    // reached when the routine gives up on broken levels.
    InitCompletedListeners.Invoke();
}

} // namespace Lumo::Game::Managers
