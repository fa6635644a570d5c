#pragma once
// The one declaration of a type's serialisable fields. Components and configuration records list
// their fields, by the names the files use, in a member `void Reflect(Reflector& io_Reflector)`;
// that single list serves loading from JSON (over the declared defaults: a field missing in the
// file keeps its value), cloning on instantiation, and dumping to JSON.
//
//   enum class eTypeMove { Run = 0, Jump = 1 };
//   LUMO_ENUM_NAMES(eTypeMove, Run, Jump)                  // EnumNames.h, in the enum's namespace
//
//   struct JoystickData                                    // a nested record
//   {
//       bool IsStatic = false;
//       float Radius = 100.0f;
//       void Reflect(Reflector& io_Reflector)
//       {
//           io_Reflector.Field("IsStatic", IsStatic);
//           io_Reflector.Field("Radius", Radius);
//       }
//   };
//
//   class TrickTrigger : public TriggerBase                // a component
//   {
//   public:
//       void Reflect(Reflector& io_Reflector)
//       {
//           TriggerBase::Reflect(io_Reflector);            // the base's fields first
//           io_Reflector.Field("BackControllPoint", m_BackControllPoint);   // bool
//           io_Reflector.Field("m_Tricks", m_Tricks);      // std::vector<AssetRef<RunTrickSettings>>
//           io_Reflector.Field("m_FinishPosition", m_FinishPosition);       // Ref<Transform>
//           io_Reflector.Field("m_Move", m_Move);          // eTypeMove, "Jump" in files
//       }
//   };
//   // once, from the module's registration function (see ComponentRegistry.h):
//   ComponentRegistry::Register<TrickTrigger>("TrickTrigger");
//
// Field types and how files write them:
//   bool, std::int32_t, float, std::string      true, 3, 0.5, "text"
//   glm::vec2 / vec3 / vec4                     [x, y] / [x, y, z] / [x, y, z, w]
//   glm::quat                                   Euler angles in degrees [x, y, z]
//   Color                                       [r, g, b] or [r, g, b, a] floats, or "#rrggbb" / "#rrggbbaa"
//   enumerations with LUMO_ENUM_NAMES           the member name, "Jump" (unknown names are errors)
//   Ease (include engine/assets/EaseNames.h)    the curve's name, "OutSine"
//   records (types with Reflect)                an object of their fields
//   std::vector<T>, std::array<T, N>            a list (an array needs exactly N elements)
//   std::map / std::unordered_map<K, V>         {"keys": [...], "values": [...]}; K is a string,
//                                               a named enum or an int; a repeated key keeps the later value
//   Ref<T> (T a GameObject or a component)      "#id" (an id in the same file), a path from the
//                                               template root ("Body/Gun", "." for the root), or null
//   AssetRef<T>, TemplateRef<T>                 a path relative to the assets folder, or null
//
// Rules: Reflect declares the same fields in the same order whatever the values are (cloning
// relies on it), and each name once. A type may check its values after its fields, e.g.
//   if (io_Reflector.Writes() && m_Min > m_Max) io_Reflector.Fail("expected Min <= Max");
// which fails the load at the record's JSON path.

#include "engine/assets/AssetRef.h"
#include "engine/assets/EnumNames.h"
#include "engine/assets/FunctionRef.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"

