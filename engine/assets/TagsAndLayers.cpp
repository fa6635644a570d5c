/*
 * Looks up tags and layers by name in two lists and checks those lists when they are filled in. A
 * layer's position is its number and its mask bit, so reordering the list changes both. Lookups
 * are linear and match the exact text.
 */
#include "engine/assets/TagsAndLayers.h"

#include <algorithm>
#include <fmt/format.h>

namespace Lumo::Engine
{

namespace
{
// The first name that appears twice, or null.
const std::string* FirstRepeated(const std::vector<std::string>& i_Names)
{
    // Each name is compared only with those after it, so the last one searches an empty range.
    for (std::size_t i = 0; i < i_Names.size(); ++i)
        if (std::find(i_Names.begin() + static_cast<std::ptrdiff_t>(i) + 1, i_Names.end(), i_Names[i]) !=
            i_Names.end())
            return &i_Names[i];
    return nullptr;
}
} // namespace

bool TagsAndLayers::HasTag(std::string_view i_Tag) const
{
    return std::find(Tags.begin(), Tags.end(), i_Tag) != Tags.end();
}

std::optional<int> TagsAndLayers::LayerIndex(std::string_view i_Layer) const
{
    const auto found = std::find(Layers.begin(), Layers.end(), i_Layer);
    if (found == Layers.end())
        return std::nullopt;
    return static_cast<int>(found - Layers.begin());
}

std::string_view TagsAndLayers::LayerName(int i_Layer) const
{
    // The negative test comes first, as the cast would turn -1 into a huge index.
    if (i_Layer < 0 || static_cast<std::size_t>(i_Layer) >= Layers.size())
        return {};
    return Layers[static_cast<std::size_t>(i_Layer)];
}

std::optional<std::uint32_t> TagsAndLayers::LayerMask(std::span<const std::string_view> i_Layers) const
{
    // No names give a mask of 0, which differs from the empty answer for an unknown name.
    std::uint32_t mask = 0;
    for (const std::string_view layer : i_Layers)
    {
        const std::optional<int> index = LayerIndex(layer);
        if (!index)
            return std::nullopt;
        // Layers 0 and 3 give 1 | 8 = 9. The shift needs an index below 32, the limit Reflect
        // checks against; naming a layer twice changes nothing.
        mask |= 1u << static_cast<unsigned>(*index);
    }
    return mask;
}

void TagsAndLayers::Reflect(Reflector& io_Reflector)
{
    io_Reflector.Field("Tags", Tags);
    io_Reflector.Field("Layers", Layers);
    // Dumping or taking a copy's values stops here; the checks below concern only values just
    // written.
    if (!io_Reflector.Writes())
        return;
    if (!HasTag(DefaultTag))
        io_Reflector.Fail(fmt::format("expected the tag '{}' in Tags (the tag of new objects)", DefaultTag));
    if (Layers.empty() || Layers.size() > MaximumLayers)
        io_Reflector.Fail(fmt::format("expected 1 to {} layers, not {}", MaximumLayers, Layers.size()));
    if (const std::string* const repeated = FirstRepeated(Tags))
        io_Reflector.Fail(fmt::format("expected each tag once, but '{}' is there twice", *repeated));
    if (const std::string* const repeated = FirstRepeated(Layers))
        io_Reflector.Fail(fmt::format("expected each layer once, but '{}' is there twice", *repeated));
}

} // namespace Lumo::Engine
