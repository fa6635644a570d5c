/*
 * Fills an engine scene with a street of buildings, lamps, cars, crates, sparks and 24 figures,
 * and prepares a flat interface to draw over it. The constructor seeds the random generator and
 * then builds the world, the crowd and the interface. World and crowd draw from one random stream,
 * so adding, removing or moving a draw changes everything placed after it. Each mesh piece passes
 * through AddPiece, which looks up a shared mesh and material by index in two tables built on
 * first use, and counts the renderer.
 */
#include "bench/render/StreetScene.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/math/Rotation.h"
#include "engine/render/Camera.h"
#include "engine/render/EffectDrawList.h"
#include "engine/render/EffectSource.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/RenderSettings.h"

#include <array>
#include <cmath>
#include <memory>
#include <vector>

namespace Lumo::Engine::Bench
{

namespace
{

// A plain enum, because the values are passed as int and index the array in Meshes(). MeshCount
// must stay last as it sizes that array, and a new entry needs its mesh made there or its slot
// stays null.
enum MeshIndex
{
    BoxMesh,
    PoleMesh,
    GroundMesh,
    // The game's humanoid parts (assets/meshes/humanoid), each at its own size.
    HeadMesh,
    NeckMesh,
    UpperArmMesh,
    LowerArmMesh,
    UpperLegMesh,
    LowerLegMesh,
    MeshCount
};

// Takes the mesh by value so a fresh primitive can be moved in, then gives it one normal per face,
// so that the low-polygon shapes show their edges.
std::shared_ptr<Mesh> Faceted(Mesh i_Mesh)
{
    auto mesh = std::make_shared<Mesh>(std::move(i_Mesh));
    mesh->RecalculateNormals(NormalMode::Flat);
    return mesh;
}

std::array<std::shared_ptr<Mesh>, MeshCount>& Meshes()
{
    // Built once, on the first call, and shared by every piece of every StreetScene in the
    // process; a change to one mesh shows on all pieces using it.
    static std::array<std::shared_ptr<Mesh>, MeshCount> meshes = []
    {
        std::array<std::shared_ptr<Mesh>, MeshCount> made;
        made[BoxMesh] = std::make_shared<Mesh>(Primitives::Box());
        made[PoleMesh] = std::make_shared<Mesh>(Primitives::Cylinder(0.5f, 2.0f, 8));
        made[GroundMesh] = std::make_shared<Mesh>(Primitives::Plane(glm::vec2(1.0f), 4));
        made[HeadMesh] = Faceted(Primitives::Sphere(0.13f, 8, 6));
        made[NeckMesh] = Faceted(Primitives::Cylinder(0.05f, 0.12f, 6));
        made[UpperArmMesh] = Faceted(Primitives::Capsule(0.055f, 0.3f, 6, 1));
        made[LowerArmMesh] = Faceted(Primitives::Capsule(0.05f, 0.28f, 6, 1));
        made[UpperLegMesh] = Faceted(Primitives::Capsule(0.075f, 0.46f, 6, 1));
        made[LowerLegMesh] = Faceted(Primitives::Capsule(0.06f, 0.44f, 6, 1));
        return made;
    }();
    return meshes;
}

// The order matters: pieces name their colour by position, and buildings take theirs from a run
// starting at entry 3.
const std::array<Color, 17> Palette = {{
    {0.36f, 0.37f, 0.40f}, // 0 road
    {0.72f, 0.70f, 0.66f}, // 1 pavement
    {0.93f, 0.93f, 0.90f}, // 2 road marking
    {0.86f, 0.52f, 0.40f}, // 3 brick
    {0.95f, 0.83f, 0.58f}, // 4 sand
    {0.55f, 0.70f, 0.82f}, // 5 pale blue
    {0.80f, 0.80f, 0.84f}, // 6 concrete
    {0.52f, 0.76f, 0.60f}, // 7 mint
    {0.25f, 0.27f, 0.32f}, // 8 dark metal
    {0.90f, 0.30f, 0.28f}, // 9 red car
    {0.28f, 0.50f, 0.85f}, // 10 blue car
    {0.62f, 0.45f, 0.28f}, // 11 crate
    {0.98f, 0.78f, 0.62f}, // 12 skin
    {0.20f, 0.60f, 0.95f}, // 13 hero
    {0.85f, 0.25f, 0.30f}, // 14 enemy
    {0.30f, 0.32f, 0.38f}, // 15 trousers
    {0.16f, 0.16f, 0.18f}, // 16 shoes
}};

std::vector<std::shared_ptr<Material>>& Materials()
{
    static std::vector<std::shared_ptr<Material>> materials = []
    {
        std::vector<std::shared_ptr<Material>> made;
        for (const Color& color : Palette)
            made.push_back(std::make_shared<Material>("Street", color));
        auto glass = std::make_shared<Material>("Glass", Color{0.6f, 0.85f, 1.0f, 0.35f});
        glass->SetBlendMode(BlendMode::Transparent);
        made.push_back(glass);
        return made;
    }();
    return materials;
}
// Glass is appended after the 17 palette colours, at 0 to 16, so its index equals the palette's
// size. Another colour in the palette moves it, and this number has to follow.
constexpr int GlassMaterial = 17;

// Sparks around a point, facing the camera.
class SparkFountain final : public Component, public EffectSource
{
public:
    // Depends only on the spark's index, the camera and the fountain's position, with no clock or
    // random draw, so the same view gives the same 24 quads each frame.
    void AppendEffects(const Camera& i_Camera, EffectDrawList& io_List) const override
    {
        const glm::vec3 right = i_Camera.GetTransform().Right();
        const glm::vec3 up = i_Camera.GetTransform().Up();
        const glm::vec3 centre = GetTransform().Position();
        for (int i = 0; i < 24; ++i)
        {
            // 2.4 radians is about 137.5 degrees, close to the golden angle, so successive sparks
            // spread around the circle instead of lining up in spokes.
            const float angle = static_cast<float>(i) * 2.4f;
            // Heights repeat every 6 sparks, sizes every 3 and tints every 5. Spark 7 gets lift
            // 0.25, half size 0.14 and green 0.65.
            const float lift = static_cast<float>(i % 6) * 0.25f;
            const glm::vec3 at = centre + glm::vec3(std::cos(angle) * 0.6f, lift, std::sin(angle) * 0.6f);
            const float half = 0.12f + 0.02f * static_cast<float>(i % 3);
            const Color tint{1.0f, 0.55f + 0.05f * static_cast<float>(i % 5), 0.2f, 0.9f};
            const glm::vec3 r = right * half;
            const glm::vec3 u = up * half;
            // Corners run round the quad from the lower left, each with its matching texture
            // coordinate; swapping two would twist the quad.
            io_List.AddQuad({at - r - u, {0, 0}, tint}, {at + r - u, {1, 0}, tint},
                            {at + r + u, {1, 1}, tint}, {at - r + u, {0, 1}, tint}, EffectTexture::SoftDisc,
                            EffectBlend::Additive);
        }
    }
};

} // namespace

StreetScene::StreetScene(glm::ivec2 i_ScreenSize)
{
    // The fixed seed must come before the builders, so that each run measures the same street.
    Random::InitState(7);
    BuildWorld();
    BuildCrowd();
    BuildInterface(glm::vec2(i_ScreenSize));
}

// Does nothing when the scene has no main light. Until it is called, the sun keeps the light's
// default shadow setting, as BuildWorld does not choose one.
void StreetScene::SetShadows(bool i_On)
{
    if (Light* sun = Light::Main(m_Engine.GetScene()))
        sun->SetCastsShadows(i_On);
}

// Position, scale and yaw (in degrees) are relative to i_Parent when one is given. The mesh and
// material numbers are not range checked. The renderer is returned so a caller can adjust it, as
// AddFlatPiece does.
MeshRenderer& StreetScene::AddPiece(const char* i_Name, int i_Mesh, int i_Material, glm::vec3 i_Position,
                                    glm::vec3 i_Scale, float i_Yaw, Transform* i_Parent)
{
    GameObject& object = m_Engine.GetScene().CreateGameObject(i_Name, i_Parent);
    object.GetTransform().SetLocalPosition(i_Position);
    object.GetTransform().SetLocalScale(i_Scale);
    object.GetTransform().SetLocalRotation(Math::Euler(0.0f, i_Yaw, 0.0f));
    object.AddComponent<MeshFilter>().SetSharedMesh(Meshes()[static_cast<std::size_t>(i_Mesh)]);
    MeshRenderer& renderer = object.AddComponent<MeshRenderer>();
    renderer.SetSharedMaterial(Materials()[static_cast<std::size_t>(i_Material)]);
    // The count is right only while mesh renderers are created here and nowhere else.
    ++m_MeshRenderers;
    return renderer;
}

// For pieces lying on the ground, whose shadows would hardly show; leaving them out spares the
// shadow pass their cost.
void StreetScene::AddFlatPiece(const char* i_Name, int i_Mesh, int i_Material, glm::vec3 i_Position,
                               glm::vec3 i_Scale)
{
    AddPiece(i_Name, i_Mesh, i_Material, i_Position, i_Scale).SetCastsShadows(false);
}

void StreetScene::BuildWorld()
{
    Scene& scene = m_Engine.GetScene();
    RenderSettings& settings = scene.CreateGameObject("RenderSettings").AddComponent<RenderSettings>();
    settings.Environment().AmbientColor = {0.46f, 0.47f, 0.56f, 1.0f};
    settings.Environment().FogStart = 22.0f;
    settings.Environment().FogEnd = 70.0f;

    GameObject& cameraObject = scene.CreateGameObject("Main Camera");
    cameraObject.SetTag(std::string(Camera::MainCameraTag));
    Camera& camera = cameraObject.AddComponent<Camera>();
    camera.SetBackgroundColor({0.66f, 0.80f, 0.92f});
    camera.SetFieldOfView(62.0f);
    // The last building starts before z = 80 and is at most 7 deep. Seen from z = -7.5 that is
    // under 100 units away, so the far plane cuts nothing off the street.
    camera.SetFarClipPlane(120.0f);
    cameraObject.GetTransform().SetPosition({0.6f, 4.2f, -7.5f});
    cameraObject.GetTransform().LookAt({0.0f, 1.2f, 4.0f});

    GameObject& sun = scene.CreateGameObject("Sun");
    Light& light = sun.AddComponent<Light>();
    light.SetColor({1.0f, 0.94f, 0.82f});
    light.SetIntensity(0.95f);
    sun.GetTransform().SetRotation(Math::Euler(48.0f, -40.0f, 0.0f));

    // The street runs from z = -10 to 80: pieces of the full length are centred at 90 * 0.5 - 10 =
    // 35, and the loops below stop at or before 80.
    const float length = 90.0f;
    AddFlatPiece("Road", GroundMesh, 0, {0, 0, length * 0.5f - 10.0f}, {7.0f, 1.0f, length});
    // The road is 7 wide, so it ends at x = 3.5 on each side, where the 4 wide pavements (centred
    // at 5.5) begin. Their top is at y = 0.2.
    AddFlatPiece("Pavement", BoxMesh, 1, {-5.5f, 0.1f, length * 0.5f - 10.0f}, {4.0f, 0.2f, length});
    AddFlatPiece("Pavement", BoxMesh, 1, {5.5f, 0.1f, length * 0.5f - 10.0f}, {4.0f, 0.2f, length});
    // The top of a marking lies 0.02 above the road, so the two surfaces do not fight for the same
    // depth.
    for (float z = -8.0f; z < length - 10.0f; z += 4.0f)
        AddFlatPiece("Marking", BoxMesh, 2, {0, 0.01f, z}, {0.18f, 0.02f, 1.8f});

    // Buildings: blocks with a roof slab and a glass shop front on the ground floor.
    for (const float side : {-1.0f, 1.0f})
        for (float z = -6.0f; z < length - 10.0f;)
        {
            const float width = Random::Range(4.0f, 7.0f);
            const float height = Random::Range(5.0f, 16.0f);
            const int material = 3 + Random::Range(0, 5);
            const float x = side * (9.0f + Random::Range(0.0f, 1.5f));
            AddPiece("Building", BoxMesh, material, {x, height * 0.5f, z + width * 0.5f},
                     {6.0f, height, width});
            AddPiece("Roof", BoxMesh, 6, {x, height + 0.15f, z + width * 0.5f}, {6.4f, 0.3f, width + 0.4f});
            // The wall facing the road is 3 from the building's centre. The pane covers 3.025 to
            // 3.075, just clear of it, so the two faces do not flicker.
            AddPiece("Shop", BoxMesh, GlassMaterial, {x - side * 3.05f, 1.4f, z + width * 0.5f},
                     {0.05f, 2.0f, width * 0.7f});
            // One window band per storey, stopping short of the roof: a height of 10 gives bands
            // at 3.5, 6.1 and 8.7, and the lowest height of 5 still gives one.
            for (float floor = 3.5f; floor < height - 1.0f; floor += 2.6f)
                AddPiece("Window", BoxMesh, 8, {x - side * 3.02f, floor, z + width * 0.5f},
                         {0.06f, 1.1f, width * 0.6f});
            // The loop header has no step, so this line is what ends it. It moves past the
            // building plus a random gap.
            z += width + Random::Range(0.3f, 1.5f);
        }

    // Lamps and parked cars along the kerbs, crates here and there.
    for (float z = -4.0f; z < length - 12.0f; z += 9.0f)
        for (const float side : {-1.0f, 1.0f})
        {
            // The pole mesh is 2 high, so scale 2 makes it 4; centred at y = 2 it reaches from the
            // ground to the lamp head at 4.
            AddPiece("Lamp", PoleMesh, 8, {side * 3.9f, 2.0f, z}, {0.15f, 2.0f, 0.15f});
            AddPiece("LampHead", BoxMesh, 8, {side * 3.6f, 4.0f, z}, {0.7f, 0.15f, 0.3f});
        }
    for (float z = 2.0f; z < length - 15.0f; z += 13.0f)
    {
        const float side = Random::Range(0, 2) == 0 ? -1.0f : 1.0f;
        const int paint = Random::Range(0, 2) == 0 ? 9 : 10;
        AddPiece("Car", BoxMesh, paint, {side * 2.4f, 0.55f, z}, {1.8f, 0.8f, 4.0f});
        AddPiece("Cabin", BoxMesh, GlassMaterial, {side * 2.4f, 1.25f, z - 0.2f}, {1.6f, 0.6f, 2.2f});
        // Each box is 1.9 wide against the body's 1.8, so it sticks out 0.05 on both sides and
        // stands for a whole axle.
        for (const float wheel : {-1.3f, 1.3f})
            AddPiece("Wheel", BoxMesh, 8, {side * 2.4f, 0.3f, z + wheel}, {1.9f, 0.5f, 0.6f});
    }
    for (int i = 0; i < 30; ++i)
    {
        const float z = Random::Range(-5.0f, length - 20.0f);
        const float x = (Random::Range(0, 2) == 0 ? -1.0f : 1.0f) * Random::Range(4.3f, 6.0f);
        const float size = Random::Range(0.5f, 1.0f);
        // Crates stand on the pavement: its top at 0.2 plus half the crate, so size 0.8 is centred
        // at 0.6.
        AddPiece("Crate", BoxMesh, 11, {x, 0.2f + size * 0.5f, z}, glm::vec3(size),
                 Random::Range(0.0f, 90.0f));
    }
    scene.CreateGameObject("Sparks").AddComponent<SparkFountain>().GetTransform().SetPosition(
        {-1.2f, 0.6f, 6.0f});
    scene.CreateGameObject("Sparks").AddComponent<SparkFountain>().GetTransform().SetPosition(
        {2.0f, 0.6f, 15.0f});
}

void StreetScene::BuildCrowd()
{
    Scene& scene = m_Engine.GetScene();
    // Figure 0 is the hero at the origin, looking down the street; the other 23 stand 2.3 apart in
    // depth, from z = 6.3 to 56.9, turned back towards the camera. With 17 pieces each and 8 caps
    // the crowd adds 24 * 17 + 8 = 416 renderers.
    for (int i = 0; i < 24; ++i)
    {
        const bool hero = i == 0;
        const glm::vec3 at =
            hero ? glm::vec3(0.0f, 0.0f, 0.0f)
                 : glm::vec3(Random::Range(-3.0f, 3.0f), 0.0f, 4.0f + static_cast<float>(i) * 2.3f);
        GameObject& root = scene.CreateGameObject(hero ? "Hero" : "Enemy");
        root.GetTransform().SetPosition(at);
        root.GetTransform().SetRotation(
            Math::Euler(0.0f, hero ? 0.0f : 180.0f + Random::Range(-30.0f, 30.0f), 0.0f));
        // The game's humanoid in its rest pose: seventeen pieces, every third wearing a cap.
        Transform* body = &root.GetTransform();
        const int shirt = hero ? 13 : 14;
        constexpr int trousers = 15;
        constexpr int skin = 12;
        constexpr int shoes = 16;
        const glm::vec3 one(1.0f);
        AddPiece("Pelvis", BoxMesh, trousers, {0, 1.0f, 0}, {0.34f, 0.2f, 0.22f}, 0.0f, body);
        AddPiece("Waist", BoxMesh, shirt, {0, 1.12f, 0}, {0.3f, 0.12f, 0.18f}, 0.0f, body);
        AddPiece("Torso", BoxMesh, shirt, {0, 1.32f, 0}, {0.36f, 0.36f, 0.2f}, 0.0f, body);
        AddPiece("Neck", NeckMesh, skin, {0, 1.54f, 0}, one, 0.0f, body);
        AddPiece("Head", HeadMesh, skin, {0, 1.7f, 0}, one, 0.0f, body);
        // The cap is the head mesh again, 5% wider, flattened and raised by 0.06, so it just
        // encloses the crown. It makes no random draw, so changing it leaves the other figures in
        // place.
        if (i % 3 == 0)
            AddPiece("Cap", HeadMesh, shirt, {0, 1.76f, 0}, {1.05f, 0.6f, 1.05f}, 0.0f, body);
        for (const float side : {-1.0f, 1.0f})
        {
            AddPiece("UpperArm", UpperArmMesh, shirt, {side * 0.24f, 1.32f, 0}, one, 0.0f, body);
            AddPiece("LowerArm", LowerArmMesh, skin, {side * 0.24f, 1.05f, 0}, one, 0.0f, body);
            AddPiece("Hand", BoxMesh, skin, {side * 0.24f, 0.87f, 0}, {0.07f, 0.1f, 0.05f}, 0.0f, body);
            AddPiece("UpperLeg", UpperLegMesh, trousers, {side * 0.1f, 0.72f, 0}, one, 0.0f, body);
            AddPiece("LowerLeg", LowerLegMesh, trousers, {side * 0.1f, 0.3f, 0}, one, 0.0f, body);
            // The box is 0.07 high and centred at 0.035, which puts the sole on the ground; the
            // shift of 0.05 along z lets the toes point forward.
            AddPiece("Foot", BoxMesh, shoes, {side * 0.1f, 0.035f, 0.05f}, {0.1f, 0.07f, 0.22f}, 0.0f, body);
        }
    }
}

void StreetScene::BuildInterface(glm::vec2 i_Screen)
{
    // Imitates a line of text with blocks 5 pixels wide every 8, in rows 3 to 12. Column 12 is
    // filled (12 % 8 = 4) and column 13 is blank.
    for (int y = 0; y < m_Glyphs.Height(); ++y)
        for (int x = 0; x < m_Glyphs.Width(); ++x)
            m_Glyphs.Row(y)[x] = (x % 8 < 5 && y > 2 && y < 13) ? 255 : 0;
    m_Glyphs.Touch();
    m_Interface.Reset(i_Screen);
    const auto quad = [this](glm::vec2 i_Min, glm::vec2 i_Max, Color i_Tint, std::uint32_t i_Texture)
    {
        UiQuad q;
        // Corners go bottom left, top left, top right, bottom right. Screen y grows upwards while
        // v is 0 at the top of the image, so the bottom corners take v = 1.
        q.Corners = {UiVertex{{i_Min.x, i_Min.y}, {0, 1}}, UiVertex{{i_Min.x, i_Max.y}, {0, 0}},
                     UiVertex{{i_Max.x, i_Max.y}, {1, 0}}, UiVertex{{i_Max.x, i_Min.y}, {1, 1}}};
        q.Tint = i_Tint;
        q.Texture = i_Texture;
        m_Interface.AddQuad(q);
    };
    const float w = i_Screen.x;
    const float h = i_Screen.y;
    const std::uint32_t glyphs = m_Interface.AddTexture(UiTextureKind::Coverage, nullptr, &m_Glyphs);
    // A level bar at the top, a score, and a row of buttons along the bottom.
    quad({w * 0.2f, h - 70.0f}, {w * 0.8f, h - 46.0f}, {0.1f, 0.12f, 0.18f, 0.6f}, 0);
    // Added after the dark bar so that it lies over it, inset by 4 pixels. On a 540 wide screen
    // the bar spans 108 to 432 and the fill 112 to 297.
    quad({w * 0.2f + 4.0f, h - 66.0f}, {w * 0.55f, h - 50.0f}, {0.35f, 0.85f, 0.45f, 1.0f}, 0);
    quad({24.0f, h - 120.0f}, {24.0f + 128.0f, h - 88.0f}, Color::White(), glyphs);
    for (int i = 0; i < 3; ++i)
    {
        // Buttons are 0.2 of the width with gaps of 0.09: on 540 pixels they start at 64.8, 221.4
        // and 378, each 108 wide.
        const float x = w * (0.12f + 0.29f * static_cast<float>(i));
        quad({x, 40.0f}, {x + w * 0.2f, 100.0f}, {0.98f, 0.75f, 0.2f, 0.95f}, 0);
        quad({x + 12.0f, 58.0f}, {x + w * 0.2f - 12.0f, 82.0f}, {0.2f, 0.15f, 0.1f, 1.0f}, glyphs);
    }
}

} // namespace Lumo::Engine::Bench
