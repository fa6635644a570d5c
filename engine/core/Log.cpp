/*
 * Filters log lines by one process-wide state and passes them to the sink, or to standard error
 * when none is set.
 */
#include "engine/core/Log.h"

#include <cstdio>

namespace Lumo::Engine
{

namespace
{
struct LogState
{
    bool Enabled = true;
    LogLevel Minimum = LogLevel::Info;
    Log::Sink Sink;
};

LogState& State()
{
    // Built on first use, so logging also works from the initializers of other static objects.
    static LogState state;
    return state;
}

const char* LevelName(LogLevel i_Level)
{
    switch (i_Level)
    {
    case LogLevel::Debug:
        return "debug";
    case LogLevel::Info:
        return "info";
    case LogLevel::Warning:
        return "warning";
    case LogLevel::Error:
        return "error";
    }
    return "?";
}
} // namespace

void Log::SetEnabled(bool i_Enabled)
{
    State().Enabled = i_Enabled;
}
bool Log::IsEnabled()
{
    return State().Enabled;
}
void Log::SetMinimumLevel(LogLevel i_Level)
{
    State().Minimum = i_Level;
}
void Log::SetSink(Sink i_Sink)
{
    State().Sink = std::move(i_Sink);
}

bool Log::Accepts(LogLevel i_Level)
{
    const LogState& state = State();
    // Relies on the enum's order: with a minimum of Warning, Info is dropped and Error passes.
    return state.Enabled && i_Level >= state.Minimum;
}

void Log::Write(LogLevel i_Level, std::string_view i_Text)
{
    // Checked again because Write is public and can be called without WriteFormatted.
    if (!Accepts(i_Level))
        return;
    const LogState& state = State();
    if (state.Sink)
    {
        state.Sink(i_Level, i_Text);
        return;
    }
    // The precision bounds the read, as a string_view need not end in a zero.
    std::fprintf(stderr, "lumo %s: %.*s\n", LevelName(i_Level), static_cast<int>(i_Text.size()),
                 i_Text.data());
}

} // namespace Lumo::Engine
