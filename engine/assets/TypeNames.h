#pragma once
// Readable type names for messages: the registered component name, else the C++ name.

#include <string>
#include <typeindex>

namespace Lumo::Engine
{

std::string TypeNameOf(std::type_index i_Type);

} // namespace Lumo::Engine
