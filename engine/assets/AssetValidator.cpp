/*
 * Walks a folder, loads each file whose place has a registered kind, and gathers what went wrong
 * into one list. ValidateAssets runs on its own AssetDatabase, made the main one for the duration.
 * The order matters: files load by kind, then deferred references load, and only then are leftover
 * files judged by whether the database contains them.
 */
#include "engine/assets/AssetValidator.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/AssetKinds.h"
#include "engine/assets/Template.h"

#include <algorithm>
#include <fmt/format.h>
#include <system_error>

namespace Lumo::Engine
{

namespace
{
std::vector<std::string> FilesBelow(const std::filesystem::path& i_Root,
                                    std::vector<AssetProblem>& io_Problems)
{
    std::vector<std::string> files;
    std::error_code error;
    // An error ends the walk, but the files found before it are still sorted and returned next to
    // the reported problem.
    for (auto entry = std::filesystem::recursive_directory_iterator(i_Root, error);
         !error && entry != std::filesystem::recursive_directory_iterator(); entry.increment(error))
    {
        const std::string name = entry->path().filename().string();
        if (name.starts_with('.'))
        {
            // Skips everything below a hidden folder; this has to be set before the loop
            // increments the iterator, which is when it would descend.
            if (entry->is_directory())
                entry.disable_recursion_pending();
            continue;
        }
        if (entry->is_regular_file())
            files.push_back(entry->path().lexically_relative(i_Root).generic_string());
    }
    if (error)
        io_Problems.push_back(
            {i_Root.string(), "$", fmt::format("the folder cannot be read: {}", error.message())});
    std::sort(files.begin(), files.end());
    return files;
}
} // namespace

AssetValidation ValidateAssets(const std::filesystem::path& i_Root, const TemplateCheck& i_Check)
{
    AssetValidation validation;
    AssetDatabase assets(i_Root);
    assets.SetLogsProblems(false);
    // Code that reaches assets through Main(), as ConfigAsset does, sees this database during the
    // run. The previous one is put back before returning, because assets is a local.
    AssetDatabase* const previousMain = AssetDatabase::Main();
    AssetDatabase::SetMain(&assets);

    std::vector<AssetProblem> unplaced;
    std::vector<std::string> others;
    for (const std::string& path : FilesBelow(i_Root, unplaced))
    {
        if (const AssetType* const type = AssetKinds::Find(path))
        {
            assets.Load(*type, path);
            ++validation.Checked;
            if (i_Check && type->Type == AssetRef<Template>::Kind().Type)
                if (const std::shared_ptr<Template> loaded = assets.LoadTemplate(path);
                    loaded && loaded->IsLoaded())
                    i_Check(path, *loaded, unplaced);
        }
        else
            others.push_back(path);
    }
    // References that load on first use are checked now, as if used.
    assets.LoadDeferred();
    // Only now is it known which of the others some asset refers to (and so loaded).
    for (const std::string& path : others)
        if (assets.Contains(path))
            ++validation.Checked;
        else if (path.ends_with(".json"))
            unplaced.push_back(
                {path, "$",
                 "expected this file in a place a kind of asset is registered for, or named by an asset"});
        else
            validation.NotChecked.push_back(path);
    AssetDatabase::SetMain(previousMain);
    validation.Problems = assets.Problems();
    validation.Problems.insert(validation.Problems.end(), unplaced.begin(), unplaced.end());
    return validation;
}

} // namespace Lumo::Engine
