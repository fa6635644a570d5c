// A built-in level that cannot be built is never played as an empty street: a headless run ends
// with the file and the JSON path, and a played game reports it and goes on with the next level.

#include "app/harness/SimSession.h"
#include "game/data/LevelData.h"
#include "game/managers/LevelSpawner.h"
#include "tests/TemporaryFolder.h"
#include "tests/app/LinkedAssets.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace Lumo::App::Sim::Tests
{
namespace
{
using ::testing::HasSubstr;

// One way to damage an asset, with the start of the sentence it must lead to.
struct BrokenCase
{
    std::string File;
    std::string Text;
    std::string Named; // what the problem must name: the broken file and its JSON path
};

// A text cut short never parses, so its problem sits at the root, "$:". The second text parses and
// fails on a value, so its path goes down to "$.layer:".
const BrokenCase s_Cases[] = {
    {"levels/world1/Level1.json", R"({"name": "Level1", "children": [)", "levels/world1/Level1.json: $:"},
    {"levels/world1/Level1.json", R"({"name": "Level1", "layer": "NoSuchLayer"})",
     "levels/world1/Level1.json: $.layer:"},
    // A material the level's benches use.
    {"materials/scenery/BenchWood.json", R"({"color": [1, 2)", "materials/scenery/BenchWood.json: $:"},
};

TEST(BrokenLevelTest, AHeadlessRunEndsNamingTheBrokenFile)
{
    for (const BrokenCase& test : s_Cases)
    {
        SCOPED_TRACE(test.File + " " + test.Text);
        // Each case gets its own asset folder, so the file broken by one case is whole again for
        // the next.
        const LinkedAssets assets;
        assets.Write(test.File, test.Text);
        std::string problem;
        const Lumo::Testing::TemporaryFolder data("lumo-broken-data");
        SimSetup setup;
        setup.AssetsFolder = assets.Root();
        setup.DataFolder = data.Path();
        setup.Level = 1;
        std::unique_ptr<SimSession> session = SimSession::Boot(std::move(setup), problem);
        // Boot still succeeds with the broken file; the failure belongs to the frames that follow.
        ASSERT_NE(session, nullptr) << problem;
        EXPECT_FALSE(session->RunFrames(10, problem));
        // The sentence gives the level's number and template even when the broken file is a
        // material, which the next check looks for.
        EXPECT_THAT(problem, HasSubstr("level 1 ('levels/world1/Level1.json') cannot be built"));
        EXPECT_THAT(problem, HasSubstr(test.Named));
    }
}

TEST(BrokenLevelTest, APlayedGameReportsTheLevelAndPlaysTheNextOne)
{
    const LinkedAssets assets;
    assets.Write("levels/world1/Level1.json", R"({"name": "Level1", "children": [)");
    std::string problem;
    const Lumo::Testing::TemporaryFolder data("lumo-broken-data");
    SimSetup setup;
    setup.AssetsFolder = assets.Root();
    setup.DataFolder = data.Path();
    setup.Level = 1;
    // This setting alone separates the run from the headless one above: the same broken text no
    // longer makes RunFrames return false.
    setup.BrokenLevelEndsRun = false;
    std::vector<std::string> reported;
    int built = 0;
    std::unique_ptr<SimSession> session = SimSession::Boot(std::move(setup), problem);
    ASSERT_NE(session, nullptr) << problem;
    // The listener lists are static and keyed by an address, here that of the local each listener
    // fills.
    Game::Managers::LevelSpawner::BuildFailedListeners.Add(
        &reported, [&reported](const std::string& i_Sentence) { reported.push_back(i_Sentence); });
    Game::Managers::LevelSpawner::InitCompletedListeners.Add(&built, [&built] { ++built; });
    EXPECT_TRUE(session->RunFrames(10, problem)) << problem;
    // Both listeners refer to locals of this test, so they have to leave the static lists before
    // it returns.
    Game::Managers::LevelSpawner::BuildFailedListeners.RemoveAll(&reported);
    Game::Managers::LevelSpawner::InitCompletedListeners.RemoveAll(&built);

    ASSERT_EQ(reported.size(), 1u);
    EXPECT_THAT(reported[0], HasSubstr("levels/world1/Level1.json: $:"));
    // Level 1 gives one report and no completion, and level 2 then completes once, which leaves
    // the count at 1 and the current level at 2.
    EXPECT_EQ(built, 1);
    EXPECT_EQ(Game::Data::LevelData::Level(), 2);
    ASSERT_NE(Game::Managers::LevelSpawner::Instance(), nullptr);
    EXPECT_NE(Game::Managers::LevelSpawner::Instance()->LevelObject(), nullptr);
}

} // namespace
} // namespace Lumo::App::Sim::Tests
