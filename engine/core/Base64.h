#pragma once
// Standard Base64 (RFC 4648: A-Z a-z 0-9 + /, '=' padding), as promo videos are shipped and
// downloaded in text form. Line breaks and spaces between groups are skipped; any other character,
// a wrong padding or a length that is not whole groups is refused with its position.

#include <optional>
#include <string>
#include <string_view>

namespace Lumo::Engine::Base64
{

std::string Encode(std::string_view i_Bytes);
// The bytes, or nothing with o_Problem ("character 12 ('%') is not Base64").
std::optional<std::string> Decode(std::string_view i_Text, std::string& o_Problem);

} // namespace Lumo::Engine::Base64
