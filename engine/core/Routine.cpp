/*
 * Frees a coroutine frame along with the Routine that still holds it, or hands the frame to the
 * parent awaiting it.
 */
#include "engine/core/Routine.h"

namespace Lumo::Engine
{

Routine& Routine::operator=(Routine&& i_Other) noexcept
{
    if (this != &i_Other)
    {
        if (m_Handle)
            m_Handle.destroy();
        m_Handle = std::exchange(i_Other.m_Handle, {});
    }
    return *this;
}

Routine::~Routine()
{
    if (m_Handle)
        m_Handle.destroy();
}

void Routine::await_suspend(Handle i_Parent) noexcept
{
    Routine::promise_type& promise = i_Parent.promise();
    promise.Wait = RoutineWait::Child;
    // Release empties this Routine, so its destructor leaves the child alone.
    promise.Child = Release();
}

} // namespace Lumo::Engine
