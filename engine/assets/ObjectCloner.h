#pragma once
// The copying behind Instantiate and nested template instances: first the structure (objects,
// flags, poses, components, in the original's order), recording original -> copy for every
// object and component, then the fields, with references into the copied trees remapped.

#include "engine/assets/FieldSnapshot.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

#include <span>
#include <string>
#include <vector>

namespace Lumo::Engine
{

class ObjectCloner
{
public:
    // Copies every tree under i_Parent (or as roots) in i_Scene. Each copied root is left
    // inactive whatever its original's flag; everything below has its original's flags. The
    // remap gets every original object and component with its copy. When the trees cannot be
    // copied (a component of an unregistered type) nothing is created, the answer is empty and
    // o_Problem says why.
    static std::vector<GameObject*> CopyInactive(std::span<GameObject* const> i_Originals, Scene& io_Scene,
                                                 Transform* i_Parent, ObjectRemap& o_Remap,
                                                 std::string& o_Problem);
};

} // namespace Lumo::Engine
