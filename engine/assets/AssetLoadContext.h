#pragma once
// What a loader of one kind of asset gets: the asset's path, its file, a way to report problems
// (any reported problem fails the load as a whole) and, for JSON-based kinds, a way to read the
// file into a reflected record.

#include "engine/assets/AssetProblem.h"
#include "engine/assets/FunctionRef.h"
#include "engine/assets/Reflector.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Lumo::Engine
{

class AssetDatabase;

class AssetLoadContext
{
public:
    AssetLoadContext(AssetDatabase& io_Database, std::string i_AssetPath);

    AssetDatabase& Database() const { return *m_Database; }
    // Relative to the assets folder, with forward slashes: "meshes/Barrel.obj".
    const std::string& AssetPath() const { return m_AssetPath; }
    std::filesystem::path FilePath() const;

    // The whole file; nothing (with the problem reported) when it cannot be read.
    std::optional<std::string> ReadText();
    // Reads the file as JSON into the record's fields over their current values.
    template <typename T> bool ReadRecord(T& io_Record)
    {
        return ReadJson([&io_Record](Reflector& io_Reflector) { ReflectValue(io_Reflector, io_Record); });
    }
    bool ReadJson(FunctionRef<void(Reflector&)> i_Visit);

    void Fail(std::string_view i_JsonPath, std::string_view i_Message);
    bool Failed() const { return !m_Problems.empty(); }
    const std::vector<AssetProblem>& Problems() const { return m_Problems; }
    // For loads nested in this one (a field naming another asset): their problems stay theirs.
    void Adopt(const std::vector<AssetProblem>& i_Problems);

private:
    AssetDatabase* m_Database;
    std::string m_AssetPath;
    std::vector<AssetProblem> m_Problems;
};

} // namespace Lumo::Engine
