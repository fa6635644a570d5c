#pragma once
// The component types that files may name: type name -> factory and field declaration.
// Registration is an explicit call, made once per type from each module's registration function
// (for example RegisterPhysicsComponents()) that the application and the tests call before loading
// assets; nothing registers itself from a static initialiser, which a static library would drop.
//
//   void RegisterRenderComponents()
//   {
//       ComponentRegistry::Register<MeshFilter>("MeshFilter");
//       ComponentRegistry::Register<MeshRenderer>("MeshRenderer");
//   }
//
// A type needs a public default constructor and a public Reflect member (empty when it has no
// fields). Registering a type again under the same name does nothing.

#include "engine/assets/Reflector.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

namespace Lumo::Engine
{

struct ComponentType
{
    std::string Name;
    std::type_index Type;
    Component& (*Add)(GameObject& io_Object);
    void (*Reflect)(Component& io_Component, Reflector& io_Reflector);
};

class ComponentRegistry
{
public:
    template <typename T> static void Register(std::string_view i_Name)
    {
        static_assert(std::is_base_of_v<Component, T> && std::is_default_constructible_v<T>,
                      "a registered component type needs a public default constructor");
        // A Reflect that is not public would otherwise read as "no fields" and lose every value.
        static_assert(Reflection::MemberRecord<T>,
                      "a registered component declares its fields in a public Reflect(Reflector&) "
                      "(an empty one when it has none)");
        Add(ComponentType{std::string(i_Name), typeid(T),
                          [](GameObject& io_Object) -> Component& { return io_Object.AddComponent<T>(); },
                          [](Component& io_Component, Reflector& io_Reflector)
                          { static_cast<T&>(io_Component).Reflect(io_Reflector); }});
    }

    static const ComponentType* Find(std::string_view i_Name);
    static const ComponentType* Find(std::type_index i_Type);
    static const ComponentType* Find(const Component& i_Component) { return Find(typeid(i_Component)); }
    // Every registered name, sorted (for messages that list what was expected).
    static std::vector<std::string> Names();

private:
    // Keeps the first registration of a name or a type; a conflicting one is logged as an error.
    static void Add(ComponentType i_Type);
};

} // namespace Lumo::Engine
