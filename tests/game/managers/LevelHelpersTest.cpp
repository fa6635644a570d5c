/*
 * Runs three small level components in a real engine scene and checks their effect on the object
 * tree: Destroyer, ClearInRestart and SimpleSpawner. The fixture's helpers create an object,
 * attach a component and fill its fields from JSON before a frame runs. Removal is checked after a
 * further frame, and through Ref handles where the object itself may be gone. SimpleSpawner has
 * its own setup because it needs a template file and an asset database.
 */
#include "engine/assets/AssetDatabase.h"
#include "engine/assets/JsonFields.h"
#include "engine/core/Engine.h"
#include "framework/core/Application.h"
#include "framework/core/GameManagerBase.h"
#include "game/managers/ClearInRestart.h"
#include "game/managers/Destroyer.h"
#include "game/managers/GameManagerTypes.h"
#include "game/managers/SimpleSpawner.h"
#include "tests/TemporaryFolder.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

namespace Lumo::Game::Managers::Tests
{
namespace
{

// A scene that runs, for the small level components.
class LevelHelpersTest : public ::testing::Test
{
protected:
    LevelHelpersTest() { RegisterGameManagerTypes(); }

    Engine::GameObject& Make(std::string i_Name, Engine::Transform* i_Parent = nullptr)
    {
        return m_Engine.GetScene().CreateGameObject(std::move(i_Name), i_Parent);
    }
    // The fields are applied before the caller runs a frame, so the component already has its
    // configured values when it starts. A field problem is reported but does not stop the test.
    template <typename T> T& With(Engine::GameObject& io_Object, std::string_view i_Fields = "{}")
    {
        T& component = io_Object.AddComponent<T>();
        EXPECT_TRUE(Engine::JsonFields::ReadComponent(component, i_Fields).empty());
        return component;
    }

    Engine::Engine m_Engine;
    // Declared after m_Engine because it uses that engine's scene; the reverse order of
    // destruction ends the session first.
    OrvaneSDKSlim::Application::Session m_Session{m_Engine.GetScene(), nullptr};
};

TEST_F(LevelHelpersTest, DestroyerRemovesItsObjectAfterAPositiveDelayOnly)
{
    struct Case
    {
        const char* Fields;
        bool Removed;
    };
    // At 60 frames per second 0.5 s is 30 frames: the object must still exist after 29 and be gone
    // after 31. A zero delay and an absent one both mean that it is never removed.
    const Case cases[] = {{R"({"m_Delay": 0.5})", true}, {R"({"m_Delay": 0})", false}, {"{}", false}};
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.Fields);
        Engine::GameObject& object = Make("Effect");
        With<Destroyer>(object, test.Fields);
        const Engine::Ref<Engine::GameObject> ref = &object;
        m_Engine.RunFrames(29); // 29/60 s of game time
        EXPECT_FALSE(ref.IsNull());
        m_Engine.RunFrames(2);
        EXPECT_EQ(ref.IsNull(), test.Removed);
        // The handle has to be tested first, because object dangles once Destroyer has removed it.
        // Survivors are removed here so that the next case starts without them.
        if (!ref.IsNull())
            m_Engine.GetScene().DestroyImmediate(object);
    }
}

TEST_F(LevelHelpersTest, DestroyerCallsRemoveOrSwitchOff)
{
    Engine::GameObject& first = Make("First");
    Engine::GameObject& second = Make("Second");
    const Engine::Ref<Engine::GameObject> firstRef = &first;
    With<Destroyer>(first).DestroyGO();
    With<Destroyer>(second).DisableGO();
    // Switching off shows at once, while the removal of the first object is checked only after a
    // frame has run.
    EXPECT_FALSE(second.ActiveSelf());
    m_Engine.RunFrames(1);
    EXPECT_TRUE(firstRef.IsNull());
}

TEST_F(LevelHelpersTest, ClearInRestartEmptiesItsNodeOnEveryGameReset)
{
    Engine::GameObject& holder = Make("Holder");
    With<ClearInRestart>(holder);
    m_Engine.RunFrames(1); // subscribes when it starts
    Make("Coin", &holder.GetTransform());
    Make("Coin", &holder.GetTransform());
    OrvaneSDKSlim::GameManagerV1::GameManagerBase::OnGameReset.Invoke();
    m_Engine.RunFrames(1);
    EXPECT_EQ(holder.GetTransform().ChildCount(), 0u);
    // A second round shows that the subscription survives the first reset.
    Make("Coin", &holder.GetTransform());
    OrvaneSDKSlim::GameManagerV1::GameManagerBase::OnGameReset.Invoke();
    m_Engine.RunFrames(1);
    EXPECT_EQ(holder.GetTransform().ChildCount(), 0u);
}

TEST(SimpleSpawnerTest, LaysOutCopiesInARowReplacingTheOldOnes)
{
    const Lumo::Testing::TemporaryFolder folder;
    std::filesystem::create_directories(folder / "templates");
    std::filesystem::create_directories(folder / "project");
    std::ofstream(folder / "project/TagsAndLayers.json")
        << R"({"Tags": ["Untagged"], "Layers": ["Default"]})";
    std::ofstream(folder / "templates/Building.json")
        << R"({"name": "Building", "children": [{"name": "Roof"}]})";
    // Created before the engine, so it is destroyed after the scene that uses its templates.
    Engine::AssetDatabase assets(folder.Path());
    RegisterGameManagerTypes();
    Engine::Engine engine;
    OrvaneSDKSlim::Application::Session session(engine.GetScene(), nullptr);
    SimpleSpawner& spawner = engine.GetScene().CreateGameObject("Row").AddComponent<SimpleSpawner>();
    ASSERT_TRUE(Engine::JsonFields::ReadComponent(
                    spawner, R"({"Template": "templates/Building.json", "Count": 3, "Delta": [0, 0, 4]})",
                    "<test>", &assets)
                    .empty());
    // Moving the row off the origin makes local and world positions differ, so the loop below can
    // tell that copies are placed relative to the spawner.
    spawner.GetTransform().SetPosition(glm::vec3(10.0f, 0.0f, 0.0f));
    spawner.Spawn();
    engine.RunFrames(1);
    spawner.Count = 2;
    spawner.Spawn(); // the first row goes at the end of the frame
    engine.RunFrames(1);
    const Engine::Transform& row = spawner.GetTransform();
    // If the old row had stayed there would be 3 + 2 = 5 children. The check is fatal because the
    // loop indexes both children.
    ASSERT_EQ(row.ChildCount(), 2u);
    for (std::size_t i = 0; i < 2; ++i)
    {
        EXPECT_EQ(row.Child(i).GetGameObject().Name(), "Building");
        // With a Delta of 4 along z, copy 1 sits at (0, 0, 4) locally and at (10, 0, 4) in the
        // world.
        EXPECT_EQ(row.Child(i).LocalPosition(), glm::vec3(0.0f, 0.0f, 4.0f * static_cast<float>(i)));
        EXPECT_EQ(row.Child(i).Position(), glm::vec3(10.0f, 0.0f, 4.0f * static_cast<float>(i)));
        EXPECT_EQ(row.Child(i).ChildCount(), 1u);
    }
}

} // namespace
} // namespace Lumo::Game::Managers::Tests
