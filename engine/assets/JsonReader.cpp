/*
 * Fills reflected values from a parsed JSON document. The visited type drives the walk: Record
 * opens a scope and calls back into the type, which enters each field by name, has it read by a
 * Value, Enum, List, Reference or Asset call, and leaves it again. Two stacks follow along: frames
 * hold the JSON value being read and the path length to return to, and record scopes hold the
 * names a type asked for, so that leftover keys can be reported. A value that does not fit adds a
 * problem at the current path and the walk goes on.
 */
#include "engine/assets/JsonReader.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/AssetLoaders.h"
#include "engine/math/Rotation.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fmt/format.h>
#include <limits>
#include <nlohmann/json.hpp>
#include <system_error>

namespace Lumo::Engine
{

using nlohmann::json;

namespace
{
// Longest piece of dumped JSON quoted in a message, before the "..." is added.
constexpr std::size_t DescribeLength = 40;

// Both letter cases are accepted; empty for any other character.
std::optional<int> HexDigit(char i_Char)
{
    if (i_Char >= '0' && i_Char <= '9')
        return i_Char - '0';
    if (i_Char >= 'a' && i_Char <= 'f')
        return i_Char - 'a' + 10;
    if (i_Char >= 'A' && i_Char <= 'F')
        return i_Char - 'A' + 10;
    return std::nullopt;
}

// "#rrggbb" or "#rrggbbaa".
std::optional<Color> ParseHexColor(std::string_view i_Text)
{
    // The length check comes first, so front() is never called on an empty text.
    if ((i_Text.size() != 7 && i_Text.size() != 9) || i_Text.front() != '#')
        return std::nullopt;
    // Alpha starts at 1, so the six-digit form is opaque. For "#ff8000" the loop runs three times
    // and gives 1, 128/255 (about 0.502) and 0; the eight-digit form runs a fourth time and
    // replaces alpha.
    float channels[4] = {0.0f, 0.0f, 0.0f, 1.0f};
    for (std::size_t i = 0; i * 2 + 1 < i_Text.size(); ++i)
    {
        const std::optional<int> high = HexDigit(i_Text[1 + i * 2]);
        const std::optional<int> low = HexDigit(i_Text[2 + i * 2]);
        if (!high || !low)
            return std::nullopt;
        channels[i] = static_cast<float>(*high * 16 + *low) / 255.0f;
    }
    return Color(channels[0], channels[1], channels[2], channels[3]);
}

// Decides how a key is spelled in a path: letters, digits and underscores go in as .name, anything
// else, the empty name included, as ["name"]. The cast matters because isalnum is undefined for
// negative char values.
bool IsPlainName(std::string_view i_Name)
{
    return !i_Name.empty() &&
           std::all_of(i_Name.begin(), i_Name.end(),
                       [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; });
}
} // namespace

// The reader keeps pointers to the JSON value and the problem list, so both must outlive it.
JsonReader::JsonReader(const json& i_Value, std::string i_JsonPath, std::string i_File,
                       std::vector<AssetProblem>& o_Problems, AssetDatabase* i_Assets,
                       ReferenceResolver* i_References)
    : m_Path(std::move(i_JsonPath)), m_File(std::move(i_File)), m_Problems(&o_Problems), m_Assets(i_Assets),
      m_References(i_References)
{
    // The root frame, which Current() relies on. The size is taken from m_Path because i_JsonPath
    // has been moved from by now.
    m_Frames.push_back({&i_Value, m_Path.size()});
}

// Objects and lists are summed up rather than dumped, so a message stays short however large the
// value is.
std::string JsonReader::Describe(const json& i_Value)
{
    switch (i_Value.type())
    {
    case json::value_t::object:
        return "an object";
    case json::value_t::array:
        return fmt::format("a list of {}", i_Value.size());
    case json::value_t::null:
        return "null";
    default:
        break;
    }
    // The replace handler swaps invalid UTF-8 for a replacement character; the default one would
    // throw while a problem is being worded.
    std::string text = i_Value.dump(-1, ' ', false, json::error_handler_t::replace);
    if (text.size() > DescribeLength)
        text = text.substr(0, DescribeLength) + "...";
    return text;
}

// The length must match exactly. o_Values may be partly filled when a later element fails, so
// callers read into a local array and copy it over only when the answer is empty.
std::string JsonReader::ReadFloats(const json& i_Value, float* o_Values, std::size_t i_Count)
{
    const std::string expected = fmt::format("expected a list of {} numbers", i_Count);
    if (!i_Value.is_array() || i_Value.size() != i_Count)
        return fmt::format("{}, not {}", expected, Describe(i_Value));
    for (std::size_t i = 0; i < i_Count; ++i)
    {
        const json& element = i_Value[i];
        if (!element.is_number())
            return fmt::format("{}, but element {} is {}", expected, i, Describe(element));
        // Checked after narrowing, since a number such as 1e300 is finite as a double but not as a
        // float.
        const double value = element.get<double>();
        if (!std::isfinite(static_cast<float>(value)))
            return fmt::format("{}, but element {} is too large for a float", expected, i);
        o_Values[i] = static_cast<float>(value);
    }
    return {};
}

// Makes i_Value current and adds i_Step to the path. The frame stores the length from before the
// step: at "$.a" a push of ".b" stores 3, and Pop cuts "$.a.b" back to "$.a". Each Push needs its
// Pop, or later problems would name the wrong place.
void JsonReader::Push(const json& i_Value, std::string_view i_Step)
{
    m_Frames.push_back({&i_Value, m_Path.size()});
    m_Path += i_Step;
}

void JsonReader::Pop()
{
    m_Path.resize(m_Frames.back().PathLength);
    m_Frames.pop_back();
}

void JsonReader::Problem(std::string i_Message)
{
    m_Problems->push_back({m_File, m_Path, std::move(i_Message)});
}

// True only when the field is present and has been made current; LeaveField must then follow. On
// false nothing was pushed, so LeaveField must not be called.
bool JsonReader::EnterField(std::string_view i_Name)
{
    // No record is open, so there is no object to look in.
    if (m_Records.empty())
        return false;
    RecordScope& record = m_Records.back();
    // Noted before the lookup, so that absent fields are still listed in the unknown-field
    // message. Only a view is kept: the name's characters must live until the enclosing Record
    // call ends.
    record.Known.push_back(i_Name);
    const auto found = record.Object->find(i_Name);
    if (found == record.Object->end())
        return false;
    Push(*found, IsPlainName(i_Name) ? fmt::format(".{}", i_Name) : fmt::format("[\"{}\"]", i_Name));
    return true;
}

void JsonReader::LeaveField()
{
    Pop();
}

void JsonReader::Value(bool& io_Value)
{
    if (const bool* const value = Current().get_ptr<const bool*>())
        io_Value = *value;
    else
        Problem(fmt::format("expected true or false, not {}", Describe(Current())));
}

// Takes integers only: 3.0 is refused although it is whole. The parser stores non-negative
// integers as unsigned, hence the two branches.
void JsonReader::Value(std::int32_t& io_Value)
{
    const json& value = Current();
    constexpr auto low = std::numeric_limits<std::int32_t>::min();
    constexpr auto high = std::numeric_limits<std::int32_t>::max();
    // Compared as unsigned: reading a huge unsigned value as int64 could wrap to a negative number
    // that seems to fit. 2147483648 fails here, is kept out of the signed branch, and ends in the
    // range message.
    if (value.is_number_unsigned() && value.get<std::uint64_t>() <= static_cast<std::uint64_t>(high))
        io_Value = static_cast<std::int32_t>(value.get<std::uint64_t>());
    else if (value.is_number_integer() && !value.is_number_unsigned() && value.get<std::int64_t>() >= low &&
             value.get<std::int64_t>() <= high)
        io_Value = static_cast<std::int32_t>(value.get<std::int64_t>());
    else if (value.is_number_integer())
        Problem(fmt::format("expected a whole number from {} to {}, not {}", low, high, Describe(value)));
    else
        Problem(fmt::format("expected a whole number, not {}", Describe(value)));
}

void JsonReader::Value(float& io_Value)
{
    const json& value = Current();
    if (!value.is_number())
    {
        Problem(fmt::format("expected a number, not {}", Describe(value)));
        return;
    }
    // Narrowed first and stored only if finite, so a number that is too large leaves the field as
    // it was.
    const auto narrowed = static_cast<float>(value.get<double>());
    if (!std::isfinite(narrowed))
        Problem(fmt::format("expected a number that fits a float, not {}", Describe(value)));
    else
        io_Value = narrowed;
}

void JsonReader::Value(std::string& io_Value)
{
    if (const std::string* const value = Current().get_ptr<const std::string*>())
        io_Value = *value;
    else
        Problem(fmt::format("expected a string, not {}", Describe(Current())));
}

void JsonReader::Value(glm::vec2& io_Value)
{
    float values[2];
    if (std::string problem = ReadFloats(Current(), values, 2); !problem.empty())
        Problem(std::move(problem));
    else
        io_Value = {values[0], values[1]};
}

void JsonReader::Value(glm::vec3& io_Value)
{
    float values[3];
    if (std::string problem = ReadFloats(Current(), values, 3); !problem.empty())
        Problem(std::move(problem));
    else
        io_Value = {values[0], values[1], values[2]};
}

void JsonReader::Value(glm::vec4& io_Value)
{
    float values[4];
    if (std::string problem = ReadFloats(Current(), values, 4); !problem.empty())
        Problem(std::move(problem));
    else
        io_Value = {values[0], values[1], values[2], values[3]};
}

// Rotations are three angles in degrees in the file, the same form JsonWriter::Degrees produces,
// and not four quaternion components.
void JsonReader::Value(glm::quat& io_Value)
{
    float degrees[3];
    if (std::string problem = ReadFloats(Current(), degrees, 3); !problem.empty())
        Problem(problem + " (Euler angles in degrees)");
    else
        io_Value = Math::Euler(degrees[0], degrees[1], degrees[2]);
}

void JsonReader::Value(Color& io_Value)
{
    const json& value = Current();
    constexpr std::string_view expected =
        "expected a colour: [r, g, b], [r, g, b, a] or \"#rrggbb\", \"#rrggbbaa\"";
    if (const std::string* const text = value.get_ptr<const std::string*>())
    {
        if (const std::optional<Color> parsed = ParseHexColor(*text))
            io_Value = *parsed;
        else
            Problem(fmt::format("{}, not {}", expected, Describe(value)));
        return;
    }
    // As with hex text, alpha is 1 unless given.
    float channels[4] = {0.0f, 0.0f, 0.0f, 1.0f};
    // Any length but 3 is tried as 4, so a list of 2 or 5 fails in ReadFloats. Its message is
    // dropped for one that names all the accepted forms. List channels are taken as they stand,
    // not divided by 255: [1, 0.5, 0] is a full red with half green.
    const std::size_t count = value.is_array() && value.size() == 3 ? 3 : 4;
    if (!value.is_array() || !ReadFloats(value, channels, count).empty())
    {
        Problem(fmt::format("{}, not {}", expected, Describe(value)));
        return;
    }
    io_Value = Color(channels[0], channels[1], channels[2], channels[3]);
}

// Only names are accepted; a number is refused even if it equals an entry's value.
void JsonReader::Enum(std::int64_t& io_Value, const EnumNames& i_Names)
{
    const std::string* const text = Current().get_ptr<const std::string*>();
    const EnumNames::Entry* const entry = text != nullptr ? i_Names.Find(*text) : nullptr;
    if (entry != nullptr)
        io_Value = entry->Value;
    else
        Problem(fmt::format("expected one of {} ({}), not {}", i_Names.NameList(), i_Names.TypeName(),
                            Describe(Current())));
}

// Lets the type visit its fields against this object, then reports each key it did not ask for. A
// typing slip in a key is thus a problem instead of a field that quietly keeps its old value.
void JsonReader::Record(FunctionRef<void(Reflector&)> i_Fields)
{
    const json& value = Current();
    if (!value.is_object())
    {
        Problem(fmt::format("expected an object of fields, not {}", Describe(value)));
        return;
    }
    // Nested records push scopes of their own during the callback, so EnterField looks in the
    // innermost one.
    m_Records.push_back({&value, {}});
    i_Fields(*this);
    // Taken off the stack before the leftover check, which needs only the names.
    const RecordScope record = std::move(m_Records.back());
    m_Records.pop_back();
    for (const auto& [key, member] : value.items())
    {
        if (std::find(record.Known.begin(), record.Known.end(), key) != record.Known.end())
            continue;
        std::string known;
        for (const std::string_view name : record.Known)
            known += (known.empty() ? "" : ", ") + std::string(name);
        // Pushed only so that the problem carries the unknown key's own path; the member is not
        // read.
        Push(member, IsPlainName(key) ? "." + key : "[\"" + key + "\"]");
        Problem(known.empty() ? fmt::format("unknown field '{}' (this record has no fields)", key)
                              : fmt::format("unknown field '{}' (expected one of {})", key, known));
        Pop();
    }
}

// Resizes the target to the JSON list's length and reads each element in place. A problem in one
// element does not stop the ones after it.
void JsonReader::List(ListAccess& io_List)
{
    const json& value = Current();
    if (!value.is_array())
    {
        Problem(fmt::format("expected a list, not {}", Describe(value)));
        return;
    }
    // A list that refuses the new length is of fixed size, and its own size goes into the message.
    if (!io_List.Resize(value.size()))
    {
        Problem(fmt::format("expected a list of exactly {}, not {}", io_List.Size(), Describe(value)));
        return;
    }
    for (std::size_t i = 0; i < value.size(); ++i)
    {
        Push(value[i], fmt::format("[{}]", i));
        io_List.VisitElement(i, *this);
        Pop();
    }
}

// Null clears the reference and needs no resolver, so it is handled before the check for one.
void JsonReader::Reference(ReferenceAccess& io_Reference)
{
    const json& value = Current();
    if (value.is_null())
    {
        io_Reference.Set(nullptr);
        return;
    }
    const std::string* const text = value.get_ptr<const std::string*>();
    if (text == nullptr)
    {
        Problem(fmt::format("expected a reference (\"#id\", a path from the root, or null), not {}",
                            Describe(value)));
        return;
    }
    if (m_References == nullptr)
    {
        Problem(fmt::format("expected null: only templates and scenes can refer to objects, not {}",
                            Describe(value)));
        return;
    }
    if (std::string problem = m_References->Resolve(*text, io_Reference); !problem.empty())
        Problem(std::move(problem));
}

// Null empties the reference. Otherwise the text must normalise to a usable path and a database
// must be present, checked in that order, so a malformed path is reported as such even without a
// database.
void JsonReader::Asset(AssetRefBase& io_Reference, const AssetType& i_Type)
{
    const json& value = Current();
    if (value.is_null())
    {
        io_Reference.Reset();
        return;
    }
    const std::string kind = AssetLoaders::KindName(i_Type.Type);
    const std::string* const text = value.get_ptr<const std::string*>();
    if (text == nullptr)
    {
        Problem(fmt::format("expected the path of a {} in the assets folder, or null, not {}", kind,
                            Describe(value)));
        return;
    }
    const std::string path = AssetDatabase::NormalisePath(*text);
    if (path.empty())
    {
        Problem(fmt::format("expected a relative path inside the assets folder, not {}", Describe(value)));
        return;
    }
    if (m_Assets == nullptr)
    {
        Problem(fmt::format("the {} '{}' cannot be loaded here (no asset folder)", kind, path));
        return;
    }
    // A deferred asset that is already loaded binds as usual; others only need their file now.
    if (i_Type.Deferred && !m_Assets->Contains(path))
    {
        // With an error code the check does not throw; a path that cannot be examined counts as no
        // file.
        std::error_code error;
        if (!std::filesystem::is_regular_file(m_Assets->Root() / path, error))
        {
            Problem(fmt::format("the {} '{}' could not be loaded: there is no such file", kind, path));
            return;
        }
        // The reference is bound by path now, and the database is given the file and JSON path of
        // this spot along with the request.
        io_Reference.BindDeferred(path, m_Assets->Defer(i_Type, path, m_File, m_Path));
        return;
    }
    // LoadFitting answers null on failure and words the reason itself, so its text is passed on
    // unchanged.
    std::string problem;
    std::shared_ptr<void> asset = m_Assets->LoadFitting(i_Type, path, problem);
    if (asset == nullptr)
    {
        Problem(std::move(problem));
        return;
    }
    io_Reference.Bind(path, std::move(asset));
}

} // namespace Lumo::Engine
