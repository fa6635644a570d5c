/*
 * Checks how a bridge splits its length into planks, where building places them, and what a
 * rebuild or a missing step template does. The test bridge writes the protected size values and
 * parts directly, and the fixture assembles a bridge object with a "Steps" child that receives the
 * planks. Each test spawns a bridge, sets its sizes and then either reads the computed count and
 * length or calls Build and inspects the children of "Steps". Sizes have to be set before Build,
 * because setting them lays nothing by itself.
 */
#include "game/objects/Bridge.h"

#include "engine/assets/AssetDatabase.h"
#include "game/objects/BridgeOneStep.h"
#include "game/objects/GameObjectTypes.h"
#include "tests/engine/assets/AssetFolder.h"
#include "tests/game/characters/CharacterTestScene.h"

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

namespace Lumo::Game::Testing
{
namespace
{

using Objects::Bridge;
using Objects::BridgeOneStep;

class TestBridge : public Bridge
{
public:
    // Only stores the values. Planks already laid stay as they are until the next Build, while
    // StepCount and StepLength answer from the new values at once.
    void SetUp(float i_Length, float i_SizeZ, float i_Offset)
    {
        m_Length = i_Length;
        m_SizeZ = i_SizeZ;
        m_OffesetPer = i_Offset;
    }
    void SetParts(Engine::Transform* i_Root, Engine::BoxCollider* i_Box,
                  Engine::TemplateRef<BridgeOneStep> i_Step)
    {
        m_Root = i_Root;
        m_BoxCollider = i_Box;
        m_TemplatesData.BridgeOneStep = std::move(i_Step);
    }
};

class BridgeTest : public CharacterTestScene
{
protected:
    BridgeTest()
    {
        // The step template names its component by a type string, so the game types are registered
        // before any template is loaded.
        Objects::RegisterGameObjectTypes();
        m_Assets.Write("templates/Step.json",
                       R"({"name": "Step", "components": [{"type": "BridgeOneStep"}]})");
    }

    TestBridge& SpawnBridge(glm::vec3 i_Position, float i_Yaw, bool i_WithTemplate = true)
    {
        Engine::GameObject& object = Spawn("Bridge", i_Position);
        object.GetTransform().SetEulerAngles({0.0f, i_Yaw, 0.0f});
        Engine::GameObject& root = Spawn("Steps", i_Position, &object.GetTransform());
        auto& box = object.AddComponent<Engine::BoxCollider>();
        auto& bridge = object.AddComponent<TestBridge>();
        Engine::TemplateRef<BridgeOneStep> step;
        // Without a template the reference stays empty, which is the state that makes Build return
        // false.
        if (i_WithTemplate)
            step = Engine::TemplateRef<BridgeOneStep>("templates/Step.json",
                                                      m_Assets.Assets().LoadTemplate("templates/Step.json"));
        bridge.SetParts(&root.GetTransform(), &box, std::move(step));
        return bridge;
    }

    // Finds the plank parent by name and dereferences the result unchecked, so it suits only
    // bridges that have a "Steps" child, as those from SpawnBridge do.
    static Engine::Transform& Steps(const Bridge& i_Bridge) { return *i_Bridge.GetTransform().Find("Steps"); }

