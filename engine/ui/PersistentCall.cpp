/*
 * Resolves a binding stored as text into a call on a component. Check looks at the operation name
 * and argument alone, and Reflect runs it once the fields are filled. Invoke looks everything up
 * again at each call, because the target may have gone since loading.
 */
#include "engine/ui/PersistentCall.h"

#include "engine/assets/Reflector.h"
#include "engine/core/Log.h"
#include "engine/ui/OperationRegistry.h"

namespace Lumo::Engine
{

PersistentCall::PersistentCall(Ref<GameObject> i_Target, std::string i_Operation, std::string i_Argument)
    : m_Target(std::move(i_Target)), m_Operation(std::move(i_Operation)), m_Argument(std::move(i_Argument))
{
}

std::string PersistentCall::Check() const
{
    const Operation* operation = OperationRegistry::Find(m_Operation);
    if (operation == nullptr)
        return fmt::format("unknown operation '{}' (expected a registered \"Type.Operation\")", m_Operation);
    if (!OperationRegistry::ParseArgument(operation->Parameter, m_Argument))
    {
        // Indexed by the parameter's enum value, so the order must follow OperationParameter:
        // None, Bool, Int, Float, String.
        static constexpr const char* Expected[] = {"no argument", "true or false", "a whole number",
                                                   "a number", "a text"};
        return fmt::format("operation '{}' expects {} as m_Argument, not \"{}\"", m_Operation,
                           Expected[static_cast<int>(operation->Parameter)], m_Argument);
    }
    return {};
}

void PersistentCall::Invoke() const
{
    const Operation* operation = OperationRegistry::Find(m_Operation);
    if (operation == nullptr)
    {
        Log::Error("interface: cannot call unknown operation '{}'", m_Operation);
        return;
    }
    GameObject* target = m_Target.Get();
    if (target == nullptr)
    {
        Log::Error("interface: the target of '{}' is missing or has been destroyed", m_Operation);
        return;
    }
    // Find returns a component of the registered class or null. Call casts to that class without
    // checking, so it must only get what this operation's own Find returned.
    Component* component = operation->Find(*target);
    if (component == nullptr)
    {
        Log::Error("interface: '{}' has no component for '{}'", target->Name(), m_Operation);
        return;
    }
    const std::optional<OperationArgument> argument =
        OperationRegistry::ParseArgument(operation->Parameter, m_Argument);
    if (!argument)
    {
        Log::Error("interface: {}", Check());
        return;
    }
    operation->Call(*component, *argument);
}

void PersistentCall::Reflect(Reflector& io_Reflector)
{
    io_Reflector.Field("m_Target", m_Target);
    io_Reflector.Field("m_Operation", m_Operation);
    io_Reflector.Field("m_Argument", m_Argument);
    // The check is needed only when the reflector fills the members. It must follow all the
    // fields, because the argument is judged by the named operation's parameter type.
    if (!io_Reflector.Writes())
        return;
    if (const std::string problem = Check(); !problem.empty())
        io_Reflector.Fail(problem);
}

} // namespace Lumo::Engine
