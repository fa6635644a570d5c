/*
 * Copies are built inactive by ObjectCloner, then placed, then switched on in one call, so waking
 * components already see their final pose. A failure before that is logged and answered with an
 * empty list or null.
 */
#include "engine/assets/Instantiate.h"

#include "engine/assets/ObjectCloner.h"
#include "engine/core/Log.h"

namespace Lumo::Engine
{

std::vector<GameObject*> InstantiateTogether(std::span<GameObject* const> i_Originals, Scene& io_Scene,
                                             const Placement& i_Placement)
{
    // Checked before anything is copied, so a refusal leaves the scene untouched.
    if (i_Placement.Parent != nullptr && &i_Placement.Parent->GetScene() != &io_Scene)
    {
        Log::Error("Cannot instantiate under '{}': the parent is in another scene.",
                   i_Placement.Parent->GetGameObject().Name());
        return {};
    }
    ObjectRemap remap;
    std::string problem;
    std::vector<GameObject*> copies =
        ObjectCloner::CopyInactive(i_Originals, io_Scene, i_Placement.Parent, remap, problem);
    if (!problem.empty())
    {
        Log::Error("Cannot instantiate: {}.", problem);
        return {};
    }

    std::vector<GameObject*> waking;
    for (std::size_t i = 0; i < copies.size(); ++i)
    {
        Transform& transform = copies[i]->GetTransform();
        // When one of the two is missing, the copy keeps its own value for it.
        if (i_Placement.Position && i_Placement.Rotation)
            transform.SetPositionAndRotation(*i_Placement.Position, *i_Placement.Rotation);
        else if (i_Placement.Position)
            transform.SetPosition(*i_Placement.Position);
        else if (i_Placement.Rotation)
            transform.SetRotation(*i_Placement.Rotation);
        // Copies and originals pair up by index. The copy of an original that is itself inactive
        // is left out of the batch and stays inactive.
        if (i_Originals[i]->ActiveSelf())
            waking.push_back(copies[i]);
    }
    io_Scene.SetActiveTogether(waking, true);
    return copies;
}

GameObject* Instantiate(const Template& i_Template, Scene& io_Scene, const Placement& i_Placement)
{
    const std::vector<GameObject*> roots = i_Template.Roots();
    if (!i_Template.IsLoaded() || roots.empty())
    {
        Log::Error("Cannot instantiate the template '{}': it is not loaded.", i_Template.Path());
        return nullptr;
    }
    const std::vector<GameObject*> copies = InstantiateTogether(roots, io_Scene, i_Placement);
    // With several roots, the others are created and placed too; the first stands for them in the
    // answer.
    return copies.empty() ? nullptr : copies.front();
}

} // namespace Lumo::Engine
