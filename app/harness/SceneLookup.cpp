/*
 * Searches a scene's transform tree recursively from its roots, either for one name at any depth
 * or for a slash-separated path anchored at a root. The text itself picks the search, and both
 * skip destroyed objects together with everything below them.
 */
#include "app/harness/SceneLookup.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"

#include <span>

namespace Lumo::App::Sim
{

namespace
{
Engine::GameObject* FindByName(std::span<Engine::Transform* const> i_Nodes, const std::string_view i_Name)
{
    for (Engine::Transform* const node : i_Nodes)
    {
        if (node->GetGameObject().IsDestroyed())
            continue;
        if (node->GetGameObject().Name() == i_Name)
            return &node->GetGameObject();
        if (Engine::GameObject* const found = FindByName(node->Children(), i_Name))
            return found;
    }
    return nullptr;
}

// Follows the path's names down from the nodes; the first branch that matches all of them wins.
Engine::GameObject* FindByPath(std::span<Engine::Transform* const> i_Nodes, const std::string_view i_Path)
{
    // For "Canvas/Menu/Play" the name is "Canvas" and "Menu/Play" goes down to the children.
    // Without a slash, substr takes the whole text and this is the last step.
    const std::size_t slash = i_Path.find('/');
    const std::string_view name = i_Path.substr(0, slash);
    for (Engine::Transform* const node : i_Nodes)
    {
        if (node->GetGameObject().IsDestroyed() || node->GetGameObject().Name() != name)
            continue;
        if (slash == std::string_view::npos)
            return &node->GetGameObject();
        // A failed branch does not end the search: a later sibling of the same name is tried too.
        if (Engine::GameObject* const found = FindByPath(node->Children(), i_Path.substr(slash + 1)))
            return found;
    }
    return nullptr;
}
} // namespace

Engine::GameObject* FindIncludingInactive(const Engine::Scene& i_Scene, const std::string_view i_NameOrPath)
{
    // An object whose own name contains a slash cannot be found, since the slash always selects
    // the path search.
    if (i_NameOrPath.find('/') != std::string_view::npos)
        return FindByPath(i_Scene.Roots(), i_NameOrPath);
    return FindByName(i_Scene.Roots(), i_NameOrPath);
}

} // namespace Lumo::App::Sim
