#pragma once
// Builds the current level in the scene: it clears its own node, waits a frame for the old level
// to be gone, places a copy of the current level template under itself and announces that the
// level is ready. It builds once at start and again on every game reset. Its node is the level
// root: everything created during play (bullets, debris, ragdolls, coins, a re-spawned player) goes
// under it, so that the next build removes it all.

#include "engine/assets/Template.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "framework/core/Singleton.h"

#include <string>

namespace Lumo::Engine
{
class Reflector;
class Transform;
} // namespace Lumo::Engine

namespace Lumo::Game::Managers
{

class LevelObject;

class LevelSpawner : public OrvaneSDKSlim::Singleton<LevelSpawner>
{
public:
    struct TemplatesData
    {
        // The backdrop placed where the player stands at the start.
        Engine::TemplateRef<> StartBack;

        void Reflect(Engine::Reflector& io_Reflector);
    };

    using InitCompletedListener = Engine::Event<>;
    // A level has been built.
    static inline InitCompletedListener InitCompletedListeners;
    using BuildFailedListener = Engine::Event<const std::string&>;
    // A level could not be built; the sentence names its file and, where the assets say, the JSON
    // path and what is wrong there. The spawner then goes on with the next level.
    static inline BuildFailedListener BuildFailedListeners;
    // How many broken levels in a row the spawner skips before it gives up.
    static constexpr int MaximumSkippedLevels = 20;

    // The level root: the spawner's own node (null while there is no spawner).
    static Engine::Transform* Root() { return s_Root.Get(); }

    // The level in the scene; during the frame between clearing and building it still names the
    // old level, which is being destroyed.
    Managers::LevelObject* LevelObject() const { return m_LevelObject.Get(); }
    // Rebuilds the level now (a build already running is replaced).
    void Spawn();
    // Removes every child of the node: at the end of the frame while the game plays, at once otherwise.
    static void RemoveAllChild(Engine::Transform& io_Node);

    int ExecutionOrder() const override;
    void Reflect(Engine::Reflector& io_Reflector);

protected:
    void OnAwakeEvent() override;
    void Start() override;
    void OnDestroy() override;

private:
    void gameRestartCallback();
    Engine::Routine spawnRoutine();
    // Announces the broken level and makes the next level the current one; false once too many
    // levels in a row were broken.
    bool skipBrokenLevel(const std::string& i_Path);

    static inline Engine::Ref<Engine::Transform> s_Root;

    Engine::Ref<Managers::LevelObject> m_LevelObject;
    TemplatesData m_Templates;
    int m_BrokenLevelsInARow = 0;
};

} // namespace Lumo::Game::Managers
