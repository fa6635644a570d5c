/*
 * Builds the level map on a horizontal strip from a small world in a temporary asset folder and
 * checks its dots, its padding and the timing of its rebuilds. Showing the map, or a game reset
 * while it is shown, clears the strip and creates the new children some frames later, so the tests
 * run frames before they look. The current level is shared static state and has to be set before
 * the build. Each dot is boiled down to a short string of its type, markers and pulse, which the
 * tests compare. The last test leaves the fixture aside and loads the dot template from the
 * repository.
 */
#include "game/ui/minimap/MiniMap.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/JsonFields.h"
#include "engine/core/Transform.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/TweenPhase.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutStrip.h"
#include "engine/ui/UiObject.h"
#include "framework/core/GameManagerBase.h"
#include "game/GameTypes.h"
#include "game/characters/animators/AnimatorBase.h"
#include "game/data/LevelData.h"
#include "game/ui/minimap/MiniMapLevelIcon.h"
#include "tests/RepositoryAssets.h"
#include "tests/engine/assets/AssetFolder.h"
#include "tests/framework/core/FrameworkTestScene.h"

#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

namespace Lumo::Game::UI::Tests
{
namespace
{

using eType = MiniMapLevelIcon::eType;

// A sprite cut as a square from the corner of the texture; its side is what tells the sprites
// apart by size.
std::string SpriteFile(int i_Size)
{
    return R"({"m_Texture": "textures/ui.png", "m_TextureSize": [256, 256], "m_Rect": [0, 0, )" +
           std::to_string(i_Size) + ", " + std::to_string(i_Size) + "]}";
}

// A world of four levels (the second a gift, the last a boss) and a dot template with all three
// markers, whose sprites differ in size: done 10, current 20, next 30, boss 40; no gift sprite.
class MiniMapTest : public ::testing::Test
{
protected:
    MiniMapTest()
    {
        // Types are registered before any JSON naming them is read.
        Game::RegisterGameTypes();
        Engine::InstallTweenPhase(m_Scene.Engine());
        m_Folder.Write("levels/A.json", R"({"components": [{"type": "LevelObject"}]})");
        m_Folder.Write("levels/Boss.json",
                       R"({"components": [{"type": "LevelObject", "fields": {"m_IsBoss": true}}]})");
        // The last level is both boss and gift, which shows which of the two decides the look: the
        // dot's type is Boss, and the gift marker is still shown.
        m_Folder.Write("config/GameConfig.json", R"({"WorldsData": {"m_Worlds": [{"m_LevelObjectDatas": [
            {"m_LevelObject": "levels/A.json"}, {"m_LevelObject": "levels/A.json", "IsGift": true},
            {"m_LevelObject": "levels/A.json"}, {"m_LevelObject": "levels/Boss.json", "IsGift": true}]}]}})");
        const char* const names[] = {"done", "current", "next", "boss"};
        for (int i = 0; i < 4; ++i)
            m_Folder.Write(std::string("sprites/") + names[i] + ".json", SpriteFile(10 * (i + 1)));
        // The order of m_Sprites matters: Next stands first and Gift has no entry, so gift dots
        // fall back to Next. Moving another entry to the front would change the looks expected
        // below.
        m_Folder.Write("templates/Dot.json", R"({"name": "Dot", "components": [
            {"type": "RectTransform"}, {"type": "Image", "id": "root"},
            {"type": "MiniMapLevelIcon", "fields": {"m_Root": "#root", "m_Icon": "#icon", "m_Scaler": "#pulse",
              "m_Current": "#current", "m_Boss": "#boss", "m_Gift": "#gift",
              "m_Sprites": [{"Type": "Next", "Sprite": "sprites/next.json"}, {"Type": "Done", "Sprite": "sprites/done.json"},
                            {"Type": "Current", "Sprite": "sprites/current.json"}, {"Type": "Boss", "Sprite": "sprites/boss.json"}]}}],
          "children": [
            {"name": "Icon", "components": [{"type": "RectTransform"}, {"type": "Image", "id": "icon"},
              {"type": "AnimatorScaler", "id": "pulse", "fields": {"To": [1.2, 1.2, 1.2], "LoopCount": -1, "LoopType": "Yoyo"}}]},
            {"name": "Current", "id": "current"}, {"name": "Boss", "id": "boss"}, {"name": "Gift", "id": "gift"}]})");
        m_Folder.Write("templates/End.json", R"({"name": "End", "components": [{"type": "RectTransform"}]})");

        Engine::RectTransform& rect = Engine::CreateUiObject(m_Scene.Scene(), "MiniMap");
        // Kept inactive while its fields and templates are filled in, because showing the map
        // starts a build.
        rect.GetGameObject().SetActive(false);
        m_Strip = &rect.GetGameObject().AddComponent<Engine::HorizontalLayout>();
        // The order is left, right, top, bottom. A build replaces 1 and 2, while 7 and 9 must
        // survive it.
        m_Strip->SetPadding({1, 2, 7, 9});
        m_Map = &rect.GetGameObject().AddComponent<MiniMap>();
        m_Map->m_SpaceData.MinSpace = 10;
        m_Map->m_SpaceData.MaxSpace = 40;
        m_Map->m_SpaceData.MaxLevel = 4;
        ReadTemplates(
            R"({"LevelIcon": "templates/Dot.json", "LeftIcon": "templates/End.json", "RightIcon": "templates/End.json"})");
    }
    // The pulse loops without end in the shared tween manager. This body runs before the members
    // are destroyed, so no tween outlives the scene's objects.
    ~MiniMapTest() override { Engine::Tweens().KillAll(); }

    // Fills the map's template fields from JSON and turns every reading problem into a test
    // failure, so a mistyped path shows up here and not as a missing dot later.
    void ReadTemplates(std::string_view i_Json)
    {
        const auto problems =
            Engine::JsonFields::ReadRecord(m_Map->m_TemplatesData, i_Json, "<test>", &m_Folder.Assets());
        for (const Engine::AssetProblem& problem : problems)
            ADD_FAILURE() << problem.ToString();
    }

    // Shows the map with the level current and lets the build finish.
    void ShowAt(std::int32_t i_Level)
    {
        Data::LevelData::SetLevel(i_Level);
        m_Strip->GetGameObject().SetActive(true);
        // One frame removes the old children, then k_FramesAfterClearing more pass before the new
        // ones are in place.
        m_Scene.RunFrames(MiniMap::k_FramesAfterClearing + 1);
    }
    // Collects the dots in strip order. The end pieces carry no MiniMapLevelIcon and are skipped,
    // so index 0 is the first level.
    std::vector<MiniMapLevelIcon*> Dots() const
    {
        std::vector<MiniMapLevelIcon*> dots;
        const Engine::Transform& strip = m_Strip->GetTransform();
        for (std::size_t i = 0; i < strip.ChildCount(); ++i)
            if (MiniMapLevelIcon* const dot = strip.Child(i).GetComponent<MiniMapLevelIcon>())
                dots.push_back(dot);
        return dots;
    }
    static std::string Look(const MiniMapLevelIcon& i_Dot)
    {
        // Indexed by the value of eType, so the names must keep the order of the enumeration.
        static const char* const types[] = {"Done", "Current", "Next", "Boss", "Gift"};
        // The parts are added in a fixed order, current, boss, gift, pulse, which lets the
        // expected looks be plain strings: "Boss+current+boss+gift+pulse" is a boss dot with every
        // marker, pulsing.
        std::string look = types[static_cast<int>(i_Dot.Type())];
        if (i_Dot.Current())
            look += "+current";
        if (i_Dot.Boss())
            look += "+boss";
        if (i_Dot.Gift())
            look += "+gift";
        if (i_Dot.m_Scaler->IsPlaying())
            look += "+pulse";
        return look;
    }
    std::vector<std::string> Looks() const
    {
        std::vector<std::string> looks;
        for (const MiniMapLevelIcon* dot : Dots())
            looks.push_back(Look(*dot));
        return looks;
    }

    // Declared before the scene so that it is destroyed after it, as the scene's objects use
    // assets from this folder. The two pointers below own nothing; their components belong to the
    // scene.
    Engine::Tests::AssetFolder m_Folder;
    OrvaneSDKSlim::Tests::FrameworkTestScene m_Scene;
    Engine::HorizontalLayout* m_Strip = nullptr;
    MiniMap* m_Map = nullptr;
};

