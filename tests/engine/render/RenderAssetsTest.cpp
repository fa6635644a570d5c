/*
 * Exercises loading of meshes, materials, templates and component fields from text, and the
 * messages left when that text is wrong. The fixture fills a temporary folder with small asset
 * files and then opens a database on it; tests add further files through Write before they load
 * them. Loaded objects are compared by pointer where sharing matters and by value elsewhere, and
 * failures are read back through Problems. The later tests need no asset file of their own: they
 * hand JSON straight to a component in the scene through JsonFields.
 */
#include "engine/assets/AssetDatabase.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/JsonFields.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderRegistration.h"
#include "engine/render/RenderSettings.h"
#include "tests/TemporaryFolder.h"
#include "tests/engine/render/RenderTestSupport.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sstream>

namespace Lumo::Engine::Tests
{
namespace
{

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;

// A throw-away assets folder with the render types registered, read by its own asset database.
class RenderAssetsTest : public ::testing::Test
{
protected:
    // The files are written first and the database is opened on the finished folder. Logging and
    // the main database are process-wide settings, so whatever is switched here the destructor has
    // to switch back.
    RenderAssetsTest()
    {
        Log::SetEnabled(false);
        RegisterRenderComponents();
        Write("project/TagsAndLayers.json", R"({"Tags": ["Untagged", "MainCamera"], "Layers": ["Default"]})");
        // The cube is copied as text into the temporary folder, so the database reads it from its
        // own root like the other assets.
        std::ifstream cube(std::filesystem::path(LUMO_RENDER_TEST_DATA) / "cube.obj");
        std::ostringstream cubeText;
        cubeText << cube.rdbuf();
        Write("meshes/cube.obj", cubeText.str());
        Write("meshes/Barrel.json",
              R"({"Type": "Cylinder", "Radius": 0.4, "Height": 1.2, "Segments": 12, "Normals": "Flat"})");
        Write("materials/Enemy.json", R"({"m_Color": "#ff0000"})");
        // Gives the colour as four numbers, the last being alpha, while Enemy uses a hex string,
        // so both notations are covered.
        Write("materials/Glass.json", R"({"m_Color": [0.6, 0.8, 1, 0.25], "m_BlendMode": "Transparent",
                                          "m_TexturePath": "textures/glass.png", "m_TextureScale": [2, 1]})");
        m_Assets = std::make_unique<AssetDatabase>(m_Root);
        m_Assets->SetLogsProblems(false);
        AssetDatabase::SetMain(m_Assets.get());
    }
    ~RenderAssetsTest() override
    {
        // The main database is held by raw pointer, so it is cleared while the object still
        // exists. The engine and its scene are members and are destroyed only after this body,
        // that is, after the database has gone.
        AssetDatabase::SetMain(nullptr);
        m_Assets.reset();
        Log::SetEnabled(true);
    }

    // Creates the parent folders as needed and replaces an existing file. Binary mode keeps line
    // ends as given, and the temporary stream closes at the end of its statement, so the file is
    // complete when this returns.
    void Write(const std::string& i_Path, std::string_view i_Text) const
    {
        const std::filesystem::path path = m_Root / i_Path;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << i_Text;
    }

    // Keeps the order in which the database lists its problems, which the tests rely on when they
    // index the result.
    std::vector<std::string> Problems() const
    {
        std::vector<std::string> texts;
        for (const AssetProblem& problem : m_Assets->Problems())
            texts.push_back(problem.ToString());
        return texts;
    }

