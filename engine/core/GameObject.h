#pragma once
// A thing in the scene: a name, a tag, a layer, an active flag, a Transform and an ordered list of
// components. Objects are created and owned by their Scene; game code holds Ref<GameObject>.
// Active in the hierarchy = its own flag and the flag of every ancestor.

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace Lumo::Engine
{

class Scene;

class GameObject final : public Object
{
public:
    ~GameObject() override;

    const std::string& Name() const { return m_Name; }
    void SetName(std::string i_Name) { m_Name = std::move(i_Name); }
    const std::string& Tag() const { return m_Tag; }
    void SetTag(std::string i_Tag) { m_Tag = std::move(i_Tag); }
    bool CompareTag(std::string_view i_Tag) const { return m_Tag == i_Tag; }
    // 0..31, the bit physics layer masks test.
    int Layer() const { return m_Layer; }
    void SetLayer(int i_Layer);

    bool ActiveSelf() const { return m_ActiveSelf; }
    bool ActiveInHierarchy() const { return m_ActiveInHierarchy; }
    void SetActive(bool i_Active);

    Transform& GetTransform() const { return *m_Transform; }
    Scene& GetScene() const { return *m_Scene; }

    // Adds a component. On an object active in the hierarchy it is awoken (and enabled) before
    // this returns; otherwise that waits until the object becomes active.
    template <typename T, typename... Args> T& AddComponent(Args&&... i_Args)
    {
        static_assert(std::is_base_of_v<Component, T>);
        static_assert(!std::is_same_v<T, Transform>, "every GameObject already has its Transform");
        auto component = std::make_unique<T>(std::forward<Args>(i_Args)...);
        T& added = *component;
        Attach(std::move(component));
        return added;
    }

    // The first component of the type (including the Transform), or null.
    template <typename T> T* GetComponent() const
    {
        for (const auto& component : m_Components)
            if (auto* match = dynamic_cast<T*>(component.get()); match != nullptr && !component->m_Destroyed)
                return match;
        return nullptr;
    }
    template <typename T> std::vector<T*> GetComponents() const
    {
        std::vector<T*> found;
        AppendComponents(found);
        return found;
    }
    // This object and its descendants, depth first in child order; inactive objects only on request.
    template <typename T> T* GetComponentInChildren(bool i_IncludeInactive = false) const
    {
        T* found = nullptr;
        VisitSubtree(i_IncludeInactive,
                     [&found](const GameObject& i_Object)
                     {
                         found = i_Object.GetComponent<T>();
                         return found == nullptr;
                     });
        return found;
    }
    template <typename T> std::vector<T*> GetComponentsInChildren(bool i_IncludeInactive = false) const
    {
        std::vector<T*> found;
        VisitSubtree(i_IncludeInactive,
                     [&found](const GameObject& i_Object)
                     {
                         i_Object.AppendComponents(found);
                         return true;
                     });
        return found;
    }
    // This object, then its ancestors up to the root.
    template <typename T> T* GetComponentInParent(bool i_IncludeInactive = false) const
    {
        for (const Transform* t = m_Transform; t != nullptr; t = t->Parent())
        {
            const GameObject& object = t->GetGameObject();
            if (!i_IncludeInactive && !object.ActiveInHierarchy())
                continue;
            if (T* found = object.GetComponent<T>())
                return found;
        }
        return nullptr;
    }
    template <typename T> std::vector<T*> GetComponentsInParent(bool i_IncludeInactive = false) const
    {
        std::vector<T*> found;
        for (const Transform* t = m_Transform; t != nullptr; t = t->Parent())
            if (i_IncludeInactive || t->GetGameObject().ActiveInHierarchy())
                t->GetGameObject().AppendComponents(found);
        return found;
    }

    // Every component in order, the Transform first.
    std::vector<Component*> Components() const;
    std::size_t ComponentCount() const { return m_Components.size(); }

    // Whether Destroy was called on it (it goes away at the end of the frame).
    bool IsDestroyed() const { return m_Destroyed; }
    // Kept when the scene is cleared for the next level (only on root objects).
    bool KeepsAcrossLoads() const { return m_KeepAcrossLoads; }

private:
    friend class Scene;
    friend class Transform;
    friend class Component;
    GameObject(Scene& i_Scene, std::string i_Name);

    void Attach(std::unique_ptr<Component> i_Component);
    template <typename T> void AppendComponents(std::vector<T*>& io_Found) const
    {
        for (const auto& component : m_Components)
            if (auto* match = dynamic_cast<T*>(component.get()); match != nullptr && !component->m_Destroyed)
                io_Found.push_back(match);
    }
    // Calls i_Visit(object) depth first; a false answer ends the walk.
    template <typename Visitor> bool VisitSubtree(bool i_IncludeInactive, Visitor&& i_Visit) const
    {
        if (!i_IncludeInactive && !m_ActiveInHierarchy)
            return true;
        if (!i_Visit(*this))
            return false;
        for (const Transform* child : m_Transform->Children())
            if (!child->GetGameObject().VisitSubtree(i_IncludeInactive, i_Visit))
                return false;
        return true;
    }

    Scene* m_Scene;
    std::string m_Name;
    std::string m_Tag = "Untagged";
    int m_Layer = 0;
    bool m_ActiveSelf = true;
    bool m_ActiveInHierarchy = false;
    bool m_Destroyed = false;
    bool m_KeepAcrossLoads = false;
    std::size_t m_SceneIndex = 0; // place in the scene's object list
    Transform* m_Transform = nullptr;
    std::vector<std::unique_ptr<Component>> m_Components;
};

template <typename T> T* Component::GetComponent() const
{
    return m_GameObject->GetComponent<T>();
}
template <typename T> T* Component::GetComponentInChildren(bool i_IncludeInactive) const
{
    return m_GameObject->GetComponentInChildren<T>(i_IncludeInactive);
}
template <typename T> T* Component::GetComponentInParent(bool i_IncludeInactive) const
{
    return m_GameObject->GetComponentInParent<T>(i_IncludeInactive);
}

} // namespace Lumo::Engine
