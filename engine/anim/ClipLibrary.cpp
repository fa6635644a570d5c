/*
 * Keeps shared ownership of clips by name; the map's transparent std::less<> lets Find search with
 * a string_view without building a std::string.
 */
#include "engine/anim/ClipLibrary.h"

namespace Lumo::Engine
{

void ClipLibrary::Add(std::string i_Name, std::shared_ptr<const AnimationClip> i_Clip)
{
    m_Clips[std::move(i_Name)] = std::move(i_Clip);
}

std::shared_ptr<const AnimationClip> ClipLibrary::Find(std::string_view i_Name) const
{
    const auto found = m_Clips.find(i_Name);
    return found == m_Clips.end() ? nullptr : found->second;
}

} // namespace Lumo::Engine
