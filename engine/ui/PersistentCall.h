#pragma once
// One binding of an interface event to a named operation of a component, written in scene data:
//
//   { "m_Target": "Managers/GameManager", "m_Operation": "GameManager.ResetGame" }
//   { "m_Target": "#menus", "m_Operation": "MenuManagerBase.OpenMenuScreen", "m_Argument": "Screen_Shop" }
//
// Loading checks the operation name and the argument against the OperationRegistry, so a typo
// fails the load with the field's path instead of a dead button. A call whose target has gone, or
// lacks the component, logs an error and does nothing.

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

#include <string>

namespace Lumo::Engine
{

class Reflector;

class PersistentCall
{
public:
    PersistentCall() = default;
    PersistentCall(Ref<GameObject> i_Target, std::string i_Operation, std::string i_Argument = {});

    const Ref<GameObject>& Target() const { return m_Target; }
    const std::string& OperationName() const { return m_Operation; }
    const std::string& Argument() const { return m_Argument; }

    // What is wrong with the binding itself (unknown operation, unfit argument); empty when sound.
    std::string Check() const;
    void Invoke() const;

    void Reflect(Reflector& io_Reflector);

private:
    Ref<GameObject> m_Target;
    std::string m_Operation;
    std::string m_Argument;
};

} // namespace Lumo::Engine
