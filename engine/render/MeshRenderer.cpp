/*
 * Manages which material a renderer draws with, and places its mesh's box in the world. A flag
 * records whether the material is a private instance: Material() sets it when it makes one, and
 * setting or loading another material clears it.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/assets/Reflector.h"
#include "engine/render/MeshFilter.h"

namespace Lumo::Engine
{

void MeshRenderer::SetSharedMaterial(std::shared_ptr<Lumo::Engine::Material> i_Material)
{
    SetSharedMaterial(AssetRef<Lumo::Engine::Material>({}, std::move(i_Material)));
}

void MeshRenderer::SetSharedMaterial(AssetRef<Lumo::Engine::Material> i_Material)
{
    m_Material = std::move(i_Material);
    m_OwnsMaterial = false;
}

std::shared_ptr<Lumo::Engine::Material> MeshRenderer::Material()
{
    if (!m_OwnsMaterial)
    {
        const Lumo::Engine::Material* shared = m_Material.Get();
        // The instance is built before the assignment releases the shared material, so the raw
        // pointer is still valid while it is copied.
        m_Material = AssetRef<Lumo::Engine::Material>(
            {}, shared ? shared->CreateInstance() : std::make_shared<Lumo::Engine::Material>("Default"));
        m_OwnsMaterial = true;
    }
    return m_Material.Shared();
}

Bounds MeshRenderer::WorldBounds() const
{
    // Looked up on each call, so a changed mesh or pose shows at once.
    const MeshFilter* filter = GetComponent<MeshFilter>();
    const std::shared_ptr<Mesh> mesh = filter != nullptr ? filter->SharedMesh() : nullptr;
    if (!mesh)
        return {GetTransform().Position(), glm::vec3(0.0f)};
    return mesh->GetBounds().Transformed(GetTransform().LocalToWorldMatrix());
}

void MeshRenderer::Reflect(Reflector& io_Reflector)
{
    // Remembered before Field runs; if the data leaves the same material in place, the ownership
    // flag stays as it was.
    const void* const before = m_Material.Untyped().get();
    io_Reflector.Field("m_Material", m_Material);
    io_Reflector.Field("m_CastShadows", m_CastShadows);
    io_Reflector.Field("m_ReceiveShadows", m_ReceiveShadows);
    // A material given by the data is shared, even where this renderer had an instance of its own.
    if (m_Material.Untyped().get() != before)
        m_OwnsMaterial = false;
}

} // namespace Lumo::Engine
