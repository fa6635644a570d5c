/*
 * Checks that particle and line components can be read from JSON, written back and refused with a
 * precise message, and that the game's own effect templates load, emit and end. The first two
 * tests work on components in an empty scene and need no files. The last two read the real asset
 * folder named by LUMO_EFFECT_ASSETS, so they can fail after a change to an effect file with no
 * change in code. All of them turn problem lists into text with Texts, so that a failure prints
 * readable messages.
 */
#include "engine/assets/AssetDatabase.h"
#include "engine/assets/AssetValidator.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/JsonFields.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/effects/EffectRegistration.h"
#include "engine/render/effects/LineRenderer.h"
#include "engine/render/effects/ParticleSystem.h"
#include "tests/TemporaryFolder.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace Lumo::Engine::Tests
{
namespace
{

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::SizeIs;

class EffectAssetsTest : public ::testing::Test
{
protected:
    // A new fixture is built for each test, so registration may run several times in one process
    // and has to tolerate that.
    EffectAssetsTest() { RegisterEffectComponents(); }

    // Uses the full text of a problem, including the file name and field path that
    // BadFieldsNameTheFileAndTheField compares.
    static std::vector<std::string> Texts(const std::vector<AssetProblem>& i_Problems)
    {
        std::vector<std::string> texts;
        for (const AssetProblem& problem : i_Problems)
            texts.push_back(problem.ToString());
        return texts;
    }

    Engine m_Engine;
    Scene& m_Scene = m_Engine.GetScene();
};

// First checks chosen values against the JSON, then writes the component out, reads that into a
// second one and compares the two dumps. The dump comparison covers whatever WriteComponent
// writes, including fields with no check of their own.
TEST_F(EffectAssetsTest, EveryParticleFieldLoadsAndSurvivesADump)
{
    ParticleSystem& system = m_Scene.CreateGameObject("Sparks").AddComponent<ParticleSystem>();
    ASSERT_THAT(Texts(JsonFields::ReadComponent(system, R"({
        "m_Main": {"Duration": 0.5, "Looping": false, "StartDelay": 0.1, "StartLifetime": {"Min": 0.4, "Max": 0.8},
                   "StartSpeed": {"Min": 5, "Max": 9}, "StartSize": {"Min": 0.1, "Max": 0.2},
                   "StartSizeAxes": [2, 1, 1], "StartRotation": {"Min": 0, "Max": 90},
                   "StartColor": {"Mode": "RandomBetweenTwo", "Min": "#ff0000", "Max": [1, 1, 0, 0.5]},
                   "GravityModifier": 1.2, "SimulationSpace": "World", "UseUnscaledTime": true,
                   "MaxParticles": 32, "PlayOnAwake": false},
        "m_Emission": {"Enabled": true, "RateOverTime": 3, "Bursts": [{"Time": 0, "Count": 20}, {"Time": 0.25, "Count": 4}]},
        "m_Shape": {"Type": "Box", "BoxSize": [1, 2, 3], "Offset": [0, 1, 0], "Rotation": [-90, 0, 0]},
        "m_SizeOverLifetime": {"Keys": [{"Time": 0, "Value": 1}, {"Time": 1, "Value": 0}]},
        "m_ColorOverLifetime": {"ColorKeys": [{"Time": 0.5, "Color": "#00ff00"}], "AlphaKeys": [{"Time": 1, "Alpha": 0}]},
        "m_Blend": "Additive"})")),
                IsEmpty());
    const ParticleMainSettings& main = system.Main();
    EXPECT_FALSE(main.Looping);
    EXPECT_EQ(main.StartLifetime, (FloatRange{0.4f, 0.8f}));
    EXPECT_EQ(main.StartSizeAxes, glm::vec3(2, 1, 1));
    // A six-digit hex colour has no alpha and gets 1, while the four-number form brings its own,
    // here 0.5.
    EXPECT_EQ(main.StartColor, ColorRange::Between({1, 0, 0, 1}, {1, 1, 0, 0.5f}));
    EXPECT_EQ(main.SimulationSpace, ParticleSpace::World);
    EXPECT_TRUE(main.UseUnscaledTime);
    EXPECT_EQ(main.MaxParticles, 32);
    EXPECT_THAT(system.Emission().Bursts, SizeIs(2));
    EXPECT_EQ(system.Emission().Bursts[1].Count, 4);
    EXPECT_EQ(system.Shape().Type, ParticleShapeType::Box);
    EXPECT_EQ(system.Shape().BoxSize, glm::vec3(1, 2, 3));
    // The keys run from 1 at time 0 to 0 at time 1, so halfway between them the value is 0.5.
    EXPECT_EQ(system.SizeOverLifetime().Evaluate(0.5f), 0.5f);
    // Time 0 lies before both keys. The first key's value holds there, giving green from the
    // colour key at 0.5 and alpha 0 from the alpha key at 1.
    EXPECT_EQ(system.ColorOverLifetime().Evaluate(0.0f), Color(0, 1, 0, 0));
    EXPECT_EQ(system.Blend(), EffectBlend::Additive);

    ParticleSystem& copy = m_Scene.CreateGameObject("Copy").AddComponent<ParticleSystem>();
    ASSERT_THAT(Texts(JsonFields::ReadComponent(copy, JsonFields::WriteComponent(system))), IsEmpty());
    // Euler angles read back from a quaternion may carry a negative zero; it is the same turn.
    const auto dump = [](Component& i_Component)
    {
        std::string text = JsonFields::WriteComponent(i_Component);
        // Erasing one character drops only the minus sign, and each pass removes one match, so the
        // loop ends. The comma in the pattern keeps real values such as -0.05 from matching.
        for (std::size_t at = text.find("-0.0,"); at != std::string::npos; at = text.find("-0.0,"))
            text.erase(at, 1);
        return text;
    };
    // Both sides go through the same clean-up, so a negative zero in either one makes no
    // difference.
    EXPECT_EQ(dump(copy), dump(system));

    LineRenderer& line = m_Scene.CreateGameObject("Laser").AddComponent<LineRenderer>();
    ASSERT_THAT(Texts(JsonFields::ReadComponent(line, R"({"m_Positions": [[0, 0, 0], [0, 0, 5]],
        "m_UseWorldSpace": false, "m_StartWidth": 0.05, "m_EndWidth": 0.01, "m_StartColor": "#ff000080",
        "m_EndColor": "#ff000000"})")),
                IsEmpty());
    EXPECT_THAT(line.Positions(), ElementsAre(glm::vec3(0, 0, 0), glm::vec3(0, 0, 5)));
    EXPECT_FALSE(line.UseWorldSpace());
    EXPECT_FLOAT_EQ(line.EndWidth(), 0.01f);
}

TEST_F(EffectAssetsTest, BadFieldsNameTheFileAndTheField)
{
    struct Case
    {
        const char* Fields;
        // The start of the expected text. Entries that end in a colon and a space fix only the
        // file and field and leave the reason open.
        const char* Problem;
    };
    // Each entry contains a single mistake, because the loop expects exactly one problem. List
    // positions count from zero: the second burst is reported as Bursts[1].
    const std::vector<Case> cases = {
        {R"({"m_Main": {"Duration": 0}})", "fx.json: $.m_Main: expected Duration above 0"},
        {R"({"m_Main": {"MaxParticles": -1}})",
         "fx.json: $.m_Main: expected MaxParticles within [0, 100000]"},
        {R"({"m_Main": {"StartLifetime": {"Min": -1, "Max": 1}}})",
         "fx.json: $.m_Main: expected StartLifetime.Min and StartLifetime.Max of 0 or more"},
        {R"({"m_Main": {"StartColor": {"Mode": "Rainbow"}}})", "fx.json: $.m_Main.StartColor.Mode: "},
        {R"({"m_Emission": {"Bursts": [{"Time": 0, "Count": 5}, {"Time": 0.1, "Count": -2}]}})",
         "fx.json: $.m_Emission.Bursts[1]: expected Time and Count of 0 or more"},
        {R"({"m_Emission": {"RateOverTime": "many"}})", "fx.json: $.m_Emission.RateOverTime: "},
        {R"({"m_Shape": {"Type": "Donut"}})", "fx.json: $.m_Shape.Type: "},
        {R"({"m_Shape": {"Angle": 120}})", "fx.json: $.m_Shape: expected Angle within [0, 90] degrees"},
        {R"({"m_SizeOverLifetime": {"Keys": [{"Time": 0.5, "Value": 1}, {"Time": 0.2, "Value": 0}]}})",
         "fx.json: $.m_SizeOverLifetime: expected Keys in increasing Time order (Keys[1].Time is 0.2 after "
         "0.5)"},
        {R"({"m_ColorOverLifetime": {"AlphaKeys": [{"Time": 2, "Alpha": 0}]}})",
         "fx.json: $.m_ColorOverLifetime: expected AlphaKeys[0].Time within [0, 1], got 2"},
        {R"({"m_Blend": "Multiply"})", "fx.json: $.m_Blend: "},
    };
    for (const Case& c : cases)
    {
        // A new component for each case keeps one case from influencing the next.
        ParticleSystem& system = m_Scene.CreateGameObject("Effect").AddComponent<ParticleSystem>();
        const std::vector<std::string> problems =
            Texts(JsonFields::ReadComponent(system, c.Fields, "fx.json"));
        ASSERT_THAT(problems, SizeIs(1)) << c.Fields;
        // Cuts the message to the length of the expected start. If the message is shorter, substr
        // returns all of it and the comparison simply fails.
        EXPECT_EQ(problems[0].substr(0, std::string(c.Problem).size()), c.Problem) << problems[0];
    }

    LineRenderer& line = m_Scene.CreateGameObject("Laser").AddComponent<LineRenderer>();
    // The widths are fields of the component itself, so the path is just "$". One message covers
    // both widths even though only the start width is negative here.
    EXPECT_THAT(Texts(JsonFields::ReadComponent(line, R"({"m_StartWidth": -1})", "laser.json")),
                ElementsAre("laser.json: $: expected m_StartWidth and m_EndWidth of 0 or more"));
}

// The number beside each path is how many particle systems the template holds, counting the one on
// its root object.
TEST_F(EffectAssetsTest, TheGamesEffectTemplatesLoadAndEmit)
{
    Log::SetEnabled(false);
    AssetDatabase assets(LUMO_EFFECT_ASSETS);
    assets.SetLogsProblems(false);
    const std::vector<std::pair<std::string, int>> templates = {
        {"templates/effects/MuzzleFlash.json", 1},     {"templates/effects/BulletImpact.json", 2},
        {"templates/effects/HitPuff.json", 1},         {"templates/effects/DieBurst.json", 2},
        {"templates/effects/BarrelExplosion.json", 5}, {"templates/effects/CoinBurst.json", 1}};
    for (const auto& [path, systems] : templates)
    {
        const std::shared_ptr<Template> effect = assets.LoadTemplate(path);
        ASSERT_NE(effect, nullptr) << ::testing::PrintToString(Texts(assets.Problems()));
        GameObject* object = Instantiate(*effect, m_Scene);
        ASSERT_NE(object, nullptr);
        // The root object must carry a system itself, since the whole effect is driven through it
        // below.
        ParticleSystem* root = object->GetComponent<ParticleSystem>();
        ASSERT_NE(root, nullptr) << path;
        EXPECT_THAT(object->GetComponentsInChildren<ParticleSystem>(), SizeIs(systems)) << path;
        // Every system of the effect shows something within its first half second.
        const std::vector<ParticleSystem*> parts = object->GetComponentsInChildren<ParticleSystem>();
        // Holds the highest count seen for each system. A short burst may have vanished by the
        // last step, so looking only at the end would miss it.
        std::vector<int> most(parts.size(), 0);
        root->Simulate(0.0f);
        for (int step = 0; step < 50; ++step)
        {
            // Fifty steps of 0.01 add up to half a second. Only the root is stepped, yet every
            // part is measured, so the call has to carry the child systems along.
            root->Simulate(0.01f, true, false);
            for (std::size_t i = 0; i < parts.size(); ++i)
                most[i] = std::max(most[i], parts[i]->ParticleCount());
        }
        for (std::size_t i = 0; i < parts.size(); ++i)
            EXPECT_GT(most[i], 0) << path << " " << parts[i]->GetGameObject().Name();
        // Brings the simulated time to 5.5 seconds, by which point the effect must be over.
        root->Simulate(5.0f, true, false);
        EXPECT_FALSE(root->IsAlive()) << path << " is a one-shot effect";
    }
    Log::SetEnabled(true);
    // Looked at once after the loop, so a problem recorded for any of the six templates fails the
    // test even if that template loaded.
    EXPECT_THAT(Texts(assets.Problems()), IsEmpty());
}

TEST_F(EffectAssetsTest, TheEffectTemplatesPassTheAssetCheckOfTheGame)
{
    // The check `lumo validate` runs, over a folder with the tags and layers and the effects only.
    const Lumo::Testing::TemporaryFolder folder("lumo-effect-assets");
    const std::filesystem::path& root = folder.Path();
    const std::filesystem::path source(LUMO_EFFECT_ASSETS);
    // Both parent folders must exist before copying, as the copy calls below do not create missing
    // parents.
    std::filesystem::create_directories(root / "templates");
    std::filesystem::create_directories(root / "project");
    std::filesystem::copy(source / "project/TagsAndLayers.json", root / "project/TagsAndLayers.json");
    std::filesystem::copy(source / "templates/effects", root / "templates/effects",
                          std::filesystem::copy_options::recursive);
    Log::SetEnabled(false);
    const AssetValidation validation = ValidateAssets(root);
    Log::SetEnabled(true);
    EXPECT_THAT(Texts(validation.Problems), IsEmpty());
    // Without the count, the test would also pass if no file had been examined. Adding or removing
    // an effect template changes this number.
    EXPECT_EQ(validation.Checked, 7u) << "six effects and the tags and layers";
}

} // namespace
} // namespace Lumo::Engine::Tests
