/*
 * Parses JSON text and also refuses repeated keys and overlong strings, naming the JSON path of
 * each. The parser calls DuplicateKeyWatch on every event; the watch keeps a stack of open
 * containers, from which it builds paths, and only collects its findings. ParseJson turns them
 * into problems after the parse has finished, while a syntax error leaves early with that single
 * problem.
 */
#include "engine/assets/JsonParse.h"

#include <algorithm>
#include <fmt/format.h>
#include <nlohmann/json.hpp>
#include <string>

namespace Lumo::Engine
{

using nlohmann::json;

namespace
{
// Follows the parser's events to know the JSON path of each key, and remembers repeated keys.
class DuplicateKeyWatch
{
public:
    bool operator()(int, json::parse_event_t i_Event, const json& i_Parsed)
    {
        switch (i_Event)
        {
        case json::parse_event_t::object_start:
            m_Frames.push_back({false, 0, {}, {}});
            break;
        case json::parse_event_t::array_start:
            m_Frames.push_back({true, 0, {}, {}});
            break;
        case json::parse_event_t::key:
            OnKey(i_Parsed);
            break;
        case json::parse_event_t::object_end:
        case json::parse_event_t::array_end:
            if (!m_Frames.empty())
                m_Frames.pop_back();
            // The closed container is itself a value of the one around it, so the pop comes first.
            // In [[1],2] closing the inner array moves the outer index to 1, and the 2 is then at
            // $[1].
            ValueDone();
            break;
        case json::parse_event_t::value:
            // get_ptr answers null for values that are not strings. The path is taken before
            // ValueDone, while the index still points at this element.
            if (const std::string* const text = i_Parsed.get_ptr<const std::string*>();
                text != nullptr && text->size() > MaximumStringBytes)
                m_Long.push_back(
                    {Path(), fmt::format("expected a string of at most {} bytes, not one of {} bytes",
                                         MaximumStringBytes, text->size())});
            ValueDone();
            break;
        }
        // Returning false would make the parser discard the value, so findings are recorded
        // without changing the result.
        return true;
    }

    const std::vector<std::string>& Repeated() const { return m_Repeated; }
    // Strings and keys over the limit: their paths and what was expected.
    const std::vector<std::pair<std::string, std::string>>& Long() const { return m_Long; }

private:
    // One open object or array. Index counts only in arrays; Key (the current key) and Keys (those
    // seen so far) are used only in objects.
    struct Frame
    {
        bool IsArray;
        std::size_t Index;
        std::string Key;
        std::vector<std::string> Keys;
    };

    void OnKey(const json& i_Parsed)
    {
        if (m_Frames.empty() || m_Frames.back().IsArray)
            return;
        Frame& frame = m_Frames.back();
        frame.Key = i_Parsed.is_string() ? i_Parsed.get<std::string>() : std::string();
        if (frame.Key.size() > MaximumStringBytes)
        {
            const std::size_t size = frame.Key.size();
            // Replaced before Path() is called, so the reported path does not carry the huge key;
            // the size was taken first for the message.
            frame.Key = "(long key)";
            m_Long.push_back({Path(), fmt::format("expected a key of at most {} bytes, not one of {} bytes",
                                                  MaximumStringBytes, size)});
        }
        // The parser itself accepts a repeated key, so it has to be caught here. Each repeat adds
        // an entry: a key written three times is reported twice.
        if (std::find(frame.Keys.begin(), frame.Keys.end(), frame.Key) != frame.Keys.end())
            m_Repeated.push_back(Path());
        else
            frame.Keys.push_back(frame.Key);
    }

    // A value inside an array moves the array to its next index.
    void ValueDone()
    {
        if (!m_Frames.empty() && m_Frames.back().IsArray)
            ++m_Frames.back().Index;
    }

    std::string Path() const
    {
        // Every open container adds one step, outermost first: the Name of the second element in
        // {"Items": [...]} gives $.Items[1].Name. With nothing open the path is just $.
        std::string path = "$";
        for (const Frame& frame : m_Frames)
            path += frame.IsArray ? fmt::format("[{}]", frame.Index) : "." + frame.Key;
        return path;
    }

    std::vector<Frame> m_Frames;
    std::vector<std::string> m_Repeated;
    std::vector<std::pair<std::string, std::string>> m_Long;
};
} // namespace

bool ParseJson(std::string_view i_Text, std::string_view i_File, json& o_Value,
               std::vector<AssetProblem>& io_Problems)
{
    DuplicateKeyWatch watch;
    try
    {
        // The parser takes its callback as a std::function, which copies it; capturing watch by
        // reference keeps the findings in the local one read below.
        o_Value = json::parse(i_Text.begin(), i_Text.end(),
                              [&watch](int i_Depth, json::parse_event_t i_Event, json& i_Parsed)
                              { return watch(i_Depth, i_Event, i_Parsed); });
    }
    catch (const json::parse_error& error)
    {
        const std::size_t offset = std::min<std::size_t>(error.byte > 0 ? error.byte - 1 : 0, i_Text.size());
        const std::string_view before = i_Text.substr(0, offset);
        const std::size_t line = static_cast<std::size_t>(std::count(before.begin(), before.end(), '\n')) + 1;
        const std::size_t lineStart = before.rfind('\n');
        const std::size_t column = offset - (lineStart == std::string_view::npos ? 0 : lineStart + 1) + 1;
        std::string what = error.what();
        // "[json.exception.parse_error.101] parse error at line 1, column 2: syntax error ..."
        if (const std::size_t colon = what.find(": "); colon != std::string::npos)
            what = what.substr(colon + 2);
        io_Problems.push_back({std::string(i_File), "$",
                               fmt::format("not valid JSON at line {}, column {}: {}", line, column, what)});
        return false;
    }
    catch (const json::exception& error) // a number too large for any type, for one
    {
        std::string what = error.what();
        if (const std::size_t space = what.find("] "); space != std::string::npos)
            what = what.substr(space + 2);
        io_Problems.push_back({std::string(i_File), "$", fmt::format("not valid JSON: {}", what)});
        return false;
    }
    for (const std::string& path : watch.Repeated())
        io_Problems.push_back(
            {std::string(i_File), path, "expected each key once in an object; this one repeats"});
    for (const auto& [path, expected] : watch.Long())
        io_Problems.push_back({std::string(i_File), path, expected});
    // After a repeated key or an overlong string the answer is false although o_Value already
    // holds the parsed document; when the parse throws, o_Value is not assigned.
    return watch.Repeated().empty() && watch.Long().empty();
}

} // namespace Lumo::Engine
