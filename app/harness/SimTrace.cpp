/*
 * Builds trace lines and prints each as an aligned text row or as one JSON object. The factories
 * start from Line and fill what their kind carries, leaving Frame and Time at zero for the emitter
 * to stamp. Both formatters then switch on Kind to choose what to print, so a factory and the two
 * switches must agree on which members a kind uses. For the kinds made by Fact, the text form
 * prints Detail while the JSON form prints Fields.
 */
#include "app/harness/SimTrace.h"

#include <cmath>
#include <fmt/format.h>
#include <type_traits>
#include <utility>
#include <variant>

namespace Lumo::App::Sim
{

namespace
{
SimTraceLine Line(const SimTraceKind i_Kind, std::string i_Name, std::string i_Detail = {})
{
    SimTraceLine line;
    line.Kind = i_Kind;
    line.Name = std::move(i_Name);
    line.Detail = std::move(i_Detail);
    return line;
}
} // namespace

SimTraceLine SimTraceLine::Event(std::string i_Name, std::string i_Detail)
{
    return Line(SimTraceKind::Event, std::move(i_Name), std::move(i_Detail));
}

SimTraceLine SimTraceLine::State(std::string i_Machine, std::string i_From, std::string i_To)
{
    SimTraceLine line = Line(SimTraceKind::State, std::move(i_Machine));
    line.From = std::move(i_From);
    line.To = std::move(i_To);
    return line;
}

SimTraceLine SimTraceLine::Death(std::string i_Victim, std::string i_What)
{
    return Line(SimTraceKind::Death, std::move(i_Victim), std::move(i_What));
}

// With no old value given, both printed forms leave it out, so the line reads as a first write.
SimTraceLine SimTraceLine::Store(std::string i_Key, Engine::PrefValue i_Value,
                                 std::optional<Engine::PrefValue> i_OldValue)
{
    SimTraceLine line = Line(SimTraceKind::Store, std::move(i_Key));
    line.Value = std::move(i_Value);
    line.OldValue = std::move(i_OldValue);
    return line;
}

// The text and the fields tell the same fact twice and neither is derived from the other, so the
// caller must keep them in step. From and To stay empty here; a Player line needs them set
// afterwards.
SimTraceLine SimTraceLine::Fact(const SimTraceKind i_Kind, std::string i_Name, std::string i_Text,
                                std::vector<SimTraceField> i_Fields)
{
    SimTraceLine line = Line(i_Kind, std::move(i_Name), std::move(i_Text));
    line.Fields = std::move(i_Fields);
    return line;
}

// Shares the Store kind with writes and is told apart by its missing Value, not by the word in
// Detail.
SimTraceLine SimTraceLine::Deleted(std::string i_Key)
{
    return Line(SimTraceKind::Store, std::move(i_Key), "deleted");
}

SimTraceLine SimTraceLine::Script(std::string i_Action, std::string i_Detail)
{
    return Line(SimTraceKind::Script, std::move(i_Action), std::move(i_Detail));
}

// There is no default case, so a compiler that checks switches over enums can report a kind added
// without a name. The names go into the JSON unescaped, so they must not hold quotes or
// backslashes.
std::string_view KindName(const SimTraceKind i_Kind)
{
    switch (i_Kind)
    {
    case SimTraceKind::Event:
        return "event";
    case SimTraceKind::State:
        return "state";
    case SimTraceKind::Death:
        return "death";
    case SimTraceKind::Store:
        return "store";
    case SimTraceKind::Script:
        return "script";
    case SimTraceKind::Level:
        return "level";
    case SimTraceKind::Damage:
        return "damage";
    case SimTraceKind::Volley:
        return "volley";
    case SimTraceKind::Player:
        return "player";
    case SimTraceKind::TimeScale:
        return "time";
    case SimTraceKind::Screen:
        return "screen";
    case SimTraceKind::Click:
        return "click";
    case SimTraceKind::Sound:
        return "sound";
    case SimTraceKind::Haptic:
        return "haptic";
    }
    return "event";
}

namespace
{
std::string WhatHappened(const SimTraceLine& i_Line)
{
    switch (i_Line.Kind)
    {
    case SimTraceKind::State:
        return fmt::format("{}: {} -> {}", i_Line.Name, i_Line.From, i_Line.To);
    case SimTraceKind::Death:
        return fmt::format("{} ({})", i_Line.Name, i_Line.Detail);
    case SimTraceKind::Store:
        // Must come before the dereferences below: a deletion has no value and prints as
        // "HighScoreLevel deleted".
        if (!i_Line.Value)
            return fmt::format("{} {}", i_Line.Name, i_Line.Detail);
        // With both values the line reads "HighScoreLevel: 1 -> 2"; without the old one it reads
        // "HighScoreLevel = 2".
        if (i_Line.OldValue)
            return fmt::format("{}: {} -> {}", i_Line.Name, Engine::FormatPrefValue(*i_Line.OldValue),
                               Engine::FormatPrefValue(*i_Line.Value));
        return fmt::format("{} = {}", i_Line.Name, Engine::FormatPrefValue(*i_Line.Value));
    case SimTraceKind::Level:
    case SimTraceKind::Damage:
    case SimTraceKind::Volley:
    case SimTraceKind::Player:
    case SimTraceKind::TimeScale:
    case SimTraceKind::Screen:
    case SimTraceKind::Click:
    case SimTraceKind::Sound:
    case SimTraceKind::Haptic:
        return fmt::format("{}: {}", i_Line.Name, i_Line.Detail);
    case SimTraceKind::Script:
    case SimTraceKind::Event:
        break;
    }
    // Events and script actions may have no detail; the bare name is then printed without a
    // trailing space.
    if (!i_Line.Detail.empty())
        return fmt::format("{} {}", i_Line.Name, i_Line.Detail);
    return i_Line.Name;
}

std::string JsonNumber(const double i_Number)
{
    // JSON has no literal for NaN or infinity, and a bare one would make the whole line
    // unparsable, so these become quoted text such as "nan". A finite 0.5 stays the number 0.5.
    return std::isfinite(i_Number) ? fmt::format("{}", i_Number) : JsonString(fmt::format("{}", i_Number));
}

// Starts with its own comma, so it can only follow an earlier member. Key "slot" with the integer
// 3 gives ,"slot":3.
std::string JsonField(const SimTraceField& i_Field)
{
    // The branch is picked at compile time from the type held. The decay strips the const
    // reference that would otherwise match none of the types; integers reach the last branch.
    const auto value = [](const auto& i_Value) -> std::string
    {
        using Value = std::decay_t<decltype(i_Value)>;
        if constexpr (std::is_same_v<Value, std::string>)
            return JsonString(i_Value);
        else if constexpr (std::is_same_v<Value, bool>)
            return i_Value ? "true" : "false";
        else if constexpr (std::is_same_v<Value, double>)
            return JsonNumber(i_Value);
        else
            return fmt::format("{}", i_Value);
    };
    return fmt::format(",{}:{}", JsonString(i_Field.Key), std::visit(value, i_Field.Value));
}

std::string JsonValue(const Engine::PrefValue& i_Value)
{
    if (const auto* const number = std::get_if<std::int32_t>(&i_Value))
        return fmt::format("{}", *number);
    // Formatted as a float, not widened to double, so 0.3f prints as 0.3.
    if (const auto* const real = std::get_if<float>(&i_Value))
        return std::isfinite(*real) ? fmt::format("{}", *real) : JsonString(Engine::FormatPrefValue(i_Value));
    // Whatever is neither integer nor float must be a string; std::get throws if the variant holds
    // something else.
    return JsonString(std::get<std::string>(i_Value));
}
} // namespace

std::string FormatTraceText(const SimTraceLine& i_Line)
{
    // The widths are minimums: frame 61 at 1.017 s lines up under its neighbours, while a longer
    // number pushes its row to the right instead of being cut.
    return fmt::format("{:>6} {:>9.3f}  {:<7} {}", i_Line.Frame, i_Line.Time, KindName(i_Line.Kind),
                       WhatHappened(i_Line));
}

std::string FormatTraceJson(const SimTraceLine& i_Line)
{
    // Doubled braces print as one, so this opens the object and leaves it open. Since the name is
    // always written here, each later part can begin with a comma.
    std::string json = fmt::format(R"({{"frame":{},"time":{:.6f},"kind":"{}","name":{})", i_Line.Frame,
                                   i_Line.Time, KindName(i_Line.Kind), JsonString(i_Line.Name));
    switch (i_Line.Kind)
    {
    case SimTraceKind::State:
        json += fmt::format(R"(,"from":{},"to":{})", JsonString(i_Line.From), JsonString(i_Line.To));
        break;
    case SimTraceKind::Death:
        json += fmt::format(R"(,"what":{})", JsonString(i_Line.Detail));
        break;
    case SimTraceKind::Store:
        // A deletion is written as a flag of its own, so a reader need not compare a value with
        // the word "deleted".
        if (i_Line.Value)
            json += fmt::format(R"(,"value":{})", JsonValue(*i_Line.Value));
        else
            json += R"(,"deleted":true)";
        if (i_Line.OldValue)
            json += fmt::format(R"(,"old":{})", JsonValue(*i_Line.OldValue));
        break;
    case SimTraceKind::Player:
        // From and to are the members a Player line has beyond its fields; the fallthrough then
        // adds the fields as for the other kinds.
        json += fmt::format(R"(,"from":{},"to":{})", JsonString(i_Line.From), JsonString(i_Line.To));
        [[fallthrough]];
    case SimTraceKind::Level:
    case SimTraceKind::Damage:
    case SimTraceKind::Volley:
    case SimTraceKind::TimeScale:
    case SimTraceKind::Screen:
    case SimTraceKind::Click:
    case SimTraceKind::Sound:
    case SimTraceKind::Haptic:
        for (const SimTraceField& field : i_Line.Fields)
            json += JsonField(field);
        break;
    case SimTraceKind::Script:
    case SimTraceKind::Event:
        if (!i_Line.Detail.empty())
            json += fmt::format(R"(,"detail":{})", JsonString(i_Line.Detail));
        break;
    }
    json += '}';
    return json;
}

std::string JsonString(const std::string_view i_Text)
{
    std::string quoted = "\"";
    for (const char c : i_Text)
    {
        switch (c)
        {
        case '"':
            quoted += "\\\"";
            break;
        case '\\':
            quoted += "\\\\";
            break;
        case '\n':
            quoted += "\\n";
            break;
        case '\r':
            quoted += "\\r";
            break;
        case '\t':
            quoted += "\\t";
            break;
        default:
            if (static_cast<unsigned char>(c) < 0x20)
                quoted += fmt::format("\\u{:04x}", static_cast<unsigned>(static_cast<unsigned char>(c)));
            else
                quoted += c;
        }
    }
    quoted += '"';
    return quoted;
}

} // namespace Lumo::App::Sim
