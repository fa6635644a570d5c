/*
 * Loads the repository's own configuration and scenery templates through a real asset database and
 * checks that they fit together. The fixture registers the game types and makes its database the
 * main one, after which the tests either read the configuration singletons or call Spawn to place
 * a template copy in the engine's scene. One test compares colour schemes and building materials,
 * one lays out building rows beside a street piece for each configured style, and one inspects the
 * finished level scenery. Asset problems found while spawning become test failures, so broken
 * content is reported even when an object still loads.
 */
#include "engine/assets/AssetDatabase.h"
#include "engine/assets/Instantiate.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "framework/core/GameConfigBase.h"
#include "game/GameTypes.h"
#include "game/data/GameConfig.h"
#include "game/data/GameConfigDev.h"
#include "game/scenery/BuidingsArrayV2.h"
#include "game/scenery/Building.h"
#include "game/scenery/Ground.h"
#include "game/scenery/LightRoot.h"
#include "tests/RepositoryAssets.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <tuple>
#include <vector>

namespace Lumo::Game::Scenery::Tests
{
namespace
{

// The game's own theme content: the configured schemes and buildings, the ground pieces and the
// rows and light templates, loaded from the repository's assets.
class SceneryContentTest : public ::testing::Test
{
protected:
    // The members are already built when this body runs, so the address given to SetMain points to
    // a live database.
    SceneryContentTest()
    {
        Game::RegisterGameTypes();
        // Logging is off because Spawn turns the collected problems into test failures itself.
        m_Assets.SetLogsProblems(false);
        Engine::AssetDatabase::SetMain(&m_Assets);
    }
    // Both settings are static and outlive the fixture, so they are cleared here; otherwise the
    // next test would find a pointer to a destroyed database.
    ~SceneryContentTest() override
    {
        Engine::AssetDatabase::SetMain(nullptr);
        OrvaneSDKSlim::GameConfigBase::SetInstanceSource(nullptr);
    }

    // Returns the copied root itself by default, or the component of type T on that root. The
    // result is null when loading or copying fails or the root has no such component, so callers
    // assert before using it.
    template <typename T = Engine::GameObject> T* Spawn(const std::string& i_Path)
    {
        // ADD_FAILURE records a problem and carries on, which suits a function that returns a
        // value; the fatal ASSERT macros need a void function.
        const auto loaded = m_Assets.Load<Engine::Template>(i_Path);
        for (const Engine::AssetProblem& problem : m_Assets.Problems())
            ADD_FAILURE() << problem.ToString();
        if (loaded == nullptr)
            return nullptr;
        Engine::GameObject* const copy = Engine::Instantiate(*loaded, m_Engine.GetScene());
        // The choice is made at compile time, so GetComponent is not instantiated with GameObject
        // itself.
        if constexpr (std::is_same_v<T, Engine::GameObject>)
            return copy;
        else
            return copy != nullptr ? copy->GetComponent<T>() : nullptr;
    }

