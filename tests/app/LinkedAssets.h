#pragma once
// The repository's assets as a tree of links in a temporary folder, where a test replaces a few
// files with broken ones without copying the rest.

#include "app/cli/TemporaryFolder.h"
#include "tests/RepositoryAssets.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <optional>
#include <string>

namespace Lumo::App::Sim::Tests
{

class LinkedAssets
{
public:
    LinkedAssets() : m_Folder(TemporaryFolder::Create("lumo-linked-assets", m_Problem))
    {
        namespace fs = std::filesystem;
        EXPECT_TRUE(m_Folder) << m_Problem;
        fs::create_directories(Root());
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(Testing::RepositoryAssets()))
        {
            const fs::path target = Root() / fs::relative(entry.path(), Testing::RepositoryAssets());
            if (entry.is_directory())
                fs::create_directories(target);
            else
                fs::create_symlink(entry.path(), target);
        }
    }

    std::filesystem::path Root() const { return m_Folder->Path() / "assets"; }

    // Replaces the file (relative to the assets folder) with the text.
    void Write(const std::string& i_File, const std::string& i_Text) const
    {
        std::filesystem::remove(Root() / i_File);
        std::ofstream(Root() / i_File, std::ios::binary) << i_Text;
    }

private:
    std::string m_Problem;
    std::optional<TemporaryFolder> m_Folder;
};

} // namespace Lumo::App::Sim::Tests
