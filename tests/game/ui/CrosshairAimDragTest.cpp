#include "game/ui/CrosshairAimDrag.h"

#include "engine/physics/SphereCollider.h"
#include "framework/core/GameManagerBase.h"
#include "game/characters/CharacterBase.h"
#include "game/characters/eTags.h"
#include "game/ui/AimMarkerSource.h"
#include "tests/game/input/InputTestScene.h"

#include <glm/geometric.hpp>

namespace Lumo::Game::UI::Tests
{
namespace
{

using Characters::CharacterBase;

// A firing player stand-in: its aim rays end where the test says.
class TestShooter final : public CharacterBase, public AimMarkerSource
{
public:
    eTypeCharacter TypeCharacter() const override { return eTypeCharacter::Player; }
    bool IsMainPlayer() const override { return true; }

    void AddFireListeners(Engine::Component& i_Owner, FireHandlers i_Handlers) override
    {
        FireStart.Add(&i_Owner, std::move(i_Handlers.FireStart));
        FireStop.Add(&i_Owner, std::move(i_Handlers.FireStop));
        LateFrameCompleted.Add(&i_Owner, std::move(i_Handlers.LateFrameCompleted));
    }
    void RemoveFireListeners(const Engine::Component& i_Owner) override
    {
        FireStart.RemoveAll(&i_Owner);
        FireStop.RemoveAll(&i_Owner);
        LateFrameCompleted.RemoveAll(&i_Owner);
    }
    bool IsFire() const override { return Firing; }
    std::optional<AimPoint> GetTargetPosition(bool i_Left, bool, float i_Distance) override
    {
        Distances.push_back(i_Distance);
        return i_Left ? LeftAim : RightAim;
    }

    void StartFire()
    {
        Firing = true;
        FireStart.Invoke();
    }
    void StopFire()
    {
        Firing = false;
        FireStop.Invoke();
    }

