#pragma once
// One line of a headless run's trace, and its two printed forms. A line says when (frame and game
// time) and what happened: a game event by its own name (OnLevelLoaded, PreLevelCompletedListeners,
// ...), a change of one of the game manager's two states, the death of a character or target, a
// write of a stored key, or a script action being played.
//
// Text:  "    61     1.017  event   OnLevelStarted"
//        "    61     1.017  state   GameState: Idle -> Playing"
//        "    95     1.583  death   Enemy 1 (character Enemy)"
//        "    95     1.583  store   HighScoreLevel = 2"
//        "    95     1.583  script  Kill Enemy 1"
// JSON:  {"frame":61,"time":1.017,"kind":"state","name":"GameState","from":"Idle","to":"Playing"},
//        deaths add "what", writes "value" (or "deleted"), events and script actions "detail".

#include "engine/prefs/PrefValue.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Lumo::App::Sim
{

enum class SimTraceKind
{
    Event,
    State,
    Death,
    Store,
    Script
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
    // Stored-key writes: the value written.
    std::optional<Engine::PrefValue> Value;

    static SimTraceLine Event(std::string i_Name, std::string i_Detail = {});
    static SimTraceLine State(std::string i_Machine, std::string i_From, std::string i_To);
    static SimTraceLine Death(std::string i_Victim, std::string i_What);
    static SimTraceLine Store(std::string i_Key, Engine::PrefValue i_Value);
    static SimTraceLine Deleted(std::string i_Key);
    static SimTraceLine Script(std::string i_Action, std::string i_Detail);
};

std::string_view KindName(SimTraceKind i_Kind);
std::string FormatTraceText(const SimTraceLine& i_Line);
std::string FormatTraceJson(const SimTraceLine& i_Line);
// A JSON string literal of the text, quotes included.
std::string JsonString(std::string_view i_Text);

} // namespace Lumo::App::Sim
