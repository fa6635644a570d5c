/*
 * Bakes each configured piece into a mesh, switches the scene from the whole body to those pieces
 * and hands their bodies to the ragdoll. Enable works in a fixed order: bake, switch objects,
 * break joints, then place and fill the copies. The baked meshes are kept in a list parallel to
 * the pieces, so one index serves both. The configuration itself stays unchanged; the effects land
 * on the scene objects and on the ragdoll passed in.
 */
#include "game/characters/RagdollPartsData.h"

#include "engine/assets/Reflector.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/ConvexMeshCollider.h"
#include "engine/physics/Joint.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshBaker.h"
#include "engine/render/MeshFilter.h"
#include "game/characters/Ragdoll.h"

#include <cstddef>
#include <memory>

namespace Lumo::Game::Characters
{

void RagdollPartsData::MeshData::Reflect(Engine::Reflector& io_Reflector)
{
    io_Reflector.Field("Copy", Copy);
    io_Reflector.Field("Source", Source);
    io_Reflector.Field("Body", Body);
    io_Reflector.Field("Collider", Collider);
}

void RagdollPartsData::Enable(Ragdoll& i_Ragdoll) const
{
    // Leaving here keeps the ragdoll's own bodies; going on would replace them with an empty list.
    if (m_MeshDatas.empty())
        return;
    // Baking reads only visible parts, and the objects hidden below are usually the whole body:
    // the pose is frozen before anything is shown or hidden.
    std::vector<std::shared_ptr<Engine::Mesh>> meshes;
    meshes.reserve(m_MeshDatas.size());
    for (const MeshData& piece : m_MeshDatas)
    {
        const Engine::Transform* const source = piece.Source.Get();
        // A piece that cannot be baked still adds a null, which keeps the indexes aligned: if only
        // piece 1 of three lacks a source, meshes[2] still belongs to piece 2.
        meshes.push_back(source != nullptr && piece.Copy
                             ? std::make_shared<Engine::Mesh>(Engine::BakeMeshHierarchy(*source))
                             : nullptr);
    }

    for (const Engine::Ref<Engine::GameObject>& object : m_ObjectsEnable)
        if (Engine::GameObject* const live = object.Get())
            live->SetActive(true);
    // Runs after the enabling loop, so an object named in both lists ends up inactive.
    for (const Engine::Ref<Engine::GameObject>& object : m_ObjectsDisable)
        if (Engine::GameObject* const live = object.Get())
            live->SetActive(false);
    for (const Engine::Ref<Engine::Joint>& joint : m_DisableJoints)
    {
        if (Engine::Joint* const live = joint.Get())
        {
            // Disabled now so that no physics step holds the parts together before the destruction.
            live->SetEnabled(false);
            live->GetScene().Destroy(*live);
        }
    }

    std::vector<Engine::Ref<Engine::Rigidbody>> bodies;
    for (std::size_t i = 0; i < m_MeshDatas.size(); ++i)
    {
        const MeshData& piece = m_MeshDatas[i];
        if (Engine::MeshFilter* const copy = piece.Copy.Get())
        {
            // The copy is shown even without a source; it then keeps the pose and mesh it already
            // had.
            copy->GetGameObject().SetActive(true);
            if (const Engine::Transform* const source = piece.Source.Get(); source != nullptr && meshes[i])
            {
                copy->GetTransform().SetPositionAndRotation(source->Position(), source->Rotation());
                if (Engine::ConvexMeshCollider* const collider = piece.Collider.Get())
                    collider->SetPoints(meshes[i]->Positions());
                copy->SetSharedMesh(meshes[i]);
            }
        }
        // Independent of the copy: a piece without a body is displayed but is not among the bodies
        // to be thrown.
        if (piece.Body)
            bodies.push_back(piece.Body);
    }
    i_Ragdoll.SetBodies(std::move(bodies));
    // The nodes of the unbroken body are dropped too, so starting the ragdoll no longer releases
    // them.
    i_Ragdoll.SetTransforms({});
}

void RagdollPartsData::Reflect(Engine::Reflector& io_Reflector)
{
    io_Reflector.Field("m_ObjectsEnable", m_ObjectsEnable);
    io_Reflector.Field("m_ObjectsDisable", m_ObjectsDisable);
    io_Reflector.Field("m_DisableJoints", m_DisableJoints);
    io_Reflector.Field("m_MeshDatas", m_MeshDatas);
}

} // namespace Lumo::Game::Characters
