/*
 * Splits animation text into statements one line at a time and converts their arguments on
 * request. Tokens are views into the caller's text, not copies, so that text must outlive the
 * reader. A non-empty error message is the failure flag that all methods share: once it is set,
 * Next() answers false and the tokens are gone.
 */
#include "engine/anim/AnimTextReader.h"

#include "engine/core/FromChars.h"

#include <charconv>
#include <cmath>
#include <fmt/format.h>

namespace Lumo::Engine
{

std::string AnimTextError::ToString() const
{
    return fmt::format("{}:{}: {}", Source, Line, Message);
}

AnimTextReader::AnimTextReader(std::string_view i_Text, std::string_view i_Source) : m_Rest(i_Text)
{
    m_Error.Source = i_Source;
}

bool AnimTextReader::Next()
{
    m_Tokens.clear();
    while (!Failed() && !m_Rest.empty())
    {
        const std::size_t end = m_Rest.find('\n');
        std::string_view line = m_Rest.substr(0, end);
        // Without a newline this was the last line, and the emptied rest ends the loop on the
        // following call.
        m_Rest = end == std::string_view::npos ? std::string_view{} : m_Rest.substr(end + 1);
        // Blank and comment lines count too, so errors carry the line number an editor shows.
        ++m_Line;
        // A '#' cuts the line even inside a word: "rotation 0 0 0 1#rest" leaves the keyword and
        // four arguments.
        if (const std::size_t comment = line.find('#'); comment != std::string_view::npos)
            line = line.substr(0, comment);
        std::size_t at = 0;
        while (at < line.size())
        {
            const std::size_t start = line.find_first_not_of(" \t\r", at);
            if (start == std::string_view::npos)
                break;
            const std::size_t stop = std::min(line.find_first_of(" \t\r", start), line.size());
            m_Tokens.push_back(line.substr(start, stop - start));
            at = stop;
        }
        if (!m_Tokens.empty())
            return true;
    }
    return false;
}

bool AnimTextReader::ExpectArguments(std::size_t i_Min, std::size_t i_Max)
{
    const std::size_t count = ArgumentCount();
    if (count >= i_Min && count <= i_Max)
        return true;
    if (i_Min == i_Max)
        Fail(fmt::format("'{}' takes {} argument{}, found {}", Keyword(), i_Min, i_Min == 1 ? "" : "s",
                         count));
    else
        Fail(fmt::format("'{}' takes {} to {} arguments, found {}", Keyword(), i_Min, i_Max, count));
    return false;
}

bool AnimTextReader::ReadFloat(std::size_t i_Index, float& o_Value)
{
    const std::string_view text = Argument(i_Index);
    float value = 0.0f;
    const auto [end, error] = FromChars(text.data(), text.data() + text.size(), value);
    // The whole token has to be consumed, so "1.5x" is refused, as are infinities and NaN. The
    // output is written only on success.
    if (error != std::errc{} || end != text.data() + text.size() || !std::isfinite(value))
    {
        Fail(fmt::format("'{}': expected a number, found '{}'", Keyword(), text));
        return false;
    }
    o_Value = value;
    return true;
}

bool AnimTextReader::ReadInt(std::size_t i_Index, int& o_Value)
{
    const std::string_view text = Argument(i_Index);
    int value = 0;
    const auto [end, error] = FromChars(text.data(), text.data() + text.size(), value);
    // "3.5" stops at the dot and is refused rather than cut to 3.
    if (error != std::errc{} || end != text.data() + text.size())
    {
        Fail(fmt::format("'{}': expected a whole number, found '{}'", Keyword(), text));
        return false;
    }
    o_Value = value;
    return true;
}

bool AnimTextReader::ReadBool(std::size_t i_Index, bool& o_Value)
{
    const std::string_view text = Argument(i_Index);
    if (text == "true" || text == "false")
    {
        o_Value = text == "true";
        return true;
    }
    Fail(fmt::format("'{}': expected true or false, found '{}'", Keyword(), text));
    return false;
}

void AnimTextReader::Fail(std::string_view i_Message)
{
    FailAt(m_Line, i_Message);
}

// Needs a non-empty message, or Failed() stays false. Clearing the tokens makes a later Argument()
// throw, so callers must stop at the first false answer.
void AnimTextReader::FailAt(int i_Line, std::string_view i_Message)
{
    if (Failed())
        return;
    m_Error.Line = i_Line;
    m_Error.Message = i_Message;
    m_Tokens.clear();
}

} // namespace Lumo::Engine
