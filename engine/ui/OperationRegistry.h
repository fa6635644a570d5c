#pragma once
// The operations of components that scene data may bind interface events to, by name:
// "GameManager.ResetGame" is the operation ResetGame of the component type registered as
// GameManager. Each module registers its bindable operations once, from its registration
// function, before scenes load:
//
//   OperationRegistry::Register<&GameManager::ResetGame>("GameManager", "ResetGame");
//   OperationRegistry::Register<&MenuManagerBase::OpenMenuScreen>("MenuManagerBase", "OpenMenuScreen");
//
// An operation takes nothing, or one bool, 32-bit integer, float or string, which the binding
// supplies as text. The component is found on the bound object by type (the first one).

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

namespace Lumo::Engine
{

enum class OperationParameter
{
    None,
    Bool,
    Int,
    Float,
    String
};

using OperationArgument = std::variant<std::monostate, bool, std::int32_t, float, std::string>;

struct Operation
{
    std::string FullName; // "Type.Name"
    OperationParameter Parameter = OperationParameter::None;
    Component* (*Find)(GameObject& i_Object) = nullptr;
    void (*Call)(Component& io_Target, const OperationArgument& i_Argument) = nullptr;
};

namespace Operations
{
template <typename Method> struct Traits;
template <typename T> struct Traits<void (T::*)()>
{
    using Class = T;
    static constexpr OperationParameter Parameter = OperationParameter::None;
    template <auto Method> static void Call(T& io_Target, const OperationArgument&) { (io_Target.*Method)(); }
};
template <typename T, typename A> struct ArgumentTraits
{
    using Class = T;
    using Stored =
        std::conditional_t<std::is_same_v<std::decay_t<A>, std::string>, std::string, std::decay_t<A>>;
    static constexpr OperationParameter Parameter =
        std::is_same_v<Stored, bool>           ? OperationParameter::Bool
        : std::is_same_v<Stored, std::int32_t> ? OperationParameter::Int
        : std::is_same_v<Stored, float>        ? OperationParameter::Float
                                               : OperationParameter::String;
    template <auto Method> static void Call(T& io_Target, const OperationArgument& i_Argument)
    {
        (io_Target.*Method)(std::get<Stored>(i_Argument));
    }
};
template <typename T> struct Traits<void (T::*)(bool)> : ArgumentTraits<T, bool>
{
};
template <typename T> struct Traits<void (T::*)(std::int32_t)> : ArgumentTraits<T, std::int32_t>
{
};
template <typename T> struct Traits<void (T::*)(float)> : ArgumentTraits<T, float>
{
};
template <typename T> struct Traits<void (T::*)(std::string)> : ArgumentTraits<T, std::string>
{
};
template <typename T> struct Traits<void (T::*)(const std::string&)> : ArgumentTraits<T, const std::string&>
{
};
} // namespace Operations

class OperationRegistry
{
public:
    template <auto Method> static void Register(std::string_view i_TypeName, std::string_view i_Name)
    {
        using Traits = Operations::Traits<decltype(Method)>;
        using Class = typename Traits::Class;
        static_assert(std::is_base_of_v<Component, Class>, "operations belong to component types");
        Add(Operation{std::string(i_TypeName) + "." + std::string(i_Name), Traits::Parameter,
                      [](GameObject& i_Object) -> Component* { return i_Object.GetComponent<Class>(); },
                      [](Component& io_Target, const OperationArgument& i_Argument)
                      { Traits::template Call<Method>(static_cast<Class&>(io_Target), i_Argument); }});
    }

    static const Operation* Find(std::string_view i_FullName);

    // The argument text read as the parameter type; none when it does not read as one.
    static std::optional<OperationArgument> ParseArgument(OperationParameter i_Parameter,
                                                          std::string_view i_Text);

private:
    // Keeps the first registration of a name; a different one under the same name is an error.
    static void Add(Operation i_Operation);
};

} // namespace Lumo::Engine
