/*
 * Checks how WorldsData turns a level number into a world and a slot. Levels count from 1 through
 * the authored worlds, and numbers past those fall into generated worlds filled from a pool of
 * templates. Authored and ExpectWorlds test the arithmetic without template files, while
 * GeneratedWorldsTest reads records against LevelTemplates to follow which templates are picked.
 * The IndexesData tests cover the shuffled cycle behind those picks, and the last tests cover when
 * a template is loaded and how a slot is labelled. Tests whose result involves a shuffle seed the
 * random generator first.
 */
#include "game/data/WorldsData.h"

#include "engine/core/Random.h"
#include "game/data/IndexesData.h"
#include "tests/engine/prefs/LogCapture.h"
#include "tests/game/data/LevelTemplates.h"

#include <algorithm>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <set>
#include <vector>

namespace Lumo::Game::Data::Tests
{
namespace
{

using ::testing::ElementsAre;
using ::testing::UnorderedElementsAreArray;

// Authored worlds of the given sizes whose slots carry their level number as label.
WorldsData Authored(const std::vector<std::int32_t>& i_Sizes)
{
    WorldsData worlds;
    // Runs on across worlds instead of restarting in each. For sizes 5 and 7 the second world's
    // slots are labelled 6 to 12, so a test can recognise a slot by its LevelIndex.
    std::int32_t level = 1;
    for (std::size_t w = 0; w < i_Sizes.size(); ++w)
    {
        std::vector<LevelObjectData> slots(static_cast<std::size_t>(i_Sizes[w]));
        for (LevelObjectData& slot : slots)
            slot.SetExtraDataInEditor(static_cast<std::int32_t>(w), level++);
        WorldData world;
        world.SetLevels(std::move(slots));
        worlds.Worlds().push_back(std::move(world));
    }
    return worlds;
}

// One expected row: the level asked about, the zero-based index of its world, and that world's
// first and last level, both inclusive.
struct WorldCase
{
    std::int32_t Level;
    std::int32_t World;
    std::int32_t Start;
    std::int32_t Finish;
};

void ExpectWorlds(const WorldsData& i_Worlds, const std::vector<WorldCase>& i_Cases)
{
    for (const WorldCase& c : i_Cases)
    {
        // The checks below share the same source lines for each row, so the trace is what tells
        // which level failed.
        SCOPED_TRACE(testing::Message() << "level " << c.Level);
        EXPECT_EQ(i_Worlds.GetWorldIndex(c.Level), c.World);
        EXPECT_EQ(i_Worlds.GetWorldLevelStart(c.Level), c.Start);
        EXPECT_EQ(i_Worlds.GetWorldLevelFinish(c.Level), c.Finish);
    }
}

TEST(WorldsDataTest, AuthoredWorldsThenGeneratedWorldsOfTheDefaultSize)
{
    const WorldsData worlds = Authored({5, 7});
    // The authored worlds end at 5 and 5 + 7 = 12. Generated worlds of four follow: level 17 is
    // four past 13, so it opens the second generated world, index 3, which spans 17 to 20. The
    // rows test both edges of a world because an off-by-one error shows there.
    ExpectWorlds(worlds, {{1, 0, 1, 5},
                          {5, 0, 1, 5},
                          {6, 1, 6, 12},
                          {12, 1, 6, 12},
                          {13, 2, 13, 16},
                          {16, 2, 13, 16},
                          {17, 3, 17, 20},
                          {20, 3, 17, 20},
                          {21, 4, 21, 24}});
}

TEST(WorldsDataTest, WithoutAuthoredWorldsEveryWorldIsGenerated)
{
    ExpectWorlds(WorldsData{}, {{1, 0, 1, 4}, {4, 0, 1, 4}, {5, 1, 5, 8}, {9, 2, 9, 12}});
}

TEST(WorldsDataTest, AWorldWithoutLevelsCountsAsAWorldButHoldsNoLevel)
{
    WorldsData worlds = Authored({2, 0, 3});
    // The empty world keeps index 1, so level 3 belongs to index 2 and the first generated world
    // gets index 3. No level maps to index 1.
    ExpectWorlds(worlds, {{2, 0, 1, 2}, {3, 2, 3, 5}, {5, 2, 3, 5}, {6, 3, 6, 9}});
    ASSERT_NE(worlds.GetLevel(3), nullptr);
    EXPECT_EQ(worlds.GetLevel(3)->LevelIndex(), 3);
}

TEST(WorldsDataTest, AuthoredLevelsAreTheSlotsOfTheirWorld)
{
    WorldsData worlds = Authored({5, 7});
    for (const std::int32_t level : {1, 5, 6, 12})
    {
        ASSERT_NE(worlds.GetLevel(level), nullptr);
        EXPECT_EQ(worlds.GetLevel(level)->LevelIndex(), level);
    }
    // Compares addresses: the result must be the stored world itself, not a copy of it.
    EXPECT_EQ(worlds.GetWorld(6), &worlds.Worlds()[1]);
    EXPECT_EQ(worlds.GetLevel(0), worlds.GetLevel(1)) << "levels below 1 are level 1";
}

TEST(WorldDataTest, GetLevelClampsTheIndexAndAnEmptyWorldHasNone)
{
    const WorldsData worlds = Authored({3});
    const WorldData& world = worlds.Worlds()[0];
    // The index here is zero-based within the world, unlike the level numbers, which start at 1.
    // With three slots, -2 becomes 0 and 9 becomes 2.
    EXPECT_EQ(world.GetLevel(-2), &world.Levels()[0]);
    EXPECT_EQ(world.GetLevel(9), &world.Levels()[2]);
    EXPECT_EQ(WorldData{}.GetLevel(0), nullptr);
}

class GeneratedWorldsTest : public ::testing::Test
{
protected:
    // A fixed seed makes the shuffles repeatable from run to run.
    GeneratedWorldsTest() { Engine::Random::InitState(1234); }

