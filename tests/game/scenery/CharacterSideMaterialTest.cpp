/*
 * Boots a simulation session on the level text below, using the repository's assets, and checks
 * which material and colour each character's skin shows. Characters are looked up by name, then a
 * skin part by its transform path, then the renderer's shared material, which is compared with the
 * materials and colours of the loaded configuration. The test first checks the state the level
 * starts in, then applies two further schemes to the same live objects. Configuration and
 * materials are shared state, so the expectations depend on the order in which schemes are
 * applied.
 */
#include "app/harness/SimSession.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/assets/Instantiate.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/characters/CharacterEnemyBase.h"
#include "game/characters/SkinBase.h"
#include "game/data/GameConfig.h"
#include "game/data/GameConfigDev.h"
#include "tests/RepositoryAssets.h"
#include "tests/TemporaryFolder.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Lumo::Game::Scenery::Tests
{
namespace
{

using Lumo::Testing::RepositoryAssets;

// The game's own characters side by side: the player, an enemy of each look and a bystander, who
// wears the enemies' skin.
constexpr std::string_view Level = R"({
  "name": "Side Colours",
  "components": [{"type": "LevelObject", "fields": {"m_Path": "Path"}}],
  "children": [
    {"template": "templates/scenery/GroundStreet.json", "name": "Street", "position": [0, 0, 15]},
    {"name": "Path", "components": [{"type": "Path", "fields": {"m_PathPoints": ["#p0", "#p1"]}}],
     "children": [
       {"name": "Point 0", "id": "p0", "components": [{"type": "PathPoint", "fields": {"IsControlPoint": true}}]},
       {"name": "Point 1", "id": "p1", "position": [0, 0, 20],
        "components": [{"type": "PathPoint", "fields": {"m_Enemies": ["#gun", "#axe", "#shield"]}}]}]},
    {"template": "templates/characters/Player.json", "name": "Player", "position": [0, 0, -3]},
    {"template": "templates/characters/GunEnemy.json", "name": "Gun", "id": "gun", "position": [2, 0, 15]},
    {"template": "templates/characters/AxeEnemy.json", "name": "Axe", "id": "axe", "position": [-2, 0, 15]},
    {"template": "templates/characters/AxeShieldEnemy.json", "name": "Shield", "id": "shield", "position": [0, 0, 18]},
    {"template": "templates/characters/Bystander.json", "name": "Bystander", "position": [-4, 0, 10]}
  ]
})";

// Both paths start at the skin's transform and must match the node names in every character
// template, as the same two strings serve the player, the enemies and the bystander. The sleeve
// shows the side's material on everyone; the torso is where enemies differ.
constexpr std::string_view Sleeve = "Hips/Spine/Chest/LeftUpperArm/UpperArm Mesh";
constexpr std::string_view Torso = "Hips/Spine/Chest/Torso Mesh";

class CharacterSideMaterialTest : public ::testing::Test
{
protected:
    CharacterSideMaterialTest()
    {
        std::string problem;
        m_Folder.emplace("lumo-side-colours");
        const std::filesystem::path level = m_Folder->Path() / "SideColours.json";
        // The unnamed stream is destroyed at the end of this statement, which flushes and closes
        // the file before Boot is given its path.
        std::ofstream(level, std::ios::binary) << Level;
        std::filesystem::create_directories(m_Folder->Path() / "data");
        App::Sim::SimSetup setup;
        setup.AssetsFolder = RepositoryAssets();
        setup.DataFolder = m_Folder->Path() / "data";
        setup.LevelFile = level;
        setup.Level = 4; // not the first scheme, so the template colours would show through
        m_Session = App::Sim::SimSession::Boot(std::move(setup), problem);
        // A constructor cannot use the ASSERT macros, since they return from the function, so a
        // failed boot is only recorded here and the test body asserts on the session again before
        // using it.
        EXPECT_NE(m_Session, nullptr) << problem;
    }

    // Returns the first character with this name, so names in the level must be unique. The
    // session must exist; an unknown name records a failure and yields null, which callers have to
    // handle.
    Characters::CharacterBase* Character(std::string_view i_Name) const
    {
        for (Characters::CharacterBase* const character :
             m_Session->GetScene().FindObjectsOfType<Characters::CharacterBase>())
            if (character->GetGameObject().Name() == i_Name)
                return character;
        ADD_FAILURE() << "no character " << i_Name;
        return nullptr;
    }
    // The material a part of a character's skin draws with; null (with a failure) when it is missing.
    const Engine::Material* Part(std::string_view i_Name, std::string_view i_Path) const
    {
        const Characters::CharacterBase* const character = Character(i_Name);
        // Null is passed along each step, so a missing character, skin, part or renderer ends in
        // the single check below instead of a crash.
        const Characters::SkinBase* const skin = character != nullptr ? character->Skin() : nullptr;
        Engine::Transform* const part = skin != nullptr ? skin->GetTransform().Find(i_Path) : nullptr;
        const Engine::MeshRenderer* const renderer =
            part != nullptr ? part->GetGameObject().GetComponent<Engine::MeshRenderer>() : nullptr;
        if (renderer == nullptr)
            ADD_FAILURE() << "no renderer at " << i_Name << "/" << i_Path;
        // The pointer does not own the material; it serves for comparing identity and reading the
        // colour while the renderer still holds it.
        return renderer != nullptr ? renderer->SharedMaterial().get() : nullptr;
    }
    // A missing part gives an empty optional, which never equals a real colour, so the comparison
    // in the test fails too instead of passing on a default.
    std::optional<Engine::Color> PartColour(std::string_view i_Name, std::string_view i_Path) const
    {
        const Engine::Material* const material = Part(i_Name, i_Path);
        return material != nullptr ? std::optional(material->GetColor()) : std::nullopt;
    }
    Engine::Color KindColour(std::string_view i_Name) const
    {
        // The cast yields null both for a missing character and for one that is not an enemy, such
        // as the player; either way a failure is recorded and a default colour returned.
        const auto* const enemy = dynamic_cast<const Characters::CharacterEnemyBase*>(Character(i_Name));
        EXPECT_NE(enemy, nullptr) << i_Name;
        return enemy != nullptr ? Graphics().EnemyColor.GetColor(*enemy) : Engine::Color{};
    }