    // Declaration order matters here: m_Root refers into m_Folder and m_Scene into m_Engine, so
    // each owner must be initialised before its reference. The folder, being first, is also
    // destroyed last.
    const Lumo::Testing::TemporaryFolder m_Folder{"lumo-render-assets"};
    const std::filesystem::path& m_Root = m_Folder.Path();
    std::unique_ptr<AssetDatabase> m_Assets;
    Engine m_Engine;
    Scene& m_Scene = m_Engine.GetScene();
};

TEST_F(RenderAssetsTest, MeshAssetsComeFromObjFilesAndShapeDescriptions)
{
    const std::shared_ptr<Mesh> cube = m_Assets->Load<Mesh>("meshes/cube.obj");
    ASSERT_NE(cube, nullptr) << ::testing::PrintToString(Problems());
    EXPECT_EQ(cube->Name(), "cube");
    EXPECT_EQ(cube->TriangleCount(), 12u);
    // The extra "./" checks that two spellings of one path lead to the same object.
    EXPECT_EQ(m_Assets->Load<Mesh>("meshes/./cube.obj"), cube); // loaded once, shared

    const std::shared_ptr<Mesh> barrel = m_Assets->Load<Mesh>("meshes/Barrel.json");
    ASSERT_NE(barrel, nullptr) << ::testing::PrintToString(Problems());
    EXPECT_EQ(barrel->Name(), "Barrel");
    // With 12 segments each cap has 12 triangles and the side has two per segment, 24, which makes
    // 48 in all and 144 vertices once split.
    EXPECT_EQ(barrel->TriangleCount(), 12u + 24u + 12u);
    EXPECT_EQ(barrel->VertexCount(), barrel->TriangleCount() * 3); // flat: split per triangle
    // The width is twice the radius of 0.4. Twelve segments put a point every 30 degrees, so the
    // ring can reach the full radius along both x and z.
    ExpectNear(barrel->GetBounds().Size(), {0.8f, 1.2f, 0.8f});
    // Flat shading duplicates vertices, yet the check still sees a closed surface because it
    // matches corners by rounded position, not by index.
    EXPECT_EQ(OpenOrInconsistentEdge(*barrel), "");
    EXPECT_THAT(Problems(), IsEmpty());
}

// Each load must return null and add exactly one problem, in the order of the calls. In the
// messages "$" stands for the root of the document and "$.Type" for a field in it.
TEST_F(RenderAssetsTest, BadMeshAssetsNameTheFileAndThePlace)
{
    std::ifstream broken(std::filesystem::path(LUMO_RENDER_TEST_DATA) / "broken.obj");
    std::ostringstream brokenText;
    brokenText << broken.rdbuf();
    Write("meshes/broken.obj", brokenText.str());
    Write("meshes/Flat.json", R"({"Type": "Sphere", "Radius": 0})");
    Write("meshes/Cone.json", R"({"Type": "Cone"})");
    Write("meshes/Crate.fbx", "binary");

    EXPECT_EQ(m_Assets->Load<Mesh>("meshes/broken.obj"), nullptr);
    EXPECT_EQ(m_Assets->Load<Mesh>("meshes/Flat.json"), nullptr);
    EXPECT_EQ(m_Assets->Load<Mesh>("meshes/Cone.json"), nullptr);
    EXPECT_EQ(m_Assets->Load<Mesh>("meshes/Crate.fbx"), nullptr);
    const std::vector<std::string> problems = Problems();
    // An assertion rather than an expectation, since the lines below index up to problems[3].
    ASSERT_EQ(problems.size(), 4u) << ::testing::PrintToString(problems);
    EXPECT_EQ(problems[0], "meshes/broken.obj: line 7: vertex 9 is not defined (the file defines 4)");
    EXPECT_EQ(problems[1], "meshes/Flat.json: $: expected Radius and Height above 0");
    // Only the place and the rejected value are pinned down; the rest of the wording may change.
    EXPECT_THAT(problems[2], HasSubstr("meshes/Cone.json: $.Type: "));
    EXPECT_THAT(problems[2], HasSubstr("Cone"));
    EXPECT_EQ(problems[3], "meshes/Crate.fbx: $: expected a mesh: an .obj file, or a .json file describing a "
                           "primitive shape");
}

TEST_F(RenderAssetsTest, TemplatesShareTheirMeshAndMaterialAssets)
{
    Write("templates/Crate.json", R"({"name": "Crate", "components": [
        {"type": "MeshFilter", "fields": {"m_Mesh": "meshes/Barrel.json"}},
        {"type": "MeshRenderer", "fields": {"m_Material": "materials/Enemy.json", "m_CastShadows": false}}],
      "children": [{"name": "Window", "components": [
        {"type": "MeshFilter", "fields": {"m_Mesh": "meshes/cube.obj"}},
        {"type": "MeshRenderer", "fields": {"m_Material": "materials/Glass.json"}}]}]})");
    const std::shared_ptr<Template> crate = m_Assets->LoadTemplate("templates/Crate.json");
    ASSERT_NE(crate, nullptr) << ::testing::PrintToString(Problems());
    GameObject* first = Instantiate(*crate, m_Scene);
    GameObject* second = Instantiate(*crate, m_Scene);
    ASSERT_TRUE(first != nullptr && second != nullptr);

