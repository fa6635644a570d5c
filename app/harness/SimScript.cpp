/*
 * Turns JSON text into a time-ordered list of actions. The reflector fills each action's fields
 * and Reflect then checks them against each other, so a bad value is reported as a problem while
 * the file is read, not when the action runs. The loaders build on each other: one reads the file,
 * one parses and sorts, and the one for a run reduces the problems to a single sentence.
 */
#include "app/harness/SimScript.h"

#include "engine/assets/JsonFields.h"
#include "engine/assets/Reflector.h"
#include "engine/core/FileReading.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>

namespace Lumo::App::Sim
{

// Looks the target up among the enum's names whatever the action's kind is, so callers check for a
// Call action first.
std::optional<SimCall> SimAction::Call() const
{
    const Engine::EnumNames::Entry* const entry = Engine::EnumNamesOf<SimCall>().Find(Target);
    if (entry == nullptr)
        return std::nullopt;
    return static_cast<SimCall>(entry->Value);
}

void SimAction::Reflect(Engine::Reflector& io_Reflector)
{
    io_Reflector.Field("time", Time);
    io_Reflector.Field("action", Action);
    io_Reflector.Field("position", Position);
    io_Reflector.Field("target", Target);
    io_Reflector.Field("amount", Amount);
    io_Reflector.Field("timeout", Timeout);
    // The checks below are for values just read in; a pass that does not write the fields ends
    // here.
    if (!io_Reflector.Writes())
        return;
    // The finite test is needed because NaN is not less than 0 and would pass the second one.
    if (!std::isfinite(Time) || Time < 0.0f)
        io_Reflector.Fail("expected a time of at least 0 seconds");
    const bool namesObject = Action == SimActionKind::Damage || Action == SimActionKind::Kill ||
                             Action == SimActionKind::Press || Action == SimActionKind::WaitScreen;
    if (namesObject && Target.empty())
        io_Reflector.Fail(fmt::format("expected a target: {} names an object", ActionName(Action)));
    // Call is left out of the object check above because this one also rejects an empty target.
    if (Action == SimActionKind::Call && !Call())
        io_Reflector.Fail(fmt::format("expected a target among LevelStarted, LevelCompleted, LevelContinue, "
                                      "ResetGame, ResetLevel, PauseGame, UnPauseGame, LevelWon, not \"{}\"",
                                      Target));
    if (Action == SimActionKind::Damage && Amount <= 0)
        io_Reflector.Fail("expected an amount of at least 1");
    if (!std::isfinite(Timeout) || Timeout < 0.0f)
        io_Reflector.Fail("expected a timeout of at least 0 seconds");
}

void SimScript::Reflect(Engine::Reflector& io_Reflector)
{
    io_Reflector.Field("actions", Actions);
}

std::string_view ActionName(const SimActionKind i_Kind)
{
    // The lookup's result is used without a null test, so the kind must be one of the listed
    // enumerators.
    return Engine::EnumNamesOf<SimActionKind>().Find(static_cast<std::int64_t>(i_Kind))->Name;
}

SimScriptLoad ReadSimScript(const std::string_view i_Text, const std::string_view i_FileName)
{
    SimScriptLoad load;
    for (const Engine::AssetProblem& problem :
         Engine::JsonFields::ReadRecord(load.Script, i_Text, i_FileName))
        load.Problems.push_back(problem.ToString());
    // A script with any problem is emptied, so no caller can play the part that was read.
    if (!load.Problems.empty())
        load.Script = {};
    // Stable, so that a press and a release given the same time keep their order. Times of 2, 1
    // and 1 become 1, 1 and 2, with the two equal ones as in the file.
    std::stable_sort(load.Script.Actions.begin(), load.Script.Actions.end(),
                     [](const SimAction& i_A, const SimAction& i_B) { return i_A.Time < i_B.Time; });
    return load;
}

SimScriptLoad LoadSimScript(const std::filesystem::path& i_File)
{
    std::string problem;
    const std::optional<std::string> text = Engine::ReadFileLimited(i_File, problem);
    if (!text)
    {
        SimScriptLoad load;
        load.Problems.push_back(fmt::format("{}: {}", i_File.string(), problem));
        return load;
    }
    return ReadSimScript(*text, i_File.string());
}

std::optional<SimScript> LoadSimScriptForRun(const std::filesystem::path& i_File, std::string& o_Problem)
{
    SimScriptLoad script = LoadSimScript(i_File);
    if (script.Problems.empty())
        return std::move(script.Script);
    // Three problems give the first one's text followed by " (and 2 more)." and a single one just
    // gets the full stop.
    o_Problem = fmt::format("the script cannot be used: {}", script.Problems.front());
    if (script.Problems.size() > 1)
        o_Problem += fmt::format(" (and {} more)", script.Problems.size() - 1);
    o_Problem += ".";
    return std::nullopt;
}

} // namespace Lumo::App::Sim
