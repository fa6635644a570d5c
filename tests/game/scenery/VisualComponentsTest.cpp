/*
 * Runs the small visual components in a live scene and compares what they leave behind with values
 * worked out by hand. The tests build objects, set public fields or use thin test subclasses to
 * reach protected ones, advance the engine with Frames, and then read transforms, meshes,
 * materials, joints or particle systems. Components that read their references on creation are
 * added to an inactive object, which is switched on once everything is bound. A step counter in
 * the scene tells how many physics steps ran, since that number need not equal the number of
 * frames. Tweens and the time scale are global, so the fixture restores them after each test.
 */
#include "game/GameTypes.h"
#include "engine/core/Time.h"
#include "engine/physics/HingeJoint.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/effects/ParticleSystem.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/TweenPhase.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/GameConfigBase.h"
#include "game/scenery/FixedTimeParticleSystem.h"
#include "game/scenery/FollowPosition.h"
#include "game/scenery/GridPositionHelper.h"
#include "game/scenery/JointScaler.h"
#include "game/scenery/LookToCamera.h"
#include "game/scenery/ParticleColorCharacter.h"
#include "game/scenery/ParticleColorUpdater.h"
#include "game/scenery/SimpleRotator.h"
#include "game/scenery/SimpleRotatorV2.h"
#include "game/scenery/SpriteColorChanger.h"
#include "game/scenery/UVPanner.h"
#include "game/scenery/UVPannerPerformance.h"
#include "tests/engine/assets/AssetFolder.h"
#include "tests/game/characters/CharacterTestScene.h"

