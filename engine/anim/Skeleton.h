#pragma once
// The bones of one character, bound to its transforms: the avatar's bones found by path below the
// animator's object, plus any other bone a clip names. A path ("Hips/Spine") is followed from the
// animator's object, or else from the first object below it named like the path's first step, so
// the skin instance between the animator and the rig may have any name.
// Each bone remembers its bind pose, the local pose it had when first bound, which is what an
// animated bone returns to where no clip of the moment moves it. Rebinding after a skin swap finds
// the new transforms; a transform that was bound before keeps the bind pose it had then.

#include "engine/anim/Avatar.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace Lumo::Engine
{

class Skeleton
{
public:
    struct Bone
    {
        std::string Name;
        Ref<Transform> Node;
        glm::vec3 BindPosition{0.0f};
        glm::quat BindRotation{1.0f, 0.0f, 0.0f, 0.0f};
    };

    // Binds the avatar's bones below the root; appends the names of bones whose path was not found.
    void Bind(Transform& i_Root, const Avatar* i_Avatar, std::vector<std::string>& o_Missing);
    // Index of a bone by avatar name, else by path (the bone is added then); -1 when there is no
    // such transform.
    int Resolve(std::string_view i_Name);
    int IndexOf(std::string_view i_Name) const;

    std::size_t Count() const { return m_Bones.size(); }
    const Bone& At(std::size_t i_Index) const { return m_Bones[i_Index]; }
    Transform* Root() const { return m_Root.Get(); }

private:
    int Add(std::string i_Name, Transform& i_Node);

    Ref<Transform> m_Root;
    std::vector<Bone> m_Bones;
    std::vector<Bone> m_Previous; // the bones of the binding before, for their bind poses
};

} // namespace Lumo::Engine
