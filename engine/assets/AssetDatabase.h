#pragma once
// The game's assets, read from one folder (assets/ in the repository): templates, scenes,
// configuration assets and whatever kinds have loaders. Each path is loaded once, on first use,
// and shared afterwards; a failed load is remembered (and not retried) so its problems are
// reported once. Problems go to the log and are kept for `lumo validate`.
//
// Paths are relative to the folder, with forward slashes; absolute paths and paths that climb out
// of the folder are refused, so data cannot make the game read files elsewhere.
//
// One database is the main one (the game's, set by the application; tests set their own):
// configuration singletons and the loaders of nested assets use it.

#include "engine/assets/AssetProblem.h"
#include "engine/assets/AssetRef.h"
#include "engine/assets/Reflector.h"
#include "engine/assets/Template.h"
#include "engine/core/Scene.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Lumo::Engine
{

class AssetLoadContext;
class PendingAsset;
class TagsAndLayers;

class AssetDatabase
{
public:
    explicit AssetDatabase(std::filesystem::path i_Root);
    AssetDatabase(const AssetDatabase&) = delete;
    AssetDatabase& operator=(const AssetDatabase&) = delete;
    ~AssetDatabase();

    const std::filesystem::path& Root() const { return m_Root; }

    // The asset at the path, loaded on first use; null when it cannot be loaded.
    template <typename T> std::shared_ptr<T> Load(std::string_view i_Path)
    {
        return std::static_pointer_cast<T>(Load(AssetRef<T>::Kind(), i_Path));
    }
    std::shared_ptr<Template> LoadTemplate(std::string_view i_Path) { return Load<Template>(i_Path); }
    std::shared_ptr<void> Load(const AssetType& i_Type, std::string_view i_Path);
    // The same for a reference: also null when the asset does not pass the reference's check,
    // with what went wrong in one phrase in o_Problem.
    std::shared_ptr<void> LoadFitting(const AssetType& i_Type, const std::string& i_Path,
                                      std::string& o_Problem);

    // A load for a deferred reference to the path, read from the file's field; it runs on first
    // use or in LoadDeferred.
    std::shared_ptr<PendingAsset> Defer(const AssetType& i_Type, std::string i_Path, std::string i_File,
                                        std::string i_JsonPath);
    // Runs every deferred load not yet run, including those the loads themselves defer, so a check
    // of the whole folder sees the problems of everything named.
    void LoadDeferred();

    // True once the path was asked for (loaded, being loaded or failed).
    bool Contains(std::string_view i_Path) const { return m_Entries.contains(NormalisePath(i_Path)); }

    // The loaded project table of tag and layer names; null when it cannot be loaded.
    const TagsAndLayers* Tags();

    // Every problem met so far, in the order met.
    const std::vector<AssetProblem>& Problems() const { return m_Problems; }
    void ClearProblems() { m_Problems.clear(); }
    // Problems are logged as errors unless this is switched off (validate prints them itself).
    void SetLogsProblems(bool i_Logs) { m_LogsProblems = i_Logs; }

    // Where template prototypes live. It is never run; nothing in it is ever awoken.
    Scene& Prototypes() { return m_Prototypes; }

    // A number no other database of this process has had (configuration singletons use it to
    // notice that the main database changed).
    std::uint64_t Serial() const { return m_Serial; }

    static AssetDatabase* Main();
    static void SetMain(AssetDatabase* i_Database);

    // The normal form of a path ("a/b.json"), or empty when it is not a path inside the folder.
    static std::string NormalisePath(std::string_view i_Path);

    // Records problems met by a load (the loaders' contexts call this).
    void Report(const std::vector<AssetProblem>& i_Problems);

    // Used by the template loader: the chain of templates being expanded as nested instances.
    std::vector<std::string>& InstanceChain() { return m_InstanceChain; }

private:
    enum class State
    {
        Loading,
        Loaded,
        Failed
    };
    struct Entry
    {
        std::type_index Type;
        State Status = State::Loading;
        std::shared_ptr<void> Asset;
    };

    std::shared_ptr<void> LoadNew(const AssetType& i_Type, const std::string& i_Path, Entry& io_Entry);

    std::filesystem::path m_Root;
    Scene m_Prototypes;
    std::unordered_map<std::string, Entry> m_Entries;
    std::vector<AssetProblem> m_Problems;
    std::vector<std::string> m_InstanceChain;
    std::vector<std::weak_ptr<PendingAsset>> m_Deferred;
    std::uint64_t m_Serial;
    bool m_LogsProblems = true;
};

} // namespace Lumo::Engine