#include <glm/geometric.hpp>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace Lumo::Game::Scenery::Tests
{
namespace
{

using Testing::TestCharacter;

// Counts the physics steps that reach started components.
class StepCounter final : public Engine::Component
{
public:
    // Runs up from zero and is never reset, so tests take the difference between two readings.
    int Steps = 0;

protected:
    void FixedUpdate() override { ++Steps; }
};

// The base class is built first, so its scene is ready when the step counter below is spawned.
class VisualComponentsTest : public Testing::CharacterTestScene
{
protected:
    VisualComponentsTest() { Engine::InstallTweenPhase(m_Engine); }
    // Runs before the base class is torn down, so tweens are killed while the scene they may act
    // on still exists. It also runs when an ASSERT ends a test early, so a changed time scale
    // cannot leak into the next test.
    ~VisualComponentsTest() override
    {
        Engine::Tweens().KillAll();
        Engine::Time::SetTimeScale(1.0f);
    }

    // Checks each component separately, so a failure shows which axis is off. The type of the
    // first argument selects the overload, which lets callers write the expected vector as a plain
    // braced list.
    static void ExpectNear(glm::vec3 i_Actual, glm::vec3 i_Expected, float i_Tolerance = 1e-3f)
    {
        EXPECT_NEAR(i_Actual.x, i_Expected.x, i_Tolerance);
        EXPECT_NEAR(i_Actual.y, i_Expected.y, i_Tolerance);
        EXPECT_NEAR(i_Actual.z, i_Expected.z, i_Tolerance);
    }
    static void ExpectNear(Engine::Color i_Actual, Engine::Color i_Expected, float i_Tolerance = 1e-3f)
    {
        EXPECT_NEAR(i_Actual.r, i_Expected.r, i_Tolerance);
        EXPECT_NEAR(i_Actual.g, i_Expected.g, i_Tolerance);
        EXPECT_NEAR(i_Actual.b, i_Expected.b, i_Tolerance);
        EXPECT_NEAR(i_Actual.a, i_Expected.a, i_Tolerance);
    }

    // Spawned for every test, so that its count covers the same frames as the components under
    // test.
    StepCounter& m_Steps = Spawn("Steps").AddComponent<StepCounter>();
};

// Each pass turns the rotator by RotationVector * Speed * that pass's step, and only the chosen
// pass turns it: 5 frames of 0.02 s at 2 x 45 degrees per second make 9 degrees.
TEST_F(VisualComponentsTest, SimpleRotatorTurnsInItsChosenPassByDegreesPerSecond)
{
    using eUpdateType = SimpleRotator::eUpdateType;
    const eUpdateType passes[] = {eUpdateType::Update, eUpdateType::FixedUpdate, eUpdateType::LateUpdate};
    std::vector<SimpleRotator*> rotators;
    for (const eUpdateType pass : passes)
    {
        auto& rotator = Spawn("Rotator").AddComponent<SimpleRotator>();
        rotator.UpdateType = pass;
        rotator.Speed = 2.0f;
        rotator.RotationVector = {0.0f, 45.0f, 0.0f};
        rotators.push_back(&rotator);
    }
    // One frame lets the rotators start before their angles are recorded; the comparison then
    // covers exactly the five frames that follow.
    Frames(1);
    std::vector<float> starts;
    for (const SimpleRotator* rotator : rotators)
        starts.push_back(rotator->GetTransform().LocalEulerAngles().y);
    const int stepsBefore = m_Steps.Steps;
    Frames(5);
    const int steps = m_Steps.Steps - stepsBefore;
    // With no physics step the expected turn would be zero, and a FixedUpdate rotator that never
    // moved would pass.
    ASSERT_GT(steps, 0);

    // Speed 2 times 45 gives the 90 degrees per second used in both products.
    const float frameDegrees = 5.0f * k_Frame * 90.0f;
    // The fixed pass is measured in counted steps: five steps of 0.02 s would also make 9 degrees,
    // but four would make 7.2.
    const float stepDegrees = static_cast<float>(steps) * Engine::Time::FixedDeltaTime() * 90.0f;
    // In the order of the passes array: the per-frame passes share one result and the physics pass
    // has its own.
    const float expected[] = {frameDegrees, stepDegrees, frameDegrees};
    for (std::size_t i = 0; i < rotators.size(); ++i)
        EXPECT_NEAR(rotators[i]->GetTransform().LocalEulerAngles().y - starts[i], expected[i], 1e-2f)
            << "pass " << i;
}

// Game time, not real time: at half speed the turn is half as far; the turn is about the
// object's own axes.
TEST_F(VisualComponentsTest, SimpleRotatorV2TurnsEveryFrameOnGameTimeAboutItsOwnAxes)
{
    auto& rotator = Spawn("Rotator").AddComponent<SimpleRotatorV2>();
    rotator.Speed = 1.0f;
    rotator.RotationVector = {0.0f, 0.0f, 100.0f};
    // With the object turned 90 degrees about y, its own z axis no longer matches the world's, so
    // a turn about the world axis would give different angles.
    rotator.GetTransform().SetLocalEulerAngles({0.0f, 90.0f, 0.0f});
    Frames(1);
    const float start = rotator.GetTransform().LocalEulerAngles().z;
    Engine::Time::SetTimeScale(0.5f);
    Frames(10);
    // 10 frames of 0.02 s at half speed are 0.1 s of game time, which at 100 degrees per second
    // makes 10 degrees.
    EXPECT_NEAR(rotator.GetTransform().LocalEulerAngles().z - start, 10.0f * k_Frame * 0.5f * 100.0f, 1e-2f);
    EXPECT_NEAR(rotator.GetTransform().LocalEulerAngles().y, 90.0f, 1e-3f);
}

// The panner scales its own copy's coordinates once, then moves them every frame; the shared mesh
// keeps its coordinates.
TEST_F(VisualComponentsTest, UVPannerMovesItsOwnCopiesCoordinates)
{
    auto shared = std::make_shared<Engine::Mesh>(Engine::Primitives::Quad());
    // A real copy of the coordinates, not a view, so later changes to the shared mesh would show
    // up against it.
    const std::vector<glm::vec2> original(shared->Uvs().begin(), shared->Uvs().end());
    ASSERT_FALSE(original.empty());
    Engine::GameObject& object = Spawn("Water");
    auto& filter = object.AddComponent<Engine::MeshFilter>();
    filter.SetSharedMesh(shared);
    auto& panner = object.AddComponent<UVPanner>();
    panner.AnimationSpeed = 0.5f;
    panner.UVPanDirection = {1.0f, -2.0f};
    panner.UVScale = {2.0f, 3.0f};

    Frames(4); // the start pass scales, then every frame (the first included) moves
    // Once the filter has a mesh of its own, SharedMesh() below gives that copy and not the mesh
    // assigned above.
    ASSERT_TRUE(filter.HasOwnMesh());
    const std::span<const glm::vec2> uvs = filter.SharedMesh()->Uvs();
    ASSERT_EQ(uvs.size(), original.size());
    // Four frames make 0.08 s, so the shift is (0.04, -0.08). A coordinate of (1, 1) is scaled to
    // (2, 3) and ends at (2.04, 2.92); the shift itself is not scaled.
    const glm::vec2 moved = glm::vec2(1.0f, -2.0f) * 0.5f * (4.0f * k_Frame);
    for (std::size_t i = 0; i < uvs.size(); ++i)
    {
        EXPECT_NEAR(uvs[i].x, original[i].x * 2.0f + moved.x, 1e-4f);
        EXPECT_NEAR(uvs[i].y, original[i].y * 3.0f + moved.y, 1e-4f);
        EXPECT_EQ(shared->Uvs()[i], original[i]);
    }
}

// The material shows the offset reached before the frame, then the offset moves on.
TEST_F(VisualComponentsTest, UVPannerPerformanceScrollsTheSharedMaterialOffset)
{
    // The test keeps its own pointer to the material, so it can read the offset that the panner
    // writes through its asset reference.
    auto material = std::make_shared<Engine::Material>("Belt");
    auto& panner = Spawn("Belt").AddComponent<UVPannerPerformance>();
    panner.Material = Engine::AssetRef<Engine::Material>("materials/Belt.json", material);
    panner.AnimationSpeed = 2.0f;
    panner.AnimationDir = {0.0f, 1.0f};
    Frames(1);
    EXPECT_EQ(material->TextureOffset(), glm::vec2(0.0f));
    Frames(3);
    // After four frames the material shows three steps of 0.04, which is 0.12, while the panner
    // itself has already reached 0.16.
    EXPECT_NEAR(material->TextureOffset().y, 3.0f * k_Frame * 2.0f, 1e-5f);
    EXPECT_NEAR(panner.CurrentOffset().y, 4.0f * k_Frame * 2.0f, 1e-5f);
    EXPECT_FLOAT_EQ(material->TextureOffset().x, 0.0f);
}

// The object's forward axis points at the main camera wherever either moves; without a main
// camera at start it keeps its rotation.
TEST_F(VisualComponentsTest, LookToCameraFacesTheMainCameraEveryFrame)
{
    Engine::GameObject& cameraObject = Spawn("Camera", {0.0f, 5.0f, -10.0f});
    // The tag marks this as the main camera and is set before the first frame, when the looker
    // starts.
    cameraObject.SetTag(std::string(Engine::Camera::MainCameraTag));
    cameraObject.AddComponent<Engine::Camera>();
    auto& looker = Spawn("Sign", {3.0f, 0.0f, 4.0f}).AddComponent<LookToCamera>();
    Frames(1);
    // The expected direction is camera minus object: (0, 5, -10) - (3, 0, 4) = (-3, 5, -14),
    // scaled to length 1.
    ExpectNear(looker.GetTransform().Forward(), glm::normalize(glm::vec3(-3.0f, 5.0f, -14.0f)));

    // Both objects move, so a direction kept from the first frame would fail: (10, 0, 4) - (3, 0,
    // 8) = (7, 0, -4).
    cameraObject.GetTransform().SetPosition({10.0f, 0.0f, 4.0f});
    looker.GetTransform().SetPosition({3.0f, 0.0f, 8.0f});
    Frames(1);
    ExpectNear(looker.GetTransform().Forward(), glm::normalize(glm::vec3(7.0f, 0.0f, -4.0f)));

    // The first looker stays in the scene for the frames below, so it also has to get through them
    // with its camera gone.
    m_Scene.DestroyImmediate(cameraObject);
    auto& lonely = Spawn("Lonely", {1.0f, 0.0f, 1.0f}).AddComponent<LookToCamera>();
    lonely.GetTransform().SetLocalEulerAngles({0.0f, 30.0f, 0.0f});
    Frames(2);
    EXPECT_NEAR(lonely.GetTransform().LocalEulerAngles().y, 30.0f, 1e-3f);
}

// Positions are world positions: a follower under a moved and turned parent still lands on a
// target that sits at an offset under its own parent; it keeps its own rotation.
TEST_F(VisualComponentsTest, FollowPositionCopiesTheWorldPositionAfterMovement)
{
    Engine::GameObject& targetParent = Spawn("Car", {4.0f, 0.0f, 2.0f});
    targetParent.GetTransform().SetLocalEulerAngles({0.0f, 90.0f, 0.0f});
    Engine::GameObject& target = Spawn("Roof", glm::vec3(0.0f), &targetParent.GetTransform());
    target.GetTransform().SetLocalPosition({0.0f, 1.5f, 2.0f});
    Engine::GameObject& followerParent = Spawn("Effects", {-3.0f, 1.0f, 0.0f});
    followerParent.GetTransform().SetLocalEulerAngles({0.0f, -45.0f, 0.0f});
    Engine::GameObject& followerObject = Spawn("Shadow", glm::vec3(0.0f), &followerParent.GetTransform());
    followerObject.GetTransform().SetLocalEulerAngles({0.0f, 10.0f, 0.0f});
    auto& follower = followerObject.AddComponent<FollowPosition>();
    // Set before the first frame, so the follower has its target from the start.
    follower.m_Follow = &target.GetTransform();

    Frames(1);
    ExpectNear(followerObject.GetTransform().Position(), target.GetTransform().Position());
    // The parent's 90 degree turn carries the local offset of 2 along z onto world x, so the
    // target stands at (4 + 2, 1.5, 2).
    ExpectNear(target.GetTransform().Position(), {6.0f, 1.5f, 2.0f});
    EXPECT_NEAR(followerObject.GetTransform().LocalEulerAngles().y, 10.0f, 1e-3f);

    // Only the target's parent moves. The target's offset is still (2, 1.5, 0) in world axes,
    // which gives (2, 1.5, 10).
    targetParent.GetTransform().SetPosition({0.0f, 0.0f, 10.0f});
    Frames(1);
    ExpectNear(followerObject.GetTransform().Position(), {2.0f, 1.5f, 10.0f});

    // Without a target the follower stays where it was last placed and does not jump to its parent
    // or the origin.
    m_Scene.DestroyImmediate(target);
    Frames(1);
    ExpectNear(followerObject.GetTransform().Position(), {2.0f, 1.5f, 10.0f});
}

// Local x and z go to the nearest multiple of the cell size and y becomes 0. A cell size of 0
// means no snapping on x and z, though y is still flattened.
TEST_F(VisualComponentsTest, GridPositionHelperSnapsChildrenToTheCellsOnTheGround)
{
    struct Case
    {
        float Cell;
        glm::vec3 From;
        glm::vec3 To;
    };
    // With cells of 5, 7.4 is 1.48 cells and goes to 5, while 7.6 is 1.52 cells and goes to 10.
    // Negative values also go to the nearest cell: -2.6 becomes -5 and -7.6 becomes -10.
    const Case cases[] = {
        {5.0f, {7.4f, 3.0f, -2.6f}, {5.0f, 0.0f, -5.0f}},  {5.0f, {7.6f, -1.0f, 12.4f}, {10.0f, 0.0f, 10.0f}},
        {5.0f, {-7.6f, 0.0f, 0.0f}, {-10.0f, 0.0f, 0.0f}}, {2.0f, {2.9f, 8.0f, 3.1f}, {2.0f, 0.0f, 4.0f}},
        {0.0f, {1.3f, 2.0f, -4.7f}, {1.3f, 0.0f, -4.7f}},
    };
    for (const Case& c : cases)
    {
        // The helper stands away from the origin and above the ground, yet the expected values are
        // local, so its own position must not enter the result.
        auto& helper = Spawn("Props", {100.0f, 2.0f, 0.0f}).AddComponent<GridPositionHelper>();
        helper.m_CellSize = c.Cell;
        Engine::GameObject& child = Spawn("Bench", glm::vec3(0.0f), &helper.GetTransform());
        child.GetTransform().SetLocalPosition(c.From);
        Engine::GameObject& grandchild = Spawn("Leg", glm::vec3(0.0f), &child.GetTransform());
        // Values off the grid, so snapping that reached below the direct children would change
        // them.
        grandchild.GetTransform().SetLocalPosition({0.3f, 0.3f, 0.3f});
        helper.SnapChildren();
        ExpectNear(child.GetTransform().LocalPosition(), c.To, 1e-4f);
        ExpectNear(grandchild.GetTransform().LocalPosition(), {0.3f, 0.3f, 0.3f}, 1e-6f);
    }
}

// Anchors recorded at creation come back every frame, whatever changed them in between.
TEST_F(VisualComponentsTest, JointScalerKeepsTheRecordedAnchors)
{
    Engine::GameObject& sign = Spawn("Sign", {0.0f, 3.0f, 0.0f});
    sign.AddComponent<Engine::Rigidbody>();
    auto& hinge = sign.AddComponent<Engine::HingeJoint>();
    // Switched off so that the connected anchor is the one set here and not one worked out from
    // the body's position.
    hinge.SetAutoConfigureConnectedAnchor(false);
    hinge.SetAnchor({0.0f, 0.5f, 0.0f});
    hinge.SetConnectedAnchor({0.0f, 3.5f, 0.0f});
    // Added after the anchors are set, because it records them on creation; added earlier, it
    // would bring back other values.
    auto& scaler = sign.AddComponent<JointScaler>();
    EXPECT_EQ(scaler.Joint.Get(), &hinge) << "found on the object";

    // The scale and both anchors are changed after the recording, and one frame has to undo the
    // anchor changes while the new scale stays.
    sign.GetTransform().SetLocalScale(glm::vec3(2.0f));
    hinge.SetAnchor({0.0f, 1.0f, 0.0f});
    hinge.SetConnectedAnchor({0.0f, 4.0f, 0.0f});
    Frames(1);
    EXPECT_EQ(hinge.Anchor(), glm::vec3(0.0f, 0.5f, 0.0f));
    EXPECT_EQ(hinge.ConnectedAnchor(), glm::vec3(0.0f, 3.5f, 0.0f));
}

// The colour's red, green and blue reach every live system; each keeps its own alpha.
TEST_F(VisualComponentsTest, ParticleColorUpdaterKeepsEachSystemsAlpha)
{
    auto& updater = Spawn("Puffs").AddComponent<ParticleColorUpdater>();
    std::vector<Engine::ParticleSystem*> systems;
    for (const float alpha : {0.3f, 0.8f, 1.0f})
    {
        auto& system =
            Spawn("Puff", glm::vec3(0.0f), &updater.GetTransform()).AddComponent<Engine::ParticleSystem>();
        system.Main().StartColor = Engine::ColorRange::Constant(Engine::Color(0.2f, 0.2f, 0.2f, alpha));
        updater.Particles().emplace_back(&system);
        systems.push_back(&system);
    }
    // The updater's list still has an entry for this system, so SetColor below has to skip a
    // destroyed one.
    m_Scene.DestroyImmediate(systems[2]->GetGameObject());
    // The alpha of 0.1 matches none of the systems, so it would be noticed if it were copied along
    // with the colour.
    updater.SetColor(Engine::Color(1.0f, 0.5f, 0.0f, 0.1f));
    ExpectNear(systems[0]->Main().StartColor.Min, Engine::Color(1.0f, 0.5f, 0.0f, 0.3f));
    ExpectNear(systems[0]->Main().StartColor.Max, Engine::Color(1.0f, 0.5f, 0.0f, 0.3f));
    ExpectNear(systems[1]->Main().StartColor.Min, Engine::Color(1.0f, 0.5f, 0.0f, 0.8f));
}

// Opens the protected references to the test, which sets them in code instead of through a
// template.
class TestParticleColorCharacter : public ParticleColorCharacter
{
public:
    // Either pointer may be null. Call it before the object becomes active, since the tint is
    // applied at that moment.
    void Bind(Characters::CharacterBase* i_Character, ParticleColorUpdater* i_Updater)
    {
        m_Character = i_Character;
        m_ParticleColorUpdater = i_Updater;
    }
};

// When created, the character's particles take its side's colour of the current scheme (the
// first at level 1); a missing reference leaves the particles alone.
TEST_F(VisualComponentsTest, ParticleColorCharacterTintsByTheCharactersSide)
{
    Game::RegisterGameTypes();
    Engine::Tests::AssetFolder folder;
    // The second scheme is all black, so picking the wrong one would show up as black particles.
    folder.Write("config/GameConfig.json", R"({"GraphicData": {"ColorSchemes": {"m_Neutral": "#808080",
        "m_ColorSchemeDatas": [{"Player": "#00ff00", "Enemy": "#ff0000"}, {"Player": "#000000", "Enemy": "#000000"}]}}})");
    using eTypeCharacter = Characters::CharacterBase::eTypeCharacter;
    struct Case
    {
        eTypeCharacter Type;
        bool Bound;
        Engine::Color Expected;
    };
    // The alpha of 0.5 returns in every expected colour, because the tint changes red, green and
    // blue and leaves alpha alone.
    const Engine::Color untouched(0.2f, 0.2f, 0.2f, 0.5f);
    // The neutral colour belongs to the whole configuration and not to one scheme; #80 is 128 of
    // 255, about 0.502.
    const Case cases[] = {{eTypeCharacter::Player, true, Engine::Color(0.0f, 1.0f, 0.0f, 0.5f)},
                          {eTypeCharacter::Enemy, true, Engine::Color(1.0f, 0.0f, 0.0f, 0.5f)},
                          {eTypeCharacter::Neutral, true,
                           Engine::Color(128.0f / 255.0f, 128.0f / 255.0f, 128.0f / 255.0f, 0.5f)},
                          {eTypeCharacter::Enemy, false, untouched}};
    for (const Case& c : cases)
    {
        TestCharacter& character = SpawnCharacter("Character");
        character.Type = c.Type;
        Engine::GameObject& effects = Spawn("Effects", glm::vec3(0.0f), &character.GetTransform());
        // Kept inactive while components are added and bound. On an active object the tint would
        // run before Bind and find no references.
        effects.SetActive(false);
        auto& system = effects.AddComponent<Engine::ParticleSystem>();
        system.Main().StartColor = Engine::ColorRange::Constant(untouched);
        auto& updater = effects.AddComponent<ParticleColorUpdater>();
        updater.Particles().emplace_back(&system);
        auto& tint = effects.AddComponent<TestParticleColorCharacter>();
        tint.Bind(c.Bound ? &character : nullptr, &updater);
        effects.SetActive(true);
        // No frame is run in between, so the colour has to be in place as soon as the object is
        // activated.
        ExpectNear(system.Main().StartColor.Min, c.Expected);
    }
    // The source is static and would otherwise stay set after the local asset folder is gone.
    OrvaneSDKSlim::GameConfigBase::SetInstanceSource(nullptr);
}

