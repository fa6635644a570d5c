/*
 * Reads one asset's file as text or into reflected fields, gathering problems in one list.
 * ReadJson goes through ReadText, parses, then hands the visitor a reader that shares the list.
 * Nothing here removes an entry, so one problem keeps Failed() true.
 */
#include "engine/assets/AssetLoadContext.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/JsonParse.h"
#include "engine/assets/JsonReader.h"
#include "engine/core/FileReading.h"

#include <nlohmann/json.hpp>

namespace Lumo::Engine
{

AssetLoadContext::AssetLoadContext(AssetDatabase& io_Database, std::string i_AssetPath)
    : m_Database(&io_Database), m_AssetPath(std::move(i_AssetPath))
{
}

std::filesystem::path AssetLoadContext::FilePath() const
{
    return m_Database->Root() / std::filesystem::path(m_AssetPath);
}

std::optional<std::string> AssetLoadContext::ReadText()
{
    const std::filesystem::path path = FilePath();
    std::error_code error;
    // With the error_code, a status that cannot be read counts as no file instead of throwing.
    if (!std::filesystem::is_regular_file(path, error))
    {
        Fail("$", "expected a file here, but there is none");
        return std::nullopt;
    }
    std::string problem;
    std::optional<std::string> text = ReadFileLimited(path, problem);
    if (!text)
        Fail("$", problem);
    return text;
}

bool AssetLoadContext::ReadJson(FunctionRef<void(Reflector&)> i_Visit)
{
    const std::optional<std::string> text = ReadText();
    if (!text)
        return false;
    nlohmann::json document;
    if (!ParseJson(*text, m_AssetPath, document, m_Problems))
        return false;
    // Only problems added from here on count: with 2 listed before and none added, this returns
    // true while Failed() is true as well.
    const std::size_t before = m_Problems.size();
    JsonReader reader(document, "$", m_AssetPath, m_Problems, m_Database, nullptr);
    i_Visit(reader);
    return m_Problems.size() == before;
}

void AssetLoadContext::Fail(std::string_view i_JsonPath, std::string_view i_Message)
{
    m_Problems.push_back({m_AssetPath, std::string(i_JsonPath), std::string(i_Message)});
}

void AssetLoadContext::Adopt(const std::vector<AssetProblem>& i_Problems)
{
    // Each entry keeps its own File, unlike in Fail, which stamps this asset's path.
    m_Problems.insert(m_Problems.end(), i_Problems.begin(), i_Problems.end());
}

} // namespace Lumo::Engine
