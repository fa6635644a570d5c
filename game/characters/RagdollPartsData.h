#pragma once
// How one skin variant bursts into severed pieces instead of falling as a whole ragdoll. At the
// moment of death every piece takes a frozen copy of its part of the animated body, in that pose,
// as its mesh and its collision shape; the pieces then replace the ragdoll's bodies, so the push
// that follows throws only them. The baking happens then and not at load, because the pose of the
// moment of death is what the pieces must show.

#include "engine/core/Ref.h"

#include <vector>

namespace Lumo::Engine
{
class ConvexMeshCollider;
class GameObject;
class Joint;
class MeshFilter;
class Reflector;
class Rigidbody;
class Transform;
} // namespace Lumo::Engine

namespace Lumo::Game::Characters
{

class Ragdoll;

struct RagdollPartsData
{
    // One piece. The copy node is placed at the source's pose when it is baked, so the body and the
    // collider that share its object start where the part was.
    struct MeshData
    {
        Engine::Ref<Engine::MeshFilter> Copy;
        Engine::Ref<Engine::Transform> Source; // the animated part hierarchy whose pose is frozen
        Engine::Ref<Engine::Rigidbody> Body;
        Engine::Ref<Engine::ConvexMeshCollider> Collider;

        void Reflect(Engine::Reflector& io_Reflector);
    };

    std::vector<Engine::Ref<Engine::GameObject>> m_ObjectsEnable;
    std::vector<Engine::Ref<Engine::GameObject>> m_ObjectsDisable;
    std::vector<Engine::Ref<Engine::Joint>> m_DisableJoints;
    std::vector<MeshData> m_MeshDatas;

    // Nothing happens without pieces. Empty entries of every list are skipped.
    void Enable(Ragdoll& i_Ragdoll) const;

    void Reflect(Engine::Reflector& io_Reflector);
};

} // namespace Lumo::Game::Characters
