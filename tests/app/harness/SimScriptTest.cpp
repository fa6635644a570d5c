/*
 * Checks the text that goes into and comes out of a simulated run: the JSON script, the trace
 * lines and the command line. Script reading and argument parsing hand their failures back as
 * sentences, so the tests compare wording as well as values. None of these tests boots a session.
 */
#include "app/harness/SimScript.h"

#include "app/harness/SimTrace.h"
#include "app/sim/SimRun.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace Lumo::App::Sim::Tests
{
namespace
{
using ::testing::ElementsAre;
using ::testing::HasSubstr;

// The file lists its actions out of order, with three of them at 1.0 seconds, so both the sort and
// its stability are tested.
TEST(SimScriptTest, ReadsActionsAndSortsThemByTimeKeepingFileOrderForEqualTimes)
{
    const SimScriptLoad load = ReadSimScript(R"({"actions": [
        {"time": 2.0, "action": "Kill", "target": "Enemy 2"},
        {"time": 0.5, "action": "Call", "target": "LevelStarted"},
        {"time": 1.0, "action": "TapDown", "position": [100, 200]},
        {"time": 1.0, "action": "Damage", "target": "Enemy 1", "amount": 3},
        {"time": 1.0, "action": "Press", "target": "Play"}]})",
                                             "script.json");
    // The message is built only when the check fails, so front() is never called on an empty list.
    ASSERT_TRUE(load.Problems.empty()) << load.Problems.front();
    std::vector<std::string> order;
    for (const SimAction& action : load.Script.Actions)
        order.push_back(std::string(ActionName(action.Action)) + " " + action.Target);
    // TapDown has a position and no target, which leaves the space at its end.
    EXPECT_THAT(order,
                ElementsAre("Call LevelStarted", "TapDown ", "Damage Enemy 1", "Press Play", "Kill Enemy 2"));
    // The indices follow the sorted order, not the file's: TapDown is third in the file and second
    // here.
    EXPECT_EQ(load.Script.Actions[1].Position, glm::vec2(100.0f, 200.0f));
    EXPECT_EQ(load.Script.Actions[2].Amount, 3);
    EXPECT_EQ(load.Script.Actions[0].Call(), SimCall::LevelStarted);
}

// Every case expects a sentence that begins with the file name given to ReadSimScript and then the
// JSON path, though some compare only a part of it.
TEST(SimScriptTest, ProblemsNameTheFileTheFieldAndWhatWasExpected)
{
    struct Case
    {
        const char* Text;
        const char* Problem;
    };
    // An unknown action word is reported at its own field, while a missing target or a bad time is
    // reported at the whole entry. Entries count from 0, so the negative time of the second one is
    // at "$.actions[1]".
    const Case cases[] = {
        {R"({"actions": [{"time": 1, "action": "Jump"}]})", "script.json: $.actions[0].action: "},
        {R"({"actions": [{"time": 1, "action": "Kill"}]})", "script.json: $.actions[0]: expected a target"},
        {R"({"actions": [{"time": 1}, {"time": -1, "action": "TapUp"}]})",
         "script.json: $.actions[1]: expected a time of at least 0"},
        {R"({"actions": [{"time": 1, "action": "Call", "target": "Win"}]})",
         "script.json: $.actions[0]: expected a target among LevelStarted"},
        {R"({"actions": [{"time": 1, "action": "Damage", "target": "A", "amount": 0}]})",
         "expected an amount of at least 1"},
        {R"({"actions": [{"time": 1, "action": "TapUp", "button": "x"}]})", "script.json: $.actions[0]"},
        {R"({"actions": [)", "script.json: $: not valid JSON"},
    };
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.Text);
        const SimScriptLoad load = ReadSimScript(test.Text, "script.json");
        ASSERT_FALSE(load.Problems.empty());
        EXPECT_THAT(load.Problems.front(), HasSubstr(test.Problem));
        // A script with a problem yields no actions at all, so a caller cannot play the good half
        // of a broken file.
        EXPECT_TRUE(load.Script.Actions.empty());
    }
}