    MeshRenderer& firstRenderer = *first->GetComponent<MeshRenderer>();
    MeshRenderer& secondRenderer = *second->GetComponent<MeshRenderer>();
    // Loading the same path again yields the object the renderers already hold, so the comparisons
    // below are of identity, not of equal contents.
    const std::shared_ptr<Material> enemy = m_Assets->Load<Material>("materials/Enemy.json");
    EXPECT_EQ(firstRenderer.SharedMaterial(), enemy);
    EXPECT_EQ(secondRenderer.SharedMaterial(), enemy);
    EXPECT_EQ(enemy->GetColor(), Color(1, 0, 0));
    EXPECT_FALSE(firstRenderer.CastsShadows());
    EXPECT_EQ(first->GetComponent<MeshFilter>()->SharedMesh(),
              second->GetComponent<MeshFilter>()->SharedMesh());

    // The theme recolours the shared material; a renderer with its own instance keeps its colour.
    firstRenderer.Material()->SetColor(Color(0, 0, 1));
    // The order of the two changes matters: blue goes in first, then green. Had Material()
    // returned the shared asset, green would have overwritten blue and the last check would fail.
    enemy->SetColor(Color(0, 1, 0));
    EXPECT_EQ(secondRenderer.SharedMaterial()->GetColor(), Color(0, 1, 0));
    // Once a renderer has its own instance, SharedMaterial() returns that instance instead of the
    // asset.
    EXPECT_EQ(firstRenderer.SharedMaterial()->GetColor(), Color(0, 0, 1));

    const Material& glass =
        *first->GetTransform().Find("Window")->GetGameObject().GetComponent<MeshRenderer>()->SharedMaterial();
    EXPECT_TRUE(glass.IsTransparent());
    EXPECT_EQ(glass.GetColor(), Color(0.6f, 0.8f, 1, 0.25f));
    EXPECT_EQ(glass.TexturePath(), "textures/glass.png");
    EXPECT_EQ(glass.TextureScale(), glm::vec2(2, 1));
}

TEST_F(RenderAssetsTest, CameraLightAndSettingsFieldsRoundTrip)
{
    Camera& camera = m_Scene.CreateGameObject("Camera").AddComponent<Camera>();
    // An empty result means the read succeeded. The rectangle names only Y and Height, so X and
    // Width stay at 0 and 1.
    ASSERT_THAT(JsonFields::ReadComponent(camera, R"({"m_FieldOfView": 72.8, "m_NearClipPlane": 0.1,
        "m_FarClipPlane": 300, "m_BackgroundColor": "#336699", "m_ClearFlags": "DepthOnly", "m_Depth": 1,
        "m_Rect": {"Y": 0.5, "Height": 0.5}, "m_Orthographic": true, "m_OrthographicSize": 3})"),
                IsEmpty());
    EXPECT_FLOAT_EQ(camera.FieldOfView(), 72.8f);
    EXPECT_FLOAT_EQ(camera.NearClipPlane(), 0.1f);
    EXPECT_EQ(camera.ClearFlags(), CameraClear::DepthOnly);
    EXPECT_EQ(camera.Rect(), (ViewportRect{0, 0.5f, 1, 0.5f}));
    EXPECT_TRUE(camera.IsOrthographic());
    // Hex 99 is 153, and 153 / 255 is 0.6 up to rounding, hence the tolerance.
    EXPECT_NEAR(camera.BackgroundColor().b, 0.6f, 1e-6f);

    // The copy starts from defaults, so a value that differs from its default can only have
    // arrived through the written text.
    Camera& copy = m_Scene.CreateGameObject("Copy").AddComponent<Camera>();
    ASSERT_THAT(JsonFields::ReadComponent(copy, JsonFields::WriteComponent(camera)), IsEmpty());
    EXPECT_EQ(copy.FieldOfView(), camera.FieldOfView());
    EXPECT_EQ(copy.FarClipPlane(), camera.FarClipPlane());
    EXPECT_EQ(copy.BackgroundColor(), camera.BackgroundColor());
    EXPECT_EQ(copy.Rect(), camera.Rect());
    EXPECT_EQ(copy.OrthographicSize(), camera.OrthographicSize());
    EXPECT_EQ(copy.Depth(), camera.Depth());

    Light& light = m_Scene.CreateGameObject("Sun").AddComponent<Light>();
    ASSERT_THAT(JsonFields::ReadComponent(light, R"({"m_Color": [1, 0.9, 0.8], "m_Intensity": 1.4,
        "m_Shadows": false})"),
                IsEmpty());
    EXPECT_FLOAT_EQ(light.Intensity(), 1.4f);
    EXPECT_FALSE(light.CastsShadows());

    RenderSettings& settings = m_Scene.CreateGameObject("Settings").AddComponent<RenderSettings>();
    ASSERT_THAT(JsonFields::ReadComponent(settings, R"({"m_Environment": {"Fog": false, "FogEnd": 60}})"),
                IsEmpty());
    EXPECT_FALSE(RenderSettings::Current(m_Scene).Fog);
    EXPECT_EQ(RenderSettings::Current(m_Scene).FogEnd, 60.0f);
    // Fields absent from a nested object keep their defaults: the JSON sets Fog and FogEnd but
    // leaves FogStart out.
    EXPECT_EQ(RenderSettings::Current(m_Scene).FogStart, RenderEnvironment{}.FogStart);
}

