#pragma once
// Parsing asset text as JSON with problems that say where: line and column of a syntax error,
// and the JSON path of a key that appears twice in one object (which JSON libraries silently
// resolve by keeping one of them).

#include "engine/assets/AssetProblem.h"

#include <nlohmann/json_fwd.hpp>
#include <string_view>
#include <vector>

namespace Lumo::Engine
{

// False (with the problems added) when the text is not one well-formed JSON document.
bool ParseJson(std::string_view i_Text, std::string_view i_File, nlohmann::json& o_Value,
               std::vector<AssetProblem>& io_Problems);

} // namespace Lumo::Engine
