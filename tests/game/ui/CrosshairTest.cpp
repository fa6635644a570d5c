#include "game/ui/Crosshair.h"

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "game/cameras/CameraShake.h"
#include "game/characters/CharacterBase.h"
#include "game/characters/eLayers.h"
#include "game/characters/eTags.h"
#include "tests/game/input/InputTestScene.h"

#include <glm/gtc/constants.hpp>
#include <glm/gtc/quaternion.hpp>

namespace Lumo::Game::UI::Tests
{
namespace
{

using Characters::CharacterBase;

class TestCharacter final : public CharacterBase
{
public:
    eTypeCharacter Type = eTypeCharacter::Enemy;
    bool MainPlayer = false;

    eTypeCharacter TypeCharacter() const override { return Type; }
    bool IsMainPlayer() const override { return MainPlayer; }
};

class TestCrosshair final : public Crosshair
{
public:
    void SetIcon(Engine::Image& i_Icon) { m_Icon = &i_Icon; }
    void SetNoTargetColor(Engine::Color i_Color) { m_NoTargetColor = i_Color; }
};

// A camera 5 units up looking 30 degrees down along +z over a ground slab (top at y = 0), and the
// crosshair in the middle of the screen, so its ray meets the ground 5 / tan(30) units ahead.
class CrosshairTest : public InputTestScene
{
protected:
    CrosshairTest()
    {
        MakeMainCamera({0.0f, 5.0f, 0.0f}, glm::angleAxis(glm::radians(30.0f), glm::vec3(1.0f, 0.0f, 0.0f)));
        Engine::RectTransform& canvas = MakeCanvas();
        Engine::RectTransform& self =
            MakeRect(canvas, "Crosshair", glm::vec2(0.5f), glm::vec2(0.5f), {100, 100});
        m_Crosshair = &self.GetGameObject().AddComponent<TestCrosshair>();
        m_Crosshair->Self = &self;
        Engine::RectTransform& icon = MakeRect(self, "Icon", glm::vec2(0.5f), glm::vec2(0.5f), {100, 100});
        m_Icon = &icon.GetGameObject().AddComponent<Engine::Image>();
        m_Crosshair->SetIcon(*m_Icon);
        m_Crosshair->SetNoTargetColor({1.0f, 0.0f, 0.0f, 1.0f});
        self.GetGameObject().SetActive(false); // enabled again with its icon known
        self.GetGameObject().SetActive(true);
        Frame(); // lays the canvas out: the ray goes through the crosshair's screen point
    }

    Engine::Ray Ray() const { return *m_Crosshair->CameraRay(); }
    // The point at this distance along the crosshair's ray.
    glm::vec3 AlongRay(float i_Distance) const { return Ray().GetPoint(i_Distance); }

    Engine::GameObject& MakeGround()
    {
        Engine::GameObject& ground = Scene().CreateGameObject("Ground");
        ground.SetTag(std::string(TagName(eTags::Ground)));
        ground.SetLayer(LayerNumber(eLayers::Ground));
        ground.GetTransform().SetPosition({0.0f, -0.5f, 0.0f});
        ground.AddComponent<Engine::BoxCollider>().SetSize({100.0f, 1.0f, 100.0f});
        return ground;
    }

    // A character body (tagged, with a kinematic body) whose sphere sits on the ray.
    TestCharacter& MakeCharacter(std::string i_Name, float i_Distance, CharacterBase::eTypeCharacter i_Type,
                                 bool i_MainPlayer = false)
    {
        Engine::GameObject& body = Scene().CreateGameObject(std::move(i_Name));
        body.SetTag(std::string(TagName(eTags::Character)));
        body.GetTransform().SetPosition(AlongRay(i_Distance));
        body.AddComponent<Engine::Rigidbody>().SetIsKinematic(true);
        TestCharacter& character = body.AddComponent<TestCharacter>();
        character.Type = i_Type;
        character.MainPlayer = i_MainPlayer;
        Engine::GameObject& shape = Scene().CreateGameObject("Shape", &body.GetTransform());
        shape.SetLayer(LayerNumber(eLayers::Character));
        shape.AddComponent<Engine::SphereCollider>().SetRadius(0.5f);
        return character;
    }

