/*
 * Runs level building as a coroutine that Start and the game reset event both reach through Spawn.
 * Spawn empties the node and starts spawnRoutine, which waits, fetches the current template,
 * instantiates it, adds the backdrop and then invokes InitCompletedListeners. Stopping the
 * routines before starting a new one keeps two builds from filling the same node.
 */
#include "game/managers/LevelSpawner.h"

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
#include "game/managers/LevelObject.h"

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
    // A duplicate must neither build a second level nor subscribe to resets.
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
        // The loop walks a copy of the child list, so changes to the node's children during the
        // calls cannot disturb it.
        for (Engine::Transform* const child : std::vector<Engine::Transform*>(io_Node.Children()))
            scene.Destroy(child->GetGameObject());
        return;
    }
    // Immediate destruction shortens the child list, so taking child 0 until none is left reaches
    // them all; with a deferred destroy this loop would not end.
    while (io_Node.ChildCount() > 0)
        scene.DestroyImmediate(io_Node.Child(0).GetGameObject());
}

// Outside play, or on an inactive node, this clears the children and builds nothing.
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

const Engine::TemplateRef<Managers::LevelObject>* CurrentLevelTemplate()
{
    const Data::GameConfig* const config = Data::GameConfig::Instance();
    return config != nullptr ? config->LevelData.GetLevel() : nullptr;
}
} // namespace

Engine::Routine LevelSpawner::spawnRoutine()
{
    RemoveAllChild(GetTransform());
    // The old level exists until the end of the frame; building before that would let
    // FindMainPlayer return the old player and put the backdrop in the wrong place.
    co_await Engine::NextFrame();

    const Engine::TemplateRef<Managers::LevelObject>* level = CurrentLevelTemplate();
    // A missing configuration and a missing level both count as not ready yet, so this polls once
    // a frame with no time limit.
    while (level == nullptr)
    {
        co_await Engine::NextFrame();
        level = CurrentLevelTemplate();
    }
    Managers::LevelObject* const built = Engine::Instantiate(
        *level, GetScene(),
        Engine::Placement(glm::vec3(0.0f), glm::quat(1.0f, 0.0f, 0.0f, 0.0f), &GetTransform()));
    if (built == nullptr)
    {
        // The template is there but cannot be copied (the problem is logged); waiting cannot help.
        Engine::Log::Error("LevelSpawner: the level template '{}' could not be built", level->Path());
        co_return;
    }
    // Set before the listeners run, so that they can reach the new level through LevelObject().
    m_LevelObject = built;

    // The backdrop is optional: without a main player or a StartBack template the level still
    // counts as built.
    if (const Characters::CharacterBase* const player = FindMainPlayer(GetScene());
        player != nullptr && m_Templates.StartBack.Get() != nullptr)
    {
        const Engine::Transform& pose = player->GetTransform();
        Engine::Instantiate(*m_Templates.StartBack.Get(), GetScene(), pose.Position(), pose.Rotation(),
                            &GetTransform());
    }
    InitCompletedListeners.Invoke();
}

} // namespace Lumo::Game::Managers
