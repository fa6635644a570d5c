/*
 * Feeds contacts to a WindowsWall, by hand and through simulated bullets, and checks where the
 * break is centred, who is reported for it and what becomes of the pieces. A contact enters
 * through Touch and the wall's own trigger handler, and its results come back on two paths: the
 * overridden setDie stores the centre in the pane, and the static DieListeners fill the fixture's
 * m_Breaks. As that list is static, breaks of different panes land in the same vector, so a test
 * with several panes clears it between them. SpawnPane has to run before m_Left and m_Right are
 * read, since it sets them.
 */
#include "game/objects/WindowsWall.h"

#include "tests/game/characters/CharacterTestScene.h"

#include <glm/geometric.hpp>

namespace Lumo::Game::Testing
{
namespace
{

using Objects::ExplosionData;
using Objects::RangeValue;
using Objects::WindowsWall;

// Reaches the wall's protected fields and trigger handler while leaving its behaviour in place, so
// what the tests see is the real reaction plus a record of the centres.
class TestPane : public WindowsWall
{
public:
    // Gets one entry per setDie call, so a size of 1 also shows that a contact did not break the
    // pane twice.
    std::vector<glm::vec3> Centres;

    void SetUp(Engine::GameObject& i_Glass, std::vector<Engine::Ref<Engine::Rigidbody>> i_Bodies,
               Engine::Collider* i_MainCollider)
    {
        m_Glass = &i_Glass;
        m_Bodies = std::move(i_Bodies);
        m_MainCollider = i_MainCollider;
        m_ExplosionData = ExplosionData{RangeValue(5.0f), 3.0f, 0.0f};
        // This distance is part of the expected centres: a bullet snapped to z -0.1 and flying
        // along +z gives -0.1 - 0.5 = -0.6.
        m_ExplosionDistance = 0.5f;
    }
    void Touch(Engine::Collider& i_Other) { OnTriggerEnter(i_Other); }
    // Records the position, then forwards the call. Without the forward the pane's real reaction
    // would be cut out of every test here.
    void setDie(glm::vec3 i_ExplosionPosition, const DamageData& i_DamageData) override
    {
        Centres.push_back(i_ExplosionPosition);
        WindowsWall::setDie(i_ExplosionPosition, i_DamageData);
    }
};

// A pane 2 x 2 x 0.2 around the origin, facing z, with its glass and two pieces left and right.
class WindowsWallTest : public CharacterTestScene
{
protected:
    // Registers under this as the key, which is what lets the destructor find and remove the
    // listener again.
    WindowsWallTest()
    {
        WindowsWall::DieListeners.Add(this, [this](WindowsWall&, const WindowsWall::DamageData& i_Data)
                                      { m_Breaks.push_back(i_Data); });
    }
    // The listener captures the fixture and the list outlives it, so an entry left behind would
    // write into a destroyed object at the next break in a later test.
    ~WindowsWallTest() override { WindowsWall::DieListeners.RemoveAll(this); }

    // Builds the whole hierarchy and points m_Left and m_Right at the new pieces, replacing those
    // of an earlier pane. Passing false leaves only the pane's main collider field null; the box
    // itself stays on the object.
    TestPane& SpawnPane(bool i_WithMainCollider = true)
    {
        Engine::GameObject& object = Spawn("Pane");
        auto& box = object.AddComponent<Engine::BoxCollider>();
        // Half of the 0.2 depth puts the faces at z -0.1 and 0.1, and the first of these is where
        // a bullet flying along +z is expected to be snapped.
        box.SetSize({2.0f, 2.0f, 0.2f});
        box.SetIsTrigger(true);
        Engine::GameObject& glass = Spawn("Glass", glm::vec3(0.0f), &object.GetTransform());
        Engine::GameObject& pieces = Spawn("Pieces", glm::vec3(0.0f), &object.GetTransform());
        // With their parent switched off, both pieces start inactive in the hierarchy, so finding
        // them active later shows that the break released them.
        pieces.SetActive(false);
        m_Left = &SpawnPiece("Left", {-0.5f, 0.0f, 0.0f}, &pieces.GetTransform());
        m_Right = &SpawnPiece("Right", {0.5f, 0.0f, 0.0f}, &pieces.GetTransform());
        auto& pane = object.AddComponent<TestPane>();
        pane.SetUp(glass, {m_Left, m_Right}, i_WithMainCollider ? &box : nullptr);
        return pane;
    }

