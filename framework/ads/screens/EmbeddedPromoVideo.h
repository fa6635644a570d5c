#pragma once
// The promo clip carried inside the game (assets/video/Promo.mp4 as Base64 text, compiled in at
// build time), in parts that joined in order give the whole text.

#include <span>
#include <string_view>

namespace OrvaneSDKSlim
{

std::span<const std::string_view> EmbeddedPromoVideoBase64();

} // namespace OrvaneSDKSlim
