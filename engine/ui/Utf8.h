#pragma once
// Decoding of UTF-8 text into characters. Malformed bytes (truncated or overlong sequences,
// surrogates, values beyond U+10FFFF) each become U+FFFD, so bad text shows a mark instead of
// being cut short.

#include <string_view>
#include <vector>

namespace Lumo::Engine
{

inline constexpr char32_t ReplacementCharacter = 0xFFFD;

void DecodeUtf8(std::string_view i_Text, std::vector<char32_t>& o_Characters);

} // namespace Lumo::Engine