    LevelTemplates m_Templates;
    WorldsData m_Worlds;
};

TEST_F(GeneratedWorldsTest, GiftAtItsPositionAndABossLevelLast)
{
    // The boss is second in the pool but must land in the last slot, level 4. The gift position is
    // zero-based, so 1 means level 2.
    m_Templates.Read(m_Worlds, R"({"m_RandomWorldData": {"m_Levels": ["levels/A.json", "levels/Boss.json",
                                   "levels/B.json", "levels/C.json"], "m_Gift": 1}})");
    std::vector<bool> gifts;
    for (std::int32_t level = 1; level <= 4; ++level)
    {
        const LevelObjectData* const slot = m_Worlds.GetLevel(level);
        ASSERT_NE(slot, nullptr);
        gifts.push_back(slot->IsGift);
        EXPECT_EQ(slot->IsBossLevel(), level == 4) << "level " << level;
        EXPECT_EQ(m_Worlds.LevelHaveBoss(level), level == 4);
    }
    EXPECT_THAT(gifts, ElementsAre(false, true, false, false));
}

TEST_F(GeneratedWorldsTest, WithoutBossTemplatesTheLastSlotIsASimpleLevel)
{
    // Four slots are filled from two simple templates, so templates repeat, and with no boss in
    // the pool the last slot takes a simple one as well.
    m_Templates.Read(m_Worlds, R"({"m_RandomWorldData": {"m_Levels": ["levels/A.json", "levels/B.json"]}})");
    const LevelObjectData* const last = m_Worlds.GetLevel(4);
    ASSERT_NE(last, nullptr);
    EXPECT_FALSE(last->IsBossLevel());
    EXPECT_THAT(LevelName(last), ::testing::AnyOf("A", "B"));
}