    Engine::GameObject& MakeBarrel(float i_Distance, int i_Layer)
    {
        Engine::GameObject& barrel = Scene().CreateGameObject("Barrel");
        barrel.SetTag(std::string(TagName(eTags::Target)));
        barrel.SetLayer(i_Layer);
        barrel.GetTransform().SetPosition(AlongRay(i_Distance));
        barrel.AddComponent<Engine::SphereCollider>().SetRadius(0.5f);
        return barrel;
    }

    TestCrosshair* m_Crosshair = nullptr;
    Engine::Image* m_Icon = nullptr;
};

// The crosshair holds on to the main camera between frames; each way of losing it must hand the
// ray to the next main camera.
TEST_F(CrosshairTest, TheRayFollowsTheNextMainCameraWhenTheHeldOneStopsBeingIt)
{
    const struct
    {
        const char* How;
        void (*Lose)(Engine::Camera&);
    } ways[] = {
        {"disabled", [](Engine::Camera& io_Camera) { io_Camera.SetEnabled(false); }},
        {"deactivated", [](Engine::Camera& io_Camera) { io_Camera.GetGameObject().SetActive(false); }},
        {"retagged", [](Engine::Camera& io_Camera) { io_Camera.GetGameObject().SetTag("Untagged"); }},
        {"destroyed",
         [](Engine::Camera& io_Camera) { io_Camera.GetScene().Destroy(io_Camera.GetGameObject()); }},
    };
    Engine::Camera* current = Engine::Camera::Main(Scene());
    ASSERT_NE(current, nullptr);
    float height = 5.0f;
    for (const auto& way : ways)
    {
        SCOPED_TRACE(way.How);
        height += 10.0f;
        Engine::Camera& next = MakeMainCamera(
            {0.0f, height, 0.0f}, glm::angleAxis(glm::radians(30.0f), glm::vec3(1.0f, 0.0f, 0.0f)));
        EXPECT_LT(Ray().Origin.y, height - 5.0f) << "the first main camera in the scene still aims";
        way.Lose(*current);
        EXPECT_NEAR(Ray().Origin.y, height, 1.0f);
        Frame();
        EXPECT_NEAR(Ray().Origin.y, height, 1.0f);
        current = &next;
    }
}

// A blast's shake moves the camera (inside a turned rig, so its sway is not along world axes) but
// never the aim: the ray stays the one from the unshaken pose on every frame of the shake.
TEST_F(CrosshairTest, ACameraShakeMovesThePictureButNotTheAim)
{
    Engine::GameObject& hand = Scene().CreateGameObject("Hand");
    hand.GetTransform().SetPositionAndRotation(
        {1.0f, 2.0f, 3.0f}, glm::angleAxis(glm::radians(40.0f), glm::vec3(0.0f, 1.0f, 0.0f)));
    Engine::Camera& camera = *Engine::Camera::Main(Scene());
    camera.GetTransform().SetParent(&hand.GetTransform());
    auto& shake = camera.GetGameObject().AddComponent<Cameras::CameraShake>();
    Frame();
    const Engine::Ray still = Ray();
    const glm::vec3 rest = camera.GetTransform().Position();
    shake.ShakeFor(rest + glm::vec3(0.0f, 0.0f, 2.0f));
    float largestSway = 0.0f;
    for (int frame = 0; frame < 20; ++frame)
    {
        Frame();
        SCOPED_TRACE(frame);
        largestSway = std::max(largestSway, glm::distance(camera.GetTransform().Position(), rest));
        EXPECT_NEAR(glm::distance(Ray().Origin, still.Origin), 0.0f, 1e-4f);
        EXPECT_NEAR(glm::distance(Ray().Direction, still.Direction), 0.0f, 1e-4f);
    }
    EXPECT_GT(largestSway, 0.02f) << "the camera itself did shake";
}

// The ground (or nothing at all) makes the guns aim at chest height on the camera ray instead of
// at the ground point.
TEST_F(CrosshairTest, GroundAndSkyAimAtChestHeightOnTheRay)
{
    for (const bool withGround : {false, true})
    {
        if (withGround)
            MakeGround();
        Frame();
        const glm::vec3 point = m_Crosshair->GetHitPoint();
        const Engine::Ray ray = Ray();
        EXPECT_NEAR(point.y, 0.9f, 1e-4f) << withGround;
        EXPECT_NEAR(point.x, 0.0f, 1e-4f) << withGround;
        // On the ray: (5 - 0.9) / tan(30) ahead of the camera.
        EXPECT_NEAR(point.z, 4.1f / std::tan(glm::radians(30.0f)), 1e-3f) << withGround;
        EXPECT_NEAR(glm::length(glm::cross(point - ray.Origin, ray.Direction)), 0.0f, 1e-3f) << withGround;
        EXPECT_FALSE(m_Crosshair->HasTargetLook()) << withGround;
    }
}

struct LookCase
{
    const char* Name;
    CharacterBase::eTypeCharacter Type;
    bool TargetLook;
};

class CrosshairLookTest : public CrosshairTest, public ::testing::WithParamInterface<LookCase>
{
};

// Only enemies show the target picture among characters; the hit point is the body's surface.
TEST_P(CrosshairLookTest, CharacterOnTheRay)
{
    const LookCase& c = GetParam();
    MakeGround();
    MakeCharacter("Body", 4.0f, c.Type);
    Frame();
    EXPECT_EQ(m_Crosshair->HasTargetLook(), c.TargetLook);
    EXPECT_EQ(m_Icon->Tint(), c.TargetLook ? Engine::Color::White() : Engine::Color(1.0f, 0.0f, 0.0f, 1.0f));
    const glm::vec3 point = m_Crosshair->GetHitPoint();
    EXPECT_NEAR(glm::distance(point, AlongRay(3.5f)), 0.0f, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Cases, CrosshairLookTest,
                         ::testing::Values(LookCase{"Enemy", CharacterBase::eTypeCharacter::Enemy, true},
                                           LookCase{"Neutral", CharacterBase::eTypeCharacter::Neutral, false},
                                           LookCase{"OtherPlayer", CharacterBase::eTypeCharacter::Player,
                                                    false}),
                         [](const ::testing::TestParamInfo<LookCase>& i_Info)
                         { return std::string(i_Info.param.Name); });

// A standing barrel tagged Target shows the target picture.
TEST_F(CrosshairTest, BarrelTaggedTargetShowsTheTargetLook)
{
    MakeGround();
    MakeBarrel(4.0f, LayerNumber(eLayers::Target));
    Frame();
    EXPECT_TRUE(m_Crosshair->HasTargetLook());
    EXPECT_NEAR(glm::distance(m_Crosshair->GetHitPoint(), AlongRay(3.5f)), 0.0f, 1e-3f);
}

// A body on a layer the crosshair does not cast against is looked through.
TEST_F(CrosshairTest, OtherLayersAreLookedThrough)
{
    MakeGround();
    MakeBarrel(4.0f, 0);
    Frame();
    EXPECT_FALSE(m_Crosshair->HasTargetLook());
    EXPECT_NEAR(m_Crosshair->GetHitPoint().y, 0.9f, 1e-4f);
}

// The main player's own body in front of an enemy never blocks the ray.
TEST_F(CrosshairTest, PlayerBodyDoesNotBlockTheRay)
{
    MakeGround();
    MakeCharacter("Player", 2.0f, CharacterBase::eTypeCharacter::Player, true);
    MakeCharacter("Enemy", 6.0f, CharacterBase::eTypeCharacter::Enemy);
    Frame();
    EXPECT_TRUE(m_Crosshair->HasTargetLook());
    EXPECT_NEAR(glm::distance(m_Crosshair->GetHitPoint(), AlongRay(5.5f)), 0.0f, 1e-3f);
}

// Showing again before a hide has faded out stops the hide: the icon stays up at full alpha.
TEST_F(CrosshairTest, ShowDuringAHideFadeKeepsTheIconUp)
{
    m_Crosshair->Show(false);
    m_Crosshair->Hide(true);
    Frame(2);
    EXPECT_LT(m_Icon->GetColor().a, 1.0f);
    m_Crosshair->Show(true);
    Frame(20);
    EXPECT_TRUE(m_Icon->GetGameObject().ActiveSelf());
    EXPECT_FLOAT_EQ(m_Icon->GetColor().a, 1.0f);

    m_Crosshair->Hide(true);
    Frame(20);
    EXPECT_FALSE(m_Icon->GetGameObject().ActiveSelf());
    m_Crosshair->Show(false);
    EXPECT_TRUE(m_Icon->GetGameObject().ActiveSelf());
    EXPECT_FLOAT_EQ(m_Icon->GetColor().a, 1.0f);
}

} // namespace
} // namespace Lumo::Game::UI::Tests
