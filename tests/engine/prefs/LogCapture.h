#pragma once
// Collects the engine's log lines while it lives, so that a test can check what was reported;
// the previous log settings come back when it ends.

#include "engine/core/Log.h"

#include <string>
#include <string_view>
#include <vector>

namespace Lumo::Engine::Tests
{

class LogCapture
{
public:
    struct Line
    {
        LogLevel Level;
        std::string Text;
    };

    LogCapture() : m_WasEnabled(Log::IsEnabled())
    {
        Log::SetEnabled(true);
        Log::SetSink(
            [this](LogLevel i_Level, std::string_view i_Text) {
                m_Lines.push_back({i_Level, std::string(i_Text)});
            });
    }
    ~LogCapture()
    {
        Log::SetSink({});
        Log::SetEnabled(m_WasEnabled);
    }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<Line>& Lines() const { return m_Lines; }
    std::vector<std::string> Texts(LogLevel i_Level) const
    {
        std::vector<std::string> texts;
        for (const Line& line : m_Lines)
            if (line.Level == i_Level)
                texts.push_back(line.Text);
        return texts;
    }
    void Clear() { m_Lines.clear(); }

private:
    bool m_WasEnabled;
    std::vector<Line> m_Lines;
};

} // namespace Lumo::Engine::Tests
