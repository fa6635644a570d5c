#pragma once
// Names the mesh its object shows. The mesh is shared by default (many crates, one mesh); an object
// that edits its geometry (scrolling texture coordinates, a baked piece) asks Mesh() for a copy of
// its own first, so the other users keep theirs. In files the mesh is an asset path
// ("meshes/Barrel.obj"); a mesh made at run time has none.

#include "engine/assets/AssetRef.h"
#include "engine/core/Component.h"
#include "engine/render/Mesh.h"

#include <memory>

namespace Lumo::Engine
{

class Reflector;

class MeshFilter final : public Component
{
public:
    std::shared_ptr<Lumo::Engine::Mesh> SharedMesh() const { return m_Mesh.Shared(); }
    // Replaces the mesh; the filter no longer owns a copy.
    void SetSharedMesh(std::shared_ptr<Lumo::Engine::Mesh> i_Mesh);
    void SetSharedMesh(AssetRef<Lumo::Engine::Mesh> i_Mesh);
    // This filter's own copy of the mesh, made on the first call (later calls return the same copy).
    // With no mesh set, an empty mesh of its own.
    std::shared_ptr<Lumo::Engine::Mesh> Mesh();
    bool HasOwnMesh() const { return m_OwnsMesh; }

    void Reflect(Reflector& io_Reflector);

private:
    AssetRef<Lumo::Engine::Mesh> m_Mesh;
    bool m_OwnsMesh = false;
};

} // namespace Lumo::Engine
