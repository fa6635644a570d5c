#include "app/tool/ToolRun.h"

#include "app/tool/BridgeBuilder.h"
#include "app/tool/TemplateFile.h"

#include <array>
#include <filesystem>
#include <fmt/format.h>
#include <optional>

namespace Lumo::App::Tool
{

namespace
{
struct Builder
{
    std::string_view Name;
    // The rebuilt file, or nothing with the problem.
    std::optional<BuiltTemplate> (*Build)(const std::filesystem::path& i_AssetsFolder,
                                          const std::filesystem::path& i_File, std::string& o_Problem);
};

std::optional<BuiltTemplate> buildBridgeFile(const std::filesystem::path& i_AssetsFolder,
                                             const std::filesystem::path& i_File, std::string& o_Problem)
{
    std::optional<BuiltTemplate> built = BuildBridges(i_AssetsFolder, i_File, o_Problem);
    if (!built)
        return std::nullopt;
    if (built->Bridges == 0)
    {
        o_Problem = fmt::format("'{}' defines no Bridge to build.", i_File.string());
        return std::nullopt;
    }
    return built;
}

constexpr std::array s_Builders = {Builder{"bridge", buildBridgeFile}};

const Builder* findBuilder(const std::string_view i_Name)
{
    for (const Builder& builder : s_Builders)
        if (builder.Name == i_Name)
            return &builder;
    return nullptr;
}

ToolRunResult badCommandLine(std::string i_Problem)
{
    ToolRunResult result;
    result.Code = ExitCode::BadCommandLine;
    result.Problems.push_back(std::move(i_Problem));
    return result;
}
} // namespace

std::string BuilderNames()
{
    std::string names;
    for (const Builder& builder : s_Builders)
        names += (names.empty() ? "" : ", ") + std::string(builder.Name);
    return names;
}

ToolRunResult RunTool(const std::span<const std::string_view> i_Arguments)
{
    if (i_Arguments.empty())
        return badCommandLine(fmt::format("name a builder ({}) and the files.", BuilderNames()));
    const Builder* const builder = findBuilder(i_Arguments.front());
    if (builder == nullptr)
        return badCommandLine(fmt::format("there is no builder named '{}' (builders: {}).",
                                          i_Arguments.front(), BuilderNames()));
    std::optional<std::filesystem::path> assets;
    std::vector<std::filesystem::path> files;
    for (std::size_t i = 1; i < i_Arguments.size(); ++i)
    {
        const std::string_view argument = i_Arguments[i];
        if (argument == "--assets" || argument.starts_with("--assets="))
        {
            std::string_view value = argument == "--assets" ? std::string_view{} : argument.substr(9);
            if (argument == "--assets" && i + 1 < i_Arguments.size())
                value = i_Arguments[++i];
            if (value.empty())
                return badCommandLine("--assets needs a folder.");
            if (assets)
                return badCommandLine("--assets is given twice.");
            assets = std::filesystem::path(value);
        }
        else if (argument.starts_with("--"))
            return badCommandLine(fmt::format("'{}' is not an option of tool.", argument));
        else
            files.emplace_back(argument);
    }
    if (files.empty())
        return badCommandLine(fmt::format("the {} builder needs at least one template file.", builder->Name));
    const std::filesystem::path folder = assets.value_or("assets");
    std::error_code error;
    if (!std::filesystem::is_directory(folder, error))
        return badCommandLine(fmt::format("there is no assets folder at '{}'.", folder.string()));

    ToolRunResult result;
    for (const std::filesystem::path& file : files)
    {
        std::string problem;
        const std::optional<BuiltTemplate> built = builder->Build(folder, file, problem);
        if (built && built->Unchanged)
            result.Lines.push_back(fmt::format("{}: unchanged.", file.string()));
        else if (built && ReplaceFile(file, built->Text, problem))
            result.Lines.push_back(fmt::format("{}: rebuilt.", file.string()));
        else
        {
            result.Problems.push_back(std::move(problem));
            result.Code = ExitCode::JobFailed;
        }
    }
    return result;
}

} // namespace Lumo::App::Tool
