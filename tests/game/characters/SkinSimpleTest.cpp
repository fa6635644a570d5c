/*
 * Checks how a skin with several variants picks one and how its other calls follow that choice.
 * The fixture fills the skin's protected lists through a test subclass. SetSkinName then activates
 * the objects of one variant, and the views and the burst act on the variant that is shown. Aim
 * chains, attachment nodes and colour are tested apart from the variants. A second, parameterised
 * fixture raises the level-continue call and checks which characters' remains disappear.
 */
#include "game/characters/SkinSimple.h"

#include "engine/anim/Avatar.h"
#include "engine/render/MeshRenderer.h"
#include "framework/core/GameManagerBase.h"
#include "game/characters/SkinRemoveAfterContinue.h"
#include "tests/game/characters/CharacterTestScene.h"

#include <gmock/gmock.h>
#include <memory>

namespace Lumo::Game::Testing
{
namespace
{

using Characters::SkinSimple;
using ::testing::ElementsAre;

// Opens the protected set-up of the skin to the tests. The list getters return references, so a
// test edits the skin's own data in place.
class TestSkinSimple : public SkinSimple
{
public:
    std::vector<SkinData>& Datas() { return m_SkinDatas; }
    std::vector<BoneIkData>& RightBones() { return m_AimBonesRight; }
    std::vector<BoneIkData>& LeftBones() { return m_AimBonesLeft; }
    void SetRenderers(std::vector<Engine::Ref<Engine::MeshRenderer>> i_Renderers)
    {
        m_Renderers = std::move(i_Renderers);
    }
    // Only the address is kept here, as in SetRagdoll, so the caller must pass an object that
    // lives in the scene and not a temporary.
    void SetPistol(Engine::Transform& i_Node) { m_Pistol = &i_Node; }
    void SetRagdoll(Characters::Ragdoll& i_Ragdoll) { m_Ragdoll = &i_Ragdoll; }
};

// A skin with two variants of the same body: "Red" (a hat) and "Blue" (a helmet and a vest),
// each with its own avatar; the head is third-person only and a pair of arms first-person only.
class SkinSimpleTest : public CharacterTestScene
{
protected:
    SkinSimpleTest()
    {
        // The members are already built when this body runs, so their objects can be linked into
        // the variants. Both variants list the same head and arms, which lets the view tests watch
        // one pair of renderers.
        std::vector<SkinSimple::SkinData>& datas = m_Skin.Datas();
        datas.resize(2);
        datas[0].Name = "Red";
        // The avatars are default-made objects, and the tests tell them apart by address alone.
        datas[0].Avatar = Engine::AssetRef<Engine::Avatar>("red.avatar", m_RedAvatar);
        datas[0].Objects = {&m_Hat};
        datas[0].ThirdPersonObjects = {m_Head};
        datas[0].FirstPersonObjects = {m_Arms};
        datas[1].Name = "Blue";
        datas[1].Avatar = Engine::AssetRef<Engine::Avatar>("blue.avatar", m_BlueAvatar);
        datas[1].Objects = {&m_Helmet, &m_Vest};
        datas[1].ThirdPersonObjects = {m_Head};
        datas[1].FirstPersonObjects = {m_Arms};
        // Only "Blue" gets a scale of its own, so a lookup that returns 0.8 must have found the
        // second entry.
        datas[1].ScaleUI = 0.8f;
    }

    // Called from the initializers of m_Head and m_Arms, so it may use only members declared above
    // them, here m_SkinObject.
    Engine::MeshRenderer* Renderer(const std::string& i_Name)
    {
        return &Spawn(i_Name, glm::vec3(0.0f), &m_SkinObject.GetTransform())
                    .AddComponent<Engine::MeshRenderer>();
    }
    // Names come out in the fixed order hat, helmet, vest, and expected lists must follow it.
    std::vector<std::string> Shown() const
    {
        std::vector<std::string> shown;
        for (const Engine::GameObject* const object : {&m_Hat, &m_Helmet, &m_Vest})
            if (object->ActiveSelf())
                shown.push_back(object->Name());
        return shown;
    }