    // The collider has to sit on the component's own object, as the result is dereferenced
    // directly.
    Engine::Collider& ColliderOf(const Engine::Component& i_Component) const
    {
        return *i_Component.GetGameObject().GetComponent<Engine::Collider>();
    }

    std::vector<WindowsWall::DamageData> m_Breaks;
    Engine::Rigidbody* m_Left = nullptr;
    Engine::Rigidbody* m_Right = nullptr;
};

// The bullet is snapped onto the pane's face a quarter unit behind it and the pieces fly from
// the explosion distance behind that, so they follow the bullet; without a main collider they fly
// from the pane's middle. The bullet flies on.
TEST_F(WindowsWallTest, ABulletShattersThePaneFromBehindTheHit)
{
    struct Case
    {
        bool WithMainCollider;
        glm::vec3 BulletAfter;
        glm::vec3 Centre;
    };
    // In the first row the search starts a quarter unit back, at z -0.05 - 0.25 = -0.3, which is
    // outside the pane, so the near face at -0.1 is met and the centre is 0.5 behind it. In the
    // second row the bullet stays where it was and the centre is the pane's origin.
    const Case cases[] = {{true, {0.3f, 0.2f, -0.1f}, {0.3f, 0.2f, -0.6f}},
                          {false, {0.3f, 0.2f, -0.05f}, {0.0f, 0.0f, 0.0f}}};
    for (const Case& c : cases)
    {
        // The listener only appends, so without this the second row would find the first row's
        // break as well.
        m_Breaks.clear();
        TestPane& pane = SpawnPane(c.WithMainCollider);
        TestBullet& bullet = SpawnBullet("Bullet", {0.3f, 0.2f, -0.05f}, {0.0f, 0.0f, 1.0f}, 1, 0.0f);
        pane.Touch(ColliderOf(bullet));

        ASSERT_EQ(pane.Centres.size(), 1u) << c.WithMainCollider;
        EXPECT_NEAR(glm::distance(pane.Centres[0], c.Centre), 0.0f, 1e-5f) << c.WithMainCollider;
        EXPECT_NEAR(glm::distance(bullet.GetTransform().Position(), c.BulletAfter), 0.0f, 1e-5f);
        EXPECT_TRUE(bullet.GetGameObject().ActiveSelf()) << "glass does not stop a bullet";
        EXPECT_TRUE(pane.IsDie());
        ASSERT_EQ(m_Breaks.size(), 1u);
        EXPECT_EQ(m_Breaks[0].Bullet.Get(), &bullet);
        EXPECT_FALSE(m_Breaks[0].Character);
        for (const Engine::Rigidbody* piece : {m_Left, m_Right})
        {
            EXPECT_TRUE(piece->GetGameObject().ActiveInHierarchy());
            EXPECT_FALSE(piece->IsKinematic());
            EXPECT_TRUE(IsInLevel(piece->GetGameObject()));
        }
        // From z -0.6 the push on pieces at z 0 has a forward part. A centre at z 0 lies in the
        // pieces' own plane and gives no such direction to check.
        if (c.WithMainCollider)
        {
            EXPECT_GT(m_Left->Velocity().z, 0.0f);
            EXPECT_GT(m_Right->Velocity().z, 0.0f);
        }
        // The next row puts its pane in the same place, so this one is removed at once.
        m_Scene.DestroyImmediate(pane.GetGameObject());
    }
}

// Two bullets reaching the pane in the same physics step: the first breaks it, the second finds
// it broken; both fly on.
TEST_F(WindowsWallTest, TwoBulletsInOneStepBreakThePaneOnce)
{
    const TestPane& pane = SpawnPane();
    // Same z, direction and settings, 0.8 apart in x: both bullets reach the face in the same step
    // and both are within the pane's width of -1 to 1.
    TestBullet& first = SpawnBullet("First", {-0.4f, 0.0f, -1.0f}, {0.0f, 0.0f, 1.0f}, 1, 10.0f);
    TestBullet& second = SpawnBullet("Second", {0.4f, 0.0f, -1.0f}, {0.0f, 0.0f, 1.0f}, 1, 10.0f);
    Frames(15);
    EXPECT_TRUE(pane.IsDie());
    ASSERT_EQ(m_Breaks.size(), 1u);
    // Which of two contacts in one step is handled first is left open, so either bullet may be the
    // one reported.
    EXPECT_TRUE(m_Breaks[0].Bullet.Get() == &first || m_Breaks[0].Bullet.Get() == &second);
    EXPECT_GT(first.GetTransform().Position().z, 1.0f);
    EXPECT_GT(second.GetTransform().Position().z, 1.0f);

    // Fed by hand into a pane already broken; the count staying at 1 shows that no second break is
    // announced.
    TestBullet& late = SpawnBullet("Late", {0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 1.0f}, 1, 0.0f);
    const_cast<TestPane&>(pane).Touch(ColliderOf(late));
    EXPECT_EQ(m_Breaks.size(), 1u) << "a broken pane ignores everything";
}

// A runner breaks the pane at chest height, the pieces thrown from behind it along its run.
TEST_F(WindowsWallTest, ACharacterRunningThroughShattersThePane)
{
    TestPane& pane = SpawnPane();
    // The expected centre keeps the runner's x, lies 0.75 above its position (-0.9 + 0.75 = -0.15)
    // and 0.5 before the face at z -0.1.
    TestCharacter& runner = SpawnCharacter("Runner", {0.5f, -0.9f, -0.6f});
    // The body matters: in the contact table below, a character without one leaves the pane whole.
    GiveCharacterBody(runner);
    pane.Touch(ColliderOf(runner));

    ASSERT_EQ(pane.Centres.size(), 1u);
    EXPECT_NEAR(glm::distance(pane.Centres[0], glm::vec3(0.5f, -0.15f, -0.6f)), 0.0f, 1e-5f);
    ASSERT_EQ(m_Breaks.size(), 1u);
    EXPECT_EQ(m_Breaks[0].Character.Get(), &runner);
    EXPECT_FALSE(m_Breaks[0].Bullet);
}

// Each condition is a separate field, so a row can take away a single one and show that the pane
// then holds.
struct PaneContactCase
{
    const char* Name;
    bool HasBody;
    eTags BodyTag;
    eTags ColliderTag; // the collider sits on a child of the body
    bool HasBullet;
    bool HasCharacter;
    bool Breaks;
};

class PaneContactTest : public WindowsWallTest, public ::testing::WithParamInterface<PaneContactCase>
{
};

// Bullets count by their body's tag, characters by their collider's tag.
TEST_P(PaneContactTest, OnlyBulletsAndRunningCharactersBreakIt)
{
    const PaneContactCase& c = GetParam();
    TestPane& pane = SpawnPane();
    Engine::GameObject& visitor = Spawn("Visitor", {0.0f, 0.0f, -0.5f});
    visitor.SetTag(std::string(TagName(c.BodyTag)));
    // A child of its own lets the collider's tag differ from the body's. The bullet or character
    // sits on the parent, so the wall has to get from the collider to the body to find it.
    Engine::GameObject& shape = Spawn("Shape", {0.0f, 0.0f, -0.5f}, &visitor.GetTransform());
    shape.SetTag(std::string(TagName(c.ColliderTag)));
    auto& collider = shape.AddComponent<Engine::SphereCollider>();
    if (c.HasBody)
        visitor.AddComponent<Engine::Rigidbody>().SetIsKinematic(true);
    if (c.HasBullet)
        visitor.AddComponent<TestBullet>();
    if (c.HasCharacter)
        visitor.AddComponent<TestCharacter>();

    pane.Touch(collider);
    EXPECT_EQ(pane.IsDie(), c.Breaks);
    EXPECT_EQ(m_Breaks.size(), c.Breaks ? 1u : 0u);
}

// Two rows break the pane and the others each miss something: the body, the component, or the tag
// on the right object. The name becomes part of the test's name, so it must be unique and hold
// only letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Cases, PaneContactTest,
    ::testing::Values(
        PaneContactCase{"Bullet", true, eTags::Bullet, eTags::Target, true, false, true},
        PaneContactCase{"BulletTagWithoutBullet", true, eTags::Bullet, eTags::Target, false, false, false},
        PaneContactCase{"BulletWithoutBody", false, eTags::Bullet, eTags::Target, true, false, false},
        PaneContactCase{"Character", true, eTags::Target, eTags::Character, false, true, true},
        PaneContactCase{"CharacterTagOnTheBodyOnly", true, eTags::Character, eTags::Target, false, true,
                        false},
        PaneContactCase{"CharacterTagWithoutCharacter", true, eTags::Target, eTags::Character, false, false,
                        false},
        PaneContactCase{"CharacterWithoutBody", false, eTags::Target, eTags::Character, false, true, false}),
    [](const auto& i_Info) { return std::string(i_Info.param.Name); });

} // namespace
} // namespace Lumo::Game::Testing