TEST(SimScriptTest, AMissingScriptFileIsOneProblem)
{
    const SimScriptLoad load = LoadSimScript("/nonexistent/lumo/script.json");
    EXPECT_THAT(
        load.Problems,
        ElementsAre("/nonexistent/lumo/script.json: the file cannot be opened (No such file or directory)"));
}

// Formats the same line both ways. The text form is for reading and leaves quotes, backslashes and
// line breaks as they are; the JSON form escapes them.
TEST(SimTraceTest, LinesReadTheSameAsTextAndAsJson)
{
    struct Case
    {
        SimTraceLine Line;
        const char* Text;
        const char* Json;
    };
    // The factory functions take only what happened, so frame and time are filled in afterwards.
    const auto at = [](SimTraceLine i_Line)
    {
        i_Line.Frame = 61;
        i_Line.Time = 1.0166667;
        return i_Line;
    };
    // The time 1.0166667 is rounded to three decimals in text, 1.017, and to six in JSON,
    // 1.016667. Frame, time and kind are padded to fixed widths, so a change of spacing breaks
    // these strings.
    const Case cases[] = {
        {at(SimTraceLine::Event("OnLevelStarted")), "    61     1.017  event   OnLevelStarted",
         R"({"frame":61,"time":1.016667,"kind":"event","name":"OnLevelStarted"})"},
        {at(SimTraceLine::State("GameState", "Idle", "Playing")),
         "    61     1.017  state   GameState: Idle -> Playing",
         R"({"frame":61,"time":1.016667,"kind":"state","name":"GameState","from":"Idle","to":"Playing"})"},
        {at(SimTraceLine::Death("Enemy \"1\"", "character Enemy")),
         "    61     1.017  death   Enemy \"1\" (character Enemy)",
         R"({"frame":61,"time":1.016667,"kind":"death","name":"Enemy \"1\"","what":"character Enemy"})"},
        {at(SimTraceLine::Store("HighScoreLevel", std::int32_t{2})),
         "    61     1.017  store   HighScoreLevel = 2",
         R"({"frame":61,"time":1.016667,"kind":"store","name":"HighScoreLevel","value":2})"},
        {at(SimTraceLine::Store("Name", std::string("a\\b\n"))), "    61     1.017  store   Name = a\\b\n",
         R"({"frame":61,"time":1.016667,"kind":"store","name":"Name","value":"a\\b\n"})"},
        {at(SimTraceLine::Deleted("CoinCount")), "    61     1.017  store   CoinCount deleted",
         R"({"frame":61,"time":1.016667,"kind":"store","name":"CoinCount","deleted":true})"},
        {at(SimTraceLine::Script("Kill", "Enemy 1")), "    61     1.017  script  Kill Enemy 1",
         R"({"frame":61,"time":1.016667,"kind":"script","name":"Kill","detail":"Enemy 1"})"},
    };
    for (const Case& test : cases)
    {
        EXPECT_EQ(FormatTraceText(test.Line), test.Text);
        EXPECT_EQ(FormatTraceJson(test.Line), test.Json);
    }
    // A control character without a short escape becomes four hex digits, while the tab keeps its
    // short form.
    EXPECT_EQ(JsonString(std::string_view("\x01\t", 2)), R"("\u0001\t")");
}

// Lets a test write its arguments as a braced list, without a program name in front. The result
// holds either the options or one sentence about what is wrong.
std::variant<SimOptions, std::string> Parse(std::vector<std::string_view> i_Arguments)
{
    return ParseSimArguments(i_Arguments);
}

