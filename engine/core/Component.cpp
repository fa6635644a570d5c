/*
 * Answers a component's queries and routine calls through its GameObject and the Scene behind it.
 * m_GameObject is null until GameObject::Attach sets it, so a component's constructor cannot use
 * these accessors.
 */
#include "engine/core/Component.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace Lumo::Engine
{

Component::~Component() = default;

Transform& Component::GetTransform() const
{
    return m_GameObject->GetTransform();
}

Scene& Component::GetScene() const
{
    return m_GameObject->GetScene();
}

bool Component::IsActiveAndEnabled() const
{
    return m_Enabled && !m_Destroyed && m_GameObject->ActiveInHierarchy();
}

void Component::SetEnabled(bool i_Enabled)
{
    // A Transform ignores the call, so its enabled flag never changes here.
    if (m_Enabled == i_Enabled || this == &GetTransform())
        return;
    m_Enabled = i_Enabled;
    // Before Awake, or on an inactive object, only the flag is stored and the scene is not told.
    if (!m_Awoken || !m_GameObject->ActiveInHierarchy())
        return;
    if (i_Enabled)
        GetScene().Enable(*this);
    else
        GetScene().Disable(*this);
}

RoutineHandle Component::StartRoutine(Routine i_Routine)
{
    if (!IsActiveAndEnabled())
    {
        Log::Error("A routine cannot start on '{}': the component is not active and enabled.",
                   m_GameObject->Name());
        return {};
    }
    // The routine is filed under this component's handle, the same key StopAllRoutines passes.
    return GetScene().Routines().Start(Handle(), std::move(i_Routine));
}

void Component::StopRoutine(RoutineHandle i_Handle)
{
    GetScene().Routines().Stop(i_Handle);
}

void Component::StopAllRoutines()
{
    GetScene().Routines().StopAll(Handle());
}

bool Component::IsRoutineRunning(RoutineHandle i_Handle) const
{
    return GetScene().Routines().IsRunning(i_Handle);
}

} // namespace Lumo::Engine
