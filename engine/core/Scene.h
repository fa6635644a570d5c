#pragma once
// Owns every GameObject of the running game and drives their components: activation (awake and
// enable in execution order), the start, per-frame, late and physics-step passes, deferred and
// immediate destruction, the routines, and the look-ups "in the scene".
//
// Objects waiting for deferred destruction keep running until the end of the frame (their
// references stay valid until then) but look-ups no longer find them.

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/RoutineScheduler.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Lumo::Engine
{

class Scene
{
public:
    Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;
    // Destroys every object, running their disable and destroy hooks.
    ~Scene();

    // A new active object, as a root or as a child (local pose at the parent's origin).
    GameObject& CreateGameObject(std::string i_Name, Transform* i_Parent = nullptr);

    // Removes the object (with its children) or the component at the end of the current frame.
    void Destroy(GameObject& i_Object);
    void Destroy(Component& i_Component);
    // Removes it now. Never call this on the object whose hook is running.
    void DestroyImmediate(GameObject& i_Object);
    void DestroyImmediate(Component& i_Component);
    // Marks the object's root to survive ClearForLoad.
    void KeepAcrossLoads(GameObject& i_Object);
    // Destroys now every root not kept across loads (the scene change between levels).
    void ClearForLoad();

    // Sets the active flag of several objects, then awakes and enables everything that became
    // active as one batch in execution order (how objects loaded together come alive).
    void SetActiveTogether(std::span<GameObject* const> i_Objects, bool i_Active);

    const std::vector<Transform*>& Roots() const { return m_Roots; }
    std::size_t ObjectCount() const { return m_Objects.size(); }

    // An active object by name, or by a path from a root ("Level/Enemies/Enemy 1").
    GameObject* Find(std::string_view i_NameOrPath) const;
    GameObject* FindWithTag(std::string_view i_Tag) const;
    std::vector<GameObject*> FindGameObjectsWithTag(std::string_view i_Tag) const;

    template <typename T> T* FindObjectOfType(bool i_IncludeInactive = false) const
    {
        for (const Transform* root : m_Roots)
            if (T* found = Live(root->GetGameObject().GetComponentInChildren<T>(i_IncludeInactive)))
                return found;
        return nullptr;
    }
    // For per-frame code: the held object while FindObjectOfType could still find it (on an active
    // object not being destroyed), else found again and held. A scene-wide search costs far more
    // than most frames' work on what it finds.
    template <typename T> T* FindHeld(Ref<T>& io_Held) const
    {
        if (T* const held = io_Held.Get(); held != nullptr && held->GetGameObject().ActiveInHierarchy() &&
                                           !held->GetGameObject().IsDestroyed())
            return held;
        io_Held = FindObjectOfType<T>();
        return io_Held.Get();
    }
    template <typename T> std::vector<T*> FindObjectsOfType(bool i_IncludeInactive = false) const
    {
        std::vector<T*> found;
        for (const Transform* root : m_Roots)
            for (T* component : root->GetGameObject().GetComponentsInChildren<T>(i_IncludeInactive))
                if (Live(component) != nullptr)
                    found.push_back(component);
        return found;
    }

    RoutineScheduler& Routines() { return m_Routines; }

    // Frame-loop passes (the Engine calls these).
    void RunStarts();
    void RunFixedUpdates();
    void RunUpdates();
    void RunLateUpdates();
    void FlushDestroyed();

private:
    friend class GameObject;
    friend class Component;
    friend class Transform;

    struct Behaviour
    {
        Component* Target = nullptr;
        ObjectHandle Handle;
        int Order = 0;
        std::uint64_t Sequence = 0;
    };

    // Objects being destroyed are invisible to look-ups.
    template <typename T> static T* Live(T* i_Component)
    {
        return i_Component != nullptr && !i_Component->GetGameObject().IsDestroyed() ? i_Component : nullptr;
    }

    void Register(Component& i_Component);
    // Brings the cached hierarchy activation of these subtrees up to date and runs the enable
    // and disable hooks that follow from it.
    void RefreshActivation(std::span<GameObject* const> i_Subtrees);
    void Enable(Component& i_Component);
    void Disable(Component& i_Component);
    void DestroyObjectNow(GameObject& i_Object);
    void DestroyComponentNow(Component& i_Component);
    template <typename Hook> void RunPass(Hook i_Hook);
    void SortBehaviours();

    std::vector<std::unique_ptr<GameObject>> m_Objects;
    std::vector<Transform*> m_Roots;
    std::vector<Behaviour> m_Behaviours;
    bool m_BehavioursDirty = false;
    std::uint64_t m_NextSequence = 1;
    std::vector<ObjectHandle> m_PendingDestroy;
    RoutineScheduler m_Routines;
};

} // namespace Lumo::Engine
