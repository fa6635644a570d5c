#pragma once
// Reading and writing reflected fields as JSON text, outside of a whole asset load: for tests,
// for `lumo` debugging and for tools that fill a live component's fields.
//
// Reads go over the current values (a missing field keeps its value) and are all or nothing: on
// any problem the record or component is left exactly as it was and the problems are answered.
// Asset references in the text load through the given database (none: they are problems).

#include "engine/assets/AssetProblem.h"
#include "engine/assets/FunctionRef.h"
#include "engine/assets/Reflector.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

#include <string>
#include <string_view>
#include <vector>

namespace Lumo::Engine
{

class AssetDatabase;

namespace JsonFields
{
// Untyped core: visits one value (a record) against the text / into text.
std::vector<AssetProblem> Read(FunctionRef<void(Reflector&)> i_Visit, std::string_view i_Text,
                               std::string_view i_File, AssetDatabase* i_Assets);
std::string Write(FunctionRef<void(Reflector&)> i_Visit);

template <typename T>
std::vector<AssetProblem> ReadRecord(T& io_Record, std::string_view i_Text,
                                     std::string_view i_File = "<text>", AssetDatabase* i_Assets = nullptr)
{
    T copy = io_Record;
    std::vector<AssetProblem> problems = Read(
        [&copy](Reflector& io_Reflector) { ReflectValue(io_Reflector, copy); }, i_Text, i_File, i_Assets);
    if (problems.empty())
        io_Record = std::move(copy);
    return problems;
}

template <typename T> std::string WriteRecord(T& i_Record)
{
    return Write([&i_Record](Reflector& io_Reflector) { ReflectValue(io_Reflector, i_Record); });
}

// A registered component's fields. References by path resolve from the component's object's root.
std::vector<AssetProblem> ReadComponent(Component& io_Component, std::string_view i_Text,
                                        std::string_view i_File = "<text>",
                                        AssetDatabase* i_Assets = nullptr);
std::string WriteComponent(Component& i_Component);

// An object tree in the template format: loading the text as a template gives the same tree.
// References inside the tree are written as paths from its root (or ids where names repeat);
// references to objects outside are written as "/" and the object's path in its scene, which
// only informs (a template cannot point outside itself).
std::string WriteObject(const GameObject& i_Root);
} // namespace JsonFields

} // namespace Lumo::Engine
