/*
 * Holds a filter's mesh reference together with a flag telling whether that mesh is its private
 * copy. Setting a mesh clears the flag, and Mesh() copies once and sets it.
 */
#include "engine/render/MeshFilter.h"

#include "engine/assets/Reflector.h"

namespace Lumo::Engine
{

void MeshFilter::SetSharedMesh(std::shared_ptr<Lumo::Engine::Mesh> i_Mesh)
{
    SetSharedMesh(AssetRef<Lumo::Engine::Mesh>({}, std::move(i_Mesh)));
}

void MeshFilter::SetSharedMesh(AssetRef<Lumo::Engine::Mesh> i_Mesh)
{
    m_Mesh = std::move(i_Mesh);
    m_OwnsMesh = false;
}

std::shared_ptr<Lumo::Engine::Mesh> MeshFilter::Mesh()
{
    if (!m_OwnsMesh)
    {
        // Held in a local so the source outlives the replacement of m_Mesh.
        const std::shared_ptr<Lumo::Engine::Mesh> shared = m_Mesh.Shared();
        m_Mesh = AssetRef<Lumo::Engine::Mesh>({}, shared ? std::make_shared<Lumo::Engine::Mesh>(*shared)
                                                         : std::make_shared<Lumo::Engine::Mesh>());
        m_OwnsMesh = true;
    }
    return m_Mesh.Shared();
}

void MeshFilter::Reflect(Reflector& io_Reflector)
{
    // Compared by address only, to tell whether Field put another mesh in place.
    const void* const before = m_Mesh.Untyped().get();
    io_Reflector.Field("m_Mesh", m_Mesh);
    // A mesh given by the data is shared, even where this filter had a copy of its own.
    if (m_Mesh.Untyped().get() != before)
        m_OwnsMesh = false;
}

} // namespace Lumo::Engine
