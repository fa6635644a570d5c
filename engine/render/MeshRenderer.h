#pragma once
// Draws its object's MeshFilter mesh with one material. The material is shared by default (a
// recolour of the shared material shows on every renderer using it); Material() gives the renderer
// an instance of its own on first use, after which shared recolours no longer reach it and
// SharedMaterial() answers the instance, which is what the renderer draws with. In files the
// material is an asset path ("materials/Enemy.json"); an instance has none.
// The component's enabled flag shows or hides it (the first- and third-person views toggle it).

#include "engine/assets/AssetRef.h"
#include "engine/core/Component.h"
#include "engine/render/Bounds.h"
#include "engine/render/Material.h"

#include <memory>

namespace Lumo::Engine
{

class Reflector;

class MeshRenderer final : public Component
{
public:
    std::shared_ptr<Lumo::Engine::Material> SharedMaterial() const { return m_Material.Shared(); }
    // Replaces the material (and drops any instance).
    void SetSharedMaterial(std::shared_ptr<Lumo::Engine::Material> i_Material);
    void SetSharedMaterial(AssetRef<Lumo::Engine::Material> i_Material);
    // This renderer's own instance, made from the shared material on the first call; with no material
    // set, a white default of its own.
    std::shared_ptr<Lumo::Engine::Material> Material();
    bool HasMaterialInstance() const { return m_OwnsMaterial; }

    bool CastsShadows() const { return m_CastShadows; }
    void SetCastsShadows(bool i_Cast) { m_CastShadows = i_Cast; }
    bool ReceivesShadows() const { return m_ReceiveShadows; }
    void SetReceivesShadows(bool i_Receive) { m_ReceiveShadows = i_Receive; }

    // The mesh's box carried into world space; an empty box at the object's position without a mesh.
    Bounds WorldBounds() const;

    void Reflect(Reflector& io_Reflector);

private:
    AssetRef<Lumo::Engine::Material> m_Material;
    bool m_OwnsMaterial = false;
    bool m_CastShadows = true;
    bool m_ReceiveShadows = true;
};

} // namespace Lumo::Engine
