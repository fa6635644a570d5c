#pragma once
// Makes text from files safe to print in a message: bytes that are not valid UTF-8 (a binary file,
// a file in another encoding) are shown as \xNN instead of reaching the terminal raw. Problem
// reports (AssetProblem) pass every text through it.

#include <string>
#include <string_view>

namespace Lumo::Engine
{

// Valid UTF-8 is kept as it is; each byte of an invalid sequence becomes "\xNN" (upper-case hex).
std::string EscapeInvalidUtf8(std::string_view i_Text);

} // namespace Lumo::Engine
