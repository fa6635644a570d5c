/*
 * Builds a JSON document from reflected values. A stack of pointers marks the place being written:
 * entering a field or list element pushes its slot, each Value call assigns to the slot on top,
 * and leaving pops it. The forms match what JsonReader accepts, such as degrees for rotations and
 * names for enums.
 */
#include "engine/assets/JsonWriter.h"

#include "engine/math/Rotation.h"

#include <cmath>
#include <cstdlib>
#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace Lumo::Engine
{

using nlohmann::json;

// The root slot. o_Value belongs to the caller and must outlive the writer.
JsonWriter::JsonWriter(json& o_Value, ReferenceNamer i_Namer) : m_Namer(std::move(i_Namer))
{
    m_Stack.push_back(&o_Value);
}

json JsonWriter::Number(float i_Value)
{
    // A float widened to double prints as 0.10000000149011612; its shortest float text does not.
    return std::strtod(fmt::format("{}", i_Value).c_str(), nullptr);
}

json JsonWriter::Floats(const float* i_Values, std::size_t i_Count)
{
    json list = json::array();
    for (std::size_t i = 0; i < i_Count; ++i)
        list.push_back(Number(i_Values[i]));
    return list;
}

json JsonWriter::Degrees(const glm::quat& i_Rotation)
{
    // Rounded to a ten-thousandth of a degree, so that writing what was read gives the same text
    // instead of drifting in the last digits.
    glm::vec3 degrees = Math::EulerAngles(i_Rotation);
    for (int i = 0; i < 3; ++i)
    {
        // Rounding can lift an angle just below a full turn to exactly 360: 359.99997 becomes 360
        // and is then written as 0.
        degrees[i] = std::round(degrees[i] * 1e4f) / 1e4f;
        if (degrees[i] >= 360.0f)
            degrees[i] -= 360.0f;
    }
    return Floats(&degrees.x, 3);
}

bool JsonWriter::EnterField(std::string_view i_Name)
{
    json& record = Current();
    // Indexing creates a missing member as null, so a field whose visit writes nothing still shows
    // up. Always answering true makes the type visit every field it enters.
    m_Stack.push_back(&record[std::string(i_Name)]);
    return true;
}

void JsonWriter::LeaveField()
{
    m_Stack.pop_back();
}

void JsonWriter::Value(bool& io_Value)
{
    Current() = io_Value;
}

void JsonWriter::Value(std::int32_t& io_Value)
{
    Current() = io_Value;
}

void JsonWriter::Value(float& io_Value)
{
    Current() = Number(io_Value);
}

void JsonWriter::Value(std::string& io_Value)
{
    Current() = io_Value;
}

void JsonWriter::Value(glm::vec2& io_Value)
{
    Current() = Floats(&io_Value.x, 2);
}

void JsonWriter::Value(glm::vec3& io_Value)
{
    Current() = Floats(&io_Value.x, 3);
}

void JsonWriter::Value(glm::vec4& io_Value)
{
    Current() = Floats(&io_Value.x, 4);
}

void JsonWriter::Value(glm::quat& io_Value)
{
    Current() = Degrees(io_Value);
}

void JsonWriter::Value(Color& io_Value)
{
    // All four channels are written, alpha included, as plain numbers; hex text would round them
    // to 8 bits.
    const float channels[4] = {io_Value.r, io_Value.g, io_Value.b, io_Value.a};
    Current() = Floats(channels, 4);
}

void JsonWriter::Enum(std::int64_t& io_Value, const EnumNames& i_Names)
{
    // A value outside the names (a cast in code) is written as its number, which a load refuses.
    if (const EnumNames::Entry* const entry = i_Names.Find(io_Value))
        Current() = std::string(entry->Name);
    else
        Current() = io_Value;
}

void JsonWriter::Record(FunctionRef<void(Reflector&)> i_Fields)
{
    // Set before the fields, so that a record without any is written as {} and not null.
    Current() = json::object();
    i_Fields(*this);
}

void JsonWriter::List(ListAccess& io_List)
{
    json& list = Current();
    list = json::array();
    for (std::size_t i = 0; i < io_List.Size(); ++i)
    {
        // A null placeholder gives the element a slot to write into. Its pointer holds only until
        // the next push_back, which may move the elements, so it is popped before the loop goes
        // round.
        list.push_back(nullptr);
        m_Stack.push_back(&list.back());
        io_List.VisitElement(i, *this);
        m_Stack.pop_back();
    }
}

void JsonWriter::Reference(ReferenceAccess& io_Reference)
{
    // Without a namer there is no way to put a target into text, so even a set reference is
    // written as null.
    if (io_Reference.Target() == nullptr || !m_Namer)
        Current() = nullptr;
    else
        Current() = m_Namer(io_Reference);
}

// Only the path is written, never the asset's content; null stands for an empty reference, as it
// does when reading.
void JsonWriter::Asset(AssetRefBase& io_Reference, const AssetType&)
{
    if (io_Reference.IsEmpty())
        Current() = nullptr;
    else
        Current() = io_Reference.Path();
}

} // namespace Lumo::Engine