TEST_F(GeneratedWorldsTest, LevelsOfOneGeneratedWorldShareItAndTheNextWorldMovesTheCyclesOn)
{
    m_Worlds = Authored({5, 7});
    m_Templates.Read(m_Worlds, R"({"m_RandomWorldData": {"m_Levels": ["levels/A.json", "levels/B.json",
                                   "levels/C.json", "levels/Boss.json", "levels/Boss2.json"]}})");
    const WorldData* const world13 = m_Worlds.GetWorld(13);
    // LevelName returns a string of its own, so the later comparisons don't depend on the slot
    // staying as it is.
    const std::string level13 = LevelName(m_Worlds.GetLevel(13));
    const std::string level14 = LevelName(m_Worlds.GetLevel(14));
    EXPECT_EQ(m_Worlds.GetWorld(16), world13);
    EXPECT_EQ(level13, LevelName(world13->GetLevel(0)));
    EXPECT_EQ(level14, LevelName(world13->GetLevel(1)));
    EXPECT_EQ(LevelName(m_Worlds.GetLevel(13)), level13) << "asking again gives the same template";

    const RandomWorldData& random = m_Worlds.Random();
    ASSERT_TRUE(random.SimpleIndex().has_value());
    // A generated world of four takes three simple templates and one boss. The repeated questions
    // above were all about this same world, so they must not have moved the cursors.
    EXPECT_EQ(random.SimpleIndex()->Cursor(), 3);
    EXPECT_EQ(random.BossIndex()->Cursor(), 1);

    m_Worlds.GetLevel(17);
    // Three more simple picks and one more boss. The cursor goes on counting to 6 although the
    // cycle has just three entries.
    EXPECT_EQ(random.SimpleIndex()->Cursor(), 6);
    EXPECT_EQ(random.BossIndex()->Cursor(), 2);
    // The simple cycle has three templates: the second world's first slot continues it.
    const std::vector<std::int32_t>& simple = random.SimpleIndex()->Indexes();
    // The values are positions in the pool: A, B and C are at 0, 1 and 2, and the bosses at 3 and
    // 4 are kept out of this cycle.
    EXPECT_THAT(simple, UnorderedElementsAreArray({0, 1, 2}));
    EXPECT_EQ(LevelName(m_Worlds.GetLevel(17)), LevelName(m_Worlds.GetLevel(13)))
        << "with three simple templates the 4th simple pick wraps round to the 1st";
}

TEST_F(GeneratedWorldsTest, AGeneratedWorldSizeBelowOneStillGivesEveryLevelATemplate)
{
    m_Templates.Read(m_Worlds,
                     R"({"m_RandomLevelSize": 0, "m_RandomWorldData": {"m_Levels": ["levels/A.json"]}})");
    // Created after the record is read, so the error expected below has to come from asking for
    // levels.
    const Engine::Tests::LogCapture log;
    EXPECT_EQ(LevelName(m_Worlds.GetLevel(1)), "A");
    EXPECT_EQ(LevelName(m_Worlds.GetLevel(50)), "A");
    EXPECT_FALSE(log.Texts(Engine::LogLevel::Error).empty());
}

TEST_F(GeneratedWorldsTest, AnEmptyPoolGivesSlotsWithoutTemplatesAndSaysSo)
{
    const Engine::Tests::LogCapture log;
    const LevelObjectData* const slot = m_Worlds.GetLevel(2);
    // With nothing to pick from, the slot still exists but its template is empty. A caller that
    // checks for null alone would miss this case.
    ASSERT_NE(slot, nullptr);
    EXPECT_TRUE(slot->LevelObject().IsEmpty());
    EXPECT_FALSE(slot->IsBossLevel());
    EXPECT_FALSE(log.Texts(Engine::LogLevel::Error).empty());
}

TEST(IndexesDataTest, IsAPermutationHandedOutFromTheSecondElementOnAndWrapping)
{
    Engine::Random::InitState(7);
    IndexesData cycle({4, 8, 15, 16, 23});
    const std::vector<std::int32_t> order = cycle.Indexes();
    EXPECT_THAT(order, UnorderedElementsAreArray({4, 8, 15, 16, 23}));
    std::vector<std::int32_t> drawn;
    for (int i = 0; i < 6; ++i)
        drawn.push_back(cycle.GetNewIndex());
    // The first draw gives position 1, not 0. With five entries the fifth draw wraps to position 0
    // and the sixth repeats the first, which also shows that wrapping does not reshuffle.
    EXPECT_THAT(drawn, ElementsAre(order[1], order[2], order[3], order[4], order[0], order[1]));
}

