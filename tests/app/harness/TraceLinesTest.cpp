/*
 * Checks trace lines first as formatted strings and then as the record of real runs. For a played
 * level, each line goes through the JSON formatter and is parsed again, so the rules are tested on
 * what a tool outside the program would read. The last test looks at the store writes made while a
 * session boots.
 */
#include "app/harness/SimSession.h"
#include "app/harness/SimTrace.h"
#include "app/sim/SimLevelRun.h"
#include "engine/prefs/PreferencesStore.h"
#include "framework/core/StorageKeys.h"
#include "tests/RepositoryAssets.h"
#include "tests/TemporaryFolder.h"

#include <algorithm>
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace Lumo::App::Sim::Tests
{
namespace
{

using nlohmann::json;

// Each kind in both forms: the text a tester reads and the JSON a tool parses.
TEST(TraceLinesTest, EveryKindPrintsOneTerseLineInBothForms)
{
    struct Case
    {
        SimTraceLine Line;
        const char* Text;
        const char* Json;
    };
    // Fact takes the name, the readable detail and the typed values. The detail goes only into the
    // text form and the values only into the JSON form, so both have to tell the same story.
    SimTraceLine player =
        SimTraceLine::Fact(SimTraceKind::Player, "Player", "Run -> Idle at path point 4, control point 3",
                           {{"pathPoint", std::int64_t{4}}, {"controlPoint", std::int64_t{3}}});
    // From and To are set by hand; in JSON they come before the values, and the text form shows
    // only the detail.
    player.From = "Run";
    player.To = "Idle";
    // A store write with an old value reads "1 -> 2" and carries "old" in JSON; without one it
    // reads "= 1" and has no such field.
    const std::vector<Case> cases = {
        {SimTraceLine::Store("HighScoreLevel", Engine::PrefValue(std::int32_t{2}),
                             Engine::PrefValue(std::int32_t{1})),
         "store   HighScoreLevel: 1 -> 2", R"("kind":"store","name":"HighScoreLevel","value":2,"old":1})"},
        {SimTraceLine::Store("GameLaunchCount", Engine::PrefValue(std::int32_t{1})),
         "store   GameLaunchCount = 1", R"("kind":"store","name":"GameLaunchCount","value":1})"},
        {SimTraceLine::Fact(SimTraceKind::Damage, "Enemy 1", "2 from Player, headshot",
                            {{"victim", std::string("character")},
                             {"source", std::string("Player")},
                             {"amount", std::int64_t{2}},
                             {"headshot", true}}),
         "damage  Enemy 1: 2 from Player, headshot",
         R"("kind":"damage","name":"Enemy 1","victim":"character","source":"Player","amount":2,"headshot":true})"},
        {SimTraceLine::Fact(SimTraceKind::TimeScale, "TimeScale", "= 0.25, physics step 0.005",
                            {{"scale", 0.25}, {"physicsStep", 0.005}}),
         "time    TimeScale: = 0.25, physics step 0.005",
         R"("kind":"time","name":"TimeScale","scale":0.25,"physicsStep":0.005})"},
        {player, "player  Player: Run -> Idle at path point 4, control point 3",
         R"("kind":"player","name":"Player","from":"Run","to":"Idle","pathPoint":4,"controlPoint":3})"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.Text);
        // Frame and time at the start of the line are not part of the case, so only the end is
        // compared.
        EXPECT_THAT(FormatTraceText(c.Line), ::testing::EndsWith(c.Text));
        EXPECT_THAT(FormatTraceJson(c.Line), ::testing::EndsWith(c.Json));
        // The comparison above sees only the end of the line; this proves that the whole of it is
        // valid JSON.
        EXPECT_TRUE(json::accept(FormatTraceJson(c.Line)));
    }
}

// Plays with the given bot and returns the parsed trace in the order it was written. No level is
// named, so the setup's default decides which one is played.
std::vector<json> TraceOfFirstLevel(const std::string& i_Bot)
{
    std::vector<json> lines;
    SimLevelRunSetup setup;
    setup.AssetsFolder = Lumo::Testing::RepositoryAssets();
    setup.Bot = i_Bot;
    // A fixed seed keeps the run the same from one test run to the next.
    setup.Seed = 7;
    setup.Trace = [&lines](const SimTraceLine& i_Line)
    { lines.push_back(json::parse(FormatTraceJson(i_Line))); };
    const SimLevelRunResult run = RunLevels(setup);
    // EXPECT and not ASSERT, because ASSERT returns without a value and this function has to
    // return one.
    EXPECT_TRUE(run.Succeeded) << run.Problem;
    return lines;
}

// Keeps the order of the trace, so the first and last elements found are the first and last in
// time. Each line must have a "kind": reading a missing key of a const json is undefined.
std::vector<json> OfKind(const std::vector<json>& i_Lines, const std::string& i_Kind)
{
    std::vector<json> found;
    std::copy_if(i_Lines.begin(), i_Lines.end(), std::back_inserter(found),
                 [&](const json& i_Line) { return i_Line["kind"] == i_Kind; });
    return found;
}

// A played level tells from outside what the rules did: the level built, the player's run, its
// volleys and hits, the slow motion of firing and the stored counters with their old values.
TEST(TraceLinesTest, APlayedLevelTracesItsRules)
{
    const std::vector<json> lines = TraceOfFirstLevel("aim");

    const std::vector<json> levels = OfKind(lines, "level");
    // Exactly one level line, so the run ends with level 1 and does not build the next.
    ASSERT_EQ(levels.size(), 1u);
    EXPECT_EQ(levels[0]["template"], "levels/world1/Level1.json");
    EXPECT_EQ(levels[0]["level"], 1);
    // World and slot count from 0, while the level number counts from 1.
    EXPECT_EQ(levels[0]["world"], 0);
    EXPECT_EQ(levels[0]["slot"], 0);
    EXPECT_EQ(levels[0]["boss"], false);

    const std::vector<json> volleys = OfKind(lines, "volley");
    ASSERT_FALSE(volleys.empty());
    EXPECT_EQ(volleys[0]["name"], "Player");
    EXPECT_EQ(volleys[0]["bullets"], 2);

    const std::vector<json> hits = OfKind(lines, "damage");
    ASSERT_FALSE(hits.empty());
    EXPECT_TRUE(std::any_of(hits.begin(), hits.end(),
                            [](const json& i_Hit)
                            { return i_Hit["source"] == "Player" && i_Hit["amount"].get<int>() >= 1; }));

    const std::vector<json> states = OfKind(lines, "player");
    // At least two changes are needed for a first and a last one; the player starts by running and
    // ends in victory.
    ASSERT_GE(states.size(), 2u);
    EXPECT_EQ(states.front()["to"], "Run");
    EXPECT_EQ(states.back()["to"], "Victory");
    for (const json& state : states)
        EXPECT_NE(state["from"], state["to"]) << state.dump();

    const std::vector<json> times = OfKind(lines, "time");
    // Lines of this kind come in more than one shape, so "rate" is looked for before "to" is read;
    // a target below 1.0 is a slowdown.
    EXPECT_TRUE(std::any_of(times.begin(), times.end(),
                            [](const json& i_Time) { return i_Time.contains("rate") && i_Time["to"] < 1.0; }))
        << "firing slows time";

    const auto highScore = std::find_if(
        lines.begin(), lines.end(),
        [](const json& i_Line) { return i_Line["kind"] == "store" && i_Line["name"] == "HighScoreLevel"; });
    ASSERT_NE(highScore, lines.end());
    // Winning level 1 stores 2, the level to resume at.
    EXPECT_EQ((*highScore)["value"], 2);
}

// What the store held before the run is the old value of its first write.
TEST(TraceLinesTest, TheFirstWriteOfAStoredKeyShowsTheValueItReplaced)
{
    std::string problem;
    const Lumo::Testing::TemporaryFolder data("lumo-trace-store");
    // The count has to be in the folder before Boot, so that the session finds an old value to
    // report.
    Engine::PreferencesStore::OpenInFolder(data.Path())
        .SetInt(OrvaneSDKSlim::StorageKeys::GameLaunchCount, 4);
    std::vector<std::string> writes;
    SimSetup setup;
    setup.AssetsFolder = Lumo::Testing::RepositoryAssets();
    setup.DataFolder = data.Path();
    setup.Trace = [&writes](const SimTraceLine& i_Line)
    {
        if (i_Line.Kind == SimTraceKind::Store && i_Line.Name == "GameLaunchCount")
            writes.push_back(FormatTraceText(i_Line));
    };
    // No frame is run: booting the session is enough to count the launch, and the session is
    // dropped at the end of this statement.
    ASSERT_NE(SimSession::Boot(std::move(setup), problem), nullptr) << problem;
    ASSERT_EQ(writes.size(), 1u);
    // The stored 4 shows as the old value; a trace that did not know it would read "= 5".
    EXPECT_THAT(writes.front(), ::testing::EndsWith("GameLaunchCount: 4 -> 5"));
}

} // namespace
} // namespace Lumo::App::Sim::Tests
