/*
 * Checks the transform hierarchy of a scene: local and world poses, reparenting, name look-ups and
 * component look-ups. The fixture builds one engine per test with an object and a child under it,
 * and the tests change them through local or world setters and read the result back from the other
 * side. No frame is ever run here, so each check relies on the change being visible as soon as the
 * call returns. Expected poses are small whole numbers that can be worked out by hand from the
 * parent's position, turn and scale.
 */
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/math/Rotation.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Lumo::Engine::Tests
{
namespace
{

// Compares per axis with a tolerance, because turns by 90 or 180 degrees go through sines and
// cosines that leave small rounding errors in a float.
void ExpectNear(glm::vec3 i_Actual, glm::vec3 i_Expected)
{
    EXPECT_NEAR(i_Actual.x, i_Expected.x, 1e-4f);
    EXPECT_NEAR(i_Actual.y, i_Expected.y, 1e-4f);
    EXPECT_NEAR(i_Actual.z, i_Expected.z, 1e-4f);
}

class TransformTest : public ::testing::Test
{
protected:
    // This body runs after the members below are built, and the destructor body runs before they
    // go, so the log is off for the test itself but on while the engine is created and torn down.
    TransformTest() { Log::SetEnabled(false); }
    ~TransformTest() override { Log::SetEnabled(true); }

    // The order of these four matters: each initialiser uses the member above it, and members are
    // built in the order they are declared.
    Engine m_Engine;
    Scene& m_Scene = m_Engine.GetScene();
    Transform& m_Parent = m_Scene.CreateGameObject("Parent").GetTransform();
    Transform& m_Child = m_Scene.CreateGameObject("Child", &m_Parent).GetTransform();
};

TEST_F(TransformTest, WorldPoseFollowsTheParentChainAndItsChanges)
{
    m_Parent.SetLocalPosition({1, 0, 0});
    m_Parent.SetLocalEulerAngles({0, 90, 0}); // +z turns toward +x
    m_Parent.SetLocalScale({2, 2, 2});
    m_Child.SetLocalPosition({0, 0, 1});
    // Scale, turn, then move: (0, 0, 1) doubles to (0, 0, 2), turns to (2, 0, 0), and the parent's
    // (1, 0, 0) makes it (3, 0, 0).
    ExpectNear(m_Child.Position(), {3, 0, 0});
    ExpectNear(m_Child.Forward(), {1, 0, 0});

    m_Parent.SetLocalPosition({0, 5, 0}); // the cached child pose must follow
    ExpectNear(m_Child.Position(), {2, 5, 0});
    ExpectNear(m_Child.LossyScale(), {2, 2, 2});
    // The inverse undoes the same steps backwards, so the child's world position comes out as its
    // local position again.
    ExpectNear(m_Parent.InverseTransformPoint(m_Child.Position()), {0, 0, 1});
}

TEST_F(TransformTest, WorldSettersSolveForTheLocalValues)
{
    m_Parent.SetLocalPosition({0, 1, 0});
    m_Parent.SetLocalEulerAngles({0, 180, 0});
    m_Child.SetPosition({2, 1, 3});
    // Taking off the parent's position leaves (2, 0, 3), and undoing the half turn about y flips x
    // and z.
    ExpectNear(m_Child.LocalPosition(), {-2, 0, -3});
    m_Child.SetRotation(Math::Identity());
    // To face the world's way under a parent turned by 180 degrees, the child has to turn by 180
    // itself.
    ExpectNear(m_Child.LocalEulerAngles(), {0, 180, 0});
}

TEST_F(TransformTest, ReparentingKeepsOrMovesTheWorldPose)
{
    Transform& other = m_Scene.CreateGameObject("Other").GetTransform();
    other.SetLocalPosition({10, 0, 0});
    m_Child.SetLocalPosition({1, 0, 0});

    // With true the world pose is kept and the local one is solved again: 1 - 10 = -9.
    m_Child.SetParent(&other, true);
    ExpectNear(m_Child.Position(), {1, 0, 0});
    ExpectNear(m_Child.LocalPosition(), {-9, 0, 0});

    // With false the local values are kept and the world pose follows. The new parent is at the
    // origin, so both read -9.
    m_Child.SetParent(&m_Parent, false);
    ExpectNear(m_Child.LocalPosition(), {-9, 0, 0});
    ExpectNear(m_Child.Position(), {-9, 0, 0});
    EXPECT_EQ(other.ChildCount(), 0u);

    m_Child.SetParent(nullptr);
    // The child becomes a root next to "Parent" and "Other".
    EXPECT_EQ(m_Scene.Roots().size(), 3u);
    EXPECT_EQ(m_Child.Parent(), nullptr);
}

TEST_F(TransformTest, ReparentingUnderAnInactiveParentDeactivates)
{
    Transform& hidden = m_Scene.CreateGameObject("Hidden").GetTransform();
    hidden.GetGameObject().SetActive(false);
    m_Child.SetParent(&hidden);
    // The child's own active flag is not touched here. Its state in the hierarchy comes from the
    // parent, which is why moving it back is enough to make it active again.
    EXPECT_FALSE(m_Child.GetGameObject().ActiveInHierarchy());
    m_Child.SetParent(&m_Parent);
    EXPECT_TRUE(m_Child.GetGameObject().ActiveInHierarchy());
}

TEST_F(TransformTest, CannotBecomeItsOwnAncestor)
{
    // The child already hangs under this parent, so accepting the call would close a loop. It is
    // refused and both links stay as they were.
    m_Parent.SetParent(&m_Child);
    EXPECT_EQ(m_Parent.Parent(), nullptr);
    EXPECT_EQ(m_Child.Parent(), &m_Parent);
}

TEST_F(TransformTest, FindByNameAndPathAndSiblingOrder)
{
    Transform& hips = m_Scene.CreateGameObject("Hips", &m_Child).GetTransform();
    Transform& spine = m_Scene.CreateGameObject("Spine", &hips).GetTransform();
    Transform& second = m_Scene.CreateGameObject("Second", &m_Parent).GetTransform();
    EXPECT_EQ(m_Parent.Find("Child"), &m_Child);
    EXPECT_EQ(m_Parent.Find("Child/Hips/Spine"), &spine);
    EXPECT_EQ(m_Parent.Find("Hips"), nullptr) << "a bare name only matches direct children";
    EXPECT_EQ(m_Parent.Find("Child/Nope/Spine"), nullptr);
    EXPECT_EQ(m_Parent.Find(""), nullptr);

    EXPECT_EQ(second.SiblingIndex(), 1u);
    // Moving "Second" to the front pushes "Child" from index 0 to 1.
    second.SetAsFirstSibling();
    EXPECT_EQ(&m_Parent.Child(0), &second);
    EXPECT_EQ(m_Child.SiblingIndex(), 1u);
    // Detached children become roots with their own subtrees intact, so the path to the spine now
    // starts at "Child".
    m_Parent.DetachChildren();
    EXPECT_EQ(m_Parent.ChildCount(), 0u);
    EXPECT_EQ(m_Scene.Find("Parent/Child"), nullptr);
    EXPECT_EQ(m_Scene.Find("Child/Hips/Spine"), &spine.GetGameObject());
}

TEST_F(TransformTest, LookAtAndRotate)
{
    m_Parent.SetPosition({0, 0, 0});
    m_Parent.LookAt({5, 0, 0});
    ExpectNear(m_Parent.Forward(), {1, 0, 0});
    // The object faces +x, and a further quarter turn about y takes that to -z.
    m_Parent.Rotate({0, 90, 0}, true);
    ExpectNear(m_Parent.Forward(), {0, 0, -1});
    m_Parent.RotateAround({0, 0, 1}, {0, 1, 0}, 180.0f);
    // Seen from the pivot (0, 0, 1) the object is at (0, 0, -1). Half a turn makes that (0, 0, 1),
    // which is (0, 0, 2) in the world.
    ExpectNear(m_Parent.Position(), {0, 0, 2});
}

class Marker : public Component
{
};
class SpecialMarker : public Marker
{
};

TEST_F(TransformTest, LookUpsInChildrenParentsAndScene)
{
    // The derived type is used on purpose: the look-ups for Marker below must find it through its
    // base class.
    auto& inChild = m_Child.GetGameObject().AddComponent<SpecialMarker>();
    Transform& off = m_Scene.CreateGameObject("Off", &m_Parent).GetTransform();
    off.GetGameObject().SetActive(false);
    auto& inOff = off.GetGameObject().AddComponent<Marker>();

    GameObject& parent = m_Parent.GetGameObject();
    EXPECT_EQ(parent.GetComponent<Marker>(), nullptr);
    EXPECT_EQ(parent.GetComponentInChildren<Marker>(), &inChild);
    EXPECT_THAT(parent.GetComponentsInChildren<Marker>(), ::testing::ElementsAre(&inChild));
    EXPECT_THAT(parent.GetComponentsInChildren<Marker>(true), ::testing::ElementsAre(&inChild, &inOff));
    // The search goes from "Off" up to "Parent" and does not look sideways into "Child", where the
    // SpecialMarker is.
    EXPECT_EQ(inOff.GetComponentInParent<SpecialMarker>(), nullptr);
    // The search starts at the component's own object, so the child's own Transform is found
    // before its parent's.
    EXPECT_EQ(inChild.GetComponentInParent<Transform>(), &m_Child);

    EXPECT_EQ(m_Scene.FindObjectOfType<SpecialMarker>(), &inChild);
    EXPECT_THAT(m_Scene.FindObjectsOfType<Marker>(), ::testing::ElementsAre(&inChild));
    EXPECT_THAT(m_Scene.FindObjectsOfType<Marker>(true), ::testing::ElementsAre(&inChild, &inOff));
    EXPECT_EQ(m_Scene.Find("Off"), nullptr) << "inactive objects are not found by name";
    m_Child.GetGameObject().SetTag("Player");
    EXPECT_EQ(m_Scene.FindWithTag("Player"), &m_Child.GetGameObject());
}

TEST_F(TransformTest, AHeldLookUpKeepsItsObjectUntilTheSceneWouldNotFindIt)
{
    auto& first = m_Child.GetGameObject().AddComponent<Marker>();
    Ref<Marker> held;
    EXPECT_EQ(m_Scene.FindHeld(held), &first);
    auto& second = m_Scene.CreateGameObject("Second").AddComponent<Marker>();
    // A newer match does not replace a held object that is still valid.
    EXPECT_EQ(m_Scene.FindHeld(held), &first);
    m_Child.GetGameObject().SetActive(false);
    EXPECT_EQ(m_Scene.FindHeld(held), &second);
    m_Child.GetGameObject().SetActive(true);
    // No frame runs before the next look-up, so the call to Destroy alone must be enough to make
    // the held reference give way.
    m_Scene.Destroy(second.GetGameObject());
    EXPECT_EQ(m_Scene.FindHeld(held), &first) << "an object being destroyed is not held";
}

} // namespace
} // namespace Lumo::Engine::Tests
