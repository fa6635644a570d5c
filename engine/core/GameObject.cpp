/*
 * Holds the parts of a scene object that need the Scene: attaching components, switching activity
 * and changing the layer. The object owns its components, while the Scene registers them, enables
 * them and works out activity in the hierarchy.
 */
#include "engine/core/GameObject.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace Lumo::Engine
{

GameObject::GameObject(Scene& i_Scene, std::string i_Name) : m_Scene(&i_Scene), m_Name(std::move(i_Name)) {}

// Components go first, in reverse order of addition, while the object is still whole.
GameObject::~GameObject()
{
    while (!m_Components.empty())
        m_Components.pop_back();
}

void GameObject::SetLayer(int i_Layer)
{
    if (i_Layer < 0 || i_Layer > 31)
    {
        Log::Error("Layer {} of '{}' is outside 0..31; the layer stays {}.", i_Layer, m_Name, m_Layer);
        return;
    }
    if (m_Layer == i_Layer)
        return;
    m_Layer = i_Layer;
    // A new layer counts as a change of the Transform, although its position is untouched.
    ++GetTransform().m_ChangeCount;
}

void GameObject::SetActive(bool i_Active)
{
    if (m_ActiveSelf == i_Active)
        return;
    m_ActiveSelf = i_Active;
    GameObject* const self = this;
    m_Scene->RefreshActivation(std::span<GameObject* const>(&self, 1));
}

void GameObject::Attach(std::unique_ptr<Component> i_Component)
{
    Component& component = *i_Component;
    component.m_GameObject = this;
    m_Components.push_back(std::move(i_Component));
    // Registered before Awake, even on an inactive object. The reference stays valid after the
    // move, since only the owning pointer changed hands.
    m_Scene->Register(component);
    if (!m_ActiveInHierarchy || m_Destroyed)
        return;
    const ObjectHandle handle = component.Handle();
    component.m_Awoken = true;
    component.Awake();
    // Awake may destroy the component or deactivate the object, so both are checked again before
    // enabling.
    if (Object::IsAlive(handle) && m_ActiveInHierarchy)
        m_Scene->Enable(component);
}

std::vector<Component*> GameObject::Components() const
{
    std::vector<Component*> components;
    components.reserve(m_Components.size());
    // Components marked destroyed stay in the list until removed, so this can return fewer than
    // ComponentCount().
    for (const auto& component : m_Components)
        if (!component->m_Destroyed)
            components.push_back(component.get());
    return components;
}

} // namespace Lumo::Engine