TEST_F(MiniMapTest, EachLevelShowsItsLookForTheCurrentLevel)
{
    struct Case
    {
        std::int32_t Level;
        std::vector<std::string> Looks;
    };
    // A gift without its own sprite keeps the first sprite of the list (Next).
    const Case cases[] = {
        {1, {"Current+current+pulse", "Next+gift", "Next", "Boss+boss+gift"}},
        {3, {"Done", "Done", "Current+current+pulse", "Boss+boss+gift"}},
        {4, {"Done", "Done", "Done", "Boss+current+boss+gift+pulse"}},
    };
    for (const Case& test : cases)
    {
        SCOPED_TRACE(testing::Message() << "level " << test.Level);
        // Hidden first, so that ShowAt really turns the map on again and starts a new build.
        m_Strip->GetGameObject().SetActive(false);
        ShowAt(test.Level);
        // Two ends and four dots, in the later rounds too: children left over from the round
        // before would raise the count.
        EXPECT_EQ(m_Strip->GetTransform().ChildCount(), 6u) << "two end pieces, then one dot per level";
        EXPECT_EQ(m_Strip->GetTransform().Child(0).GetGameObject().Name(), "End");
        EXPECT_EQ(Looks(), test.Looks);
    }
}

TEST_F(MiniMapTest, DotsTakeTheirSpriteSizeAndTheBuildWaitsForTheOldChildren)
{
    ShowAt(4);
    const MiniMapLevelIcon& boss = *Dots().back();
    // The boss sprite is 40 wide and high, and the icon's rectangle takes that size from it.
    EXPECT_EQ(boss.m_Icon->Rect()->Size(), glm::vec2(40.0f));
    EXPECT_EQ(boss.m_Root->GetSprite().Path(), "sprites/boss.json");

    Data::LevelData::SetLevel(2);
    // The reset destroys the dots, so the boss reference above must not be used from here on.
    OrvaneSDKSlim::GameManagerV1::GameManagerBase::OnGameReset.Invoke();
    EXPECT_TRUE(m_Map->IsBuilding());
    m_Scene.RunFrames(1);
    EXPECT_EQ(m_Strip->GetTransform().ChildCount(), 0u)
        << "the old children are gone before the new ones come";
    m_Scene.RunFrames(MiniMap::k_FramesAfterClearing);
    EXPECT_FALSE(m_Map->IsBuilding());
    // Level 2 is the gift and now current: its type is still the Next fallback, not Current, yet
    // it has the current marker and pulses.
    EXPECT_EQ(Looks(),
              (std::vector<std::string>{"Done", "Next+current+gift+pulse", "Next", "Boss+boss+gift"}));
}

