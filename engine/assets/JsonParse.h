#pragma once
// Parsing asset text as JSON with problems that say where: line and column of a syntax error,
// the JSON path of a key that appears twice in one object (which JSON libraries silently resolve by
// keeping one of them) and of a string too long to be meant.

#include "engine/assets/AssetProblem.h"

#include <cstddef>
#include <nlohmann/json_fwd.hpp>
#include <string_view>
#include <vector>

namespace Lumo::Engine
{

// The longest string or key a document may hold (names, paths, texts): far above any designer's
// text, far below what would cost memory when a template is copied many times.
inline constexpr std::size_t MaximumStringBytes = 64 * 1024;

// False (with the problems added) when the text is not one well-formed JSON document, repeats a key
// in an object or holds a string or key longer than MaximumStringBytes.
bool ParseJson(std::string_view i_Text, std::string_view i_File, nlohmann::json& o_Value,
               std::vector<AssetProblem>& io_Problems);

} // namespace Lumo::Engine