    Engine::Event<> FireStart;
    Engine::Event<> FireStop;
    Engine::Event<> LateFrameCompleted;
    bool Firing = false;
    std::optional<AimPoint> RightAim;
    std::optional<AimPoint> LeftAim;
    std::vector<float> Distances;

protected:
    void LateUpdate() override { LateFrameCompleted.Invoke(); }
};

class TestMarker final : public CrosshairAimDrag
{
public:
    void SetUp(Engine::Image& i_Icon, Engine::RectTransform& i_Self, Engine::RectTransform& i_Parent,
               bool i_Left)
    {
        m_CrossIcon = &i_Icon;
        m_Self = &i_Self;
        m_Parent = &i_Parent;
        m_Left = i_Left;
    }
};

// A camera at the origin looking along +z, the marker in a canvas, and a player whose right
// pistol's ray ends 10 units ahead (1 unit right, 2 up).
class CrosshairAimDragTest : public InputTestScene
{
protected:
    CrosshairAimDragTest()
    {
        m_Camera = &MakeMainCamera(glm::vec3(0.0f), glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
        m_Shooter = &Scene().CreateGameObject("Player").AddComponent<TestShooter>();
        m_Shooter->RightAim = AimMarkerSource::AimPoint{{1.0f, 2.0f, 10.0f}, nullptr};
        m_Shooter->LeftAim = AimMarkerSource::AimPoint{{-1.0f, 2.0f, 10.0f}, nullptr};
    }

    TestMarker& MakeMarker(bool i_Left = false)
    {
        Engine::RectTransform& canvas = MakeCanvas();
        Engine::RectTransform& self =
            MakeRect(canvas, "AimMarker", glm::vec2(0.5f), glm::vec2(0.5f), {80, 80});
        Engine::RectTransform& icon = MakeRect(self, "Icon", glm::vec2(0.5f), glm::vec2(0.5f), {10, 10});
        m_Icon = &icon.GetGameObject().AddComponent<Engine::Image>();
        m_Marker = &self.GetGameObject().AddComponent<TestMarker>();
        m_Marker->SetUp(*m_Icon, self, canvas, i_Left);
        self.GetGameObject().SetActive(false); // enabled again with its parts known
        self.GetGameObject().SetActive(true);
        Frame();
        return *m_Marker;
    }

    bool IconShown() const { return m_Icon->GetGameObject().ActiveSelf(); }
    // Where the marker is on screen.
    glm::vec2 MarkerScreen() const { return glm::vec2(m_Marker->GetTransform().Position()); }

    Engine::Camera* m_Camera = nullptr;
    TestShooter* m_Shooter = nullptr;
    Engine::Image* m_Icon = nullptr;
    TestMarker* m_Marker = nullptr;
};

// Shown 0.15 s after firing starts, fading in, at the screen point of the pistol's aim; hidden
// when firing stops.
TEST_F(CrosshairAimDragTest, FollowsTheRightPistolWhileFiring)
{
    UseConfig(R"({"InputData": {"DragData": {"CrossHair": true, "CrossHairSize": 64}}})");
    TestMarker& marker = MakeMarker();
    EXPECT_EQ(marker.Player(), m_Shooter);
    EXPECT_FALSE(IconShown());
    m_Shooter->StartFire();
    Frame(6); // 0.1 s
    EXPECT_FALSE(IconShown());
    Frame(4);
    ASSERT_TRUE(IconShown());
    EXPECT_LT(m_Icon->GetColor().a, 1.0f);
    EXPECT_EQ(m_Icon->Rect()->Size(), glm::vec2(64.0f));
    Frame(12);
    EXPECT_FLOAT_EQ(m_Icon->GetColor().a, 1.0f);
    const glm::vec3 expected = m_Camera->WorldToScreenPoint({1.0f, 2.0f, 10.0f});
    EXPECT_NEAR(MarkerScreen().x, expected.x, 1e-2f);
    EXPECT_NEAR(MarkerScreen().y, expected.y, 1e-2f);
    EXPECT_FLOAT_EQ(m_Shooter->Distances.back(), 15.0f);

    m_Shooter->StopFire();
    EXPECT_FALSE(IconShown());
}

TEST_F(CrosshairAimDragTest, LeftMarkerFollowsTheLeftPistol)
{
    UseConfig(R"({"InputData": {"DragData": {"CrossHair": true}}})");
    MakeMarker(true);
    m_Shooter->StartFire();
    Frame(12);
    const glm::vec3 expected = m_Camera->WorldToScreenPoint({-1.0f, 2.0f, 10.0f});
    EXPECT_NEAR(MarkerScreen().x, expected.x, 1e-2f);
}

// With the drag settings' marker switched off it is never shown.
TEST_F(CrosshairAimDragTest, NeverShownWhenSwitchedOff)
{
    UseConfig(R"({"InputData": {"DragData": {"CrossHair": false}}})");
    MakeMarker();
    m_Shooter->StartFire();
    Frame(30);
    EXPECT_FALSE(IconShown());
}

// A ray ending on a character or a target shows the target picture; stopping before the delay
// ends cancels the show.
TEST_F(CrosshairAimDragTest, TargetLookAndCancelledShow)
{
    UseConfig(R"({"InputData": {"DragData": {"CrossHair": true}}})");
    MakeMarker();
    m_Shooter->StartFire();
    Frame(3);
    m_Shooter->StopFire();
    Frame(20);
    EXPECT_FALSE(IconShown());

    Engine::GameObject& barrel = Scene().CreateGameObject("Barrel");
    barrel.SetTag(std::string(TagName(eTags::Target)));
    Engine::Collider& collider = barrel.AddComponent<Engine::SphereCollider>();
    m_Shooter->RightAim->Collider = &collider;
    m_Shooter->StartFire();
    Frame(12);
    ASSERT_TRUE(IconShown());
    EXPECT_TRUE(m_Marker->HasTargetLook());
    m_Shooter->RightAim->Collider = nullptr;
    Frame();
    EXPECT_FALSE(m_Marker->HasTargetLook());
}

// A player that is already firing when the marker finds it is followed at once; after a continue
// the marker drops the old player and follows the new one.
TEST_F(CrosshairAimDragTest, FindsTheNewPlayerAfterAContinue)
{
    UseConfig(R"({"InputData": {"DragData": {"CrossHair": true}}})");
    m_Shooter->Firing = true;
    TestMarker& marker = MakeMarker();
    Frame(12);
    EXPECT_TRUE(IconShown());

    Scene().DestroyImmediate(m_Shooter->GetGameObject());
    TestShooter& revived = Scene().CreateGameObject("Player 2").AddComponent<TestShooter>();
    revived.RightAim = AimMarkerSource::AimPoint{{0.0f, 0.0f, 10.0f}, nullptr};
    OrvaneSDKSlim::GameManagerV1::GameManagerBase::OnLevelContinue.Invoke();
    EXPECT_EQ(marker.Player(), &revived);
    revived.StartFire();
    Frame(12);
    EXPECT_NEAR(MarkerScreen().x, 540.0f, 1e-2f);
    EXPECT_NEAR(MarkerScreen().y, 960.0f, 1e-2f);
}

} // namespace
} // namespace Lumo::Game::UI::Tests
