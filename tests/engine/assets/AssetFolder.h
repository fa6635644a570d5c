#pragma once
// A throw-away assets folder for one test: files are written into it by relative path, and an
// asset database reads it (and is the main database while the folder lives). It starts with the
// project's tag and layer table, which every template load needs.

#include "engine/assets/AssetDatabase.h"
#include "tests/TemporaryFolder.h"
#include "tests/engine/assets/TestComponents.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>
#include <system_error>

namespace Lumo::Engine
{
// Test failures show problems as their text.
inline void PrintTo(const AssetProblem& i_Problem, std::ostream* o_Stream)
{
    *o_Stream << i_Problem.ToString();
}
} // namespace Lumo::Engine

namespace Lumo::Engine::Tests
{

class AssetFolder
{
public:
    AssetFolder()
    {
        Write("project/TagsAndLayers.json", TestTagsAndLayers);
        m_Database = std::make_unique<AssetDatabase>(m_Path);
        m_Database->SetLogsProblems(false);
        AssetDatabase::SetMain(m_Database.get());
    }
    ~AssetFolder()
    {
        if (AssetDatabase::Main() == m_Database.get())
            AssetDatabase::SetMain(nullptr);
        m_Database.reset();
    }
    AssetFolder(const AssetFolder&) = delete;
    AssetFolder& operator=(const AssetFolder&) = delete;

    void Write(const std::string& i_RelativePath, std::string_view i_Text) const
    {
        const std::filesystem::path path = m_Path / i_RelativePath;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << i_Text;
    }

    const std::filesystem::path& Path() const { return m_Path; }
    AssetDatabase& Assets() const { return *m_Database; }
    // A fresh database over the same files (nothing cached).
    void Reopen()
    {
        m_Database = std::make_unique<AssetDatabase>(m_Path);
        m_Database->SetLogsProblems(false);
        AssetDatabase::SetMain(m_Database.get());
    }

private:
    Lumo::Testing::TemporaryFolder m_Folder{"lumo-assets-test"};
    const std::filesystem::path& m_Path = m_Folder.Path();
    std::unique_ptr<AssetDatabase> m_Database;
};

} // namespace Lumo::Engine::Tests