TEST(IndexesDataTest, OneElementAlwaysAndNoneNever)
{
    IndexesData one({9});
    EXPECT_EQ(one.GetNewIndex(), 9);
    EXPECT_EQ(one.GetNewIndex(), 9);
    IndexesData none(std::vector<std::int32_t>{});
    EXPECT_FALSE(none.IsHaveIndexes());
    // An empty cycle answers -1, which is no valid position, so callers have to check for it
    // before indexing with the result.
    EXPECT_EQ(none.GetNewIndex(), -1);
}

TEST(IndexesDataTest, ShufflesDifferentlyForDifferentSeeds)
{
    std::set<std::vector<std::int32_t>> orders;
    for (std::uint32_t seed = 1; seed <= 8; ++seed)
    {
        Engine::Random::InitState(seed);
        orders.insert(IndexesData({0, 1, 2, 3, 4, 5}).Indexes());
    }
    // Asks for no more than two different orders among the eight, because separate seeds may
    // happen to give the same permutation.
    EXPECT_GT(orders.size(), 1u);
}

// Boot reads every world's slots; only the level played may cost a template load.
TEST(WorldsDataTest, ALevelTemplateLoadsWhenItsSlotIsFirstAskedAbout)
{
    LevelTemplates templates;
    WorldsData worlds;
    templates.Read(worlds, R"({"m_Worlds": [{"m_LevelObjectDatas": [{"m_LevelObject": "levels/A.json"},
                                 {"m_LevelObject": "levels/Boss.json"}]}],
                               "m_RandomWorldData": {"m_Levels": ["levels/B.json", "levels/Boss2.json"]}})");
    const Engine::AssetDatabase& assets = templates.Folder().Assets();
    // Reading the record must leave all four templates unloaded, in the authored world and in the
    // random pool alike.
    for (const char* path : {"levels/A.json", "levels/B.json", "levels/Boss.json", "levels/Boss2.json"})
        EXPECT_FALSE(assets.Contains(path)) << path;

    ASSERT_NE(worlds.GetLevel(2), nullptr);
    // Whether a slot is a boss level is written in its template, so this question needs Boss.json
    // loaded. A.json, in the neighbouring slot, must stay unloaded.
    EXPECT_TRUE(worlds.GetLevel(2)->IsBossLevel());
    EXPECT_TRUE(assets.Contains("levels/Boss.json"));
    EXPECT_FALSE(assets.Contains("levels/A.json"));
}

TEST(LevelObjectDataTest, NameInEditor)
{
    LevelTemplates templates;
    struct Case
    {
        bool Gift;
        const char* Template;
        std::int32_t Index;
        const char* Name;
    };
    // Covers each kind of label, including a slot without a template, which counts as simple. The
    // spacing is part of the expected text: one space before "Level" after "simple", two after
    // "gift" or "boss".
    for (const Case& c :
         {Case{false, "levels/A.json", 3, "simple Level=3"}, Case{false, nullptr, 0, "simple Level=0"},
          Case{true, "levels/A.json", 2, "gift  Level=2"},
          Case{false, "levels/Boss.json", 5, "boss  Level=5"},
          Case{true, "levels/Boss.json", 1, "gift boss  Level=1"}})
    {
        LevelObjectData slot;
        if (c.Template != nullptr)
            templates.Read(slot, std::string(R"({"m_LevelObject": ")") + c.Template + "\"}");
        slot.IsGift = c.Gift;
        // The second argument is the number shown after "Level=". The first is the world index,
        // which does not appear in the label.
        slot.SetExtraDataInEditor(0, c.Index);
        EXPECT_EQ(slot.NameInEditor(), c.Name);
    }
}

} // namespace
} // namespace Lumo::Game::Data::Tests