// Play starts the effect over at 0 and each physics step moves it one step on; the frame clock
// alone never does; Stop holds it.
TEST_F(VisualComponentsTest, FixedTimeParticleSystemFollowsThePhysicsSteps)
{
    Engine::GameObject& object = Spawn("Sparks");
    auto& system = object.AddComponent<Engine::ParticleSystem>();
    auto& driver = object.AddComponent<FixedTimeParticleSystem>();
    driver.ps = &system;
    // Lets the system gather time of its own, so the zero after Play proves a restart and not just
    // an untouched clock.
    Frames(3);
    ASSERT_GT(system.SystemTime(), 0.0f) << "played on its own clock until now";

    driver.Play();
    EXPECT_TRUE(driver.playing);
    EXPECT_FLOAT_EQ(system.SystemTime(), 0.0f);
    const int stepsBefore = m_Steps.Steps;
    Frames(4);
    const int steps = m_Steps.Steps - stepsBefore;
    ASSERT_GT(steps, 0);
    // Compared with counted steps, not frames: if the system also advanced on the frame clock, its
    // time would run ahead of this product.
    EXPECT_NEAR(system.SystemTime(), static_cast<float>(steps) * Engine::Time::FixedDeltaTime(), 1e-4f);

    driver.Stop();
    // Holding means keeping the time reached, neither going back to 0 nor running on with the
    // system's own clock.
    const float held = system.SystemTime();
    Frames(4);
    EXPECT_FLOAT_EQ(system.SystemTime(), held);
}