#include <array>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace Lumo::Engine
{

class Reflector;

// A list field seen through its length and elements.
class ListAccess
{
public:
    virtual ~ListAccess() = default;
    virtual std::size_t Size() const = 0;
    // False when the list has a fixed length other than i_Size.
    virtual bool Resize(std::size_t i_Size) = 0;
    virtual void VisitElement(std::size_t i_Index, Reflector& io_Reflector) = 0;
};

// A Ref<T> field seen without its T.
class ReferenceAccess
{
public:
    virtual ~ReferenceAccess() = default;
    // The live target, or null.
    virtual Object* Target() const = 0;
    // Points the reference at the target (null clears it); false when the target is not a T.
    virtual bool Set(Object* i_Target) = 0;
    // Points the reference at the object itself (a Ref<GameObject>) or at its first T; false when
    // it has none.
    virtual bool PointAt(GameObject& i_Object) = 0;
    virtual std::type_index Type() const = 0;
};

class Reflector
{
public:
    virtual ~Reflector() = default;

    // Declares one field. The name is the one files use.
    template <typename T> void Field(std::string_view i_Name, T& io_Value);

    // True while the visit fills values in (loading, cloning onto a copy), false while it only
    // reads them (dumping, taking a copy's values).
    virtual bool Writes() const = 0;
    // Reports that the value in hand does not fit. Loading reflectors fail the load with the
    // message at the current JSON path; the others ignore it.
    virtual void Fail(std::string_view i_Message) { static_cast<void>(i_Message); }

    // The visit of one value, called by ReflectValue and implemented by each kind of reflector.
    // EnterField answers false when the field is to be left as it is (missing from a file).
    virtual bool EnterField(std::string_view i_Name) = 0;
    virtual void LeaveField() = 0;
    virtual void Value(bool& io_Value) = 0;
    virtual void Value(std::int32_t& io_Value) = 0;
    virtual void Value(float& io_Value) = 0;
    virtual void Value(std::string& io_Value) = 0;
    virtual void Value(glm::vec2& io_Value) = 0;
    virtual void Value(glm::vec3& io_Value) = 0;
    virtual void Value(glm::vec4& io_Value) = 0;
    virtual void Value(glm::quat& io_Value) = 0;
    virtual void Value(Color& io_Value) = 0;
    virtual void Enum(std::int64_t& io_Value, const EnumNames& i_Names) = 0;
    virtual void Record(FunctionRef<void(Reflector&)> i_Fields) = 0;
    virtual void List(ListAccess& io_List) = 0;
    virtual void Reference(ReferenceAccess& io_Reference) = 0;
    virtual void Asset(AssetRefBase& io_Reference, const AssetType& i_Type) = 0;

protected:
    Reflector() = default;
    Reflector(const Reflector&) = default;
    Reflector& operator=(const Reflector&) = default;
};

namespace Reflection
{
template <typename T> inline constexpr bool IsVector = false;
template <typename T, typename A> inline constexpr bool IsVector<std::vector<T, A>> = true;
template <typename T> inline constexpr bool IsArray = false;
template <typename T, std::size_t N> inline constexpr bool IsArray<std::array<T, N>> = true;
template <typename T> inline constexpr bool IsMap = false;
template <typename K, typename V, typename C, typename A>
inline constexpr bool IsMap<std::map<K, V, C, A>> = true;
template <typename K, typename V, typename H, typename E, typename A>
inline constexpr bool IsMap<std::unordered_map<K, V, H, E, A>> = true;
template <typename T> inline constexpr bool IsRef = false;
template <typename T> inline constexpr bool IsRef<Ref<T>> = true;
template <typename T> inline constexpr bool AlwaysFalse = false;

template <typename T>
concept Leaf = std::same_as<T, bool> || std::same_as<T, std::int32_t> || std::same_as<T, float> ||
    std::same_as<T, std::string> || std::same_as<T, glm::vec2> || std::same_as<T, glm::vec3> ||
    std::same_as<T, glm::vec4> || std::same_as<T, glm::quat> || std::same_as<T, Color>;
template <typename T>
concept MemberRecord = requires(T& io_Value, Reflector& io_Reflector)
{
    io_Value.Reflect(io_Reflector);
};
template <typename T>
concept FreeRecord = requires(T& io_Value, Reflector& io_Reflector)
{
    Reflect(io_Reflector, io_Value);
};
template <typename T>
concept Record = MemberRecord<T> || FreeRecord<T>;
} // namespace Reflection

template <typename T> void ReflectValue(Reflector& io_Reflector, T& io_Value);

template <typename Container> class ListAccessFor final : public ListAccess
{
public:
    explicit ListAccessFor(Container& io_List) : m_List(&io_List) {}
    std::size_t Size() const override { return m_List->size(); }
    bool Resize(std::size_t i_Size) override
    {
        if constexpr (Reflection::IsArray<Container>)
            return i_Size == m_List->size();
        else
        {
            m_List->resize(i_Size);
            return true;
        }
    }
    void VisitElement(std::size_t i_Index, Reflector& io_Reflector) override
    {
        if constexpr (std::is_same_v<typename Container::value_type, bool>)
        {
            bool element = (*m_List)[i_Index]; // std::vector<bool> has no element references
            ReflectValue(io_Reflector, element);
            (*m_List)[i_Index] = element;
        }
        else
            ReflectValue(io_Reflector, (*m_List)[i_Index]);
    }

private:
    Container* m_List;
};

template <typename T> class ReferenceAccessFor final : public ReferenceAccess
{
public:
    explicit ReferenceAccessFor(Ref<T>& io_Reference) : m_Reference(&io_Reference) {}
    Object* Target() const override { return m_Reference->Get(); }
    bool Set(Object* i_Target) override
    {
        T* const typed = dynamic_cast<T*>(i_Target);
        if (i_Target != nullptr && typed == nullptr)
            return false;
        *m_Reference = Ref<T>(typed);
        return true;
    }
    bool PointAt(GameObject& i_Object) override
    {
        if constexpr (std::is_same_v<T, GameObject>)
        {
            *m_Reference = Ref<T>(&i_Object);
            return true;
        }
        else
        {
            T* const found = i_Object.GetComponent<T>();
            *m_Reference = Ref<T>(found);
            return found != nullptr;
        }
    }
    std::type_index Type() const override { return typeid(T); }

private:
    Ref<T>* m_Reference;
};

// Dictionaries travel as two parallel lists; filling them in rebuilds the dictionary in list
// order, so a repeated key keeps the later value.
template <typename Map> void ReflectDictionary(Reflector& io_Reflector, Map& io_Map)
{
    std::vector<typename Map::key_type> keys;
    std::vector<typename Map::mapped_type> values;
    keys.reserve(io_Map.size());
    values.reserve(io_Map.size());
    for (const auto& [key, value] : io_Map)
    {
        keys.push_back(key);
        values.push_back(value);
    }
    io_Reflector.Record(
        [&](Reflector& io_Fields)
        {
            io_Fields.Field("keys", keys);
            io_Fields.Field("values", values);
            if (!io_Fields.Writes())
                return;
            if (keys.size() != values.size())
            {
                io_Fields.Fail("expected as many values as keys");
                return;
            }
            io_Map.clear();
            for (std::size_t i = 0; i < keys.size(); ++i)
                io_Map.insert_or_assign(std::move(keys[i]), std::move(values[i]));
        });
}

template <typename T> void ReflectValue(Reflector& io_Reflector, T& io_Value)
{
    if constexpr (Reflection::Leaf<T>)
        io_Reflector.Value(io_Value);
    else if constexpr (NamedEnum<T>)
    {
        auto raw = static_cast<std::int64_t>(io_Value);
        io_Reflector.Enum(raw, EnumNamesOf<T>());
        io_Value = static_cast<T>(raw);
    }
    else if constexpr (Reflection::IsVector<T> || Reflection::IsArray<T>)
    {
        ListAccessFor<T> access(io_Value);
        io_Reflector.List(access);
    }
    else if constexpr (Reflection::IsMap<T>)
        ReflectDictionary(io_Reflector, io_Value);
    else if constexpr (Reflection::IsRef<T>)
    {
        ReferenceAccessFor<std::remove_pointer_t<decltype(io_Value.Get())>> access(io_Value);
        io_Reflector.Reference(access);
    }
    else if constexpr (std::is_base_of_v<AssetRefBase, T>)
        io_Reflector.Asset(io_Value, T::Kind());
    else if constexpr (Reflection::MemberRecord<T>)
        io_Reflector.Record([&io_Value](Reflector& io_Fields) { io_Value.Reflect(io_Fields); });
    else if constexpr (Reflection::FreeRecord<T>)
        io_Reflector.Record([&io_Value](Reflector& io_Fields) { Reflect(io_Fields, io_Value); });
    else
        static_assert(Reflection::AlwaysFalse<T>,
                      "this type cannot be a field: see the list of field types in Reflector.h");
}

template <typename T> void Reflector::Field(std::string_view i_Name, T& io_Value)
{
    if (!EnterField(i_Name))
        return;
    ReflectValue(*this, io_Value);
    LeaveField();
}

template <typename T> const AssetType& AssetRef<T>::Kind()
{
    static const AssetType s_Kind = []
    {
        AssetType kind{typeid(T)};
        if constexpr (Reflection::Record<T> && std::is_default_constructible_v<T>)
            kind.CreateRecord = [](Reflector& io_Reflector) -> std::shared_ptr<void>
            {
                auto record = std::make_shared<T>();
                ReflectValue(io_Reflector, *record);
                return record;
            };
        return kind;
    }();
    return s_Kind;
}

} // namespace Lumo::Engine
