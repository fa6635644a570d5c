#include "engine/assets/PendingAsset.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/AssetLoaders.h"
#include "engine/core/Log.h"

#include <fmt/format.h>

namespace Lumo::Engine
{

PendingAsset::PendingAsset(AssetDatabase& i_Database, const AssetType& i_Type, std::string i_Path,
                           std::string i_File, std::string i_JsonPath)
    : m_Database(&i_Database), m_Type(&i_Type), m_Path(std::move(i_Path)), m_File(std::move(i_File)),
      m_JsonPath(std::move(i_JsonPath))
{
}

const std::shared_ptr<void>& PendingAsset::Resolve()
{
    if (m_Resolved)
        return m_Asset;
    // Set first: a load that comes back here through its own fields answers null, not a loop.
    m_Resolved = true;
    const std::string kind = AssetLoaders::KindName(m_Type->Type);
    if (m_Database == nullptr)
    {
        Log::Error("{}: {}: the {} '{}' cannot be loaded: its asset database has gone", m_File, m_JsonPath,
                   kind, m_Path);
        return m_Asset;
    }
    std::shared_ptr<void> asset = m_Database->Load(*m_Type, m_Path);
    std::string problem;
    if (asset == nullptr)
        problem = fmt::format("the {} '{}' could not be loaded", kind, m_Path);
    else if (m_Type->Check != nullptr)
        if (std::string unfit = m_Type->Check(asset.get()); !unfit.empty())
            problem = fmt::format("{}, but '{}' does not fit", unfit, m_Path);
    if (!problem.empty())
    {
        m_Database->Report({{m_File, m_JsonPath, std::move(problem)}});
        return m_Asset;
    }
    m_Asset = std::move(asset);
    return m_Asset;
}

} // namespace Lumo::Engine