    static const Data::MaterialData& Materials() { return Data::GameConfigDev::Instance()->MaterialData; }
    static Data::GraphicData& Graphics() { return Data::GameConfig::Instance()->GraphicData; }

    // Declared before the session because members are destroyed in reverse order: the session goes
    // first, while the folder holding its level and data still exists.
    std::optional<Lumo::Testing::TemporaryFolder> m_Folder;
    std::unique_ptr<App::Sim::SimSession> m_Session;
};

// Each character's shirt is on the shared material of its side, so the level's scheme colours it;
// the enemies' torsos keep the colour of their kind on top; a new scheme reaches every sleeve and
// both bullets, and leaves the kind colours alone.
TEST_F(CharacterSideMaterialTest, SchemesColourEachSideAndEnemiesKeepTheirKindColour)
{
    ASSERT_NE(m_Session, nullptr);
    std::string problem;
    ASSERT_TRUE(m_Session->RunFrames(3, problem)) << problem;
    struct Case
    {
        std::string_view Name;
        // A reference into the configuration, not a copy, so the case reads whatever material is
        // bound there when it is checked.
        const Data::MaterialData::MaterialRef& Material;
    };
    const Case cases[] = {{"Player", Materials().Player},
                          {"Gun", Materials().Enemy},
                          {"Axe", Materials().Enemy},
                          {"Shield", Materials().Enemy},
                          {"Bystander", Materials().Neutral}};
    // Compares addresses, not colours: a private copy of the material in the same colour would
    // fail, and rightly, because a later scheme change would not reach it.
    for (const Case& c : cases)
        EXPECT_EQ(Part(c.Name, Sleeve), c.Material.Get()) << c.Name;
    EXPECT_EQ(Part("Player", Torso), Materials().Player.Get());
    EXPECT_EQ(Part("Bystander", Torso), Materials().Neutral.Get());
    for (const std::string_view enemy : {"Gun", "Axe", "Shield"})
        EXPECT_EQ(PartColour(enemy, Torso), KindColour(enemy)) << enemy;

    const std::shared_ptr<Engine::Template> playerBullet =
        Engine::AssetDatabase::Main()->LoadTemplate("templates/bullets/PlayerBullet.json");
    const std::shared_ptr<Engine::Template> enemyBullet =
        Engine::AssetDatabase::Main()->LoadTemplate("templates/bullets/EnemyBullet.json");
    ASSERT_NE(playerBullet, nullptr);
    ASSERT_NE(enemyBullet, nullptr);
    // Both bullets are created before the loop applies a scheme, so the loop shows that objects
    // already in the scene change colour, not just new ones.
    Engine::GameObject* const bullets[] = {Engine::Instantiate(*playerBullet, m_Session->GetScene()),
                                           Engine::Instantiate(*enemyBullet, m_Session->GetScene())};
    ASSERT_NE(bullets[0], nullptr);
    ASSERT_NE(bullets[1], nullptr);
    const auto projectileColour = [](Engine::GameObject* i_Bullet)
    {
        return i_Bullet->GetTransform()
            .Find("Projectile")
            ->GetGameObject()
            .GetComponent<Engine::MeshRenderer>()
            ->SharedMaterial()
            ->GetColor();
    };

    const std::vector<Data::ColorSchemesData::ColorSchemeData>& schemes =
        Graphics().ColorSchemes.m_ColorSchemeDatas;
    // Indices 1 and 2 are read below, so fewer than three schemes must stop the test here.
    ASSERT_GE(schemes.size(), 3u);
    // Two schemes in a row show that the second replaces the colours the first one left behind.
    for (const std::size_t index : {std::size_t{1}, std::size_t{2}})
    {
        const Data::ColorSchemesData::ColorSchemeData& scheme = schemes[index];
        // The enemies' materials take the current scheme's enemy colour, whichever scheme applies.
        const Engine::Color enemy = Graphics().ColorSchemes.Enemy();
        scheme.Apply();
        EXPECT_EQ(PartColour("Player", Sleeve), scheme.Player) << index;
        EXPECT_EQ(PartColour("Player", Torso), scheme.Player) << index;
        EXPECT_EQ(PartColour("Gun", Sleeve), enemy) << index;
        // A scheme carries no neutral colour of its own, so the expected value comes from the
        // scheme collection and is the same kind of lookup in both rounds.
        EXPECT_EQ(PartColour("Bystander", Sleeve), Graphics().ColorSchemes.Neutral()) << index;
        EXPECT_EQ(projectileColour(bullets[0]), scheme.Player) << index;
        EXPECT_EQ(projectileColour(bullets[1]), enemy) << index;
        // Repeated after each scheme because the torsos must stay as they were while the sleeves
        // of the same enemies are recoloured.
        for (const std::string_view kind : {"Gun", "Axe", "Shield"})
            EXPECT_EQ(PartColour(kind, Torso), KindColour(kind)) << kind << " " << index;
    }
}

} // namespace
} // namespace Lumo::Game::Scenery::Tests
