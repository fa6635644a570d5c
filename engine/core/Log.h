#pragma once
// The engine's logger: levelled lines on standard error, with one global switch.
// The framework turns the whole log off at start-up for builds; tools and tests turn it back on
// or capture lines through a sink.

#include <fmt/core.h>
#include <functional>
#include <string>
#include <string_view>

namespace Lumo::Engine
{

enum class LogLevel
{
    Debug,
    Info,
    Warning,
    Error
};

class Log
{
public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    static void SetEnabled(bool i_Enabled);
    static bool IsEnabled();
    static void SetMinimumLevel(LogLevel i_Level);
    // Replaces the standard-error writer; an empty sink restores it.
    static void SetSink(Sink i_Sink);

    static void Write(LogLevel i_Level, std::string_view i_Text);

    template <typename... Args> static void Debug(fmt::format_string<Args...> i_Format, Args&&... i_Args)
    {
        WriteFormatted(LogLevel::Debug, i_Format, std::forward<Args>(i_Args)...);
    }
    template <typename... Args> static void Info(fmt::format_string<Args...> i_Format, Args&&... i_Args)
    {
        WriteFormatted(LogLevel::Info, i_Format, std::forward<Args>(i_Args)...);
    }
    template <typename... Args> static void Warning(fmt::format_string<Args...> i_Format, Args&&... i_Args)
    {
        WriteFormatted(LogLevel::Warning, i_Format, std::forward<Args>(i_Args)...);
    }
    template <typename... Args> static void Error(fmt::format_string<Args...> i_Format, Args&&... i_Args)
    {
        WriteFormatted(LogLevel::Error, i_Format, std::forward<Args>(i_Args)...);
    }

private:
    static bool Accepts(LogLevel i_Level);

    template <typename... Args>
    static void WriteFormatted(LogLevel i_Level, fmt::format_string<Args...> i_Format, Args&&... i_Args)
    {
        if (!Accepts(i_Level))
            return;
        Write(i_Level, fmt::format(i_Format, std::forward<Args>(i_Args)...));
    }
};

} // namespace Lumo::Engine
