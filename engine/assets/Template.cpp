/*
 * Holds the prototype roots by reference without owning them, so each use must allow for roots
 * that have since gone.
 */
#include "engine/assets/Template.h"

namespace Lumo::Engine
{

std::vector<GameObject*> Template::Roots() const
{
    std::vector<GameObject*> roots;
    roots.reserve(m_Roots.size());
    // Dead roots are dropped, so the result can be shorter than m_Roots.
    for (const Ref<GameObject>& root : m_Roots)
        if (GameObject* const live = root.Get())
            roots.push_back(live);
    return roots;
}

void Template::Complete(std::vector<Ref<GameObject>> i_Roots, bool i_IsScene)
{
    m_Roots = std::move(i_Roots);
    m_Scene = i_IsScene;
    m_Loaded = true;
}

} // namespace Lumo::Engine