    std::shared_ptr<Engine::Avatar> m_RedAvatar = std::make_shared<Engine::Avatar>();
    std::shared_ptr<Engine::Avatar> m_BlueAvatar = std::make_shared<Engine::Avatar>();
    // Declaration order matters from here on: the skin component, its child objects and the two
    // renderers are all created from m_SkinObject.
    Engine::GameObject& m_SkinObject = Spawn("Skin", {0.0f, 0.0f, 0.0f});
    TestSkinSimple& m_Skin = m_SkinObject.AddComponent<TestSkinSimple>();
    Engine::GameObject& m_Hat = Spawn("Hat", glm::vec3(0.0f), &m_SkinObject.GetTransform());
    Engine::GameObject& m_Helmet = Spawn("Helmet", glm::vec3(0.0f), &m_SkinObject.GetTransform());
    Engine::GameObject& m_Vest = Spawn("Vest", glm::vec3(0.0f), &m_SkinObject.GetTransform());
    Engine::MeshRenderer* m_Head = Renderer("Head");
    Engine::MeshRenderer* m_Arms = Renderer("Arms");
    Engine::GameObject& m_AnimatorObject = Spawn("Animated");
    Engine::Animator& m_Animator = m_AnimatorObject.AddComponent<Engine::Animator>();
};

TEST_F(SkinSimpleTest, SetSkinNameShowsOneVariantAndGivesItsAvatar)
{
    struct Case
    {
        std::string Name;
        std::vector<std::string> Shown;
        std::string Selected;
    };
    const Case cases[] = {
        {"Blue", {"Helmet", "Vest"}, "Blue"},
        {"Red", {"Hat"}, "Red"},
        {"Green", {"Hat"}, "Red"}, // no such variant: the first
        {"", {"Hat"}, "Red"},
    };
    // One skin runs through all cases, so each starts from the previous choice. After "Blue" shows
    // the helmet and the vest, "Red" has to hide both again for the list to be just the hat.
    for (const Case& c : cases)
    {
        m_Skin.SetSkinName(c.Name, &m_Animator);
        EXPECT_EQ(Shown(), c.Shown) << c.Name;
        EXPECT_EQ(m_Skin.SkinName(), c.Selected) << c.Name;
        EXPECT_EQ(m_Animator.GetAvatar(), c.Selected == "Red" ? m_RedAvatar.get() : m_BlueAvatar.get())
            << c.Name;
    }
    // The loop ends on "Red", so the animator holds the red avatar. Selecting "Blue" without an
    // animator changes the skin's name and leaves that avatar in place, and the two results differ
    // visibly.
    m_Skin.SetSkinName("Blue", nullptr);
    EXPECT_EQ(m_Skin.SkinName(), "Blue");
    EXPECT_EQ(m_Animator.GetAvatar(), m_RedAvatar.get()) << "without an animator no avatar changes hands";
}

TEST_F(SkinSimpleTest, NamesIconsAndScalesComeFromTheVariants)
{
    EXPECT_EQ(m_Skin.SkinNames(), (std::vector<std::string>{"Red", "Blue"}));
    EXPECT_TRUE(m_Skin.IsHaveSkin("Blue"));
    EXPECT_FALSE(m_Skin.IsHaveSkin("Green"));
    EXPECT_FLOAT_EQ(m_Skin.GetSkinUIScale("Blue"), 0.8f);
    // An unknown name gets neutral answers, a scale of 1 and an empty icon, rather than those of
    // the first variant as SetSkinName would choose.
    EXPECT_FLOAT_EQ(m_Skin.GetSkinUIScale("Green"), 1.0f);
    EXPECT_TRUE(m_Skin.GetSkinIcon("Green").IsEmpty());

    // With no variants there is no first one to fall back to, so the name stays empty even though
    // "Red" was asked for.
    TestSkinSimple& empty = Spawn("Empty").AddComponent<TestSkinSimple>();
    empty.SetSkinName("Red", &m_Animator);
    EXPECT_EQ(empty.SkinName(), "");
    EXPECT_TRUE(empty.SkinNames().empty());
}

// Views toggle the renderers of the selected variant only; before any variant is shown they do nothing.
TEST_F(SkinSimpleTest, ViewsToggleFirstAndThirdPersonRenderers)
{
    // No animator is needed, since the views only switch renderers.
    m_Skin.SetSkinName("Blue", nullptr);
    m_Skin.ShowFirstPersonView();
    EXPECT_TRUE(m_Arms->IsEnabled());
    EXPECT_FALSE(m_Head->IsEnabled());
    EXPECT_EQ(m_Skin.SkinName(), "Blue") << "a view never changes the variant";
    m_Skin.ShowThirdPersonView();
    EXPECT_FALSE(m_Arms->IsEnabled());
    EXPECT_TRUE(m_Head->IsEnabled());

    // Hiding the objects by hand removes the selection, so it follows what is active and not
    // merely the last name that was set.
    for (Engine::GameObject* const object : {&m_Hat, &m_Helmet, &m_Vest})
        object->SetActive(false);
    // The third-person view was the last to take effect. A working first-person call would turn
    // the arms on and the head off, so unchanged flags show that nothing was done.
    m_Skin.ShowFirstPersonView();
    EXPECT_FALSE(m_Arms->IsEnabled());
    EXPECT_TRUE(m_Head->IsEnabled());
    EXPECT_TRUE(Shown().empty());
}

TEST_F(SkinSimpleTest, AimChainsAreFreshCopies)
{
    Engine::GameObject& upper = Spawn("Upper", glm::vec3(0.0f), &m_SkinObject.GetTransform());
    Engine::GameObject& lower = Spawn("Lower", glm::vec3(0.0f), &upper.GetTransform());
    // The two sides differ in length and in their first bone, so a mix-up of right and left cannot
    // pass.
    m_Skin.RightBones() = {{&upper.GetTransform(), 0.7f}, {&lower.GetTransform(), 0.3f}};
    m_Skin.LeftBones() = {{&lower.GetTransform(), 1.0f}};

    std::vector<Engine::AimIKBone> right = m_Skin.GetAimBones(true);
    ASSERT_EQ(right.size(), 2u);
    EXPECT_EQ(right[0].Bone.Get(), &upper.GetTransform());
    EXPECT_FLOAT_EQ(right[1].Weight, 0.3f);
    // The returned list is altered in both weight and length. A second call still gives 0.7 and
    // two bones, so callers may adjust their list without touching the skin.
    right[0].Weight = 0.0f;
    right.pop_back();
    EXPECT_FLOAT_EQ(m_Skin.GetAimBones(true)[0].Weight, 0.7f);
    EXPECT_EQ(m_Skin.GetAimBones(true).size(), 2u);
    ASSERT_EQ(m_Skin.GetAimBones(false).size(), 1u);
    EXPECT_EQ(m_Skin.GetAimBones(false)[0].Bone.Get(), &lower.GetTransform());
    // No head bones were set, and the result is an empty list.
    EXPECT_TRUE(m_Skin.GetAimHead().empty());
}

// A template that lacks a node still gives weapons and props somewhere to attach: the skin itself.
TEST_F(SkinSimpleTest, NodeGettersFallBackToTheSkin)
{
    // The skin is raised so that its height is not zero. The head shot minimum below can then be
    // recognised as 0.5, the skin's own height.
    m_SkinObject.GetTransform().SetPosition({0.0f, 0.5f, 0.0f});
    Engine::GameObject& hand = Spawn("Hand", {0.4f, 1.2f, 0.0f}, &m_SkinObject.GetTransform());
    m_Skin.SetPistol(hand.GetTransform());
    EXPECT_EQ(&m_Skin.GetPistol(false), &hand.GetTransform());
    EXPECT_EQ(&m_Skin.PistolRight(), &hand.GetTransform());
    // GetPistol(true) is in this list although the other pistol node is set: it falls back to the
    // skin and not to the hand.
    for (Engine::Transform* const node :
         {&m_Skin.GetPistol(true), &m_Skin.Body(), &m_Skin.HeadAim(), &m_Skin.Axe(), &m_Skin.Shield()})
        EXPECT_EQ(node, &m_SkinObject.GetTransform());
    EXPECT_FLOAT_EQ(m_Skin.HeadShotPositionMin(), 0.5f);
}

// The enemy colour goes on material instances: the shared material, and whoever else uses it, keep theirs.
TEST_F(SkinSimpleTest, SetColorPaintsOnlyTheSkinsRenderers)
{
    auto shared = std::make_shared<Engine::Material>("Shirt", Engine::Color::White());
    m_Head->SetSharedMaterial(shared);
    Engine::MeshRenderer& bystander = Spawn("Bystander").AddComponent<Engine::MeshRenderer>();
    bystander.SetSharedMaterial(shared);
    // The null entry stands for an unfilled slot in the list, which SetColor has to pass over.
    m_Skin.SetRenderers({m_Head, nullptr});

    const Engine::Color red{1.0f, 0.0f, 0.0f, 1.0f};
    m_Skin.SetColor(red);
    // After painting, SharedMaterial() on the head returns its own instance, while the local
    // pointer still refers to the original. That is why the red and the white can be read side by
    // side.
    EXPECT_EQ(m_Head->SharedMaterial()->GetColor(), red);
    EXPECT_TRUE(m_Head->HasMaterialInstance());
    EXPECT_EQ(shared->GetColor(), Engine::Color::White());
    EXPECT_EQ(bystander.SharedMaterial()->GetColor(), Engine::Color::White());
}

// Bursting uses the pieces of the variant that is shown.
TEST_F(SkinSimpleTest, CreatePiecesBurstsTheSelectedVariant)
{
    Characters::Ragdoll& ragdoll = m_SkinObject.AddComponent<Characters::Ragdoll>();
    m_Skin.SetRagdoll(ragdoll);
    Engine::Rigidbody& redPiece = SpawnPiece("Red Piece", glm::vec3(0.0f), nullptr);
    Engine::Rigidbody& bluePiece = SpawnPiece("Blue Piece", glm::vec3(0.0f), nullptr);
    // Each variant has a single piece of its own, so the bodies found after the burst show which
    // variant supplied them. The other fields stay null and the burst must cope with that.
    m_Skin.Datas()[0].m_RagdollPartsData.m_MeshDatas = {{nullptr, nullptr, &redPiece, nullptr}};
    m_Skin.Datas()[1].m_RagdollPartsData.m_MeshDatas = {{nullptr, nullptr, &bluePiece, nullptr}};

    // The choice has to come before CreatePieces. "Blue" is the second variant, so a burst that
    // simply took the first would give the red piece.
    m_Skin.SetSkinName("Blue", nullptr);
    m_Skin.CreatePieces();
    EXPECT_THAT(ragdoll.Bodies(), ElementsAre(&bluePiece));
}

// One row of the table: the kind of character, whether it dies before the continue, and whether
// its remains should then be gone.
struct RemovalCase
{
    CharacterBase::eTypeCharacter Type;
    bool Dead;
    bool Removed;
};

class SkinRemoveAfterContinueTest : public CharacterTestScene,
                                    public ::testing::WithParamInterface<RemovalCase>
{
};

// Only a dead player's remains go when the level continues.
TEST_P(SkinRemoveAfterContinueTest, AContinueClearsADeadPlayersRemains)
{
    TestCharacter& character = SpawnCharacter("Character", glm::vec3(0.0f), 1);
    character.Type = GetParam().Type;
    Engine::GameObject& remains = Spawn("Hips", {0.0f, 1.0f, 0.0f}, &character.GetTransform());
    remains.AddComponent<Characters::SkinRemoveAfterContinue>();
    // The component gets a frame while it is still below its character. Once the remains move to
    // the level root, their parents no longer lead there.
    Frames(1);
    if (GetParam().Dead)
    {
        // Sets up a death: the remains leave the character, the health drops to zero and the
        // character is switched off. Moving them first keeps them out of the deactivated
        // hierarchy.
        remains.GetTransform().SetParent(Managers::LevelSpawner::Root());
        character.SetHealthData(0, 1);
        character.GetGameObject().SetActive(false);
    }
    OrvaneSDKSlim::GameManagerV1::GameManagerBase::OnLevelContinue();
    // Read straight after the call with no frame in between, so the removal has to take effect
    // within the call itself.
    EXPECT_EQ(remains.ActiveSelf(), !GetParam().Removed);
}

// Each row after the first changes one condition of the removed case, either being dead or being a
// player, which shows that both are required.
INSTANTIATE_TEST_SUITE_P(Characters, SkinRemoveAfterContinueTest,
                         ::testing::Values(RemovalCase{CharacterBase::eTypeCharacter::Player, true, true},
                                           RemovalCase{CharacterBase::eTypeCharacter::Player, false, false},
                                           RemovalCase{CharacterBase::eTypeCharacter::Enemy, true, false},
                                           RemovalCase{CharacterBase::eTypeCharacter::Neutral, true, false}));

} // namespace
} // namespace Lumo::Game::Testing
