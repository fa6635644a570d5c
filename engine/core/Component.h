#pragma once
// Base of every behaviour attached to a GameObject. The scene calls the hooks below:
//   Awake       once, when the object is first active in the hierarchy (not before)
//   OnEnable    each time the component becomes enabled and its object active in the hierarchy
//   Start       once, in the start pass of the first frame the component is active and enabled,
//               before its first Update
//   Update / LateUpdate / FixedUpdate   per frame, late in the frame, per physics step
//   OnDisable   when it stops being active and enabled (also just before destruction)
//   OnDestroy   when it is destroyed, if it was ever awoken
// Per-frame calls are ordered by ExecutionOrder() (lower first), then by creation.

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

#include <cstdint>
#include <vector>

namespace Lumo::Engine
{

class GameObject;
class Transform;
class Scene;

class Component : public Object
{
public:
    ~Component() override;

    GameObject& GetGameObject() const { return *m_GameObject; }
    Transform& GetTransform() const;
    Scene& GetScene() const;

    bool IsEnabled() const { return m_Enabled; }
    void SetEnabled(bool i_Enabled);
    // Enabled, and its object active in the hierarchy.
    bool IsActiveAndEnabled() const;

    // Lower runs earlier. Types override this with their place in the project's order table.
    virtual int ExecutionOrder() const { return 0; }

    // Starts a routine owned by this component; it runs at once until its first wait. A component
    // that is not active and enabled cannot start routines: the call logs an error and answers an
    // empty handle.
    RoutineHandle StartRoutine(Routine i_Routine);
    void StopRoutine(RoutineHandle i_Handle);
    void StopAllRoutines();
    bool IsRoutineRunning(RoutineHandle i_Handle) const;

    // Shortcuts to the object's own look-ups, defined with GameObject (include GameObject.h to use them).
    template <typename T> T* GetComponent() const;
    template <typename T> T* GetComponentInChildren(bool i_IncludeInactive = false) const;
    template <typename T> T* GetComponentInParent(bool i_IncludeInactive = false) const;

protected:
    Component() = default;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void FixedUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

private:
    friend class GameObject;
    friend class Scene;

    GameObject* m_GameObject = nullptr;
    std::uint64_t m_Sequence = 0; // creation order, the tie-break of the execution order
    bool m_Enabled = true;
    bool m_Awoken = false;
    bool m_Started = false;
    bool m_Live = false; // between OnEnable and OnDisable
    bool m_Destroyed = false;
};

} // namespace Lumo::Engine
