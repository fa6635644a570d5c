#pragma once
// Loaders for the kinds of asset that are not plain JSON records: meshes, clips, sprites, ...
// Each module registers its loaders once from its registration function, like its components:
//
//   AssetLoaders::Register<Mesh>("mesh", [](AssetLoadContext& io_Context) -> std::shared_ptr<Mesh>
//   {
//       const std::optional<std::string> text = io_Context.ReadText();
//       if (!text)
//           return nullptr;
//       ... parse; on bad data: io_Context.Fail("$", "expected ..."); return nullptr;
//   });
//
// A field AssetRef<Mesh> then loads through it. A loader answers null or reports a problem to
// fail. A registered loader wins over the JSON record loading of a type that has Reflect.

#include "engine/assets/AssetLoadContext.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>

namespace Lumo::Engine
{

class AssetLoaders
{
public:
    using UntypedLoader = std::function<std::shared_ptr<void>(AssetLoadContext&)>;

    template <typename T>
    static void Register(std::string_view i_KindName,
                         std::function<std::shared_ptr<T>(AssetLoadContext&)> i_Loader)
    {
        RegisterUntyped(typeid(T), i_KindName,
                        [loader = std::move(i_Loader)](AssetLoadContext& io_Context) -> std::shared_ptr<void>
                        { return loader(io_Context); });
    }

    // Null when no loader is registered for the type.
    static const UntypedLoader* Find(std::type_index i_Type);
    // "mesh", "template", ...; for records and types without a loader, the type's name.
    static std::string KindName(std::type_index i_Type);

    static void RegisterUntyped(std::type_index i_Type, std::string_view i_KindName, UntypedLoader i_Loader);
};

} // namespace Lumo::Engine
