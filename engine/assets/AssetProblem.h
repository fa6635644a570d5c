#pragma once
// One problem met while loading assets: the file, the JSON path inside it ("$.children[2].
// components[0].fields.m_Health") and what was expected. Loads collect these instead of stopping
// at the first, so `lumo validate` can list every problem of a file.

#include "engine/core/TextEscape.h"

#include <string>

namespace Lumo::Engine
{

struct AssetProblem
{
    std::string File;     // relative to the assets folder
    std::string JsonPath; // "$" for the whole file
    std::string Message;

    // "templates/Enemy.json: $.components[0].fields.m_Health: expected a whole number, not "3"", with
    // bytes that are not UTF-8 (quoted from the file) shown as \xNN.
    std::string ToString() const { return EscapeInvalidUtf8(File + ": " + JsonPath + ": " + Message); }
    friend bool operator==(const AssetProblem&, const AssetProblem&) = default;
};

} // namespace Lumo::Engine