TEST_F(MiniMapTest, SidePaddingFollowsTheWorldLength)
{
    struct Case
    {
        std::int32_t MaxLevel;
        std::int32_t Side;
    };
    // The world spans levels 1 to 4: finish minus start is 3.
    for (const Case& test : {Case{4, 10}, Case{3, 40}})
    {
        SCOPED_TRACE(testing::Message() << "MaxLevel " << test.MaxLevel);
        m_Strip->GetGameObject().SetActive(false);
        // Changed while the map is hidden, so the build that ShowAt starts already uses it.
        m_Map->m_SpaceData.MaxLevel = test.MaxLevel;
        ShowAt(1);
        EXPECT_EQ(m_Strip->Padding().Left, test.Side);
        EXPECT_EQ(m_Strip->Padding().Right, test.Side);
        EXPECT_EQ(m_Strip->Padding().Top, 7);
        EXPECT_EQ(m_Strip->Padding().Bottom, 9);
    }
}

TEST_F(MiniMapTest, AResetWhileHiddenBuildsNothing)
{
    ShowAt(1);
    m_Strip->GetGameObject().SetActive(false);
    OrvaneSDKSlim::GameManagerV1::GameManagerBase::OnGameReset.Invoke();
    EXPECT_FALSE(m_Map->IsBuilding());
    // The six children of the last build stay as they were; clearing also waits until the map is
    // shown again.
    EXPECT_EQ(m_Strip->GetTransform().ChildCount(), 6u);
}

TEST(MiniMapTemplatesTest, TheShippedDotShowsEveryLookAndPulses)
{
    Game::RegisterGameTypes();
    Engine::AssetDatabase assets(Lumo::Testing::RepositoryAssets());
    Engine::Scene scene;
    const Engine::TemplateRef<MiniMapLevelIcon> dotTemplate(
        "templates/ui/MiniMapDot.json", assets.Load<Engine::Template>("templates/ui/MiniMapDot.json"));
    ASSERT_NE(dotTemplate.Get(), nullptr);
    MiniMapLevelIcon* const dot = Engine::Instantiate(dotTemplate, scene);
    ASSERT_NE(dot, nullptr);
    // Unlike the fixture's template, this one has a sprite of its own for Gift, so the type stays
    // Gift. One dot goes through all the types, so each call must replace the sprite of the one
    // before.
    for (const auto& [type, sprite] : {std::pair{eType::Done, "sprites/map_node_done.json"},
                                       std::pair{eType::Current, "sprites/map_node_current.json"},
                                       std::pair{eType::Next, "sprites/map_node_next.json"},
                                       std::pair{eType::Boss, "sprites/map_node_boss.json"},
                                       std::pair{eType::Gift, "sprites/map_node_gift.json"}})
    {
        dot->SetType(type);
        EXPECT_EQ(dot->Type(), type);
        EXPECT_EQ(dot->m_Icon->GetSprite().Path(), sprite);
    }
    dot->StartScaleAnimation();
    EXPECT_TRUE(dot->m_Scaler->IsPlaying());
    dot->StopScaleAnimation();
    EXPECT_FALSE(dot->m_Scaler->IsPlaying());
    // The tween manager is shared between tests, so it is emptied before the local scene and its
    // dot are destroyed.
    Engine::Tweens().KillAll();
}

} // namespace
} // namespace Lumo::Game::UI::Tests
