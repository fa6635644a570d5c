/*
 * Loads the game's real skin catalogue and shop data from the repository's assets and checks them
 * against each other and on a live character. The fixture makes its own asset database the main
 * one, spawns a character with an animator and a separate skin node, and hands both to the
 * character. Tests go through Catalogue() first, which turns load problems into test failures,
 * then dress the character with UpdateSkin and step the scene with Frames. Skin() and Bone() look
 * up the current body afresh on each call, so they stay usable after a swap.
 */
#include "engine/anim/AnimationSystem.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/render/MeshFilter.h"
#include "game/GameTypes.h"
#include "game/characters/SkinSimple.h"
#include "game/characters/animators/GameConstants.h"
#include "game/data/GameConfig.h"
#include "game/data/GameConfigDev.h"
#include "tests/RepositoryAssets.h"
#include "tests/game/characters/CharacterTestScene.h"

#include <filesystem>
#include <gmock/gmock.h>

namespace Lumo::Game::Testing
{
namespace
{

using Characters::SkinSimple;
using OrvaneSDKSlim::GameConstants;
using Parameters = OrvaneSDKSlim::GameConstants::eAnimatorShooterParameters;

// The game's own skin catalogue and skin templates, worn by a character that animates with the
// player's controller on its own object, above the skin node.
class SkinContentTest : public CharacterTestScene
{
protected:
    SkinContentTest()
    {
        Game::RegisterGameTypes();
        m_Assets.SetLogsProblems(false);
        Engine::AssetDatabase::SetMain(&m_Assets);
        Engine::AnimationSystem::Attach(m_Engine);
        m_Animator.SetController(
            m_Assets.Load<Engine::CompiledController>("anim/controllers/shooter.controller"));
        m_Animator.SetAvatar(m_Assets.Load<Engine::Avatar>("anim/avatars/humanoid.avatar"));
        m_Character.SetAnimator(m_Animator);
        m_Character.SetSkinParent(m_SkinNode.GetTransform());
    }
    // The destructor body runs before the members are destroyed, so the main database pointer is
    // cleared while m_Assets still exists.
    ~SkinContentTest() override { Engine::AssetDatabase::SetMain(nullptr); }

    // Asks for the config first, so that problems from loading it are already in the list when the
    // loop reports them. ADD_FAILURE lets the caller go on, and without a config it gets a
    // reference to a static empty catalogue. Tests that need templates therefore assert that
    // m_Skins is not empty.
    const Data::SkinsCharacterDevData& Catalogue()
    {
        const Data::GameConfigDev* const config = Data::GameConfigDev::Instance();
        for (const Engine::AssetProblem& problem : m_Assets.Problems())
            ADD_FAILURE() << problem.ToString();
        static const Data::SkinsCharacterDevData s_None;
        return config != nullptr ? config->SkinsCharacterDev : s_None;
    }
    // Null when the character wears nothing or a skin of another type, so callers assert on it
    // before use.
    SkinSimple* Skin() const { return dynamic_cast<SkinSimple*>(m_Character.Skin()); }
    // The transform the animator drives as the named bone.
    Engine::Transform* Bone(std::string_view i_Name) const
    {
        // A negative index means the skeleton has no such bone; it is tested before the cast to an
        // unsigned index.
        const int index = m_Animator.GetSkeleton().IndexOf(i_Name);
        return index >= 0 ? m_Animator.GetSkeleton().At(static_cast<std::size_t>(index)).Node.Get() : nullptr;
    }

