/*
 * Connects the rendering types to the asset system. RegisterRenderComponents registers the
 * component types by name, the mesh loader and the path prefixes of mesh and material assets. The
 * loader chooses its route by file extension, parsing OBJ text or building a primitive from a JSON
 * record, and both routes end in one shared Mesh. A null result means the load failed.
 */
#include "engine/render/RenderRegistration.h"

#include "engine/assets/AssetKinds.h"
#include "engine/assets/AssetLoaders.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ObjMeshLoader.h"
#include "engine/render/PrimitiveShape.h"
#include "engine/render/RenderSettings.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace Lumo::Engine
{
namespace
{

std::shared_ptr<Mesh> LoadMeshAsset(AssetLoadContext& io_Context)
{
    const std::filesystem::path path(io_Context.AssetPath());
    std::shared_ptr<Mesh> mesh;
    // The comparison is case-sensitive, so "Barrel.OBJ" matches neither branch and is rejected
    // below.
    if (path.extension() == ".obj")
    {
        const std::optional<std::string> text = io_Context.ReadText();
        if (!text)
            return nullptr;
        MeshLoadResult result = ObjMeshLoader::Parse(*text, io_Context.AssetPath());
        if (!result)
        {
            // A parse error without a line concerns the whole file and is reported at "$", the
            // same location the unknown extension uses.
            io_Context.Fail(result.Location.empty() ? "$" : result.Location, result.Message);
            return nullptr;
        }
        mesh = std::move(result.Loaded);
    }
    else if (path.extension() == ".json")
    {
        PrimitiveShape shape;
        if (!io_Context.ReadRecord(shape))
            return nullptr;
        mesh = std::make_shared<Mesh>(shape.Build());
    }
    else
    {
        io_Context.Fail("$", "expected a mesh: an .obj file, or a .json file describing a primitive shape");
        return nullptr;
    }
    // Replaces the name given by either route, such as "Cylinder" from a primitive, with the
    // file's stem: "meshes/Barrel.json" becomes "Barrel".
    mesh->SetName(path.stem().string());
    return mesh;
}

} // namespace

void RegisterRenderComponents()
{
    ComponentRegistry::Register<MeshFilter>("MeshFilter");
    ComponentRegistry::Register<MeshRenderer>("MeshRenderer");
    ComponentRegistry::Register<Camera>("Camera");
    ComponentRegistry::Register<Light>("Light");
    ComponentRegistry::Register<RenderSettings>("RenderSettings");
    AssetLoaders::Register<Mesh>("mesh", LoadMeshAsset);
    AssetKinds::Register<Mesh>("meshes/");
    AssetKinds::Register<Material>("materials/");
}

} // namespace Lumo::Engine
