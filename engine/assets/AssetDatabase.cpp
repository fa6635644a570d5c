/*
 * Loads each asset once per normalised path and remembers the outcome, good or bad, in m_Entries.
 * Load finds or adds the entry, and LoadNew picks the way to read the file, gathers problems in an
 * AssetLoadContext and settles the entry's state. Loads nest, since a loader may come back into
 * Load for the assets its file names, so an entry has to exist before its loader runs. Deferred
 * loads wait in m_Deferred as weak pointers until LoadDeferred resolves those still held.
 */
#include "engine/assets/AssetDatabase.h"

#include "engine/assets/AssetLoadContext.h"
#include "engine/assets/AssetLoaders.h"
#include "engine/assets/PendingAsset.h"
#include "engine/assets/TagsAndLayers.h"
#include "engine/assets/TemplateLoader.h"
#include "engine/core/Log.h"

#include <fmt/format.h>
#include <utility>

namespace Lumo::Engine
{

namespace
{
AssetDatabase* s_Main = nullptr;
// Counts from 1 and is never reset, so a database made after another was destroyed still gets a
// new number.
std::uint64_t s_NextSerial = 1;
} // namespace

AssetDatabase::AssetDatabase(std::filesystem::path i_Root)
    : m_Root(std::move(i_Root)), m_Serial(s_NextSerial++)
{
}

AssetDatabase::~AssetDatabase()
{
    // Pending loads were made with a reference to this database and may outlive it in the
    // references that hold them, so those still alive are detached first.
    for (const std::weak_ptr<PendingAsset>& deferred : m_Deferred)
        if (const std::shared_ptr<PendingAsset> pending = deferred.lock())
            pending->Detach();
    // Only the main database clears the pointer; destroying a second one leaves the main one in
    // place.
    if (s_Main == this)
        s_Main = nullptr;
}

AssetDatabase* AssetDatabase::Main()
{
    return s_Main;
}

void AssetDatabase::SetMain(AssetDatabase* i_Database)
{
    s_Main = i_Database;
}

std::string AssetDatabase::NormalisePath(std::string_view i_Path)
{
    std::string normal;
    std::size_t start = 0;
    if (i_Path.empty() || i_Path.front() == '/' || i_Path.find('\\') != std::string_view::npos ||
        i_Path.find(':') != std::string_view::npos || i_Path.find('\0') != std::string_view::npos)
        return {};
    // The last step has no slash after it, so slash becomes the path's size and start ends one
    // past it. For "a/b" start goes 0, 2, 4 and the loop stops, as 4 is more than 3.
    while (start <= i_Path.size())
    {
        const std::size_t slash = std::min(i_Path.find('/', start), i_Path.size());
        const std::string_view step = i_Path.substr(start, slash - start);
        start = slash + 1;
        // "./a//b.json" becomes "a/b.json", so different spellings share one entry. A path of
        // nothing but such steps ends up empty, which callers take as refused.
        if (step.empty() || step == ".")
            continue;
        // Refused even where the path would stay inside the folder, as in "a/../b".
        if (step == "..")
            return {};
        if (!normal.empty())
            normal += '/';
        normal += step;
    }
    return normal;
}

void AssetDatabase::Report(const std::vector<AssetProblem>& i_Problems)
{
    for (const AssetProblem& problem : i_Problems)
    {
        if (m_LogsProblems)
            Log::Error("{}", problem.ToString());
        m_Problems.push_back(problem);
    }
}

std::shared_ptr<PendingAsset> AssetDatabase::Defer(const AssetType& i_Type, std::string i_Path,
                                                   std::string i_File, std::string i_JsonPath)
{
    // Dropped references leave expired entries; clearing them when the list would grow keeps it
    // proportional to the live ones.
    if (m_Deferred.size() == m_Deferred.capacity())
        std::erase_if(m_Deferred,
                      [](const std::weak_ptr<PendingAsset>& i_Deferred) { return i_Deferred.expired(); });
    auto pending = std::make_shared<PendingAsset>(*this, i_Type, std::move(i_Path), std::move(i_File),
                                                  std::move(i_JsonPath));
    // The list doesn't keep the load alive: once the references holding it are gone, LoadDeferred
    // skips it.
    m_Deferred.push_back(pending);
    return pending;
}

void AssetDatabase::LoadDeferred()
{
    while (!m_Deferred.empty())
    {
        // Resolving may call Defer, which appends to m_Deferred. Taking the list away first keeps
        // this iteration valid, and the outer loop picks up the additions until a pass adds none.
        const std::vector<std::weak_ptr<PendingAsset>> batch = std::exchange(m_Deferred, {});
        for (const std::weak_ptr<PendingAsset>& deferred : batch)
            if (const std::shared_ptr<PendingAsset> pending = deferred.lock())
                pending->Resolve();
    }
}

const TagsAndLayers* AssetDatabase::Tags()
{
    // The plain pointer stays good for the life of the database, because a loaded entry is never
    // removed.
    return Load<TagsAndLayers>(TagsAndLayers::AssetPath).get();
}

std::shared_ptr<void> AssetDatabase::Load(const AssetType& i_Type, std::string_view i_Path)
{
    const std::string path = NormalisePath(i_Path);
    if (path.empty())
    {
        Report({{std::string(i_Path), "$", "expected a relative path inside the assets folder"}});
        return nullptr;
    }
    const auto found = m_Entries.find(path);
    if (found == m_Entries.end())
    {
        // Added as Loading before the loader runs, so a nested load of the same path finds it and
        // doesn't recurse. The reference passed on survives the entries nested loads add, as
        // unordered_map doesn't move its elements.
        auto [added, inserted] = m_Entries.try_emplace(path, Entry{i_Type.Type, State::Loading, nullptr});
        return LoadNew(i_Type, path, added->second);
    }
    Entry& entry = found->second;
    // The first request fixes the type of a path, even when that load failed.
    if (entry.Type != i_Type.Type)
    {
        Report({{path, "$",
                 fmt::format("expected a {}, but the file is loaded as a {} already",
                             AssetLoaders::KindName(i_Type.Type), AssetLoaders::KindName(entry.Type))}});
        return nullptr;
    }
    // Reached when A names B and B names A: A's entry is still Loading with no asset. A Failed
    // entry has no asset either, but its status lets it through to answer null below without a
    // second report.
    if (entry.Status == State::Loading && entry.Asset == nullptr)
    {
        Report(
            {{path, "$",
              fmt::format("this {} refers to itself while loading", AssetLoaders::KindName(i_Type.Type))}});
        return nullptr;
    }
    // A template being loaded may be named by its own fields; it is complete before it runs.
    return entry.Asset;
}

std::shared_ptr<void> AssetDatabase::LoadFitting(const AssetType& i_Type, const std::string& i_Path,
                                                 std::string& o_Problem)
{
    std::shared_ptr<void> asset = Load(i_Type, i_Path);
    if (asset == nullptr)
    {
        // The details are in the database's problems already; this phrase is for the field that
        // made the reference.
        o_Problem =
            fmt::format("the {} '{}' could not be loaded", AssetLoaders::KindName(i_Type.Type), i_Path);
        return nullptr;
    }
    // The check belongs to the reference, not the asset: the entry stays Loaded, and another
    // reference may accept it.
    if (i_Type.Check != nullptr)
        if (std::string unfit = i_Type.Check(asset.get()); !unfit.empty())
        {
            o_Problem = fmt::format("{}, but '{}' does not fit", unfit, i_Path);
            return nullptr;
        }
    return asset;
}

std::shared_ptr<void> AssetDatabase::LoadNew(const AssetType& i_Type, const std::string& i_Path,
                                             Entry& io_Entry)
{
    AssetLoadContext context(*this, i_Path);
    std::shared_ptr<void> asset;
    if (i_Type.Type == typeid(Template))
    {
        auto loaded = std::make_shared<Template>(i_Path);
        // Stored before the fields are read, so that Load can hand it to a field naming the
        // template itself. The failure branch below takes it out again.
        io_Entry.Asset = loaded;
        if (TemplateLoader::Load(context, *loaded))
            asset = std::move(loaded);
    }
    else if (const AssetLoaders::UntypedLoader* const loader = AssetLoaders::Find(i_Type.Type))
        asset = (*loader)(context);
    else if (i_Type.CreateRecord != nullptr)
        context.ReadJson([&asset, &i_Type](Reflector& io_Reflector)
                         { asset = i_Type.CreateRecord(io_Reflector); });
    else
        context.Fail("$", fmt::format("there is no loader for assets of type {}",
                                      AssetLoaders::KindName(i_Type.Type)));

    Entry& entry = io_Entry;
    // A loader that reports a problem fails even if it also answers an asset, which is then
    // dropped.
    if (context.Failed() || asset == nullptr)
    {
        // Gives every failed load at least one problem, so a null asset never goes unexplained.
        if (!context.Failed())
            context.Fail("$", "the loader answered nothing");
        Report(context.Problems());
        entry.Status = State::Failed;
        entry.Asset = nullptr;
        return nullptr;
    }
    entry.Status = State::Loaded;
    entry.Asset = asset;
    return asset;
}

} // namespace Lumo::Engine