TEST(SimArgumentsTest, EveryOptionInBothSpellings)
{
    const auto parsed = Parse({"--frames", "120", "--frame-time=0.02", "--level", "3", "--seed=7", "--script",
                               "s.json", "--trace", "--json", "--data-dir", "/tmp/d", "--assets=/a"});
    // std::get would throw for the alternative not held, but the message is evaluated only when
    // the check fails, and then the string is there.
    ASSERT_TRUE(std::holds_alternative<SimOptions>(parsed)) << std::get<std::string>(parsed);
    const SimOptions& options = std::get<SimOptions>(parsed);
    EXPECT_EQ(options.FrameCount(), 120);
    EXPECT_FLOAT_EQ(options.FrameTime, 0.02f);
    EXPECT_EQ(options.Level, 3);
    EXPECT_EQ(options.Seed, 7u);
    EXPECT_EQ(options.Script, std::filesystem::path("s.json"));
    EXPECT_TRUE(options.Trace);
    EXPECT_TRUE(options.Json);
    EXPECT_EQ(options.DataFolder, std::filesystem::path("/tmp/d"));
    EXPECT_EQ(options.AssetsFolder, std::filesystem::path("/a"));

    EXPECT_EQ(std::get<SimOptions>(Parse({})).FrameCount(), SimOptions::DefaultFrames);
    // The frame count follows from the length and the frame time: 2 seconds at 0.25 each are 8
    // frames.
    EXPECT_EQ(std::get<SimOptions>(Parse({"--seconds", "2", "--frame-time", "0.25"})).FrameCount(), 8);
    EXPECT_EQ(std::get<SimOptions>(Parse({"--seconds", "1"})).FrameCount(), 60);
    // At the default of 60 frames a second this is 0.6 of a frame, and one whole frame is run.
    EXPECT_EQ(std::get<SimOptions>(Parse({"--seconds", "0.01"})).FrameCount(), 1);
    EXPECT_EQ(std::get<SimOptions>(Parse({"--level-file", "x.json"})).LevelFile,
              std::filesystem::path("x.json"));
    // The sound's file does not stop a bot from playing an outside level to its end.
    const SimOptions recorded =
        std::get<SimOptions>(Parse({"--level-file", "x.json", "--bot", "aim", "--audio-file", "mix.raw"}));
    EXPECT_EQ(recorded.AudioFile, std::filesystem::path("mix.raw"));
    // Levels is set although no --levels was given: the level file together with the bot is
    // enough.
    EXPECT_TRUE(recorded.Levels);
}

// Compares whole sentences, so a change to a limit or to its wording has to be made here as well.
TEST(SimArgumentsTest, BadCommandLinesGetOneSentence)
{
    struct Case
    {
        std::vector<std::string_view> Arguments;
        const char* Problem;
    };
    // Bounds differ by option: 0 frames are allowed, but a frame time must be above 0. A value
    // that starts with a dash, such as -3, is still read as the value and quoted back. An empty
    // value after the equals sign counts as a missing one. The last cases are options that are
    // valid alone and clash together.
    const Case cases[] = {
        {{"--frames", "-1"}, "--frames needs a whole number from 0 to 1000000, not '-1'."},
        {{"--frames"}, "--frames needs a value."},
        {{"--frames="}, "--frames needs a value."},
        {{"--frame-time", "0"}, "--frame-time needs a number of seconds above 0 and at most 0.333, not '0'."},
        {{"--frame-time", "1"}, "--frame-time needs a number of seconds above 0 and at most 0.333, not '1'."},
        {{"--seconds", "nan"}, "--seconds needs a number of seconds from 0 to 14400, not 'nan'."},
        {{"--level", "0"}, "--level needs a level number from 1 to 1000000, not '0'."},
        {{"--seed", "-3"}, "--seed needs a whole number from 0 to 4294967295, not '-3'."},
        {{"--fast"}, "'--fast' is not an option of sim."},
        {{"--trace=yes"}, "--trace takes no value."},
        {{"--level", "2", "--level", "3"}, "--level is given twice."},
        {{"--frames", "1", "--seconds", "1"},
         "--frames and --seconds both say how long to run; give one of them."},
        {{"--level", "1", "--level-file", "l.json"},
         "--level and --level-file both choose the level; give one of them."},
        {{"--levels", "1-2", "--fresh-levels", "--audio-file", "mix.raw"},
         "--audio-file records one session and --fresh-levels boots one for every level; leave one of them "
         "out."},
    };
    for (const Case& test : cases)
    {
        const auto parsed = Parse(test.Arguments);
        ASSERT_TRUE(std::holds_alternative<std::string>(parsed)) << test.Problem;
        EXPECT_EQ(std::get<std::string>(parsed), test.Problem);
    }
}

} // namespace
} // namespace Lumo::App::Sim::Tests
