// `lumo prefs`: lists, reads and changes the preferences store, in the player's data folder or in
// a folder given on the command line.

#include "app/Command.h"
#include "engine/platform/DataFolderLock.h"
#include "engine/platform/UserDataFolder.h"
#include "engine/prefs/PrefValue.h"
#include "engine/prefs/PreferencesStore.h"

#include <cstdio>
#include <filesystem>
#include <fmt/format.h>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace Lumo::App
{

// Reads or changes one preferences store in three stages. ParseRequest splits the arguments into
// options and words, finds the action in s_Actions and checks its operands; RunPrefsCommand then
// parses the value of a set and chooses the folder; Run opens the store and carries the action
// out. Mistakes in the command line are found before the store is touched and answer 2, while what
// fails later answers 1. Reads open the file read-only without a lock, whereas changes first take
// the folder's lock.
const std::string_view PrefsUsage =
    "Usage: lumo prefs list [--data-dir DIR]\n"
    "       lumo prefs get KEY [--data-dir DIR]\n"
    "       lumo prefs set KEY VALUE [--int | --float | --string] [--data-dir DIR]\n"
    "       lumo prefs delete KEY [--data-dir DIR]\n"
    "       lumo prefs reset [--data-dir DIR]\n\n"
    "Reads and changes the preferences store: the file prefs.db in DIR, else in\n"
    "$XDG_DATA_HOME/lumo (when XDG_DATA_HOME is an absolute path), else in\n"
    "~/.local/share/lumo. Only set creates the file. list and get work while a\n"
    "game runs on the folder; set, delete and reset refuse until it has ended.\n\n"
    "  list    prints one line per preference, sorted by key: the key, its type\n"
    "          (int, float or string) and its value, separated by tabs\n"
    "  get     prints the value of KEY\n"
    "  set     stores VALUE under KEY, replacing any earlier value and its type\n"
    "  delete  removes KEY\n"
    "  reset   removes every preference\n\n"
    "The type of a set: --int takes a whole number from -2147483648 to 2147483647,\n"
    "--float a decimal number (or inf, -inf), --string any text. Without one, VALUE\n"
    "is an int when it is such a whole number, else a float when it is a finite\n"
    "decimal number, else a string: 42 is an int, 42.0 and 1e3 are floats, 42a is a\n"
    "string. list and get print floats so that they read back as floats (3.0).\n\n"
    "Options may come anywhere after 'prefs'. After '--' every argument is taken as\n"
    "it is, for a key or a value that starts with '--'.\n\n"
    "Exit status: 0 done; 1 the job failed, also when get or delete finds no KEY;\n"
    "2 bad command line.\n";

namespace
{
constexpr std::string_view s_Name = "prefs";

// One row per action. ParseRequest takes the exact number of operands from here, so Run can pick
// them out without checking.
struct PrefsAction
{
    std::string_view Name;
    std::size_t OperandCount;
    std::string_view Operands; // as the usage names them
};

constexpr PrefsAction s_Actions[] = {
    {"list", 0, ""}, {"get", 1, "KEY"}, {"set", 2, "KEY and VALUE"}, {"delete", 1, "KEY"}, {"reset", 0, ""},
};

// The parsed command line. Its string views point into the arguments, so it must not outlive them,
// and Action points into s_Actions, which lives as long as the program.
struct Request
{
    // Not null once ParseRequest has answered no complaint; Run relies on that.
    const PrefsAction* Action = nullptr;
    std::vector<std::string_view> Operands;
    std::optional<std::filesystem::path> DataFolder;
    std::optional<Engine::PrefType> Type;
    std::string_view TypeOption; // the option that chose Type, for messages
};

const PrefsAction* FindAction(std::string_view i_Name)
{
    for (const PrefsAction& action : s_Actions)
        if (action.Name == i_Name)
            return &action;
    return nullptr;
}

// Answers nothing for an argument that is no type option, which ReadArguments then reports as
// unknown.
std::optional<Engine::PrefType> TypeOption(std::string_view i_Option)
{
    if (i_Option == "--int")
        return Engine::PrefType::Int;
    if (i_Option == "--float")
        return Engine::PrefType::Float;
    if (i_Option == "--string")
        return Engine::PrefType::String;
    return std::nullopt;
}

// Splits the arguments into options and words; answers the complaint, or nothing when they are fine.
std::optional<std::string> ReadArguments(Arguments i_Arguments, Request& o_Request,
                                         std::vector<std::string_view>& o_Words)
{
    bool optionsEnded = false;
    for (std::size_t index = 0; index < i_Arguments.size(); ++index)
    {
        const std::string_view argument = i_Arguments[index];
        // Only two dashes start an option, so 'set lives -5' takes -5 as a word. After '--' even a
        // second '--' is a word.
        if (optionsEnded || !argument.starts_with("--"))
        {
            o_Words.push_back(argument);
            continue;
        }
        if (argument == "--")
        {
            optionsEnded = true;
            continue;
        }
        if (argument == "--data-dir" || argument.starts_with("--data-dir="))
        {
            if (o_Request.DataFolder)
                return "--data-dir is given twice.";
            std::string_view folder;
            // Cutting at the first '=' keeps later ones: --data-dir=a=b gives the folder a=b. The
            // separate form takes the next argument whatever it looks like and moves index onto
            // it, so the loop does not read it again as a word.
            if (argument != "--data-dir")
                folder = argument.substr(argument.find('=') + 1);
            else if (index + 1 < i_Arguments.size())
                folder = i_Arguments[++index];
            // Covers both '--data-dir=' and a --data-dir that is the last argument, as folder is
            // then still empty.
            if (folder.empty())
                return "--data-dir needs a folder.";
            o_Request.DataFolder = std::filesystem::path(folder);
            continue;
        }
        if (const std::optional<Engine::PrefType> type = TypeOption(argument))
        {
            // Repeating the same type is accepted; only two different ones clash, as in --int
            // --float.
            if (o_Request.Type && *o_Request.Type != *type)
                return fmt::format("{} and {} cannot both be the type of the value.", o_Request.TypeOption,
                                   argument);
            o_Request.Type = type;
            o_Request.TypeOption = argument;
            continue;
        }
        return fmt::format("'{}' is not an option of prefs; run 'lumo prefs --help' for the options.",
                           argument);
    }
    return std::nullopt;
}

std::optional<std::string> ParseRequest(Arguments i_Arguments, Request& o_Request)
{
    std::vector<std::string_view> words;
    if (std::optional<std::string> complaint = ReadArguments(i_Arguments, o_Request, words))
        return complaint;
    if (words.empty())
        return std::string("missing the action: list, get, set, delete or reset.");
    o_Request.Action = FindAction(words.front());
    if (o_Request.Action == nullptr)
        return fmt::format(
            "'{}' is not an action of prefs; the actions are list, get, set, delete and reset.",
            words.front());
    const PrefsAction& action = *o_Request.Action;
    // The first word is the action, so 'set coins 5' leaves the operands coins and 5.
    o_Request.Operands.assign(words.begin() + 1, words.end());
    if (o_Request.Operands.size() < action.OperandCount)
        return fmt::format("{} needs {}.", action.Name, action.Operands);
    // Names the first surplus operand: 'get a b' expects one operand, so index 1 gives b.
    if (o_Request.Operands.size() > action.OperandCount)
        return fmt::format("'{}' is one argument too many for {}.", o_Request.Operands[action.OperandCount],
                           action.Name);
    if (o_Request.Type && action.Name != "set")
        return fmt::format("{} applies to set only.", o_Request.TypeOption);
    return std::nullopt;
}

ExitCode JobFailed(std::string_view i_Message)
{
    fmt::print(stderr, "lumo {}: {}\n", s_Name, i_Message);
    return ExitCode::JobFailed;
}

ExitCode NoSuchKey(std::string_view i_Key, const std::filesystem::path& i_File)
{
    return JobFailed(fmt::format("there is no preference named '{}' in '{}'.", i_Key, i_File.string()));
}

ExitCode List(const Engine::PreferencesStore& i_Store)
{
    for (const Engine::PrefEntry& entry : i_Store.Entries())
        fmt::print("{}\t{}\t{}\n", entry.Key, Engine::PrefTypeName(entry.Type()),
                   Engine::FormatPrefValue(entry.Value));
    return ExitCode::Success;
}

ExitCode Get(const Engine::PreferencesStore& i_Store, std::string_view i_Key)
{
    const std::optional<Engine::PrefValue> value = i_Store.Get(i_Key);
    if (!value)
        return NoSuchKey(i_Key, i_Store.FilePath());
    fmt::print("{}\n", Engine::FormatPrefValue(*value));
    return ExitCode::Success;
}

// The store logs why a write failed.
ExitCode Done(bool i_Written)
{
    return i_Written ? ExitCode::Success : ExitCode::JobFailed;
}

ExitCode Delete(Engine::PreferencesStore& io_Store, std::string_view i_Key)
{
    // Checked first so that an absent key gets its own message; the result of DeleteKey then
    // speaks only of the write.
    if (!io_Store.HasKey(i_Key))
        return NoSuchKey(i_Key, io_Store.FilePath());
    return Done(io_Store.DeleteKey(i_Key));
}

// i_Value may be null except for a set, where it is dereferenced.
ExitCode Run(const Request& i_Request, const Engine::PrefValue* i_Value,
             const std::filesystem::path& i_Folder)
{
    const std::string_view action = i_Request.Action->Name;
    const std::filesystem::path file = i_Folder / Engine::PreferencesStore::FileName;
    // Only a set creates a store: reading or deleting in a folder that holds none finds nothing.
    std::error_code error;
    // The overload with an error code reports a failed lookup without throwing, and such a lookup
    // counts as no file. Then get and delete answer that the key is not there, while list and
    // reset have nothing to do and succeed.
    if (action != "set" && !std::filesystem::exists(file, error))
    {
        if (action == "get" || action == "delete")
            return NoSuchKey(i_Request.Operands.front(), file);
        return ExitCode::Success;
    }

    // Reading never waits for a running game and never changes the file.
    if (action == "list")
        return List(Engine::PreferencesStore::OpenReadOnly(file));
    if (action == "get")
        return Get(Engine::PreferencesStore::OpenReadOnly(file), i_Request.Operands.front());

    std::string problem;
    // Kept until Run returns. It is declared before the store, so the store is destroyed first and
    // does not outlive the lock.
    const std::optional<Engine::DataFolderLock> lock = Engine::DataFolderLock::Acquire(i_Folder, problem);
    if (!lock)
        return JobFailed(fmt::format("{} cannot change the store while a game runs: {}", action, problem));
    Engine::PreferencesStore store = Engine::PreferencesStore::Open(file);
    if (action == "set")
        return Done(store.Set(i_Request.Operands.front(), *i_Value));
    if (action == "delete")
        return Delete(store, i_Request.Operands.front());
    return Done(store.DeleteAll());
}

// Only Int and Float are told apart, as --string takes any text and so has no complaint to
// describe.
std::string_view TypeDescription(Engine::PrefType i_Type)
{
    return i_Type == Engine::PrefType::Int ? "a 32-bit integer (from -2147483648 to 2147483647)"
                                           : "a float: a decimal number within range, inf or -inf";
}
} // namespace

ExitCode RunPrefsCommand(Arguments i_Arguments)
{
    Request request;
    if (const std::optional<std::string> complaint = ParseRequest(i_Arguments, request))
        return BadCommandLine(s_Name, *complaint);

    std::optional<Engine::PrefValue> value;
    if (request.Action->Name == "set")
    {
        const std::string_view text = request.Operands[1];
        // Parsed before the folder is chosen, so a value that does not fit its type answers 2 and
        // leaves the store alone.
        value = Engine::ParsePrefValue(text, request.Type);
        // Reading Type here relies on a value without a type option falling back to a string, so
        // that only a chosen type can refuse it.
        if (!value)
            return BadCommandLine(s_Name,
                                  fmt::format("'{}' is not {}.", text, TypeDescription(*request.Type)));
    }

    // Choosing the folder and opening or changing the store may throw; such an exception becomes
    // one message and exit code 1 here instead of ending the program.
    try
    {
        const std::filesystem::path folder =
            request.DataFolder ? *request.DataFolder : Engine::DefaultUserDataFolder();
        // The pointer stays valid through the call because value belongs to this function.
        return Run(request, value ? &*value : nullptr, folder);
    }
    catch (const std::exception& failure)
    {
        return JobFailed(failure.what());
    }
}

} // namespace Lumo::App
