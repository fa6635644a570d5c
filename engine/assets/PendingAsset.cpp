/*
 * Runs a deferred asset load at the first request and keeps the answer, null included, so a failed
 * load is neither tried nor reported again.
 */
#include "engine/assets/PendingAsset.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/AssetLoaders.h"
#include "engine/core/Log.h"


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
    // With the database detached there is nothing to report to, so the message goes straight to
    // the log and the asset stays null.
    if (m_Database == nullptr)
    {
        Log::Error("{}: {}: the {} '{}' cannot be loaded: its asset database has gone", m_File, m_JsonPath,
                   AssetLoaders::KindName(m_Type->Type), m_Path);
        return m_Asset;
    }
    std::string problem;
    // The file and field are added to the problem here, because LoadFitting is given only the type
    // and path.
    m_Asset = m_Database->LoadFitting(*m_Type, m_Path, problem);
    if (m_Asset == nullptr)
        m_Database->Report({{m_File, m_JsonPath, std::move(problem)}});
    return m_Asset;
}

} // namespace Lumo::Engine
