#pragma once
// One line of a headless run's trace, and its two printed forms. A line says when (frame and game
// time) and what happened, one fact per line: a game event by its own name (OnLevelLoaded,
// PreLevelCompletedListeners, ...), a change of one of the game manager's two states, a level
// build, a hit, a volley, a change of the player's run state, a time-scale change, the death of a
// character or target, a write of a stored key, or a script action being played.
//
// Text:  "    61     1.017  event   OnLevelStarted"
//        "    61     1.017  state   GameState: Idle -> Playing"
//        "     3     0.033  level   levels/world1/Level1.json: level 1, world 0, slot 0"
//        "    90     1.500  damage  Enemy 1: 1 from Player, headshot"
//        "    90     1.500  volley  Player: 2 bullets"
//        "    61     1.017  player  Player: Welcome -> Run at control point 0"
//        "    70     1.167  time    TimeScale: -> 0.3 at 2/s"
//        "    95     1.583  death   Enemy 1 (character Enemy)"
//        "    95     1.583  store   HighScoreLevel: 1 -> 2"
//        "    95     1.583  script  Kill Enemy 1"
//        "   120     2.000  screen  ScreenGame: opened"
//        "   130     2.167  click   Play: clicked"
// JSON:  {"frame":61,"time":1.017,"kind":"state","name":"GameState","from":"Idle","to":"Playing"},
//        deaths add "what", writes "value" and "old" (or "deleted"), events and script actions
//        "detail", player states "from", "to" and the fields, the other kinds their fields
//        ("level", "source", "amount", ...).

#include "engine/prefs/PrefValue.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace Lumo::App::Sim
{

enum class SimTraceKind
{
    Event,
    State,
    Death,
    Store,
    Script,
    Level,
    Damage,
    Volley,
    Player,
    TimeScale,
    Screen,
    Click,
    Sound,
    Haptic
};

// A named value of a line: an integer, a number, a flag or a text.
struct SimTraceField
{
    std::string Key;
    std::variant<std::int64_t, double, bool, std::string> Value;
};

struct SimTraceLine
{
    std::int64_t Frame = 0;
    double Time = 0.0;
    SimTraceKind Kind = SimTraceKind::Event;
    // The event, the state machine, the victim's object, the key, or the script action.
    std::string Name;
    // State changes: the state before and after.
    std::string From;
    std::string To;
    // Deaths: what died ("character Enemy", "target"); script actions: their target; events: what
    // they carry (the analytics event's name); deleted keys: "deleted".
    std::string Detail;
    // Stored-key writes: the value written, and the one it replaced when there was one.
    std::optional<Engine::PrefValue> Value;
    std::optional<Engine::PrefValue> OldValue;
    // Level builds, hits, volleys, player states, time-scale changes, screens and clicks: what they
    // carry; the text form says it in Detail.
    std::vector<SimTraceField> Fields;

    static SimTraceLine Event(std::string i_Name, std::string i_Detail = {});
    static SimTraceLine State(std::string i_Machine, std::string i_From, std::string i_To);
    static SimTraceLine Death(std::string i_Victim, std::string i_What);
    static SimTraceLine Store(std::string i_Key, Engine::PrefValue i_Value,
                              std::optional<Engine::PrefValue> i_OldValue = std::nullopt);
    // A line of one of the kinds made of fields, with its text form.
    static SimTraceLine Fact(SimTraceKind i_Kind, std::string i_Name, std::string i_Text,
                             std::vector<SimTraceField> i_Fields);
    static SimTraceLine Deleted(std::string i_Key);
    static SimTraceLine Script(std::string i_Action, std::string i_Detail);
};

std::string_view KindName(SimTraceKind i_Kind);
std::string FormatTraceText(const SimTraceLine& i_Line);
std::string FormatTraceJson(const SimTraceLine& i_Line);
// A JSON string literal of the text, quotes included.
std::string JsonString(std::string_view i_Text);

} // namespace Lumo::App::Sim