// Lets the tests supply the renderer and gradient, which are otherwise protected.
class TestSpriteColorChanger : public SpriteColorChanger
{
public:
    // Keeps a pointer to the renderer, which must therefore outlive its use by the changer.
    void SetSprite(Engine::MeshRenderer& i_Sprite) { m_SpriteRenderer = &i_Sprite; }
    void SetGradient(Engine::ColorGradient i_Gradient) { m_Gradient = std::move(i_Gradient); }
};

// Colour and alpha have separate keys, both linear between the ends: halfway through, the result
// is (0.5, 0, 0.5) with alpha 0.75.
Engine::ColorGradient RedToBlue()
{
    Engine::ColorGradient gradient;
    gradient.ColorKeys = {{0.0f, Engine::Color(1.0f, 0.0f, 0.0f)}, {1.0f, Engine::Color(0.0f, 0.0f, 1.0f)}};
    gradient.AlphaKeys = {{0.0f, 1.0f}, {1.0f, 0.5f}};
    return gradient;
}

// The sprite runs through the gradient over Duration on its own material (the shared one stays);
// a reset shows the first colour, and StartTime jumps into the run.
TEST_F(VisualComponentsTest, SpriteColorChangerPlaysTheGradientOnTheSprite)
{
    Engine::GameObject& object = Spawn("Lamp");
    // Inactive until the sprite, gradient and duration are set, so that activation already shows
    // the gradient's first colour.
    object.SetActive(false);
    auto shared = std::make_shared<Engine::Material>("Lamp", Engine::Color(0.3f, 0.3f, 0.3f));
    auto& sprite = object.AddComponent<Engine::MeshRenderer>();
    sprite.SetSharedMaterial(shared);
    auto& changer = object.AddComponent<TestSpriteColorChanger>();
    changer.SetSprite(sprite);
    changer.SetGradient(RedToBlue());
    changer.Duration = 1.0f;
    object.SetActive(true);
    ExpectNear(changer.CurrentColor(), Engine::Color(1.0f, 0.0f, 0.0f, 1.0f));
    EXPECT_EQ(shared->GetColor(), Engine::Color(0.3f, 0.3f, 0.3f));

    changer.StartAnimation();
    // 25 frames of 0.02 s are half of the 1 s run. The tolerance of 0.02 equals the progress of a
    // single frame.
    Frames(25);
    ExpectNear(changer.CurrentColor(), Engine::Color(0.5f, 0.0f, 0.5f, 0.75f), 2e-2f);
    // Brings the total to 1.1 s, past the end, where the last colour has to stay.
    Frames(30);
    ExpectNear(changer.CurrentColor(), Engine::Color(0.0f, 0.0f, 1.0f, 0.5f));

    changer.ResetValues();
    ExpectNear(changer.CurrentColor(), Engine::Color(1.0f, 0.0f, 0.0f, 1.0f));
    // Starting at 0.5 s, one frame leads to 0.52: red 0.48, blue 0.52 and alpha 1 - 0.5 * 0.52 =
    // 0.74.
    changer.StartTime = 0.5f;
    changer.StartAnimation();
    Frames(1);
    ExpectNear(changer.CurrentColor(), Engine::Color(0.48f, 0.0f, 0.52f, 0.74f), 2e-2f);
}

// Without a sprite the image on the object takes the colours.
TEST_F(VisualComponentsTest, SpriteColorChangerFallsBackToTheImage)
{
    Engine::GameObject& object = Spawn("Badge");
    object.SetActive(false);
    object.AddComponent<Engine::RectTransform>();
    auto& image = object.AddComponent<Engine::Image>();
    // SetSprite is deliberately not called here, which leaves the image as the target.
    auto& changer = object.AddComponent<TestSpriteColorChanger>();
    changer.SetGradient(RedToBlue());
    changer.Duration = 0.2f;
    object.SetActive(true);
    ExpectNear(image.GetColor(), Engine::Color(1.0f, 0.0f, 0.0f, 1.0f));
    changer.StartAnimation();
    // 12 frames make 0.24 s, just past the 0.2 s duration, so the final colour is due.
    Frames(12);
    ExpectNear(image.GetColor(), Engine::Color(0.0f, 0.0f, 1.0f, 0.5f));
}

} // namespace
} // namespace Lumo::Game::Scenery::Tests