    Engine::Tests::AssetFolder m_Assets;
};

// The count is the length over one plank and gap, rounded with halves to even, never below one;
// the planks then share the length left after the gaps.
TEST_F(BridgeTest, StepCountAndLengthFillTheBridge)
{
    TestBridge& bridge = SpawnBridge(glm::vec3(0.0f), 0.0f);
    struct Case
    {
        float Length;
        float SizeZ;
        float Offset;
        int Count;
        float StepLength;
    };
    // First row: 8 / 1.15 is about 6.96, so 7 planks. They leave 6 gaps of 0.15, which is 0.9, and
    // share the remaining 7.1.
    const Case cases[] = {
        {8.0f, 1.0f, 0.15f, 7, (8.0f - 0.9f) / 7.0f},
        {2.5f, 1.0f, 0.0f, 2, 1.25f},  // a half goes to the even neighbour, down
        {3.5f, 1.0f, 0.0f, 4, 0.875f}, // and up
        {6.0f, 1.5f, 0.5f, 3, (6.0f - 1.0f) / 3.0f},
        {0.3f, 1.0f, 0.2f, 1, 0.3f}, // never fewer than one plank
        {5.0f, 0.0f, 0.0f, 1, 5.0f}, // a plank and gap of no length
    };
    for (const Case& c : cases)
    {
        bridge.SetUp(c.Length, c.SizeZ, c.Offset);
        EXPECT_EQ(bridge.StepCount(), c.Count) << c.Length << " " << c.SizeZ << " " << c.Offset;
        EXPECT_NEAR(bridge.StepLength(), c.StepLength, 1e-5f) << c.Length;
    }
}

// Building lays the planks one step and gap apart along the bridge's forward axis, each turned
// like the bridge and sized (1.8, 0.1, step length), and fits the collider over the whole span.
TEST_F(BridgeTest, BuildLaysThePlanksAlongTheBridgeAndFitsTheCollider)
{
    // The yaw of 90 degrees turns forward from +Z to +X, so planks laid along a fixed world axis
    // would fail here.
    TestBridge& bridge = SpawnBridge({2.0f, 1.0f, 3.0f}, 90.0f);
    bridge.SetUp(6.0f, 1.5f, 0.5f);
    ASSERT_TRUE(bridge.Build());

    const Engine::Transform& steps = Steps(bridge);
    ASSERT_EQ(steps.ChildCount(), 3u);
    // 6 / (1.5 + 0.5) gives 3 planks with 2 gaps of 0.5, leaving 5 to share. The planks then start
    // at 0, 2.167 and 4.333, and the last one ends at 6.
    const float length = 5.0f / 3.0f;
    for (std::size_t i = 0; i < 3; ++i)
    {
        const Engine::Transform& step = steps.Child(i);
        const glm::vec3 expected = glm::vec3(2.0f, 1.0f, 3.0f) +
                                   glm::vec3(1.0f, 0.0f, 0.0f) * ((length + 0.5f) * static_cast<float>(i));
        EXPECT_NEAR(glm::distance(step.Position(), expected), 0.0f, 1e-4f) << i;
        EXPECT_NEAR(glm::distance(step.Forward(), glm::vec3(1.0f, 0.0f, 0.0f)), 0.0f, 1e-4f) << i;
        const BridgeOneStep* const plank = step.GetGameObject().GetComponent<BridgeOneStep>();
        ASSERT_NE(plank, nullptr);
        EXPECT_FLOAT_EQ(plank->SizeX(), 1.8f);
        EXPECT_FLOAT_EQ(plank->SizeY(), 0.1f);
        EXPECT_NEAR(plank->SizeZ(), length, 1e-5f);
    }
    const Engine::BoxCollider& box = *bridge.GetGameObject().GetComponent<Engine::BoxCollider>();
    EXPECT_EQ(box.Size(), glm::vec3(1.8f, 0.2f, 6.0f));
    // Centre and size are local to the bridge: half the length forward, so the box runs from 0 to
    // 6 starting at the bridge's origin.
    EXPECT_EQ(box.Center(), glm::vec3(0.0f, 0.0f, 3.0f));
}

// A second build replaces the planks; without a step template nothing is touched.
TEST_F(BridgeTest, RebuildingReplacesThePlanksAndAMissingTemplateChangesNothing)
{
    TestBridge& bridge = SpawnBridge(glm::vec3(0.0f), 0.0f);
    bridge.SetUp(8.0f, 1.0f, 0.15f);
    ASSERT_TRUE(bridge.Build());
    ASSERT_EQ(Steps(bridge).ChildCount(), 7u);
    bridge.SetUp(3.0f, 1.0f, 0.0f);
    ASSERT_TRUE(bridge.Build());
    EXPECT_EQ(Steps(bridge).ChildCount(), 3u);
    // The search covers the whole scene, so old planks merely detached from "Steps" would still be
    // counted. No frame runs after Build, so they have to be gone by the time it returns.
    EXPECT_EQ(m_Scene.FindObjectsOfType<BridgeOneStep>(true).size(), 3u) << "the old planks are gone";

    TestBridge& bare = SpawnBridge({10.0f, 0.0f, 0.0f}, 0.0f, false);
    // This child stands where old planks would be. It survives only if Build finds the template
    // missing before it clears "Steps".
    Spawn("Kept", glm::vec3(0.0f), &Steps(bare));
    bare.SetUp(8.0f, 1.0f, 0.15f);
    EXPECT_FALSE(bare.Build());
    EXPECT_EQ(Steps(bare).ChildCount(), 1u);
}

} // namespace
} // namespace Lumo::Game::Testing
