#pragma once
// The load a deferred asset reference waits to run: what it names, where the name was read (for
// the message when it fails) and the database to load from. It runs once, on first use, and
// every copy of the reference shares it and its answer. The database detaches the loads it
// handed out when it goes, so a late first use answers null instead of reaching a dead database.

#include "engine/assets/AssetRef.h"

#include <memory>
#include <string>

namespace Lumo::Engine
{

class AssetDatabase;

class PendingAsset
{
public:
    PendingAsset(AssetDatabase& i_Database, const AssetType& i_Type, std::string i_Path, std::string i_File,
                 std::string i_JsonPath);

    // The asset, loaded and checked by the first call; null when that failed, the problem having
    // been reported once to the database (which logs it) under the file and field that named it.
    const std::shared_ptr<void>& Resolve();
    bool IsResolved() const { return m_Resolved; }
    const std::string& Path() const { return m_Path; }

    void Detach() { m_Database = nullptr; }

private:
    AssetDatabase* m_Database;
    const AssetType* m_Type;
    std::string m_Path;
    std::string m_File;
    std::string m_JsonPath;
    std::shared_ptr<void> m_Asset;
    bool m_Resolved = false;
};

} // namespace Lumo::Engine
