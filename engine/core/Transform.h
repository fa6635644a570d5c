#pragma once
// Position, rotation and scale of a GameObject, relative to its parent, and its place in the
// hierarchy (parent and ordered children). World values are derived from the parent chain and
// cached; changing a local value invalidates the cache of the whole subtree (a dirty transform
// always has dirty descendants, so invalidation stops at the first dirty one).
//
// Axes: x right, y up, z forward; a positive yaw turns +z toward +x. Euler angles are degrees.

#include "engine/core/Component.h"

#include <cstdint>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <string_view>
#include <vector>

namespace Lumo::Engine
{

class Transform final : public Component
{
public:
    glm::vec3 LocalPosition() const { return m_LocalPosition; }
    void SetLocalPosition(glm::vec3 i_Position);
    glm::quat LocalRotation() const { return m_LocalRotation; }
    void SetLocalRotation(glm::quat i_Rotation);
    glm::vec3 LocalEulerAngles() const;
    void SetLocalEulerAngles(glm::vec3 i_Degrees);
    glm::vec3 LocalScale() const { return m_LocalScale; }
    void SetLocalScale(glm::vec3 i_Scale);
    void SetLocalPositionAndRotation(glm::vec3 i_Position, glm::quat i_Rotation);

    glm::vec3 Position() const;
    void SetPosition(glm::vec3 i_Position);
    glm::quat Rotation() const;
    void SetRotation(glm::quat i_Rotation);
    glm::vec3 EulerAngles() const;
    void SetEulerAngles(glm::vec3 i_Degrees);
    void SetPositionAndRotation(glm::vec3 i_Position, glm::quat i_Rotation);
    // World scale as far as it can be told apart from rotation (exact without skew).
    glm::vec3 LossyScale() const;

    glm::vec3 Forward() const;
    glm::vec3 Right() const;
    glm::vec3 Up() const;

    const glm::mat4& LocalToWorldMatrix() const;
    // Changes whenever the local values, the parent or the object's layer change, and when an
    // ancestor's change reaches this transform. A change above reaches only a transform whose
    // world matrix is up to date (see Invalidate), so a watcher that reads the matrix before it
    // notes the count sees every later move: the physics takes up only what changed this way.
    std::uint32_t ChangeCount() const { return m_ChangeCount; }
    glm::mat4 WorldToLocalMatrix() const;
    glm::vec3 TransformPoint(glm::vec3 i_Point) const;
    glm::vec3 InverseTransformPoint(glm::vec3 i_Point) const;
    glm::vec3 TransformDirection(glm::vec3 i_Direction) const; // rotation only
    glm::vec3 InverseTransformDirection(glm::vec3 i_Direction) const;
    glm::vec3 TransformVector(glm::vec3 i_Vector) const; // rotation and scale
    glm::vec3 InverseTransformVector(glm::vec3 i_Vector) const;

    void Translate(glm::vec3 i_Offset, bool i_InWorldSpace = false);
    // Rotates by Euler angles in degrees, about the local axes or the world axes.
    void Rotate(glm::vec3 i_Degrees, bool i_InWorldSpace = false);
    void RotateAround(glm::vec3 i_Point, glm::vec3 i_Axis, float i_Degrees);
    void LookAt(glm::vec3 i_Target, glm::vec3 i_Up = glm::vec3(0.0f, 1.0f, 0.0f));

    Transform* Parent() const { return m_Parent; }
    Transform& Root();
    // Keeps the world pose by default; otherwise the local values stay and the world pose moves.
    // Refuses (with an error logged) to make an object its own ancestor.
    void SetParent(Transform* i_Parent, bool i_WorldPositionStays = true);
    bool IsChildOf(const Transform& i_Ancestor) const; // true for itself too
    void DetachChildren();

    std::size_t ChildCount() const { return m_Children.size(); }
    Transform& Child(std::size_t i_Index) const { return *m_Children.at(i_Index); }
    const std::vector<Transform*>& Children() const { return m_Children; }
    // A direct child by name, or a path of names below this transform ("Body/Hips/Spine").
    Transform* Find(std::string_view i_NameOrPath) const;
    std::size_t SiblingIndex() const;
    void SetSiblingIndex(std::size_t i_Index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();

private:
    friend class GameObject;
    friend class Scene;
    Transform() = default;

    void Invalidate();
    void UpdateWorld() const;
    std::vector<Transform*>& SiblingList() const;

    glm::vec3 m_LocalPosition{0.0f};
    glm::quat m_LocalRotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 m_LocalScale{1.0f};

    Transform* m_Parent = nullptr;
    std::vector<Transform*> m_Children;

    mutable glm::mat4 m_LocalToWorld{1.0f};
    mutable glm::quat m_WorldRotation{1.0f, 0.0f, 0.0f, 0.0f};
    mutable bool m_WorldDirty = true;
    std::uint32_t m_ChangeCount = 0;
};

} // namespace Lumo::Engine

// Completes the component look-ups (see Component.h).
#include "engine/core/GameObject.h"
