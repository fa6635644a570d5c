#pragma once
// Physics layers are the GameObject layer numbers 0..31; a mask holds one bit per layer. Ray casts,
// overlap tests and the layer collision matrix take masks, built from layer numbers or from the
// game's layer enumeration: Layers::MaskOf(eLayers::Ground, eLayers::Target).

#include <cstdint>

namespace Lumo::Engine
{

using LayerMask = std::uint32_t;

namespace Layers
{
inline constexpr int Count = 32;
inline constexpr LayerMask All = 0xFFFFFFFFu;
inline constexpr LayerMask None = 0u;

// The bit of one layer; a number outside 0..31 has none.
constexpr LayerMask Bit(int i_Layer)
{
    return i_Layer >= 0 && i_Layer < Count ? LayerMask{1} << i_Layer : None;
}

template <typename... Layer> constexpr LayerMask MaskOf(Layer... i_Layers)
{
    return (None | ... | Bit(static_cast<int>(i_Layers)));
}

constexpr bool Contains(LayerMask i_Mask, int i_Layer)
{
    return (i_Mask & Bit(i_Layer)) != 0;
}
} // namespace Layers

} // namespace Lumo::Engine
