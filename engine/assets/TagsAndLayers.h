#pragma once
// The project's table of tag and layer names (assets/project/TagsAndLayers.json). Files name tags
// and layers, never numbers; a layer's number is its place in the list (0..31), which is the bit
// physics layer masks test. The game's eTags and eLayers enumerations name entries of this table.

#include "engine/assets/Reflector.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Lumo::Engine
{

class TagsAndLayers
{
public:
    static constexpr std::string_view AssetPath = "project/TagsAndLayers.json";
    static constexpr std::string_view DefaultTag = "Untagged"; // the tag of a new object
    static constexpr std::size_t MaximumLayers = 32;

    std::vector<std::string> Tags;
    std::vector<std::string> Layers;

    bool HasTag(std::string_view i_Tag) const;
    std::optional<int> LayerIndex(std::string_view i_Layer) const;
    // The name of a layer number; empty when the table has no such layer.
    std::string_view LayerName(int i_Layer) const;
    // The mask with the bit of every named layer; nothing when a name is not in the table.
    std::optional<std::uint32_t> LayerMask(std::span<const std::string_view> i_Layers) const;

    void Reflect(Reflector& io_Reflector);
};

} // namespace Lumo::Engine
