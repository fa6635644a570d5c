#pragma once
// The timeline a headless run plays: actions at game times, read from a JSON file
//
//   {"actions": [
//     {"time": 0.5, "action": "Call", "target": "LevelStarted"},
//     {"time": 1.0, "action": "TapDown", "position": [540, 960]},
//     {"time": 1.2, "action": "Move", "position": [600, 900]},
//     {"time": 1.5, "action": "TapUp", "position": [600, 900]},
//     {"time": 2.0, "action": "Damage", "target": "Enemy 1", "amount": 1},
//     {"time": 2.5, "action": "Kill", "target": "Enemy 2"},
//     {"time": 3.0, "action": "Press", "target": "Play"},
//     {"time": 3.5, "action": "WaitScreen", "target": "ScreenGame", "timeout": 5}]}
//
// Positions are screen pixels (origin bottom-left). Damage and Kill name a character or target
// object in the scene; Press taps the middle of a button (by name or path) like a finger; Call
// names one of the game manager's entry points that screens call; WaitScreen holds the script
// until the menu manager lists that screen object as open, and every later action moves on by
// the time it waited. Actions run in time order (file order among equal times).

#include "engine/assets/EnumNames.h"

#include <cstdint>
#include <filesystem>
#include <glm/vec2.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Lumo::Engine
{
class Reflector;
}

namespace Lumo::App::Sim
{

enum class SimActionKind
{
    TapDown,
    TapUp,
    Move,
    Damage,
    Kill,
    Press,
    Call,
    WaitScreen
};
LUMO_ENUM_NAMES(SimActionKind, TapDown, TapUp, Move, Damage, Kill, Press, Call, WaitScreen)

// The game manager entry points a script may call, as the screens would.
enum class SimCall
{
    LevelStarted,
    LevelCompleted,
    LevelContinue,
    ResetGame,
    ResetLevel,
    PauseGame,
    UnPauseGame,
    // The player wins as by the last kill: the win pose, then the level-complete screen.
    LevelWon
};
LUMO_ENUM_NAMES(SimCall, LevelStarted, LevelCompleted, LevelContinue, ResetGame, ResetLevel, PauseGame,
                UnPauseGame, LevelWon)

struct SimAction
{
    float Time = 0.0f; // game seconds
    SimActionKind Action = SimActionKind::TapDown;
    glm::vec2 Position{0.0f};
    std::string Target;
    std::int32_t Amount = 1; // damage dealt by Damage
    // Game seconds WaitScreen waits for its screen before the script fails.
    float Timeout = 10.0f;

    // The call a Call action names; nothing when the target is not one.
    std::optional<SimCall> Call() const;

    void Reflect(Engine::Reflector& io_Reflector);
};

struct SimScript
{
    std::vector<SimAction> Actions;

    void Reflect(Engine::Reflector& io_Reflector);
};

// The script in the text (its actions sorted by time), or the problems, each naming the file, the
// JSON path and what was expected.
struct SimScriptLoad
{
    SimScript Script;
    std::vector<std::string> Problems;
};
SimScriptLoad ReadSimScript(std::string_view i_Text, std::string_view i_FileName);
SimScriptLoad LoadSimScript(const std::filesystem::path& i_File);
// The script of a run, or nothing with one sentence in o_Problem naming the first problem and how
// many more there are.
std::optional<SimScript> LoadSimScriptForRun(const std::filesystem::path& i_File, std::string& o_Problem);

std::string_view ActionName(SimActionKind i_Kind);

} // namespace Lumo::App::Sim
