/*
 * Changes a character's skin at run time against a config and a template written for the test
 * instead of the game's own assets. The fixture prepares that folder and gives the character a
 * node for its skins; each test then calls UpdateSkin and steps frames until the follow-up work
 * shows. The checks cover the new skin's parent, pose and scale, the number of finish calls, and
 * whether the old skin stays or goes.
 */
#include "game/characters/GameCharacterTypes.h"
#include "tests/engine/assets/AssetFolder.h"
#include "tests/game/characters/CharacterTestScene.h"

#include <glm/geometric.hpp>
#include <gmock/gmock.h>

namespace Lumo::Game::Testing
{
namespace
{

// A developer skin catalogue with one skin template (scaled 2, so the reset to 1 shows) and a
// character standing at x = 3 whose skin node is a child a unit up.
class CharacterSkinTest : public CharacterTestScene
{
protected:
    CharacterSkinTest()
    {
        Characters::RegisterGameCharacterTypes();
        m_Folder.Write("config/GameConfigDev.json",
                       R"({"SkinsCharacterDev": {"m_Skins": ["templates/Skin.json"]}})");
        m_Folder.Write("templates/Skin.json",
                       R"({"name": "Skin", "scale": [2, 2, 2], "components": [{"type": "SkinBase"}]})");
        m_Character.SetSkinParent(m_SkinNode.GetTransform());
    }

    // Declaration order matters: the initialiser of m_SkinNode takes the transform of m_Character,
    // so the character must be spawned first.
    Engine::Tests::AssetFolder m_Folder;
    TestCharacter& m_Character = SpawnCharacter("Hero", {3.0f, 0.0f, 0.0f});
    Engine::GameObject& m_SkinNode = Spawn("SkinNode", {3.0f, 1.0f, 0.0f}, &m_Character.GetTransform());
};

TEST_F(CharacterSkinTest, ASwapSpawnsTheCatalogueSkinUnderTheSkinNode)
{
    Frames(3);
    ASSERT_EQ(m_Character.SkinUpdatedFinishes, 1);

    m_Character.UpdateSkin("Default");
    Characters::SkinBase* const skin = m_Character.Skin();
    ASSERT_NE(skin, nullptr);
    EXPECT_EQ(skin->GetTransform().Parent(), &m_SkinNode.GetTransform());
    EXPECT_NEAR(glm::distance(skin->GetTransform().Position(), glm::vec3(3.0f, 1.0f, 0.0f)), 0.0f, 1e-5f);
    EXPECT_EQ(skin->GetTransform().LocalScale(), glm::vec3(1.0f));

    // The finish runs again two frames after the swap, once.
    Frames(1);
    EXPECT_EQ(m_Character.SkinUpdatedFinishes, 1);
    Frames(1);
    EXPECT_EQ(m_Character.SkinUpdatedFinishes, 2);
    Frames(2);
    EXPECT_EQ(m_Character.SkinUpdatedFinishes, 2);
}

// The new skin takes the old skin's pose, and the old skin is removed.
TEST_F(CharacterSkinTest, ASecondSwapReplacesTheOldSkinAtItsPose)
{
    Frames(1);
    m_Character.UpdateSkin("Default");
    // A Ref can still be asked after the removal whether its skin is gone, which a raw pointer
    // could not tell.
    const Engine::Ref<Characters::SkinBase> first = m_Character.Skin();
    ASSERT_FALSE(first.IsNull());
    // Moved off the node at (3, 1, 0), so a replacement spawned at the node could not pass for one
    // that took over the old pose.
    first->GetTransform().SetPosition({3.0f, 1.5f, 0.5f});

    m_Character.UpdateSkin("Other");
    Frames(1);
    EXPECT_TRUE(first.IsNull());
    ASSERT_NE(m_Character.Skin(), nullptr);
    EXPECT_NEAR(glm::distance(m_Character.Skin()->GetTransform().Position(), glm::vec3(3.0f, 1.5f, 0.5f)),
                0.0f, 1e-5f);
    EXPECT_EQ(m_SkinNode.GetTransform().ChildCount(), 1u);
}

TEST_F(CharacterSkinTest, WithoutACatalogueEntryTheSkinStays)
{
    // Overwrites the catalogue from the constructor; the folder is reopened before UpdateSkin
    // looks for an entry.
    m_Folder.Write("config/GameConfigDev.json", R"({"SkinsCharacterDev": {"m_Skins": []}})");
    m_Folder.Reopen();
    Engine::GameObject& skinObject = Spawn("Old", {3.0f, 1.0f, 0.0f}, &m_SkinNode.GetTransform());
    auto& old = skinObject.AddComponent<TestSkin>();
    m_Character.SetSkin(old);
    Frames(1);

    m_Character.UpdateSkin("Default");
    Frames(1);
    EXPECT_EQ(m_Character.Skin(), &old);
    EXPECT_EQ(m_SkinNode.GetTransform().ChildCount(), 1u);
}

} // namespace
} // namespace Lumo::Game::Testing
