/*
 * Runs a named builder over template files in two phases. RunTool first checks the builder name,
 * the options, the file list and the assets folder, and returns at the first mistake, before any
 * file is touched. It then takes the files in the order given: the function pointer in the
 * builder's table entry makes the new text, and ReplaceFile writes it only when it differs.
 * Failures are gathered per file in the result, which the caller prints.
 */
#include "app/tool/ToolRun.h"

#include "app/cli/CommandLine.h"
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

// Narrows what BuildBridges accepts: there a file without bridges is a success, but someone who
// names a file for this builder expects a bridge in it, so a count of 0 becomes a problem.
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
    // Loops by reference because the address is returned; it points into the static table and so
    // stays valid after the call.
    for (const Builder& builder : s_Builders)
        if (builder.Name == i_Name)
            return &builder;
    return nullptr;
}

struct ToolOptions
{
    std::filesystem::path AssetsFolder = "assets";
    std::vector<std::filesystem::path> Files;
};

const Sim::OptionTable<ToolOptions>& ToolOptionTable()
{
    static const Sim::OptionTable<ToolOptions> s_Table = {
        {},
        {{"--assets",
          [](const std::string_view i_Value, ToolOptions& io_Options) -> Sim::CommandLineProblem
          {
              // Only stored here. RunTool tests the folder after all arguments are parsed, so the
              // default "assets" is tested the same way.
              io_Options.AssetsFolder = std::filesystem::path(i_Value);
              return std::nullopt;
          }}},
        [](const std::string_view i_File, ToolOptions& io_Options) -> Sim::CommandLineProblem
        {
            io_Options.Files.emplace_back(i_File);
            return std::nullopt;
        }};
    return s_Table;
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
    // The separator goes before every name but the first, so a single builder gives "bridge" with
    // no comma.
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
    ToolOptions options;
    if (Sim::CommandLineProblem problem =
            Sim::ParseOptions(i_Arguments.subspan(1), "tool", ToolOptionTable(), options))
        return badCommandLine(std::move(*problem));
    const std::vector<std::filesystem::path>& files = options.Files;
    if (files.empty())
        return badCommandLine(fmt::format("the {} builder needs at least one template file.", builder->Name));
    const std::filesystem::path& folder = options.AssetsFolder;
    std::error_code error;
    // With the error code overload a folder that cannot be queried counts as missing instead of
    // throwing.
    if (!std::filesystem::is_directory(folder, error))
        return badCommandLine(fmt::format("there is no assets folder at '{}'.", folder.string()));

    ToolRunResult result;
    for (const std::filesystem::path& file : files)
    {
        // Fresh for each file, so one file's sentence cannot end up under another. Either the
        // build or ReplaceFile fills it, and both failures land in the last branch; one is enough
        // to make the whole run JobFailed.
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
