#include "engine/anim/Skeleton.h"

#include <algorithm>

namespace Lumo::Engine
{

namespace
{

// Objects waiting for their deferred destruction are skipped with everything below them, so a
// rebind in the frame of a skin swap finds the new skin's bones and not the outgoing ones.
Transform* FindDescendant(const Transform& i_Parent, std::string_view i_Name)
{
    for (Transform* child : i_Parent.Children())
    {
        if (child->GetGameObject().IsDestroyed())
            continue;
        if (child->GetGameObject().Name() == i_Name)
            return child;
        if (Transform* found = FindDescendant(*child, i_Name))
            return found;
    }
    return nullptr;
}

// A path below the root; when it does not start at the root, it starts at the first descendant
// named like its first step, so that whatever sits between the animator and the rig (a skin
// instance of any name) does not matter.
Transform* FindPath(const Transform& i_Root, std::string_view i_Path)
{
    if (Transform* direct = i_Root.Find(i_Path))
        return direct;
    const std::size_t slash = i_Path.find('/');
    Transform* start = FindDescendant(i_Root, i_Path.substr(0, slash));
    if (start == nullptr || slash == std::string_view::npos)
        return start;
    return start->Find(i_Path.substr(slash + 1));
}

} // namespace

void Skeleton::Bind(Transform& i_Root, const Avatar* i_Avatar, std::vector<std::string>& o_Missing)
{
    m_Previous = std::move(m_Bones);
    m_Bones.clear();
    m_Root = &i_Root;
    if (i_Avatar == nullptr)
        return;
    for (const AvatarBone& bone : i_Avatar->Bones)
    {
        if (Transform* node = FindPath(i_Root, bone.Path))
            Add(bone.Name, *node);
        else
            o_Missing.push_back(bone.Name);
    }
}

int Skeleton::Resolve(std::string_view i_Name)
{
    if (const int known = IndexOf(i_Name); known >= 0)
        return known;
    Transform* root = m_Root.Get();
    if (root == nullptr || i_Name.empty())
        return -1;
    Transform* node = FindPath(*root, i_Name);
    return node == nullptr ? -1 : Add(std::string(i_Name), *node);
}

int Skeleton::IndexOf(std::string_view i_Name) const
{
    const auto found = std::find_if(m_Bones.begin(), m_Bones.end(),
                                    [i_Name](const Bone& i_Bone) { return i_Bone.Name == i_Name; });
    return found == m_Bones.end() ? -1 : static_cast<int>(found - m_Bones.begin());
}

int Skeleton::Add(std::string i_Name, Transform& i_Node)
{
    Bone bone{std::move(i_Name), Ref<Transform>(i_Node), i_Node.LocalPosition(), i_Node.LocalRotation()};
    const auto before = std::find_if(m_Previous.begin(), m_Previous.end(),
                                     [&i_Node](const Bone& i_Old) { return i_Old.Node == &i_Node; });
    if (before != m_Previous.end())
    {
        bone.BindPosition = before->BindPosition;
        bone.BindRotation = before->BindRotation;
    }
    m_Bones.push_back(std::move(bone));
    return static_cast<int>(m_Bones.size()) - 1;
}

} // namespace Lumo::Engine
