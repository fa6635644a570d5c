/*
 * Gives the game-flow tests a real game to play: files in a temporary folder, a session booted
 * from them, and helpers that act on its scene and read its trace. The constructor patches and
 * writes the files and resets static game state; a test class can then replace files with Write
 * until Boot adds the configuration and starts the session. Helpers that reach the manager, the
 * scene or an object need that session, so they come after Boot. Traced, Events and Count search
 * all lines gathered since the session started or since a test last cleared m_Trace.
 */
#pragma once
// Boots the game's persistent scene through the headless harness over a small assets folder of
// the test's own: the repository's scene (with a player template for continues and a backdrop for
// the start) and tag table, a root configuration and one test level with a player, three enemies,
// a bystander, a target that must be destroyed and one that need not.
// The trace of the run is kept for the checks.

#include "app/harness/ScriptedShot.h"
#include "app/harness/SimSession.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "framework/core/Application.h"
#include "game/characters/CharacterBase.h"
#include "game/managers/GameManager.h"
#include "game/objects/TargetBase.h"
#include "tests/RepositoryAssets.h"
#include "tests/TemporaryFolder.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace Lumo::Game::Managers::Tests
{

// Stand-ins until the player and bystander characters exist.
class TestPlayer : public Characters::CharacterBase
{
public:
    eTypeCharacter TypeCharacter() const override { return eTypeCharacter::Player; }
    bool IsMainPlayer() const override { return true; }
    // Adds no fields of its own; m_HealthData and the like in a level's JSON are read through the
    // base.
    void Reflect(Engine::Reflector& io_Reflector) { CharacterBase::Reflect(io_Reflector); }
};

// Its death loses the level, and it does not count among the enemies that must fall for a win.
class TestNeutral : public Characters::CharacterBase
{
public:
    eTypeCharacter TypeCharacter() const override { return eTypeCharacter::Neutral; }
    void Reflect(Engine::Reflector& io_Reflector) { CharacterBase::Reflect(io_Reflector); }
};

using Lumo::Testing::RepositoryAssets;

// A file that cannot be opened gives an empty string and no error; for the scene, the
// constructor's EXPECT_NE checks then report it.
inline std::string ReadText(const std::filesystem::path& i_File)
{
    std::ifstream file(i_File, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// Path points 0 (control, nothing assigned), 1 (Enemy 1), 2 (control, Enemy 2), 3 (control,
// Enemy 3 and Target 1), 4; the player starts at point 0.
inline constexpr std::string_view StandardLevel = R"({
  "name": "Test Level",
  "components": [{"type": "LevelObject", "fields": {"m_Path": "Path"}}],
  "children": [
    {"name": "Player", "tag": "Character", "components": [{"type": "TestPlayer"}]},
    {"name": "Path", "components": [{"type": "Path", "fields": {"m_PathPoints": ["#p0", "#p1", "#p2", "#p3", "#p4"]}}],
     "children": [
       {"name": "Point 0", "id": "p0", "components": [{"type": "PathPoint", "fields": {"IsControlPoint": true}}]},
       {"name": "Point 1", "id": "p1", "position": [0, 0, 5],
        "components": [{"type": "PathPoint", "fields": {"m_Enemies": ["#e1"]}}]},
       {"name": "Point 2", "id": "p2", "position": [0, 0, 10], "rotation": [0, 90, 0],
        "components": [{"type": "PathPoint", "fields": {"IsControlPoint": true, "m_Enemies": ["#e2"]}}]},
       {"name": "Point 3", "id": "p3", "position": [0, 0, 15],
        "components": [{"type": "PathPoint", "fields": {"IsControlPoint": true, "m_Enemies": ["#e3"], "m_Targets": ["#t1"]}}]},
       {"name": "Point 4", "id": "p4", "position": [0, 0, 20], "components": [{"type": "PathPoint"}]}]},
    {"name": "Enemy 1", "id": "e1", "position": [1, 0, 7], "components": [{"type": "CharacterEnemyBase"}]},
    {"name": "Enemy 2", "id": "e2", "position": [1, 0, 12], "components": [{"type": "CharacterEnemyBase"}]},
    {"name": "Enemy 3", "id": "e3", "position": [1, 0, 17],
     "components": [{"type": "CharacterEnemyBase", "fields": {"m_HealthData": {"Health": 3, "StartHealth": 3}}}]},
    {"name": "Bystander", "position": [-2, 0, 8], "components": [{"type": "TestNeutral"}]},
    {"name": "Target 1", "id": "t1", "position": [-1, 0, 16],
     "components": [{"type": "TargetBase", "fields": {"m_IsNeedToKill": true}}]},
    {"name": "Target 2", "position": [-1, 0, 4], "components": [{"type": "TargetBase"}]}
  ]
})";

// Has the same name as the player in the levels, so looking up "Player" also works after a
// continue has spawned this one.
inline constexpr std::string_view PlayerTemplate =
    R"({"name": "Player", "tag": "Character", "components": [{"type": "TestPlayer"}]})";

struct GameFlowConfig
{
    bool DummyAds = false; // a rewarded video counts as loaded (in a development build)
    // While it is off, SimulateGameLoop and SimulateNextLevel change neither the state nor the
    // level.
    bool DebugMode = false;
};

class GameFlowTest : public ::testing::Test
{
protected:
    GameFlowTest()
    {
        // The level and template files name these types, so they must be registered before Boot
        // loads them.
        Engine::ComponentRegistry::Register<TestPlayer>("TestPlayer");
        Engine::ComponentRegistry::Register<TestNeutral>("TestNeutral");
        // Comes before the first Write, which needs the folder's path.
        m_Assets.emplace("lumo-gameflow-assets");
        m_Data.emplace("lumo-gameflow-data");
        Write("project/TagsAndLayers.json", ReadText(RepositoryAssets() / "project/TagsAndLayers.json"));
        std::string scene = ReadText(RepositoryAssets() / "scenes/main.json");
        // The game's own player gives way to the test player.
        const std::string player =
            R"(, "m_PlayerTemplates": {"CharacterPlayer": "templates/characters/Player.json"})";
        // Left in, the m_PlayerTemplates key would stand in the scene twice after the insertion
        // below. A scene without it is fine, so nothing is reported.
        if (const std::size_t playerAt = scene.find(player); playerAt != std::string::npos)
            scene.erase(playerAt, player.size());
        // The match ends right after a field's value and the inserted text starts with a comma, so
        // the JSON stays valid whether a further field or the closing brace comes next. The search
        // is for exact text, spaces and field order included.
        const std::string gameManager = R"("type": "GameManager", "fields": {"KeepAcrossLoads": true)";
        const std::size_t at = scene.find(gameManager);
        EXPECT_NE(at, std::string::npos)
            << "scenes/main.json changed: the fixture cannot add the player template";
        // Without this guard npos + gameManager.size() would wrap round to gameManager.size() - 1,
        // and the text would land near the start of the scene.
        if (at != std::string::npos)
            scene.insert(at + gameManager.size(),
                         R"(, "m_PlayerTemplates": {"CharacterPlayer": "templates/TestPlayer.json"})");
        const std::string spawner = R"("type": "LevelSpawner", "fields": {"KeepAcrossLoads": true)";
        const std::size_t spawnerAt = scene.find(spawner);
        EXPECT_NE(spawnerAt, std::string::npos)
            << "scenes/main.json changed: the fixture cannot add the backdrop";
        // The backdrop built from this template is the second child that the restart test counts
        // under LevelSpawner::Root().
        if (spawnerAt != std::string::npos)
            scene.insert(spawnerAt + spawner.size(),
                         R"(, "m_Templates": {"StartBack": "templates/StartBack.json"})");
        // These tests follow the restart without the screen cover (one frame later); the cover's
        // timing around a restart is tested with the interface (tests/game/ui).
        const std::string cover = R"(, "m_CanvasFade": "#cover")";
        if (const std::size_t coverAt = scene.find(cover); coverAt != std::string::npos)
            scene.erase(coverAt, cover.size());
        Write("scenes/main.json", scene);
        // The scene's interface, camera rig and scenery use the repository's pictures, meshes and
        // materials.
        for (const char* folder :
             {"sprites", "textures", "meshes", "materials", "templates/scenery", "templates/ui", "audio",
              "templates/audio", "templates/cameras", "templates/effects"})
        {
            // The copy creates the last folder itself but not the ones above it: for
            // "templates/scenery", "templates" has to exist first. The listed folders do not
            // overlap, so no file is copied onto an existing one, which would throw.
            std::filesystem::create_directories((m_Assets->Path() / folder).parent_path());
            std::filesystem::copy(RepositoryAssets() / folder, m_Assets->Path() / folder,
                                  std::filesystem::copy_options::recursive);
        }
        Write("templates/TestPlayer.json", PlayerTemplate);
        Write("templates/StartBack.json", R"({"name": "StartBack"})");
        Write("levels/Test.json", StandardLevel);
        // The flag is static and Boot turns it on, so the value found here is kept for the
        // destructor to put back.
        m_PreviousDevelopmentBuild = OrvaneSDKSlim::Application::IsDevelopmentBuild();
        // Static members outlive a test. Some continue tests leave a moved spawn position or
        // another index behind, and -1 stands for no control point reached.
        GameManager::s_SpawnPosition = glm::vec3(0.0f);
        GameManager::s_LastContolPointIndex = -1;
    }
    ~GameFlowTest() override
    {
        // The session goes first because its trace callback writes to m_Trace, which is declared
        // after m_Session and would otherwise be destroyed before it.
        m_Session.reset();
        OrvaneSDKSlim::Application::SetDevelopmentBuild(m_PreviousDevelopmentBuild);
    }

    // Takes a path relative to the assets folder and replaces the whole file if there is one.
    void Write(const std::string& i_Path, std::string_view i_Text) const
    {
        const std::filesystem::path path = m_Assets->Path() / i_Path;
        std::filesystem::create_directories(path.parent_path());
        // The temporary stream closes at the end of the statement, so the text is in the file
        // before the next step reads it.
        std::ofstream(path, std::ios::binary) << i_Text;
    }

    // Boots the scene and runs the three frames after which the level is built and has started.
    void Boot(const GameFlowConfig& i_Config = {}, std::string_view i_Levels = R"(["levels/Test.json"])")
    {
        // The list of levels goes in twice: as objects made by LevelSlots for the world, and as it
        // stands for the random world. It must therefore be a JSON array of strings.
        Write("config/GameConfig.json",
              std::string(R"({"AdsMediation": {"m_UseDummyAdsOnDevice": )") +
                  (i_Config.DummyAds ? "true" : "false") + R"(}, "Debug": {"m_DebugMode": )" +
                  (i_Config.DebugMode ? "true" : "false") +
                  R"(}, "WorldsData": {"m_Worlds": [{"m_LevelObjectDatas": [)" + LevelSlots(i_Levels) +
                  R"(]}], "m_RandomWorldData": {"m_Levels": )" + std::string(i_Levels) + "}}}");
        // DummyAds has an effect just in a development build, so the flag is set before the
        // session boots.
        OrvaneSDKSlim::Application::SetDevelopmentBuild(true);
        App::Sim::SimSetup setup;
        setup.AssetsFolder = m_Assets->Path();
        setup.DataFolder = m_Data->Path();
        // Set before booting, so that events of the boot itself, such as OnLevelLoaded, are
        // caught. It holds this fixture's address, so the session must not outlive the fixture.
        setup.Trace = [this](const App::Sim::SimTraceLine& i_Line) { m_Trace.push_back(i_Line); };
        std::string problem;
        m_Session = App::Sim::SimSession::Boot(std::move(setup), problem);
        ASSERT_NE(m_Session, nullptr) << problem;
        Run(3);
    }

    // The tests reckon with 60 frames a second: 30 frames make the 0.5 s in which time returns to
    // normal speed after a win.
    void Run(int i_Frames)
    {
        std::string problem;
        ASSERT_TRUE(m_Session->RunFrames(i_Frames, problem)) << problem;
    }

    GameManager& Game() const { return *GameManager::Instance(); }
    Engine::Scene& Scene() const { return m_Session->GetScene(); }

    // The name must belong to an object in the scene; where it may be gone, a test asks
    // Scene().Find first.
    Engine::GameObject& Object(std::string_view i_Name) const
    {
        Engine::GameObject* const object = Scene().Find(i_Name);
        EXPECT_NE(object, nullptr) << i_Name;
        return *object;
    }
    // Finds the component by its base type, so it serves the player, the enemies and the bystander
    // alike.
    Characters::CharacterBase& Character(std::string_view i_Name) const
    {
        return *Object(i_Name).GetComponent<Characters::CharacterBase>();
    }

    // Works at once, without a frame in between: the tests check the win or loss straight after
    // it.
    void Kill(std::string_view i_Name) const
    {
        Engine::GameObject& object = Object(i_Name);
        // Damage equal to the current health kills in one hit, whether the character has 1 left or
        // 3. An object without a CharacterBase must have a TargetBase.
        if (auto* const character = object.GetComponent<Characters::CharacterBase>())
            character->Damage(glm::vec3(0.0f), glm::vec3(0.0f, 0.0f, 1.0f), {}, character->Health());
        else
            App::Sim::ShootTarget(*object.GetComponent<Objects::TargetBase>(), 1);
    }

    // The names of the traced lines of a kind, in order.
    std::vector<std::string> Traced(App::Sim::SimTraceKind i_Kind) const
    {
        std::vector<std::string> names;
        // A State line also tells where it went: Name "A" and To "B" give "A B". Other kinds give
        // the name alone.
        for (const App::Sim::SimTraceLine& line : m_Trace)
            if (line.Kind == i_Kind)
                names.push_back(line.Kind == App::Sim::SimTraceKind::State ? line.Name + " " + line.To
                                                                           : line.Name);
        return names;
    }
    std::vector<std::string> Events() const { return Traced(App::Sim::SimTraceKind::Event); }
    // Counts whole names that match exactly, so "OnLevelFailed" does not count
    // "PreLevelFailedNoContinueListeners".
    std::size_t Count(std::string_view i_Event) const
    {
        const std::vector<std::string> events = Events();
        return static_cast<std::size_t>(std::count(events.begin(), events.end(), i_Event));
    }

    // Both folders are declared before the session and so are destroyed after it.
    std::optional<Lumo::Testing::TemporaryFolder> m_Assets;
    std::optional<Lumo::Testing::TemporaryFolder> m_Data;
    // Null until Boot has succeeded.
    std::unique_ptr<App::Sim::SimSession> m_Session;
    std::vector<App::Sim::SimTraceLine> m_Trace;

private:
    static std::string LevelSlots(std::string_view i_Levels)
    {
        // ["a", "b"] -> {"m_LevelObject": "a"}, {"m_LevelObject": "b"}
        std::string slots;
        std::size_t at = 0;
        // For ["a", "b"] the first quote is at 1 and its partner at 3, so three characters, quotes
        // included, are taken and the search goes on at 4. Quotes must come in pairs, with none
        // escaped inside a path; an empty array gives an empty string.
        while ((at = i_Levels.find('"', at)) != std::string_view::npos)
        {
            const std::size_t end = i_Levels.find('"', at + 1);
            if (!slots.empty())
                slots += ", ";
            slots += R"({"m_LevelObject": )" + std::string(i_Levels.substr(at, end - at + 1)) + "}";
            at = end + 1;
        }
        return slots;
    }

    bool m_PreviousDevelopmentBuild = false;
};

} // namespace Lumo::Game::Managers::Tests
