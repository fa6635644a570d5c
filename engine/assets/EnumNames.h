#pragma once
// The member names of an enumeration, which is how enumeration values appear in asset files.
// Declare them once, next to the enumeration and in its namespace (also for an enumeration nested
// in a class: put the line after the class):
//
//   enum class eTags { Character = 0, Ground = 1, Bullet = 2, Target = 3 };
//   LUMO_ENUM_NAMES(eTags, Character, Ground, Bullet, Target)
//
// The values come from the enumeration itself, so explicit values and gaps are fine. Reflection
// finds the names through argument-dependent lookup of LumoEnumNames(value). This header needs no
// library, so any module can name its enumerations without depending on the asset loader.

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace Lumo::Engine
{

class EnumNames
{
public:
    struct Entry
    {
        std::string_view Name;
        std::int64_t Value = 0;
    };

    // i_NameList is the stringified list of member names, "A, B, C", in the order of i_Values.
    template <typename Enum>
    EnumNames(std::string_view i_TypeName, std::string_view i_NameList, std::initializer_list<Enum> i_Values)
        : m_TypeName(i_TypeName)
    {
        std::vector<std::int64_t> values;
        for (const Enum value : i_Values)
            values.push_back(static_cast<std::int64_t>(value));
        Build(i_NameList, values);
    }

    std::string_view TypeName() const { return m_TypeName; }
    std::span<const Entry> Entries() const { return m_Entries; }
    const Entry* Find(std::string_view i_Name) const
    {
        for (const Entry& entry : m_Entries)
            if (entry.Name == i_Name)
                return &entry;
        return nullptr;
    }
    const Entry* Find(std::int64_t i_Value) const
    {
        for (const Entry& entry : m_Entries)
            if (entry.Value == i_Value)
                return &entry;
        return nullptr;
    }
    // "Run, Jump", for messages that say what was expected.
    std::string NameList() const
    {
        std::string list;
        for (const Entry& entry : m_Entries)
            list += (list.empty() ? "" : ", ") + std::string(entry.Name);
        return list;
    }

private:
    static std::string_view Trim(std::string_view i_Text)
    {
        const std::size_t first = i_Text.find_first_not_of(" \t\n");
        const std::size_t last = i_Text.find_last_not_of(" \t\n");
        return first == std::string_view::npos ? std::string_view{} : i_Text.substr(first, last - first + 1);
    }
    // The macro passes the names and the values from the same list, so they pair up one to one.
    void Build(std::string_view i_NameList, std::span<const std::int64_t> i_Values)
    {
        for (const std::int64_t value : i_Values)
        {
            const std::size_t comma = i_NameList.find(',');
            m_Entries.push_back({Trim(i_NameList.substr(0, comma)), value});
            i_NameList = comma == std::string_view::npos ? std::string_view{} : i_NameList.substr(comma + 1);
        }
    }

    std::string_view m_TypeName;
    std::vector<Entry> m_Entries;
};

template <typename T>
concept NamedEnum = std::is_enum_v<T> && requires(T i_Value)
{
    {
        LumoEnumNames(i_Value)
        } -> std::same_as<const EnumNames&>;
};

template <NamedEnum T> const EnumNames& EnumNamesOf()
{
    return LumoEnumNames(T{});
}

} // namespace Lumo::Engine

#define LUMO_ENUM_NAMES(Type, ...)                                                                           \
    [[maybe_unused]] inline const ::Lumo::Engine::EnumNames& LumoEnumNames(Type)                             \
    {                                                                                                        \
        using enum Type;                                                                                     \
        static const ::Lumo::Engine::EnumNames s_Names(#Type, #__VA_ARGS__,                                  \
                                                       std::initializer_list<Type>{__VA_ARGS__});            \
        return s_Names;                                                                                      \
    }
