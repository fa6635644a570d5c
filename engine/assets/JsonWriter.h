#pragma once
// The dumping reflector: writes visited values as JSON in the form JsonReader reads back.

#include "engine/assets/Reflector.h"

#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

namespace Lumo::Engine
{

class JsonWriter final : public Reflector
{
public:
    // How a reference to a live target is written (the reference is passed for its type).
    using ReferenceNamer = std::function<nlohmann::json(ReferenceAccess& io_Reference)>;

    // Writes into o_Value (which the visited record turns into an object of fields).
    JsonWriter(nlohmann::json& o_Value, ReferenceNamer i_Namer);

    bool Writes() const override { return false; }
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

    // The shortest text that reads back as the same float, as a JSON number.
    static nlohmann::json Number(float i_Value);
    static nlohmann::json Floats(const float* i_Values, std::size_t i_Count);
    // A rotation as the Euler angles in degrees that files use.
    static nlohmann::json Degrees(const glm::quat& i_Rotation);

private:
    nlohmann::json& Current() { return *m_Stack.back(); }

    std::vector<nlohmann::json*> m_Stack;
    ReferenceNamer m_Namer;
};

} // namespace Lumo::Engine
