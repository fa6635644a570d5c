#pragma once
// The clips an animator controller can name while it is compiled. The asset loader of controllers
// fills one with the clips a controller names (by asset path); code and tests fill their own.

#include "engine/anim/AnimationClip.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace Lumo::Engine
{

class ClipLibrary
{
public:
    // Adds or replaces a clip under a name.
    void Add(std::string i_Name, std::shared_ptr<const AnimationClip> i_Clip);
    // The clip of that name, or null.
    std::shared_ptr<const AnimationClip> Find(std::string_view i_Name) const;
    std::size_t Count() const { return m_Clips.size(); }

private:
    std::map<std::string, std::shared_ptr<const AnimationClip>, std::less<>> m_Clips;
};

} // namespace Lumo::Engine
