// The engine runtime gives its scene a physics world configured from the project's settings file.

#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/EngineRuntime.h"
#include "tests/engine/assets/AssetFolder.h"

#include <gtest/gtest.h>

namespace Lumo::Engine::Tests
{
namespace
{

TEST(RuntimeSettingsTest, TheProjectFileSetsGravityTriggersAndIgnoredLayerPairs)
{
    // The settings file has to be written before the runtime is constructed, as nothing afterwards
    // asks for it to be read.
    AssetFolder folder;
    folder.Write("project/Physics.json", R"({ "Gravity": [0, -2, 0], "QueriesHitTriggers": false,
                                              "IgnoredLayerPairs": [ { "A": 1, "B": 2 } ] })");
    EngineRuntime runtime;

    EXPECT_EQ(PhysicsWorld::Of(runtime.GetScene()), &runtime.Physics());
    EXPECT_EQ(runtime.Physics().Gravity(), glm::vec3(0.0f, -2.0f, 0.0f));
    EXPECT_FALSE(runtime.Physics().QueriesHitTriggers());
    EXPECT_FALSE(runtime.Physics().LayersCollide(1, 2));
    // The file names the pair once, as 1 and 2, and it holds in both directions.
    EXPECT_FALSE(runtime.Physics().LayersCollide(2, 1));
    // Ignoring a pair leaves each of its layers colliding with itself and with others.
    EXPECT_TRUE(runtime.Physics().LayersCollide(1, 1));
    EXPECT_TRUE(runtime.Physics().LayersCollide(0, 2));
}

TEST(RuntimeSettingsTest, WithoutTheFileOrWithABadOneTheDefaultsHold)
{
    struct Case
    {
        const char* Name;
        const char* File; // null: no file
    };
    const Case cases[] = {
        {"no file", nullptr},
        {"a layer out of range",
         R"({ "Gravity": [0, -2, 0], "IgnoredLayerPairs": [ { "A": 40, "B": 2 } ] })"},
    };
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.Name);
        // A fresh folder per case keeps one case's file from reaching the next runtime.
        AssetFolder folder;
        if (test.File != nullptr)
            folder.Write("project/Physics.json", test.File);
        EngineRuntime runtime;

        // The bad file's gravity of -2 is valid by itself, yet it is not applied: one bad layer
        // discards the whole file.
        EXPECT_EQ(runtime.Physics().Gravity(), glm::vec3(0.0f, -9.81f, 0.0f));
        EXPECT_TRUE(runtime.Physics().QueriesHitTriggers());
        EXPECT_TRUE(runtime.Physics().LayersCollide(1, 2));
        // A missing file is normal and reports nothing; a bad one has to leave a problem.
        EXPECT_EQ(folder.Assets().Problems().empty(), test.File == nullptr);
    }
}

} // namespace
} // namespace Lumo::Engine::Tests