    Engine::AssetDatabase m_Assets{Lumo::Testing::RepositoryAssets()};
    // The animator and the skin node below are built from m_Character, so it has to stay declared
    // before them.
    TestCharacter& m_Character = SpawnCharacter("Hero", glm::vec3(0.0f), 3);
    Engine::Animator& m_Animator = m_Character.GetGameObject().AddComponent<Engine::Animator>();
    Engine::GameObject& m_SkinNode = Spawn("SkinNode", glm::vec3(0.0f), &m_Character.GetTransform());
};

TEST_F(SkinContentTest, TheCatalogueHoldsNinePlayerAndTwoEnemyLooks)
{
    const Data::SkinsCharacterDevData& catalogue = Catalogue();
    // The vectors are compared in order: nine player names from "Default" to "Hero", then "Thug"
    // and "Brute".
    EXPECT_EQ(catalogue.SkinNames(),
              (std::vector<std::string>{"Default", "Agent", "Soldier", "Ninja", "Chef", "Cowboy", "Astronaut",
                                        "King", "Hero", "Thug", "Brute"}));
    ASSERT_EQ(catalogue.m_Skins.size(), 2u);
    // Compares addresses: the lookup returns the catalogue's own entry and not a copy. Several
    // names share one template, with "Soldier" found in the first and "Brute" in the second.
    EXPECT_EQ(catalogue.GetSkin("Soldier"), &catalogue.m_Skins[0]);
    EXPECT_EQ(catalogue.GetSkin("Brute"), &catalogue.m_Skins[1]);
    EXPECT_EQ(catalogue.GetSkin("Nobody"), &catalogue.m_Skins[0]) << "an unknown name: the first template";
}

// Every skin the shop sells has a model variant and an icon, and every gun skin a weapon skin with
// an icon; a free skin and a free gun are open from the first start.
TEST_F(SkinContentTest, EveryShopEntryHasItsModelAndIcon)
{
    const Data::SkinsCharacterDevData& models = Catalogue();
    const Data::GameConfig* const config = Data::GameConfig::Instance();
    ASSERT_NE(config, nullptr);
    const Data::SkinsData& skins = config->SkinsData;
    EXPECT_GE(skins.SkinsPlayer.Count(), 8);
    EXPECT_GE(skins.SkinsGun.Count(), 6);
    for (const Data::SkinPlayerData& skin : skins.SkinsPlayer.m_Skins)
    {
        // Shop and model catalogue are joined only by name, so a renamed skin has to change in
        // both.
        EXPECT_TRUE(models.IsHaveSkin(skin.Name)) << skin.Name;
        EXPECT_NE(Data::SkinsData::GetIcon(Data::SkinsData::eRewardType::Skin, skin.Name).Get(), nullptr)
            << skin.Name;
    }
    for (const Data::SkinGunData& gun : skins.SkinsGun.m_Skins)
        EXPECT_NE(Data::SkinsData::GetIcon(Data::SkinsData::eRewardType::Weapon, gun.Name).Get(), nullptr)
            << gun.Name;
    // The free entry is expected at index 0 and is marked by a negative price; a price of 0 would
    // fail here.
    EXPECT_LT(skins.SkinsPlayer.GetSkinData(0).Price, 0);
    EXPECT_LT(skins.SkinsGun.GetSkinData(0).Price, 0);
}

// A swap binds the character's animator to the new body and keeps its motion: parameters and the
// playing state survive, and the old body is gone.
TEST_F(SkinContentTest, ASwapRebindsTheAnimatorAndKeepsItsState)
{
    ASSERT_NE(Catalogue().m_Skins.size(), 0u);
    m_Character.UpdateSkin("Agent");
    m_Animator.SetBool(GameConstants::Name(Parameters::Run), true);
    // Twenty frames of 0.02 s give the controller 0.4 s to reach the "Run" state that is asserted
    // below.
    Frames(20);
    ASSERT_NE(Skin(), nullptr);
    EXPECT_EQ(Skin()->SkinName(), "Agent");
    ASSERT_NE(Bone("Head"), nullptr);
    EXPECT_TRUE(Bone("Head")->IsChildOf(Skin()->GetTransform()));
    ASSERT_EQ(m_Animator.GetCurrentStateName(0), "Run");
    const float runTime = m_Animator.GetCurrentStateTime(0);

    // Held as a Ref because it reads as null once the skin is destroyed, where a raw pointer would
    // dangle.
    const Engine::Ref<SkinSimple> old = Skin();
    m_Character.UpdateSkin("Soldier");
    Frames(3);
    EXPECT_TRUE(old.IsNull());
    ASSERT_NE(Skin(), nullptr);
    EXPECT_EQ(Skin()->SkinName(), "Soldier");
    ASSERT_NE(Bone("Head"), nullptr);
    EXPECT_TRUE(Bone("Head")->IsChildOf(Skin()->GetTransform())) << "bound to the new skeleton";
    EXPECT_TRUE(m_Animator.GetBool(GameConstants::Name(Parameters::Run)));
    EXPECT_EQ(m_Animator.GetCurrentStateName(0), "Run");
    EXPECT_GT(m_Animator.GetCurrentStateTime(0), runTime) << "the run played on through the swap";
}

// The enemy's look bursts into the baked pieces; its ordinary ragdoll stays behind, hidden.
TEST_F(SkinContentTest, AnEnemyLookBurstsIntoItsPieces)
{
    ASSERT_NE(Catalogue().m_Skins.size(), 0u);
    m_Character.UpdateSkin("Brute");
    Frames(5);
    ASSERT_NE(Skin(), nullptr);
    Characters::Ragdoll* const ragdoll = Skin()->Ragdoll();
    ASSERT_NE(ragdoll, nullptr);
    // Taken before CreatePieces, so the checks at the end look at the ordinary ragdoll's node
    // whatever the lists hold by then.
    const Engine::Ref<Engine::Transform> hips = ragdoll->Transforms().at(0);

    Skin()->CreatePieces();
    EXPECT_EQ(ragdoll->Bodies().size(), 7u);
    // The damage of 3 equals the 3 the fixture passes to SpawnCharacter; keep the two in step.
    m_Character.Damage(glm::vec3(0.0f, 1.0f, -1.0f), {0.0f, 0.0f, 1.0f}, CharacterBase::DamageData(), 3);
    Frames(2);
    for (const Engine::Ref<Engine::Rigidbody>& piece : ragdoll->Bodies())
    {
        ASSERT_FALSE(piece.IsNull());
        EXPECT_TRUE(IsInLevel(piece->GetGameObject()));
        EXPECT_GT(piece->GetComponent<Engine::MeshFilter>()->SharedMesh()->VertexCount(), 0u)
            << piece->GetGameObject().Name();
    }
    // The hips object still exists but has left the level. ActiveSelf reads its own switch, so a
    // hidden parent alone would not satisfy the last check.
    ASSERT_FALSE(hips.IsNull());
    EXPECT_FALSE(IsInLevel(hips->GetGameObject()));
    EXPECT_FALSE(hips->GetGameObject().ActiveSelf());
}

} // namespace
} // namespace Lumo::Game::Testing