TEST_F(RenderAssetsTest, ValuesOutOfRangeFailTheLoadAndChangeNothing)
{
    Camera& camera = m_Scene.CreateGameObject("Camera").AddComponent<Camera>();
    // Takes the bare message without file or field path, as these checks concern only the wording
    // of the range rules.
    const auto messages = [](const std::vector<AssetProblem>& i_Problems)
    {
        std::vector<std::string> texts;
        for (const AssetProblem& problem : i_Problems)
            texts.push_back(problem.Message);
        return texts;
    };
    EXPECT_THAT(messages(JsonFields::ReadComponent(camera, R"({"m_FieldOfView": 90, "m_NearClipPlane": 0})")),
                ElementsAre("expected m_NearClipPlane of at least 0.001, not 0"));
    // The 90 in that JSON was valid by itself, but the near plane of 0 failed the whole read, so
    // the default of 60 remains.
    EXPECT_EQ(camera.FieldOfView(), 60.0f);
    // The far plane is checked against the near plane the camera already has. The 0.3 in the
    // message also shows that the rejected 0 above was not kept.
    EXPECT_THAT(messages(JsonFields::ReadComponent(camera, R"({"m_FarClipPlane": 0.2})")),
                ElementsAre("expected m_FarClipPlane beyond m_NearClipPlane (0.3), not 0.2"));
    EXPECT_THAT(messages(JsonFields::ReadComponent(camera, R"({"m_FieldOfView": 180})")),
                ElementsAre("expected m_FieldOfView between 0.01 and 179 degrees, not 180"));
    EXPECT_THAT(messages(JsonFields::ReadComponent(camera, R"({"m_ClearFlags": "Skybox"})")), Not(IsEmpty()));

    Light& light = m_Scene.CreateGameObject("Sun").AddComponent<Light>();
    EXPECT_THAT(messages(JsonFields::ReadComponent(light, R"({"m_Intensity": -1})")),
                ElementsAre("expected m_Intensity of 0 or more"));
    RenderSettings& settings = m_Scene.CreateGameObject("Settings").AddComponent<RenderSettings>();
    EXPECT_THAT(
        messages(JsonFields::ReadComponent(settings, R"({"m_Environment": {"FogStart": 50, "FogEnd": 10}})")),
        ElementsAre("expected FogEnd beyond FogStart"));
    // FogStart was given as 50, so finding the default here shows that nested settings are left
    // untouched by a failed read too.
    EXPECT_EQ(settings.Environment().FogStart, RenderEnvironment{}.FogStart);
}

} // namespace
} // namespace Lumo::Engine::Tests