    // Declared before the engine and therefore destroyed after it, so scene objects go away while
    // the database still exists.
    Engine::AssetDatabase m_Assets{Lumo::Testing::RepositoryAssets()};
    Engine::Engine m_Engine;
};

// Enough distinct schemes, and every configured building wears the shared building material, so
// the scheme's building colour reaches it.
TEST_F(SceneryContentTest, SchemesAndBuildingsAreConfiguredAndThemed)
{
    const Data::GameConfig* const config = Data::GameConfig::Instance();
    const Data::GameConfigDev* const dev = Data::GameConfigDev::Instance();
    ASSERT_NE(config, nullptr);
    ASSERT_NE(dev, nullptr);
    const auto& schemes = config->GraphicData.ColorSchemes.m_ColorSchemeDatas;
    EXPECT_GE(schemes.size(), 5u);
    // Equal colours collapse into one entry: five schemes with one repeated background leave four
    // entries, and the size comparison fails. Alpha is not part of the key.
    std::set<std::tuple<float, float, float>> backgrounds;
    for (const auto& scheme : schemes)
        backgrounds.insert({scheme.Background.r, scheme.Background.g, scheme.Background.b});
    EXPECT_EQ(backgrounds.size(), schemes.size()) << "every scheme has a sky of its own";
    ASSERT_TRUE(dev->MaterialData.Building);
    ASSERT_TRUE(dev->MaterialData.Ground);

    const auto& buildings = config->GraphicData.Building.m_Buildings;
    ASSERT_GE(buildings.size(), 3u);
    for (const auto& building : buildings)
    {
        const Building* const prototype = building.Prototype();
        ASSERT_NE(prototype, nullptr) << building.Path();
        EXPECT_GT(prototype->BetweenSize, 0.0f) << building.Path();
        int themed = 0;
        // Materials are compared by identity, so a lookalike copy does not count. One matching
        // renderer is enough; other parts may wear other materials.
        for (const Engine::MeshRenderer* renderer :
             prototype->GetGameObject().GetComponentsInChildren<Engine::MeshRenderer>(true))
            themed += renderer->SharedMaterial() == dev->MaterialData.Building.Shared() ? 1 : 0;
        EXPECT_GT(themed, 0) << building.Path();
    }
}

// Around the street piece, no building of any style stands on the street or its sidewalks.
TEST_F(SceneryContentTest, RowsOfEveryStyleStayOffTheStreet)
{
    // A fixed seed makes random draws repeat from run to run, so a failing layout can be
    // reproduced.
    Engine::Random::InitState(11);
    const Data::GameConfig* const config = Data::GameConfig::Instance();
    ASSERT_NE(config, nullptr);
    Ground* const street = Spawn<Ground>("templates/scenery/GroundStreet.json");
    BuidingsArrayV2* const rows = Spawn<BuidingsArrayV2>("templates/scenery/BuildingRows.json");
    ASSERT_NE(street, nullptr);
    ASSERT_NE(rows, nullptr);
    ASSERT_NE(street->Renderer(), nullptr);
    EXPECT_FLOAT_EQ(street->SizeX(), 12.0f);
    const float minX = street->MinCornerX();
    const float maxX = street->MaxCornerX();
    const float minZ = street->MinCornerZ();
    const float maxZ = street->MaxCornerZ();
    // The corners may span more than SizeX, but by no more than 4: 12 for the street's size and at
    // most 16 in total.
    EXPECT_LE(maxX - minX, 16.0f + 1e-3f);
    EXPECT_GE(maxX - minX, street->SizeX());

    Ground* const grounds[] = {street};
    for (const auto& building : config->GraphicData.Building.m_Buildings)
    {
        rows->Init(grounds, building.Prototype());
        ASSERT_GE(rows->GetTransform().ChildCount(), 4u) << building.Path();
        for (std::size_t i = 0; i < rows->GetTransform().ChildCount(); ++i)
        {
            // The footprint is measured on the "Body" child, so every copy must have one.
            Engine::Transform* const body = rows->GetTransform().Child(i).Find("Body");
            ASSERT_NE(body, nullptr) << building.Path();
            const Engine::Bounds bounds =
                body->GetGameObject().GetComponent<Engine::MeshRenderer>()->WorldBounds();
            // Boxes overlap only if they do so on both x and z; height is ignored. The comparisons
            // are strict, so a building whose edge lies exactly on the street's edge passes.
            const bool overlaps = bounds.Max().x > minX && bounds.Min().x < maxX && bounds.Max().z > minZ &&
                                  bounds.Min().z < maxZ;
            EXPECT_FALSE(overlaps) << building.Path() << " copy " << i << " at " << bounds.Center.x << ", "
                                   << bounds.Center.z;
        }
    }
}

// The light template carries the rig, the sun below it and the scene's ambient light and fog.
TEST_F(SceneryContentTest, LevelSceneryCarriesTheLightRigAndTheRows)
{
    Engine::GameObject* const scenery = Spawn("templates/scenery/LevelScenery.json");
    ASSERT_NE(scenery, nullptr);
    EXPECT_NE(scenery->GetComponentInChildren<LightRoot>(), nullptr);
    EXPECT_NE(scenery->GetComponentInChildren<BuidingsArrayV2>(), nullptr);
    // The light and the environment are looked up through the scene, not the spawned object, so
    // this also shows that the copy really joined that scene.
    EXPECT_NE(Engine::Light::Main(m_Engine.GetScene()), nullptr);
    const Engine::RenderEnvironment environment = Engine::RenderSettings::Current(m_Engine.GetScene());
    EXPECT_TRUE(environment.Fog);
    EXPECT_LT(environment.FogStart, environment.FogEnd);
}

} // namespace
} // namespace Lumo::Game::Scenery::Tests
