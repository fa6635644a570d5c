#pragma once
// The loading reflector: fills visited values from a JSON value, over what they hold (a field
// missing from the file keeps its value). It collects every problem with its JSON path and keeps
// going, so one load reports all of a file's problems; the caller throws the result away when
// there is any. Nothing in the input can make it crash: every access checks the value's type.

#include "engine/assets/AssetProblem.h"
#include "engine/assets/Reflector.h"

#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace Lumo::Engine
{

class AssetDatabase;

// Resolves the text of an object reference ("#id" or a path) in the file being read.
class ReferenceResolver
{
public:
    virtual ~ReferenceResolver() = default;
    // Points the reference at what the text names; answers the problem, or empty when it worked.
    virtual std::string Resolve(std::string_view i_Text, ReferenceAccess& io_Reference) = 0;
};

class JsonReader final : public Reflector
{
public:
    // i_Assets may be null (asset references are then problems), and so may i_References
    // (object references are then problems: configuration assets cannot point into a scene).
    JsonReader(const nlohmann::json& i_Value, std::string i_JsonPath, std::string i_File,
               std::vector<AssetProblem>& o_Problems, AssetDatabase* i_Assets,
               ReferenceResolver* i_References);

    bool Writes() const override { return true; }
    void Fail(std::string_view i_Message) override { Problem(std::string(i_Message)); }

    bool EnterField(std::string_view i_Name) override;
    void LeaveField() override;
    void Value(bool& io_Value) override;
    void Value(std::int32_t& io_Value) override;
    void Value(float& io_Value) override;
    void Value(std::string& io_Value) override;
    void Value(glm::vec2& io_Value) override;
    void Value(glm::vec3& io_Value) override;
    void Value(glm::vec4& io_Value) override;
    void Value(glm::quat& io_Value) override;
    void Value(Color& io_Value) override;
    void Enum(std::int64_t& io_Value, const EnumNames& i_Names) override;
    void Record(FunctionRef<void(Reflector&)> i_Fields) override;
    void List(ListAccess& io_List) override;
    void Reference(ReferenceAccess& io_Reference) override;
    void Asset(AssetRefBase& io_Reference, const AssetType& i_Type) override;

    // A short description of a value for messages ("3", "\"text\"", "an object").
    static std::string Describe(const nlohmann::json& i_Value);
    // Reads numbers into i_Count floats; answers the problem or empty.
    static std::string ReadFloats(const nlohmann::json& i_Value, float* o_Values, std::size_t i_Count);

private:
    struct Frame
    {
        const nlohmann::json* Value;
        std::size_t PathLength;
    };
    struct RecordScope
    {
        const nlohmann::json* Object;
        std::vector<std::string_view> Known; // every field the type declared, present or not
    };

    const nlohmann::json& Current() const { return *m_Frames.back().Value; }
    void Push(const nlohmann::json& i_Value, std::string_view i_Step);
    void Pop();
    void Problem(std::string i_Message);

    std::string m_Path;
    std::string m_File;
    std::vector<Frame> m_Frames;
    std::vector<RecordScope> m_Records;
    std::vector<AssetProblem>* m_Problems;
    AssetDatabase* m_Assets;
    ReferenceResolver* m_References;
};

} // namespace Lumo::Engine
