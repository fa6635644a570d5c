#pragma once
// Copies of objects and templates. A copy is a new tree in the target scene with the same names,
// tags, layers, active flags, local poses, components and field values; every reference that
// pointed inside the copied tree points to the copy, references outside stay as they were.
// The copy is built inactive and then activated as one batch, so its components awake and enable
// in execution order with every field already set (start comes later, in the next start pass).
//
// With a position and rotation the copy's root is placed there in world space (under the parent
// if one is given); without, it keeps the original's local pose under the parent.
// Every component of the original must be of a registered type (ComponentRegistry); otherwise
// nothing is created, the problem is logged and the answer is null.

#include "engine/assets/Template.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <optional>
#include <span>
#include <vector>

namespace Lumo::Engine
{

// Where a copy goes: under a parent (or as a root), optionally at a world position and rotation.
struct Placement
{
    Placement() = default;
    Placement(Transform* i_Parent) : Parent(i_Parent) {} // NOLINT: "under this parent" reads naturally
    Placement(const glm::vec3& i_Position, const glm::quat& i_Rotation, Transform* i_Parent = nullptr)
        : Parent(i_Parent), Position(i_Position), Rotation(i_Rotation)
    {
    }

    Transform* Parent = nullptr;
    std::optional<glm::vec3> Position; // world space
    std::optional<glm::quat> Rotation; // world space
};

// The copies of several roots made together (the roots of a scene file): references between
// them are remapped too, and they come alive in one batch. Empty on failure.
std::vector<GameObject*> InstantiateTogether(std::span<GameObject* const> i_Originals, Scene& io_Scene,
                                             const Placement& i_Placement = {});

inline GameObject* Instantiate(const GameObject& i_Original, Scene& io_Scene,
                               const Placement& i_Placement = {})
{
    GameObject* const original = const_cast<GameObject*>(&i_Original);
    const std::vector<GameObject*> copies =
        InstantiateTogether(std::span<GameObject* const>(&original, 1), io_Scene, i_Placement);
    return copies.empty() ? nullptr : copies.front();
}
inline GameObject* Instantiate(const GameObject& i_Original, Scene& io_Scene, const glm::vec3& i_Position,
                               const glm::quat& i_Rotation, Transform* i_Parent = nullptr)
{
    return Instantiate(i_Original, io_Scene, Placement(i_Position, i_Rotation, i_Parent));
}

// A copy of the template's root (of every root, placed as given, for a scene file).
GameObject* Instantiate(const Template& i_Template, Scene& io_Scene, const Placement& i_Placement = {});
inline GameObject* Instantiate(const Template& i_Template, Scene& io_Scene, const glm::vec3& i_Position,
                               const glm::quat& i_Rotation, Transform* i_Parent = nullptr)
{
    return Instantiate(i_Template, io_Scene, Placement(i_Position, i_Rotation, i_Parent));
}

// The copy's T of a typed template reference; null when the reference is empty or broken.
template <typename T>
T* Instantiate(const TemplateRef<T>& i_Template, Scene& io_Scene, const Placement& i_Placement = {})
{
    if (i_Template.Get() == nullptr)
        return nullptr;
    GameObject* const copy = Instantiate(*i_Template.Get(), io_Scene, i_Placement);
    if constexpr (std::is_same_v<T, GameObject>)
        return copy;
    else
        return copy != nullptr ? copy->GetComponent<T>() : nullptr;
}
template <typename T>
T* Instantiate(const TemplateRef<T>& i_Template, Scene& io_Scene, const glm::vec3& i_Position,
               const glm::quat& i_Rotation, Transform* i_Parent = nullptr)
{
    return Instantiate(i_Template, io_Scene, Placement(i_Position, i_Rotation, i_Parent));
}

// A copy of a component's whole object; answers the copy's matching component.
template <typename T>
requires std::is_base_of_v<Component, T> T* Instantiate(const T& i_Original, Scene& io_Scene,
                                                        const Placement& i_Placement = {})
{
    const std::vector<Component*> originals = i_Original.GetGameObject().Components();
    GameObject* const copy = Instantiate(i_Original.GetGameObject(), io_Scene, i_Placement);
    if (copy == nullptr)
        return nullptr;
    // The copy's components are in the original's order.
    const std::vector<Component*> copies = copy->Components();
    for (std::size_t i = 0; i < originals.size() && i < copies.size(); ++i)
        if (originals[i] == &i_Original)
            return static_cast<T*>(copies[i]);
    return nullptr;
}

} // namespace Lumo::Engine
