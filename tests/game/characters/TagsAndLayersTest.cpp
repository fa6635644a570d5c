#include "engine/assets/TagsAndLayers.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/LayerMask.h"
#include "game/characters/eLayers.h"
#include "game/characters/eTags.h"
#include "tests/RepositoryAssets.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace Lumo::Game::Testing
{
namespace
{

class TagsAndLayersTest : public ::testing::Test
{
protected:
    Engine::AssetDatabase m_Assets{Lumo::Testing::RepositoryAssets()};
};

// Objects name their tags in the project's table, so every member must be an entry there.
TEST_F(TagsAndLayersTest, EveryTagIsInTheProjectTable)
{
    const Engine::TagsAndLayers* const table = m_Assets.Tags();
    ASSERT_NE(table, nullptr);
    for (const Engine::EnumNames::Entry& entry : Engine::EnumNamesOf<eTags>().Entries())
        EXPECT_TRUE(table->HasTag(entry.Name)) << entry.Name;
}

// Layer members are handed to layer masks as numbers, so each one's value must be the number of
// the layer of that name in the project's table.
TEST_F(TagsAndLayersTest, EveryLayerIsItsNumberInTheProjectTable)
{
    const Engine::TagsAndLayers* const table = m_Assets.Tags();
    ASSERT_NE(table, nullptr);
    for (const Engine::EnumNames::Entry& entry : Engine::EnumNamesOf<eLayers>().Entries())
    {
        ASSERT_TRUE(table->LayerIndex(entry.Name).has_value()) << entry.Name;
        EXPECT_EQ(*table->LayerIndex(entry.Name), entry.Value) << entry.Name;
    }
    EXPECT_EQ(table->LayerName(0), "Default");
}

TEST(GameTagsTest, TagsAreComparedByMemberName)
{
    Engine::Scene scene;
    Engine::GameObject& object = scene.CreateGameObject("Bullet");
    object.SetTag("Bullet");
    EXPECT_EQ(TagName(eTags::Bullet), "Bullet");
    EXPECT_TRUE(CompareTag(object, eTags::Bullet));
    EXPECT_FALSE(CompareTag(object, eTags::Target));

    object.SetLayer(LayerNumber(eLayers::Target));
    EXPECT_TRUE(IsOnLayer(object, eLayers::Target));
    EXPECT_EQ(Engine::Layers::MaskOf(eLayers::Ground, eLayers::Target), (1u << 2) | (1u << 3));
}

} // namespace
} // namespace Lumo::Game::Testing
